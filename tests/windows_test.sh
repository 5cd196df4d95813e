# The Windows programs end to end under wine: procprobe's line, conversions byte-identical to
# a Linux build's, the conversion and error cases every system shares
# (tests/conversion_cases.sh) and the system's own, and the dialogue in a real console (a tmux
# pane, which wine's console draws into).
# Usage: windows_test.sh INLCONV.EXE PROCPROBE.EXE [LINUX_INLCONV] [KEYFEED.EXE] [SOURCE_DIR]
# Without LINUX_INLCONV, the Linux inlconv to compare with is built from SOURCE_DIR, the same
# sources, with the machine's own compiler.
source "$(dirname "$0")/pane.sh"
source "$here/conversion_cases.sh"
source "$here/shared_file_cases.sh"
need tmux realpath
inlconv=$(realpath "$1") procprobe=$(realpath "$2") reference=${3:+$(realpath "$3")}
keyfeed=${4:+$(realpath "$4")} source_dir=${5:-}
wine=$here/../cmake/wine.sh
command -v wine64 >/dev/null || [[ -x /usr/lib/wine/wine64 ]] ||
  { echo "skipped: wine64 is not installed" >&2; exit 77; }
cd "$scratch" || exit 1

# run and typed as tests/conversion_cases.sh has them: the console's CR LF as plain line ends.
run() {
  "$wine" "$inlconv" "$@" </dev/null | tr -d '\r'
  return "${PIPESTATUS[0]}"
}
typed() {
  printf '%b' "$1" | "$wine" "$inlconv" | tr -d '\r'
  return "${PIPESTATUS[1]}"
}

# Wine opens a file that a program writes for reading as well, which a mode without the read
# bit refuses to every user but root.
writing_needs_no_read() {
  ((EUID == 0)) || skip_case "wine opens a file it writes for reading too: root alone may here"
}

# --- procprobe, and output to a pipe with the platform's CR LF. ---------------------------
check_eq "procprobe's line, ended by CR LF" "$("$wine" "$procprobe" </dev/null | hex)" \
  "$(hex_of 'Your CPU is an [80386]\r\n')"
six six.com
check_eq "six bytes: the report, ended by CR LF" \
  "$("$wine" "$inlconv" six.com </dev/null | hex)" "$(hex_of "$(report 6)\r\n")"
check_eq "six bytes: the include file" "$(hex six.INC)" "$six_include_hex"

# --- Conversions: the same bytes as a Linux build's. ------------------------------------------
# Without a Linux inlconv given, one is built from the same sources when the machine can.
if [[ ! -x $reference ]]; then
  reference=""
  if [[ -z $source_dir ]] || ! command -v c++ >/dev/null; then
    echo "no Linux inlconv given, and none can be built here: the conversions are not compared" >&2
  elif env -u CC -u CXX cmake -S "$source_dir" -B "$scratch/host" -DBUILD_TESTING=OFF \
    >"$scratch/host.log" 2>&1 &&
    cmake --build "$scratch/host" --target inlconv -j 2 >>"$scratch/host.log" 2>&1; then
    reference=$scratch/host/inlconv/inlconv
  else
    cat "$scratch/host.log" >&2
    fail "the Linux inlconv of $source_dir, to compare with, could not be built"
  fi
fi
if [[ -x $reference ]]; then
  mkdir linux
  for n in 1 6 11 1000 32767; do
    head -c "$n" /dev/urandom >"r$n.com"
    cp "r$n.com" linux/
    check_eq "$n random bytes: the report" "$(run "r$n.com")" "$(report "$n")"
    (cd linux && "$reference" "r$n.com" >/dev/null </dev/null)
    cmp -s "r$n.INC" "linux/r$n.INC" || fail "$n random bytes: not the Linux build's include file"
  done
fi

# --- The cases every system shares, then this system's own. ---------------------------------
check_conversions
program=("$wine" "$inlconv")
check_shared_files
# COM2: is 64 when the system has such a port, 68 when not; wine's ports are /dev/ttyS*.
serial=68
[[ -e /dev/ttyS1 ]] && serial=64
run_cases <<EOF
# WHAT|GIVEN|RUN|SHOWS|FILES
COM2: as the include file|six six.com|typed 'six.com\rCOM2:\r'|Error $serial  at pgm-ctr: 220 |six.com:6
EOF
cd "$scratch" || exit 1

# --- The dialogue in a console. -------------------------------------------------------------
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
pane_wait_for "$prompt_out"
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
