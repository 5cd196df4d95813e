# The Windows inlconv's names under wine: command-line words as the system quotes them (a
# name with a blank, started directly and through cmd), names the ANSI code page cannot spell,
# paths beyond 260 characters, and the system's own devices (NUL, CON, a missing port) as the
# include file. Every case has a folder of its own.
# Usage: windows_names_test.sh INLCONV.EXE
source "$(dirname "$0")/pane.sh"
need tmux realpath
# wine spells file names in the Unix locale's character set: the Cyrillic, Polish and Greek
# names need UTF-8, whatever locale the machine starts with.
export LC_ALL=C.UTF-8
inlconv=$(realpath "$1")
wine=$here/../cmake/wine.sh
# The wine64 that cmake/wine.sh runs: WINE, or Debian's.
[[ -x ${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)} ]] ||
  { echo "skipped: wine64 is not installed" >&2; exit 77; }
cd "$scratch" || exit 1

last() { tail -n 1 <<<"$1" | tr -d '\r'; }
# The folder's files, one line, sorted.
files() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' '|'); }
windows_path() { "$wine" winepath -w "$1" | tr -d '\r'; }

report="Conversion is complete.  6  bytes read."

# --- Names on the command line. --------------------------------------------------------------
# The include name is cut at the first "." of the whole name, so an absolute name needs
# folders without one (the scratch folder has one).
names_root=$(mktemp -d /tmp/inlconv-names-XXXXXX)
at_exit 'rm -rf "$names_root"'
# A folder name of 60 letters, four deep: 243 characters, so that a name in it stays within
# the 255 characters that opening uses while its full path goes beyond 260. (The system's
# current folder itself is limited to 260 characters.)
letters=$(printf 'd%.0s' {1..60})
deep="$letters\\$letters\\$letters\\$letters" deep_here=${deep//\\//}
case_number=0
# The Windows name as given; the input and include files it names, from the case's folder.
while IFS='|' read -r what how name input include; do
  [[ -n $what ]] || continue
  case_number=$((case_number + 1))
  folder=$names_root/$case_number
  mkdir -p "$folder/$(dirname "$input")" && cd "$folder" || exit 1
  six "$input"
  windows_folder=$(windows_path "$folder")
  name=${name/@FOLDER@/"$windows_folder"}
  case $how in
    direct) output=$("$wine" "$inlconv" "$name" </dev/null) ;;
    # wine quotes the name with its blank on cmd's command line, and cmd passes it on so.
    cmd) output=$("$wine" cmd /c "$(windows_path "$inlconv")" "$name" </dev/null) ;;
  esac
  check_eq "$what: the report" "$(last "$output")" "$report"
  if [[ -f $include ]]; then
    check_eq "$what: the include file" "$(hex "$include")" "$six_include_hex"
  else
    fail "$what: no include file $include"
  fi
  check_eq "$what: no other file made" "$(files "$folder")" \
    "$(printf '%s\n' "$input" "$include" | LC_ALL=C sort | tr '\n' '|')"
  cd "$scratch" || exit 1
done <<EOF
a name with a blank, started directly|direct|my file.com|my file.com|my file.INC
a name with a blank, quoted through cmd|cmd|my file.com|my file.com|my file.INC
a Cyrillic name|direct|жук.com|жук.com|жук.INC
a Polish name, not the Latin look-alike|direct|łódź.com|łódź.com|łódź.INC
a Greek name through cmd|cmd|δοκιμή.com|δοκιμή.com|δοκιμή.INC
a relative name of 251 characters, its full path beyond 260|direct|$deep\\six.com|$deep_here/six.com|$deep_here/six.INC
EOF

# --- The system's devices as the include file, named in the dialogue. ------------------------
# A serial port the machine lacks: wine's COMn is /dev/ttyS(n-1).
missing_port=9
while [[ -e /dev/ttyS$((missing_port - 1)) ]]; do missing_port=$((missing_port + 1)); done
# The dialogue adds ".INC" to a name without a type: wine takes NUL.INC for the null device all
# the same, as Windows has long done.
while IFS='|' read -r what keys expected; do
  [[ -n $what ]] || continue
  case_number=$((case_number + 1))
  folder=$scratch/devices$case_number
  mkdir "$folder" && cd "$folder" || exit 1
  six six.com
  # shellcheck disable=SC2059 # the keys are a format: \r is Enter
  check_eq "$what" "$(last "$(printf "$keys" | "$wine" "$inlconv")")" "$expected"
  check_eq "$what: no file made" "$(files "$folder")" "six.com|"
  cd "$scratch" || exit 1
done <<EOF
NUL swallows the text|six.com\rNUL\r|$report
nul, in small letters|six.com\rnul\r|$report
NUL.TXT, with a type of its own|six.com\rNUL.TXT\r|$report
NUL by its device path|six.com\r\\\\\\\\.\\\\NUL\r|$report
NUL as the input: 5 at the length, as the named devices|NUL\r\r|Error 5  at pgm-ctr: 210 
a port the machine lacks: the system's "not found"|six.com\rCOM$missing_port\r|Error 53  at pgm-ctr: 220 
EOF

# CON shows the include text in the console, then the report follows.
folder=$scratch/con
mkdir "$folder" && cd "$folder" || exit 1
six six.com
pane_open 80 25 env -C "$folder" "$wine" "$inlconv"
pane_wait_for "$prompt_in"
pane_keys six.com Enter
pane_wait_for "$prompt_out"
pane_keys CON Enter
pane_wait_for "[exit 0]"
check_eq "CON shows the include text, then the report" "$(pane_screen | sed -n '10,14p')" \
  "$prompt_out CON

\$INLINE &HB4,&H9,&HCD,&H21,&HCD
\$INLINE &H20
$report"
check_eq "CON: no file made" "$(files "$folder")" "six.com|"
check_eq "CON: the terminal is given back" "$(cat "$scratch/after")" "$(cat "$scratch/before")"
cd "$scratch" || exit 1

# CON as the input, in a console (without one there is no CON to open): the keyboard, which
# can only be read, is a device like any other, stopped at the length.
folder=$scratch/con-input
mkdir "$folder" && cd "$folder" || exit 1
pane_open 80 25 env -C "$folder" "$wine" "$inlconv" CON
pane_wait_for "[exit 0]"
check_contains "CON as the input: 5 at the length, as every device" "$(pane_screen)" \
  "Error 5  at pgm-ctr: 210 "
check_eq "CON as the input: no file made" "$(files "$folder")" ""
cd "$scratch" || exit 1

finish
