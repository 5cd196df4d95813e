# The Windows programs end to end under wine: procprobe's line, conversions byte-identical to
# a Linux build's, the error stops, the devices, and the dialogue in a real console (a tmux
# pane, which wine's console draws into).
# Usage: windows_test.sh INLCONV.EXE PROCPROBE.EXE [LINUX_INLCONV] [KEYFEED.EXE]
source "$(dirname "$0")/lib.sh"
need tmux xxd realpath
inlconv=$(realpath "$1") procprobe=$(realpath "$2") reference=${3:+$(realpath "$3")}
keyfeed=${4:+$(realpath "$4")}
wine=$here/../cmake/wine.sh
command -v wine64 >/dev/null || [[ -x /usr/lib/wine/wine64 ]] ||
  { echo "skipped: wine64 is not installed" >&2; exit 77; }
cd "$scratch" || exit 1

run() { "$wine" "$inlconv" "$@" </dev/null; }
typed() { printf "$1" | "$wine" "$inlconv"; }
last() { tail -n 1 <<<"$1" | tr -d '\r'; }
hex() { xxd -p "$1" | tr -d '\n'; }

# --- procprobe, and output to a pipe with the platform's CR LF. ---------------------------
check_eq "procprobe's line, ended by CR LF" "$("$wine" "$procprobe" </dev/null | xxd -p)" \
  "$(printf 'Your CPU is an [80386]\r\n' | xxd -p)"

# --- Conversions: the same bytes as the Linux build's. ----------------------------------------
printf '\xb4\x09\xcd\x21\xcd\x20' >six.com
check_eq "six bytes: the report" "$(run six.com | xxd -p)" \
  "$(printf 'Conversion is complete.  6  bytes read.\r\n' | xxd -p)"
check_eq "six bytes: the include file" "$(hex six.INC)" \
  "$(printf '\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n' | xxd -p | tr -d '\n')"
if [[ -x $reference ]]; then
  mkdir linux
  for n in 1 6 11 1000 32767; do
    head -c "$n" /dev/urandom >"r$n.com"
    cp "r$n.com" linux/
    check_eq "$n random bytes: the report" "$(last "$(run "r$n.com")")" \
      "Conversion is complete.  $n  bytes read."
    (cd linux && "$reference" "r$n.com" >/dev/null </dev/null)
    cmp -s "r$n.INC" "linux/r$n.INC" || fail "$n random bytes: not the Linux build's include file"
  done
else
  echo "no Linux inlconv given: the conversions are not compared with its" >&2
fi

# --- Error stops and devices. ---------------------------------------------------------------
cp six.com rw.com && printf 'kept' >rw.INC && chmod 444 rw.INC
head -c 32768 /dev/zero >big.com && printf 'old' >big.INC
: >empty.com
# COM2: is 64 when the system has such a port, 68 when not; wine's ports are /dev/ttyS*.
serial=68
[[ -e /dev/ttyS1 ]] && serial=64
while IFS='|' read -r what keys expected; do
  [[ -n $what ]] || continue
  check_eq "$what" "$(last "$(typed "$keys")")" "$expected"
done <<EOF
a missing directory: 76|nodir/x.com\r\r|Error 76  at pgm-ctr: 200 
a read-only include file: 75|rw.com\r\r|Error 75  at pgm-ctr: 220 
32768 bytes: 6 at the length|big.com\r\r|Error 6  at pgm-ctr: 212 
an empty input: 63|empty.com\r\r|Error 63  at pgm-ctr: 310 
KYBD: as the include file: 54|six.com\rKYBD:\r|Error 54  at pgm-ctr: 240 
NULL: as the input: 5|NULL:\r\r|Error 5  at pgm-ctr: 210 
COM2: as the include file|six.com\rCOM2:\r|Error $serial  at pgm-ctr: 220 
NULL: as the include file drops it all|six.com\rNULL:\r|Conversion is complete.  6  bytes read.
EOF
check_eq "the read-only include file keeps its content" "$(cat rw.INC)" "kept"
check_eq "the 32768-byte input's include file is untouched" "$(cat big.INC)" "old"
check_eq "SCRN: shows the include text, then the report" "$(typed 'six.com\rSCRN:\r' | tail -n 4 | tr -d '\r')" "
\$INLINE &HB4,&H9,&HCD,&H21,&HCD
\$INLINE &H20
Conversion is complete.  6  bytes read."
cp six.com X.INC
check_eq "the include file is the input itself: 55" "$(last "$(run X.INC)")" "Error 55  at pgm-ctr: 220 "
check_eq "and it stays as it was" "$(hex X.INC)" "b409cd21cd20"

# --- The dialogue in a console. -------------------------------------------------------------
prompt_in="Enter the name of the file to convert:"
line() { pane_screen | sed -n "$(($1 + 1))p"; }
pane_open 80 25 "$wine" "$inlconv"
pane_wait_for "$prompt_in"
expect "the help text's first line" "This program will convert COM files to \$INCLUDE files" line 0
expect "the prompt below the help text" "$prompt_in" line 8
expect "the cursor after the prompt" "39 8" pane_cursor
pane_keys abc BSpace Left
expect "Backspace and Left-arrow erase" "$prompt_in a" line 8
pane_keys C-c Tab F1 z
expect "Ctrl-C, Tab and F1 are ignored keys" "$prompt_in az" line 8
pane_keys Escape
expect "Escape erases the whole entry" "39 8" pane_cursor
pane_keys -l "$(printf 'x%.0s' {1..256})"
expect "255 characters are taken, the 256th is not" "54 11" pane_cursor
pane_keys BSpace
expect "Backspace then removes the 255th" "53 11" pane_cursor
pane_keys Escape
expect "Escape erases across the lines" "39 8" pane_cursor
pane_keys six.com Enter
pane_wait_for "Enter the name of the desired output file:"
pane_keys Enter
pane_wait_for "[exit 0]"
expect "the report after the dialogue" "Conversion is complete.  6  bytes read." line 10
check_eq "the terminal is given back" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# Key events a terminal cannot send, put into the console's input before inlconv starts
# (tests/keyfeed.c): each is VK,CHARACTER,CONTROLKEYS[,REPEAT].
if [[ -x $keyfeed ]]; then
  windows_name() { local path=$1; echo "Z:${path//\//\\}"; }
  altgr=0x9 left_alt=0x2 left_ctrl=0x8
  letter() { printf '0x%x,0x%x,0 ' "'${1^^}" "'$1"; }  # a letter key, unshifted
  enter="0x0d,0x0d,0"
  feed() { pane_open 80 25 "$wine" "$keyfeed" "$1" "$(windows_name "$inlconv")"; }
  # a, AltGr+Q's @, AltGr+E's euro sign, a Cyrillic zhe, Alt+C, b three times by its repeat
  # count, Ctrl+Left, Alt+Left, Ctrl+Enter's 10, Ctrl+Backspace's 127, then Enter twice.
  feed "$(letter a)0x51,0x40,$altgr 0x45,0x20ac,$altgr 0x36,0x436,0 0x43,0x63,$left_alt \
0x42,0x62,0,3 0x25,0,$left_ctrl 0x25,0,$left_alt 0x0d,0x0a,$left_ctrl 0x08,0x7f,$left_ctrl \
$enter $enter"
  pane_wait_for "[exit 0]"
  expect "AltGr's character and the repeat count taken; non-ASCII, Alt and Ctrl keys not" \
    "$prompt_in a@bbb" line 8
  check_eq "the name typed so" "$(ls a@bbb.*)" "a@bbb.COM
a@bbb.INC"
  # x, y, then Escape and Enter with no time between them: the entry is erased and empty.
  feed "$(letter x)$(letter y)0x1b,0x1b,0 $enter $(letter q)$enter $enter"
  pane_wait_for "[exit 0]"
  expect "Escape then Enter at once: the help text again" \
    "This program will convert COM files to \$INCLUDE files" line 9
  expect "after the empty entry" "$prompt_in" line 8
  check_eq "and then the next name" "$(ls q.*)" "q.COM
q.INC"
else
  echo "no keyfeed.exe given: the console's key events are not tested end to end" >&2
fi

# The error stop in the console: the cursor stood in column 1, so one line stays empty.
pane_open 80 25 "$wine" "$inlconv" nodir/x
pane_wait_for "[exit 0]"
expect "the error message below an empty line" "Error 76  at pgm-ctr: 200 [exit 0]" line 1

# A start in the middle of a line: the fit test counts the columns the console reports used,
# so after 50 columns " bytes read." no longer fits and goes to the next line.
zeros=$(printf '%050d' 0)
pane_open 80 25 bash -c 'printf "%050d" 0; exec "$0" "$1" six.com' "$wine" "$inlconv"
pane_wait_for "[exit 0]"
if [[ "$(line 1)" == " bytes read." ]]; then
  check_eq "a start mid-line: the items fitted by the true column" "$(line 0)" \
    "${zeros}Conversion is complete.  6"
else
  echo "note: this console reports column 1 at start, so the fit test cannot count the" \
    "columns used before it: $(line 0)" >&2
  check_contains "a start mid-line: the report follows the 50 columns" "$(line 0)" "${zeros}Conversion"
fi

finish
