#!/usr/bin/env bash
# Measures INLCONV.COM on DOS against the floor of its DOS calls, bench/floor.S, a program that
# makes the same INT 21h calls in the same order and nothing else: a 32767-byte and an 11-byte
# conversion, RUNS runs of each (5 unless given), in DOSBox at a fixed 20000 cycles a
# millisecond, so that a time is the emulated machine's work and not the host's load. The
# times come from the emulated timer (bench/dosrun.S), and the run of an empty program
# (bench/empty.S) is taken off each. Before the times, the calls of both programs are noted
# and compared, and so are their include files; after them, the program's size and the
# memory it needs: the smallest memory block in which it converts, found by halving.
# Usage: bench/dos.sh [BUILD_DIR [INLCONV.COM]]   (default: build, and the INLCONV.COM that it
# made; the benchmark's programs are the build's too, in BUILD_DIR/bench; needs dosbox)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v dosbox >/dev/null; then
  echo "bench/dos.sh needs dosbox: apt-get install -y dosbox" >&2
  exit 1
fi
build=${1:-$root/build}
program=${2:-$build/inlconv/INLCONV.COM}
for file in "$program" "$build"/bench/{DOSRUN,FLOOR,EMPTY}.COM; do
  if [[ ! -f $file ]]; then
    echo "no $file: build first (cmake --build $build), or name the build (bench/dos.sh" \
      "BUILD_DIR [INLCONV.COM])" >&2
    exit 1
  fi
done
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
drive=$work/drive
mkdir -p "$drive" "$work/home"
cp "$build"/bench/{DOSRUN,FLOOR,EMPTY}.COM "$drive/"
cp "$program" "$drive/INLCONV.COM"
# The inputs, the same bytes whatever the host: BIGI.COM for INLCONV.COM, BIGF.COM for the
# floor, SMLI.COM and SMLF.COM the 11-byte ones; names of one length, as the calls carry them.
big=32767
small=11
LC_ALL=C awk -v n=$big 'BEGIN { for (i = 0; i < n; i++) printf "%c", (i * 151 + 17) % 256 }' \
  >"$drive/BIGI.COM"
head -c $small "$drive/BIGI.COM" >"$drive/SMLI.COM"
cp "$drive/BIGI.COM" "$drive/BIGF.COM"
cp "$drive/SMLI.COM" "$drive/SMLF.COM"

# session < COMMANDS: one headless DOSBox session that runs the DOS commands on drive C:.
session() {
  {
    printf '[sdl]\noutput=surface\n[dosbox]\nmachine=svga_s3\nmemsize=4\n'
    printf '[cpu]\ncore=normal\ncputype=auto\ncycles=fixed 20000\n'
    printf '[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n'
    printf '[autoexec]\nmount c "%s"\nc:\n' "$drive"
    cat
    printf 'exit\n'
  } >"$work/dosbox.conf"
  HOME=$work/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 1200 dosbox -noconsole -conf "$work/dosbox.conf" >"$work/dosbox.log" 2>&1
}
# field FILE NAME: what follows "NAME " in a report of DOSRUN.COM (a file on the drive).
field() { tr -d '\r' <"$drive/$1" | sed -n "s/^$2 //p"; }

status=0
echo "== DOS calls (INT 21h), noted by DOSRUN /C"
session <<'EOF'
DOSRUN /C C:\INLCONV.COM BIGI > CBI.TXT
DOSRUN /C C:\FLOOR.COM BIGF > CBF.TXT
DOSRUN /C C:\INLCONV.COM SMLI > CSI.TXT
DOSRUN /C C:\FLOOR.COM SMLF > CSF.TXT
EOF
for size in big small; do
  case $size in big) bytes=$big tag=B ;; *) bytes=$small tag=S ;; esac
  ours=C${tag}I.TXT floor=C${tag}F.TXT
  if [[ ! -f $drive/$ours || ! -f $drive/$floor ]]; then
    echo "DOSBox ran no conversion of $bytes bytes:" >&2
    cat "$work/dosbox.log" >&2
    exit 1
  fi
  calls=$(field "$ours" calls)
  if [[ $(field "$ours" hash) == "$(field "$floor" hash)" && $calls == "$(field "$floor" calls)" ]]
  then
    echo "$bytes bytes: $calls calls, the floor's the same (digest $(field "$ours" hash))"
  else
    echo "$bytes bytes: the floor's calls differ from INLCONV.COM's: bench/floor.S must follow"
    echo "  INLCONV.COM: $(field "$ours" calls) calls, first:$(field "$ours" first)"
    echo "  last:$(field "$ours" last)"
    echo "  floor:       $(field "$floor" calls) calls, first:$(field "$floor" first)"
    echo "  last:$(field "$floor" last)"
    status=1
  fi
  name=${size/big/BIG}
  name=${name/small/SML}
  if ! cmp -s "$drive/${name}I.INC" "$drive/${name}F.INC"; then
    echo "$bytes bytes: the include files of INLCONV.COM and the floor differ"
    status=1
  fi
done
resizes=$(field CSI.TXT resize | tr '\n' ' ')
start_block=$(field CSI.TXT block)

echo "== time in DOSBox at cycles=fixed 20000, the median of $runs runs, the empty run taken off"
for ((run = 1; run <= runs; run++)); do
  echo "DOSRUN /T C:\\EMPTY.COM > TE$run.TXT"
  echo "DOSRUN /T C:\\FLOOR.COM BIGF > TBF$run.TXT"
  echo "DOSRUN /T C:\\INLCONV.COM BIGI > TBI$run.TXT"
  echo "DOSRUN /T C:\\FLOOR.COM SMLF > TSF$run.TXT"
  echo "DOSRUN /T C:\\INLCONV.COM SMLI > TSI$run.TXT"
done | session
# median PREFIX: the median time of the runs whose reports start with PREFIX, in timer counts.
median() {
  local run
  for ((run = 1; run <= runs; run++)); do field "$1$run.TXT" time; done |
    sort -n | awk '{t[NR] = $1} END {if (NR) print t[int((NR + 1) / 2)]; else print "-"}'
}
spread() {
  local run
  for ((run = 1; run <= runs; run++)); do field "$1$run.TXT" time; done | sort -n |
    awk '{t[NR] = $1} END {printf "%d to %d", t[1], t[NR]}'
}
empty=$(median TE)
if [[ $empty == - ]]; then
  echo "DOSBox timed nothing:" >&2
  cat "$work/dosbox.log" >&2
  exit 1
fi
# ms COUNTS: the timer's counts (1193182 a second) in milliseconds.
ms() { awk -v c="$1" 'BEGIN {printf "%.2f", c / 1193.182}'; }
echo "empty program: $(ms "$empty") ms (timer counts $(spread TE))"
for size in big small; do
  case $size in big) bytes=$big tag=B ;; *) bytes=$small tag=S ;; esac
  ours=$(($(median "T${tag}I") - empty))
  floor=$(($(median "T${tag}F") - empty))
  awk -v n="$bytes" -v a="$ours" -v b="$floor" -v sa="$(spread "T${tag}I")" \
    -v sb="$(spread "T${tag}F")" 'BEGIN {
      printf "%d bytes: INLCONV.COM %.2f ms, floor %.2f ms: ratio %.2f\n", n, a / 1193.182,
        b / 1193.182, a / b
      printf "  emulated cycles per input byte: %.0f against %.0f (timer counts, before the\n",
        a / 1193.182 * 20000 / n, b / 1193.182 * 20000 / n
      printf "  empty run is taken off: INLCONV.COM %s, floor %s)\n", sa, sb
    }'
done

echo "== size and memory"
echo "INLCONV.COM: $(wc -c <"$program") bytes"
# A conversion of the 11-byte input in a block of at most LIMIT paragraphs: "BLOCK yes" when it
# got as far as creating the include file, "BLOCK no" when not, BLOCK the block it was given.
probe() {
  rm -f "$drive/SMLI.INC" "$drive/CM.TXT"
  echo "DOSRUN /C /M$1 C:\\INLCONV.COM SMLI > CM.TXT" | session
  local block
  block=$(field CM.TXT block)
  if [[ -n $(field CM.TXT "function 3C") ]]; then echo "${block:-0} yes"; else echo "${block:-0} no"; fi
}
low=16
high=4097
read -r high_block works < <(probe $high)
if [[ $works != yes ]]; then
  high=$start_block
  high_block=$start_block
fi
while ((high - low > 1)); do
  middle=$(((low + high) / 2))
  read -r block works < <(probe $middle)
  if [[ $works == yes ]]; then
    high=$middle
    high_block=$block
  else
    low=$middle
  fi
done
echo "memory: converts in a block of $high_block paragraphs ($((high_block * 16)) bytes, the PSP" \
  "included), not in one less; at start it had $start_block"
if [[ -n $resizes ]]; then
  echo "it resizes its block to: $resizes(paragraphs)"
else
  echo "it keeps the whole block that DOS gives it (no resize, 4Ah)"
fi
exit $status
