# The conversion and error cases that hold on every system, as tables that each system's test
# runs through its own program: a case added here is checked on Linux, on Windows under wine,
# and by any other harness that takes these rows. Sourced after tests/lib.sh; it runs nothing
# by itself.
#
# The test that sources it defines, for its own program, the two ways the tables run it:
#   run ARGS...  inlconv with ARGS as its command tail and nothing on standard input;
#   typed KEYS   inlconv with KEYS (printf's escapes, \r for Enter) as what is typed;
# each prints what the program printed, with its line ends as plain \n, and returns the
# program's exit code. It defines writing_needs_no_read too, which leaves a case out (with
# skip_case) where its program cannot write a file that its user may not read. The cases run in folders of their own (run_cases), each made by the
# helpers below and lib.sh's `six`.
# shellcheck disable=SC2034,SC2154 # the tables are for the scripts that source this file, after
# tests/lib.sh, whose variables they use

# bytes FILE HEX...: writes the bytes given in hexadecimal.
bytes() {
  local file=$1 byte
  shift
  for byte in "$@"; do printf '%b' "\\x$byte"; done >"$file"
}
# filled FILE COUNT: COUNT bytes of value 255.
filled() { head -c "$2" /dev/zero | tr '\0' '\377' >"$1"; }

# The format, byte for byte: INPUT BYTES (hexadecimal) | THE INCLUDE FILE (printf's escapes).
conversion_formats='b4 09 cd 21 cd 20|\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n
c3|\r\n$INLINE &HC3\r\n
00 0a 10 ff|\r\n$INLINE &H0,&HA,&H10,&HFF\r\n
01 02 03 04 05|\r\n$INLINE &H1,&H2,&H3,&H4,&H5\r\n'

# The lengths of inputs of bytes of value 255 whose include files are measured: the last is
# the largest input taken.
conversion_sizes="5 10 11 300 32767"

# Every other case, for run_cases (tests/lib.sh): WHAT|GIVEN|RUN|SHOWS|FILES.
conversion_cases="
32768 bytes: 6 at the length, the old include file kept|filled big.com 32768; printf old >big.INC|run big.com|Error 6  at pgm-ctr: 212 |big.INC=6f6c64, big.com:32768
a 3 GiB input: 6 at the length, not a failed opening|truncate -s 3G huge.com|run huge.com|Error 6  at pgm-ctr: 212 |huge.com:3221225472
0 bytes: 63 at the last read, the include file empty|: >empty.com|run empty.com|Error 63  at pgm-ctr: 310 |empty.INC:0, empty.com:0
a missing input: created empty, 63||run missing.com|Error 63  at pgm-ctr: 310 |missing.INC:0, missing.com:0
a missing directory of the input: 76, nothing made||run nodir/x.com|Error 76  at pgm-ctr: 200 |
a missing directory of the include file: 76|six six.com|typed 'six.com\rnodir/x.INC\r'|Error 76  at pgm-ctr: 220 |six.com:6
a read-only input: 75 at the opening, nothing made|six ro.com; chmod 444 ro.com|run ro.com|Error 75  at pgm-ctr: 200 |ro.com=$six_hex
a read-only include file: 75 at the creation, its content kept|six rw.com; printf kept >rw.INC; chmod 444 rw.INC|run rw.com|Error 75  at pgm-ctr: 220 |rw.INC=6b657074, rw.com:6
an include file writable by its owner only is not read-only|six rw.com; printf kept >rw.INC; chmod 200 rw.INC|writing_needs_no_read; run rw.com|Conversion is complete.  6  bytes read.|rw.INC:49, rw.com:6
a device as input: 5 at the length, no file made||run NULL:|Error 5  at pgm-ctr: 210 |
SCRN: shows the include text, then the report|six six.com|typed 'six.com\rSCRN:\r'|\n\$INLINE &HB4,&H9,&HCD,&H21,&HCD\n\$INLINE &H20\nConversion is complete.  6  bytes read.|six.com:6
null: drops everything|six six.com|typed 'six.com\rnull:\r'|Conversion is complete.  6  bytes read.|six.com:6
KYBD: fails at the first write, the empty item|six six.com|typed 'six.com\rKYBD:\r'|Error 54  at pgm-ctr: 240 |six.com:6
KYBD: with one byte fails at the line end|bytes one.com c3|typed 'one.com\rkybd:\r'|Error 54  at pgm-ctr: 320 |one.com:1
hello finds hello.com, and the existing include file is the one written|mkdir Case; six Case/hello.com; printf old >Case/HELLO.inc|run case/hello|Conversion is complete.  6  bytes read.|Case/, Case/HELLO.inc=$six_include_hex, Case/hello.com:6
a new file keeps its letters|six six.com|typed 'six.com\rNew\r'|Conversion is complete.  6  bytes read.|New.INC:49, six.com:6
the include file is the input itself: 55, the input kept|six X.INC|run X.INC|Error 55  at pgm-ctr: 220 |X.INC=$six_hex
also through a link|six data.bin; ln -s data.bin link.INC|typed 'data.bin\rlink\r'|Error 55  at pgm-ctr: 220 |data.bin=$six_hex, link.INC->data.bin
"

# check_formats: converts each input of conversion_formats, in a folder of its own, and
# checks the report, the include file byte for byte and the input left as it was.
check_formats() {
  local input include count dir
  while IFS='|' read -r input include; do
    [[ -n $input ]] || continue
    count=$(wc -w <<<"$input")
    dir=$scratch/format-${input// /}
    mkdir "$dir" && cd "$dir" || exit 1
    # shellcheck disable=SC2086 # the bytes are words
    bytes in.com $input
    check_eq "$input: the report" "$(run in.com; echo "[exit $?]")" "$(report "$count")
[exit 0]"
    check_eq "$input: the include file" "$(hex in.INC)" "$(hex_of "$include")"
    check_eq "$input: the input is unchanged" "$(hex in.com)" "${input// /}"
  done <<<"$conversion_formats"
}

# check_sizes: n bytes of value 255 for each n of conversion_sizes: 2 + 9g + 4n + d bytes, g
# lines of "$INLINE ", each ending in 13 10.
check_sizes() {
  local n groups
  for n in $conversion_sizes; do
    mkdir "$scratch/size$n" && cd "$scratch/size$n" || exit 1
    filled in.com "$n"
    groups=$(((n + 4) / 5))
    check_eq "$n bytes: the report" "$(run in.com)" "$(report "$n")"
    check_eq "$n bytes: the length" "$(stat -c %s in.INC)" "$((2 + 9 * groups + 5 * n))"
    check_eq "$n bytes: lines" "$(grep -c -F '$INLINE ' in.INC)" "$groups"
    check_eq "$n bytes: every line ends in 13 10" \
      "$(grep -c $'\r$' in.INC)/$(grep -c '' in.INC)" "$((groups + 1))/$((groups + 1))"
  done
  check_eq "32767 bytes: the last line has two items" \
    "$(tail -n 1 "$scratch/size32767/in.INC")" $'$INLINE &HFF,&HFF\r'
}

# check_conversions: every table of this file, through the sourcing test's run and typed.
check_conversions() {
  check_formats
  check_sizes
  run_cases <<<"$conversion_cases"
}
