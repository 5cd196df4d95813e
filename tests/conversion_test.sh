# inlconv converting files, run through pipes: the include-file format, the report, every
# failure of the file steps, the devices, letter case and the two guarded cases. Each case
# runs in a folder of its own.
source "$(dirname "$0")/lib.sh"
inlconv=$1

run() { "$inlconv" "$@" </dev/null; }
typed() { printf '%b' "$1" | "$inlconv"; }
# bytes FILE HEX...: writes the bytes given in hexadecimal.
bytes() {
  local file=$1 byte
  shift
  for byte in "$@"; do printf '%b' "\\x$byte"; done >"$file"
}
# filled FILE COUNT: COUNT bytes of value 255.
filled() { head -c "$2" /dev/zero | tr '\0' '\377' >"$1"; }
have() { command -v "$1" >/dev/null || skip_case "$1 is not installed"; }
lacking() { [[ ! -e $1 ]] || skip_case "$1 is there"; }
# into_closed_pipe ARGS...: runs inlconv with its output a pipe that is closed before it
# writes; its exit code.
into_closed_pipe() {
  (sleep 0.2; exec "$inlconv" "$@") | true
  return "${PIPESTATUS[0]}"
}
report() { echo "Conversion is complete.  $1  bytes read."; }

# --- The format: the bytes, the report, the include file byte for byte. -------------------
#   INPUT BYTES (hexadecimal) | THE INCLUDE FILE
while IFS='|' read -r input include; do
  [[ -n $input ]] || continue
  count=$(wc -w <<<"$input")
  dir=$scratch/format-${input// /}
  mkdir "$dir" && cd "$dir" || exit 1
  # shellcheck disable=SC2086 # the bytes are words
  bytes in.com $input
  check_eq "$input: the report" "$(run in.com; echo "[exit $?]")" "$(report "$count")
[exit 0]"
  check_eq "$input: the include file" "$(hex in.INC)" "$(printf '%b' "$include" | od -An -v -tx1 | tr -d ' \n')"
  check_eq "$input: the input is unchanged" "$(hex in.com)" "${input// /}"
done <<'EOF'
b4 09 cd 21 cd 20|\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n
c3|\r\n$INLINE &HC3\r\n
00 0a 10 ff|\r\n$INLINE &H0,&HA,&H10,&HFF\r\n
01 02 03 04 05|\r\n$INLINE &H1,&H2,&H3,&H4,&H5\r\n
EOF
check_eq "the six bytes' include file is the sample's" "$(hex "$scratch/format-b409cd21cd20/in.INC")" "$six_include_hex"

# n bytes of value 255: 2 + 9g + 4n + d bytes, g lines of "$INLINE ", each ending in 13 10.
for n in 5 10 11 300 32767; do
  mkdir "$scratch/size$n" && cd "$scratch/size$n" || exit 1
  filled in.com "$n"
  groups=$(((n + 4) / 5))
  check_eq "$n bytes: the report" "$(run in.com)" "$(report "$n")"
  check_eq "$n bytes: the length" "$(stat -c %s in.INC)" "$((2 + 9 * groups + 5 * n))"
  check_eq "$n bytes: lines" "$(grep -c -F '$INLINE ' in.INC)" "$groups"
  check_eq "$n bytes: every line ends in 13 10" "$(grep -c $'\r$' in.INC)/$(grep -c '' in.INC)" \
    "$((groups + 1))/$((groups + 1))"
done
check_eq "32767 bytes: the last line has two items" "$(tail -n 1 "$scratch/size32767/in.INC")" $'$INLINE &HFF,&HFF\r'

# --- Every other case: what it shows at the end, and the files afterwards. -----------------
# A port whose device file exists but may not be opened exists: 64; no device behind it: 68.
serial_error=68
if [[ -c /dev/ttyS0 ]]; then
  why=$(stty -F /dev/ttyS0 2>&1 >/dev/null) && serial_error=64
  [[ $why == *"Permission denied"* ]] && serial_error=64
fi
long_a=$(printf 'a%.0s' {1..252})
long_b=$(printf 'b%.0s' {1..251})

run_cases <<EOF
# WHAT|GIVEN|RUN|SHOWS|FILES
32768 bytes: 6 at the length, the old include file kept|filled big.com 32768; printf old >big.INC|run big.com|Error 6  at pgm-ctr: 212 |big.INC=6f6c64, big.com:32768
a 3 GiB input: 6 at the length, not a failed opening|truncate -s 3G huge.com|run huge.com|Error 6  at pgm-ctr: 212 |huge.com:3221225472
0 bytes: 63 at the last read, the include file empty|: >empty.com|run empty.com|Error 63  at pgm-ctr: 310 |empty.INC:0, empty.com:0
a missing input: created empty, 63||run missing.com|Error 63  at pgm-ctr: 310 |missing.INC:0, missing.com:0
a missing input under a mask without w bits: still 63, not 75||umask 0222; run new.com|Error 63  at pgm-ctr: 310 |new.INC:0, new.com:0
a missing directory of the input: 76, nothing made||run nodir/x.com|Error 76  at pgm-ctr: 200 |
a missing directory of the include file: 76|six six.com|typed 'six.com\rnodir/x.INC\r'|Error 76  at pgm-ctr: 220 |six.com:6
a full disk: 61 at the first write|ln -s /dev/full full.INC; bytes full.com 01 02|run full.com|Error 61  at pgm-ctr: 250 |full.INC->/dev/full, full.com:2
a read-only input: 75 at the opening, nothing made|six ro.com; chmod 444 ro.com|run ro.com|Error 75  at pgm-ctr: 200 |ro.com=$six_hex
a read-only include file: 75 at the creation, its content kept|six rw.com; printf kept >rw.INC; chmod 444 rw.INC|run rw.com|Error 75  at pgm-ctr: 220 |rw.INC=6b657074, rw.com:6
an include file writable by its owner only is not read-only|six rw.com; printf kept >rw.INC; chmod 200 rw.INC|run rw.com|Conversion is complete.  6  bytes read.|rw.INC:49, rw.com:6
standard output closed: the message never lands in the input|: >closed.com|run closed.com >&-||closed.INC:0, closed.com:0
all three closed: nor in the include file|: >closed.com|"\$inlconv" closed.com <&- >&- 2>&-||closed.INC:0, closed.com:0
all three closed: the conversion is whole|six six.com|"\$inlconv" six.com <&- >&- 2>&-||six.INC=$six_include_hex, six.com:6
a file-size limit: 61 at the write past it, the first 10 bytes kept|six six.com|have prlimit; prlimit --fsize=10:10 "\$inlconv" six.com </dev/null|Error 61  at pgm-ctr: 270 |six.INC:10, six.com:6
standard output a closed pipe: exit 0, the include file whole|six six.com|into_closed_pipe six.com||six.INC=$six_include_hex, six.com:6
a device as input: 5 at the length, no file made||run NULL:|Error 5  at pgm-ctr: 210 |
SCRN: shows the include text, then the report|six six.com|typed 'six.com\rSCRN:\r'|\n\$INLINE &HB4,&H9,&HCD,&H21,&HCD\n\$INLINE &H20\nConversion is complete.  6  bytes read.|six.com:6
null: drops everything|six six.com|typed 'six.com\rnull:\r'|Conversion is complete.  6  bytes read.|six.com:6
KYBD: fails at the first write, the empty item|six six.com|typed 'six.com\rKYBD:\r'|Error 54  at pgm-ctr: 240 |six.com:6
KYBD: with one byte fails at the line end|bytes one.com c3|typed 'one.com\rkybd:\r'|Error 54  at pgm-ctr: 320 |one.com:1
a printer that cannot be opened: 24|six six.com|lacking /dev/lp0; typed 'six.com\rLPT1:\r'|Error 24  at pgm-ctr: 220 |six.com:6
a serial port as input||run COM1:9600.COM|Error $serial_error  at pgm-ctr: 200 |
a serial port as include file|six six.com|typed 'six.com\rcom1:\r'|Error $serial_error  at pgm-ctr: 220 |six.com:6
hello finds hello.com, and the existing include file is the one written|mkdir Case; six Case/hello.com; printf old >Case/HELLO.inc|run case/hello|Conversion is complete.  6  bytes read.|Case/, Case/HELLO.inc=$six_include_hex, Case/hello.com:6
a new file keeps its letters|six six.com|typed 'six.com\rNew\r'|Conversion is complete.  6  bytes read.|New.INC:49, six.com:6
the include file is the input itself: 55, the input kept|six X.INC|run X.INC|Error 55  at pgm-ctr: 220 |X.INC=$six_hex
also through a link|six data.bin; ln -s data.bin link.INC|typed 'data.bin\rlink\r'|Error 55  at pgm-ctr: 220 |data.bin=$six_hex, link.INC->data.bin
a typed name of 252 characters plus .COM: both names cut to 255||typed '$long_a\r\r'|Error 63  at pgm-ctr: 310 |$long_a.CO:0, $long_a.IN:0
251 characters plus .COM fit||typed '$long_b\r\r'|Error 63  at pgm-ctr: 310 |$long_b.COM:0, $long_b.INC:0
EOF

finish
