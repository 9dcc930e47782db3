#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and plays with.
# Idempotent: packages already present are skipped, and the package lists
# are refreshed only when something is missing.
set -euo pipefail

packages=(
  # build: the compiler, CMake with Ninja (every tools/*.sh script), and
  # pkg-config (cmake/dependencies.cmake asks for it)
  cmake ninja-build g++ pkg-config
  # tests and benchmarks (the test binary links GoogleMock too)
  libgtest-dev libgmock-dev libbenchmark-dev
  # clang with its sanitizer and libFuzzer runtimes: the test build, the
  # ThreadSanitizer build and the fuzzer (tools/test.sh, tsan.sh, fuzz.sh)
  clang libclang-rt-14-dev
  # engine libraries: window, sound, physics, store, JSON, maths, images and
  # glyphs (stb)
  libsdl2-dev libsdl2-mixer-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
  libglm-dev libstb-dev
  # GL without a screen (SDL's offscreen driver on Mesa) for the renderer's
  # tests and pictures
  libegl-mesa0 libgl1-mesa-dri
  # the Android adapter: JNI headers, and a JVM for its test activity
  openjdk-17-jdk-headless
  # the windowed program's test: a virtual display and synthetic mouse events
  # (tests/app/drag_in_window.sh)
  xvfb xauth xdotool
  # asset scripts: sounds (sox), the font subset (fonttools, fonts-noto-cjk),
  # the panel templates and the include layering check (python3)
  sox fonttools fonts-noto-cjk python3
  # the interface art: its SVG sources rendered to PNG (tools/art/make_art.sh)
  librsvg2-bin
  # the formatting check: the repository's .clang-format is written for
  # Debian 12's clang-format (14)
  clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log"; echo "setup: package installation failed" >&2; exit 1
fi
echo "setup: done"
