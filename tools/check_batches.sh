#!/usr/bin/env bash
# The build scripts compile each target's sources in batches, and which
# files share a batch changes as files come and go. This compiles every
# target as one single batch, syntax only, so that two files defining the
# same name at file scope (an anonymous namespace, a static function) fail
# here, at once, rather than later in whichever build first puts them
# together.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/batches"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DSPINDROP_TESTS=ON -DSPINDROP_BENCHMARKS=ON \
  -DSPINDROP_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 >/dev/null
# CMake writes the batch files when it configures; nothing is built.
python3 - "$build" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor
build = sys.argv[1]
entries = [e for e in json.load(open(os.path.join(build, "compile_commands.json"))) if "/Unity/unity_" in e["file"]]
def check(entry):
    words = shlex.split(entry["command"])
    out = words.index("-o")
    words = words[:out] + words[out + 2:] + ["-fsyntax-only"]
    run = subprocess.run(words, cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr
failed = 0
with ThreadPoolExecutor(os.cpu_count()) as pool:
    for name, code, err in pool.map(check, entries):
        if code:
            failed += 1
            print(err, end="")
            print(f"batches: {os.path.relpath(name, build)} does not compile as one batch: rename the names above")
print(f"batches: {len(entries)} targets checked as single batches" if not failed else f"batches: {failed} target(s) failed")
sys.exit(1 if failed else 0)
PY
