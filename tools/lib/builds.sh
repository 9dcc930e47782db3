# The project's build folders, one configure line each, shared by the
# scripts in tools/ (sourced, not run). Every script builds in batches
# (SPINDROP_UNITY_BUILD): a clean build, which is what CI and a newcomer make,
# takes about a third of the time.

# A build folder made with another compiler is started again: CMake keeps
# the compiler of a folder's first configure.
forget_other_compiler() {
  local build=$1 compiler=$2
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*$compiler\$" "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
}

# build/test: clang, Debug, AddressSanitizer + UndefinedBehaviorSanitizer. The
# engine and game objects carry libFuzzer's coverage instrumentation too, so
# the message fuzzer links from the same objects as the tests.
configure_test_build() {
  local root=$1 build=$1/build/test
  forget_other_compiler "$build" clang++
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DSPINDROP_SANITIZE=address -DSPINDROP_FUZZ=ON -DSPINDROP_TESTS=ON \
    -DSPINDROP_UNITY_BUILD=ON >/dev/null
}

# build/release: the program as players get it (the default compiler, g++).
configure_release_build() {
  local root=$1 build=$1/build/release
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPINDROP_TESTS=OFF \
    -DSPINDROP_UNITY_BUILD=ON >/dev/null
}

# build/bench: Release with the benchmarks.
configure_bench_build() {
  local root=$1 build=$1/build/bench
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPINDROP_TESTS=OFF -DSPINDROP_BENCHMARKS=ON \
    -DSPINDROP_UNITY_BUILD=ON >/dev/null
}

# build/tsan: ThreadSanitizer, for the parts that run on more than one thread.
configure_tsan_build() {
  local root=$1 build=$1/build/tsan
  forget_other_compiler "$build" clang++
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DSPINDROP_SANITIZE=thread -DSPINDROP_TESTS=ON -DSPINDROP_UNITY_BUILD=ON >/dev/null
}

# build/gcc-tests: the tests with g++, the compiler the release is built
# with, Debug, no sanitizer. Built, not run: it keeps the tests compiling
# warning-free with both compilers.
configure_gcc_test_build() {
  local root=$1 build=$1/build/gcc-tests
  forget_other_compiler "$build" g++
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_BUILD_TYPE=Debug -DSPINDROP_TESTS=ON -DSPINDROP_UNITY_BUILD=ON >/dev/null
}

# No window, no sound card: tests use the offscreen video driver and the dummy
# audio driver.
export_headless_env() {
  export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
}
