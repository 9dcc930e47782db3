#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and plays with.
# Idempotent: packages already present are skipped, and the package lists
# are refreshed only when something is missing.
set -euo pipefail

packages=(
  # toolchain and test libraries
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # engine libraries
  libsdl2-dev libsdl2-mixer-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev
  libglm-dev libstb-dev libfreetype-dev libcurl4-openssl-dev
  # headless GL, virtual display, JVM for the Android bridge tests
  libegl-mesa0 libgl1-mesa-dri xvfb xauth openjdk-17-jdk-headless
  # asset scripts: sounds and the font subset
  sox fonts-noto-cjk fonttools
)

# --- App: synthetic X mouse events for the windowed program's test ---
packages+=(xdotool)
# --- end app ---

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
