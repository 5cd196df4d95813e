# The console's text never lands in the program's own files: with standard output redirected
# onto the input or the include file, both stay exactly what the conversion makes of them;
# redirected onto any other file, that file gets the text a pipe gets. Each case has its own
# folder.
# Usage: own_files_test.sh INLCONV [RUNNER] (RUNNER: what runs it, such as wine for a Windows
# build; its text then has CR LF line ends)
source "$(dirname "$0")/lib.sh"
need xxd cmp realpath
inlconv=$(realpath "$1")
runner=()
if (($# > 1)); then
  [[ -x $2 ]] || { echo "skipped: $2 is not there" >&2; exit 77; }
  # The wine64 that cmake/wine.sh runs: WINE, or Debian's.
  if [[ $2 == *wine* && ! -x ${WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)} ]]; then
    echo "skipped: wine64 is not installed" >&2
    exit 77
  fi
  runner=("$(realpath "$2")")
fi
program() { "${runner[@]}" "$inlconv" "$@"; }
cd "$scratch" || exit 1

junk=$(hex_of 'older text')

# WHAT|KEYS (from a pipe, or "-" for the name on the command line; @LONG@ stands for 700 empty
# entries, whose help texts make far more text than is ever held)|HOW (> or >>)|OUTPUT FILE
# |WHAT OUTPUT HOLDS BEFORE (hex, or "-" for no file)
long_script=$(printf '\\n%.0s' {1..700})
case_number=0
while IFS='|' read -r what keys how output before; do
  [[ -n $what ]] || continue
  case_number=$((case_number + 1))
  mkdir "$case_number" && cd "$case_number" || exit 1
  six six.com
  [[ $before == - ]] || xxd -r -p <<<"${before/@JUNK@/$junk}" >"$output"
  run() {
    # shellcheck disable=SC2059 # the keys are a format: \n is Enter
    if [[ $keys == - ]]; then program six.com </dev/null; else printf "${keys/@LONG@/$long_script}" | program; fi
  }
  if [[ $how == '>' ]]; then run >"$output"; else run >>"$output"; fi
  check_eq "$what: the input" "$(hex six.com)" "$six_hex"
  check_eq "$what: the include file" "$(hex six.INC)" "$six_include_hex"
  cd "$scratch" || exit 1
done <<EOF_CASES
the report onto the include file|-|>|six.INC|-
the report added to an older include file|-|>>|six.INC|@JUNK@
the report added to the input|-|>>|six.com|$six_hex
the dialogue added to the input|six.com\n\n|>>|six.com|$six_hex
the dialogue onto the include file|six.com\n\n|>|six.INC|-
the dialogue added to an include file in a folder|six.com\n\n|>>|./six.INC|@JUNK@
a long dialogue onto the include file|@LONG@six.com\n\n|>|six.INC|-
a long dialogue added to the input|@LONG@six.com\n\n|>>|six.com|$six_hex
EOF_CASES

# The run stops before it opens its files, or before it opens the one that standard output
# is: the console's text is kept out of the files the dialogue has named all the same, from the
# moment each name is settled (the command line's at once, with the include file's derived
# from it; a typed one when its entry ends). Case-blind names count as the opening takes them.
# The output file ends as the shell left it: emptied by ">", unchanged by ">>".
#   WHAT|MAKES (in a folder with six.com)|KEYS (as above)|HOW|OUTPUT FILE
stopped_cases="
a read-only input, onto the include file|chmod 444 six.com|-|>|six.INC
a read-only input, onto the include file in other letters|chmod 444 six.com|-|>|SIX.inc
a missing folder typed, onto the include file typed next|:|nodir/a.com\\nsix.INC\\n|>|six.INC
a missing folder typed, added to the include file typed next|printf 'older text' >six.INC|nodir/a.com\\nsix.INC\\n|>>|six.INC
the end of the keys at the include's entry, added to the input|:|six.com\\n|>>|six.com
the same, the input typed in small letters without its type|mv six.com SIX.COM|six\\n|>>|SIX.COM
"
while IFS='|' read -r what makes keys how output; do
  [[ -n $what ]] || continue
  case_number=$((case_number + 1))
  mkdir "$case_number" && cd "$case_number" || exit 1
  six six.com
  eval "$makes"
  before=$( [[ $how == '>' ]] || hex "$output")
  input=$(find . -iname six.com)
  run() {
    # shellcheck disable=SC2059 # the keys are a format: \n is Enter
    if [[ $keys == - ]]; then program six.com </dev/null; else printf "$keys" | program; fi
  }
  if [[ $how == '>' ]]; then run >"$output"; else run >>"$output"; fi
  check_eq "$what: the output file as the shell left it" "$(hex "$output")" "$before"
  check_eq "$what: the input" "$(hex "$input")" "$six_hex"
  chmod 644 "$input"
  cd "$scratch" || exit 1
done <<<"$stopped_cases"

# Onto any other file, the text arrives whole, as through a pipe.
mkdir other && cd other || exit 1
six six.com
printf 'six.com\n\n' | program >dialogue.txt
rm six.INC
printf 'six.com\n\n' | program | cmp -s - dialogue.txt ||
  fail "another file gets the dialogue's text as a pipe does"
# Of a long dialogue, another file gets the last 256 KiB of the text, the report among them.
# shellcheck disable=SC2059 # the keys are a format: \n is Enter
printf "${long_script}six.com\n\n" >keys.txt
program <keys.txt >long.txt
rm six.INC
program <keys.txt | tail -c 262144 | cmp -s - long.txt ||
  fail "another file gets the last 256 KiB of a long dialogue's text"
check_eq "and its end is the report" "$(tail -n 1 long.txt | tr -d '\r')" \
  "Conversion is complete.  6  bytes read."
program six.com </dev/null >report.txt
check_eq "another file gets the report" "$(tr -d '\r' <report.txt)" \
  "Conversion is complete.  6  bytes read."
program missing.com </dev/null >>report.txt
check_eq "another file gets the error message" "$(tail -n 1 report.txt | tr -d '\r')" \
  "Error 63  at pgm-ctr: 310 "
# The error stop onto the input: the input that was emptied by the shell stays empty.
# shellcheck disable=SC2094 # the point is that the output is the input
program six.com </dev/null >six.com
check_eq "the error stop onto the input: nothing in it" "$(wc -c <six.com)" "0"
cd "$scratch" || exit 1

# Windows: the command interpreter opens its redirection file with read sharing only, so the
# program's own opening of that file fails; the file is still known as standard output's, the
# text is dropped, and the file stays as the interpreter left it (emptied by ">", unchanged by
# ">>").
if [[ ${runner[0]:-} == *wine* ]]; then
  while IFS='|' read -r what command input_after include_after; do
    [[ -n $what ]] || continue
    mkdir -p "cmd/$what" && cd "cmd/$what" || exit 1
    six six.com
    cp "$inlconv" inlconv.exe
    "${runner[@]}" cmd /c "$command" </dev/null >/dev/null 2>&1
    check_eq "through cmd, $what: the input" "$(hex six.com)" "$input_after"
    check_eq "through cmd, $what: the include file" "$(hex six.INC 2>/dev/null)" "$include_after"
    cd "$scratch" || exit 1
  done <<EOF_CMD
onto the include file|inlconv.exe six.com > six.INC|$six_hex|
added to the input|inlconv.exe six.com >> six.com|$six_hex|
a read-only input, onto the include file|attrib +r six.com & inlconv.exe six.com > six.INC|$six_hex|
EOF_CMD
fi

finish
