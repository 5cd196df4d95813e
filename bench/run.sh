#!/usr/bin/env bash
# Measures inlconv on a 32767-byte input against the floor of the same system calls.
# Usage: bench/run.sh [BUILD_DIR]   (default: build; needs strace, /usr/bin/time, cc, and
# hyperfine when it is installed, else a plain loop)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
inlconv=$build/inlconv/inlconv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cc -O2 -o minimal "$root/bench/minimal.c"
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
