#!/usr/bin/env bash
# Measures inlconv on a 32767-byte input against the floor of the same system calls, and the
# start-up of both programs against C floors: inlconv on the 25-byte sample against the same
# system calls, procprobe against a C program printing its line with puts.
# Usage: bench/run.sh [BUILD_DIR]   (default: build, a Release build; needs strace,
# /usr/bin/time and cc, and uses hyperfine when it is installed, else a plain loop)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
missing=()
for tool in strace:strace /usr/bin/time:time cc:gcc; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
  echo "bench/run.sh needs ${missing[*]}: apt-get install -y ${missing[*]}" >&2
  exit 1
fi
build=${1:-$root/build}
if [[ ! -x $build/inlconv/inlconv ]]; then
  echo "no $build/inlconv/inlconv: build first (cmake -S . -B build && cmake --build build -j 2)" >&2
  exit 1
fi
build=$(cd "$build" && pwd)
inlconv=$build/inlconv/inlconv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cc -O2 -o minimal "$root/bench/minimal.c"
cc -O2 -o puts "$root/bench/puts.c"
procprobe=$build/procprobe/procprobe
cp "$root/samples/hello.com" hello.com
head -c 32767 /dev/urandom >big.com
head -c 1 /dev/urandom >one.com

n=32767
groups=$(((n + 4) / 5))
# a line end and "$INLINE " per group, "&H" and the digits per byte, a comma after all but the
# fifth of each group and the last byte, and the final line end
items=$((groups * 2 + 2 * n + (n - groups) + 1))
echo "== system calls for $n bytes (strace -c -f)"
strace -c -f -o calls.txt "$inlconv" big.com >/dev/null
grep -E 'pread64|write|total' calls.txt
echo "expected: $n pread64, $items writes of items and line ends, plus the report's few"

echo "== peak memory (/usr/bin/time -v, maximum resident set size in KiB)"
one=$(/usr/bin/time -v "$inlconv" one.com 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}')
big=$(/usr/bin/time -v "$inlconv" big.com 2>&1 >/dev/null | awk '/Maximum resident/ {print $6}')
echo "1 byte: $one KiB, $n bytes: $big KiB, difference: $((big - one)) KiB"

echo "== time"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs 30 --export-json times.json \
    "$inlconv big.com" "./minimal big.com big.INC" "xxd -i big.com big.h" >/dev/null
  python3 - times.json <<'PY' 2>/dev/null || jq -r '.results[] | "\(.command): \(.mean * 1000) ms"' times.json
import json, sys
results = json.load(open(sys.argv[1]))["results"]
means = {r["command"].split()[0].split("/")[-1]: r["mean"] * 1000 for r in results}
for name, mean in means.items():
    print(f"{name}: {mean:.2f} ms")
print(f"ratio inlconv / minimal: {means['inlconv'] / means['minimal']:.3f}")
PY
else
  for command in "$inlconv big.com" "./minimal big.com big.INC" "xxd -i big.com big.h"; do
    start=$(date +%s%N)
    for _ in $(seq 20); do $command >/dev/null; done
    echo "$command: $((($(date +%s%N) - start) / 20000)) us a run"
  done
fi

# paired NAME RUNS COMMAND_A -- COMMAND_B: the median over RUNS pairs of the time ratio A / B,
# each side timed over a batch of 20 whole processes, one right after the other.
paired() {
  local name=$1 runs=$2 a=() b=() ratios=() i j start middle
  shift 2
  while [[ $1 != -- ]]; do a+=("$1"); shift; done
  shift
  b=("$@")
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    for ((j = 0; j < 20; j++)); do "${a[@]}" >/dev/null; done
    middle=$(date +%s%N)
    for ((j = 0; j < 20; j++)); do "${b[@]}" >/dev/null; done
    ratios+=("$(((middle - start) * 1000 / ($(date +%s%N) - middle)))")
  done
  printf '%s\n' "${ratios[@]}" | sort -n | awk -v name="$name" \
    '{r[NR] = $1} END {printf "%s: median time ratio %.2f\n", name, r[int((NR + 1) / 2)] / 1000}'
}

echo "== start-up (median of 41 paired runs)"
paired "inlconv on the 25-byte sample / minimal C" 41 "$inlconv" hello.com -- ./minimal hello.com hello.INC
paired "procprobe / puts" 41 "$procprobe" -- ./puts
