#!/usr/bin/env bash
# Fails when a checked-in generated asset is stale: re-runs every generator
# that assets/GENERATED names, in a scratch copy of the working tree, and
# compares what they write with the tree's files. Each problem is named:
#   stale           the generator would write something else (re-run it);
#   not checked in  the generator writes a file git does not track;
#   not listed      the generator writes a file assets/GENERATED omits;
#   no longer written  assets/GENERATED lists a file its generator does not write.
# The tree itself is never touched. Needs what the generators need (sox,
# fonttools, fonts-noto-cjk, librsvg2-bin: tools/setup.sh installs them).
#
#   bash tools/check_generated.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
manifest=assets/GENERATED

# ---- The manifest: generator commands in order, each with its files.
commands=()
declare -A generator_of=()  # listed file -> index of its command
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    '' | '#'*) ;;
    'generator: '*) commands+=("${line#generator: }") ;;
    *)
      if [ ${#commands[@]} -eq 0 ]; then
        echo "check_generated: $manifest: '$line' comes before any generator line" >&2
        exit 2
      fi
      generator_of["$line"]=$((${#commands[@]} - 1))
      ;;
  esac
done <"$manifest"

# ---- A scratch copy of the tree's files (tracked and new, as they are on
# disk), without the generated ones, every file dated at the epoch: a file
# dated later was written by the generator that has just run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    if [ -f "$file" ] && [ -z "${generator_of[$file]+listed}" ]; then printf '%s\0' "$file"; fi
  done |
  tar --null -T - -cf - | tar -xf - -C "$scratch"
find "$scratch" -type f -exec touch -d @0 {} +

problems=()
written_count=0
for index in "${!commands[@]}"; do
  command=${commands[$index]}
  if ! (cd "$scratch" && bash -c "$command") >"$scratch.log" 2>&1; then
    cat "$scratch.log" >&2
    rm -f "$scratch.log"
    echo "check_generated: the generator failed: $command" >&2
    exit 2
  fi
  rm -f "$scratch.log"
  while IFS= read -r -d '' path; do
    file=${path#"$scratch"/}
    touch -d @0 "$path"
    written_count=$((written_count + 1))
    if [ "${generator_of[$file]-}" != "$index" ]; then
      problems+=("not listed: $file (add it under \"generator: $command\" in $manifest)")
    elif [ ! -f "$file" ] || ! git ls-files --error-unmatch -- "$file" >/dev/null 2>&1; then
      problems+=("not checked in: $file (commit it)")
    elif ! cmp -s "$path" "$file"; then
      problems+=("stale: $file (run: $command)")
    fi
    unset "generator_of[$file]"
  done < <(find "$scratch" -type f -newermt @1 -print0 | sort -z)
done

for file in "${!generator_of[@]}"; do
  problems+=("no longer written: $file (by: ${commands[${generator_of[$file]}]}; delete it and its line in $manifest)")
done

if [ ${#problems[@]} -gt 0 ]; then
  printf 'check_generated: %s\n' "${problems[@]}" | sort >&2
  echo "check_generated: ${#problems[@]} generated file(s) out of date" >&2
  exit 1
fi
echo "check_generated: ${#commands[@]} generators, $written_count files, all up to date"
