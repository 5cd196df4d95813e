# Both manual pages render without warnings and say the exit status, and each system reads
# its own: the pages on Linux, and the texts of the Windows and DOS zips, made by the build's
# own script from the same pages. Every text lists exactly the error numbers that its
# system's build can produce (tests/error_numbers.sh), fits 79 columns, and holds nothing of
# another system; the zips' texts are plain ASCII with CR LF line ends. Every error line that a
# text shows has the form of the program's own (INLCONV names it), blanks included.
# Usage: INLCONV=... manpages_test.sh MAN_DIR
# shellcheck disable=SC2034,SC1003 # the word lists below are read through namerefs
source "$(dirname "$0")/lib.sh"
pages=$1
sources=$(cd "$pages/.." && pwd)
need man groff cmake
[[ -x ${INLCONV:-} ]] || { echo "skipped: INLCONV names no inlconv to take the error line from" >&2; exit 77; }

# The program's own error line, with N and P for its numbers.
error_form=$(cd "$scratch" && "$INLCONV" NULL: </dev/null | tail -n 1 |
  sed -E 's/^Error [0-9]+/Error N/; s/pgm-ctr: [0-9]+/pgm-ctr: P/')

# Words of one system that no other system's text may hold, and phrases that each system's
# text says of its own (read through the namerefs of check_text; the backslashes are the
# system's names).
words_linux=(/dev/ dpkg Linux Ctrl-Z "(fg)" "130 after" printf "rm ./" root "mode grants" FIFO
  terminal signal xxd)
words_windows=('\\.\' '\\?\' AltGr %ERRORLEVEL% .exe cmd PowerShell "console window" Details)
words_dos=(BIOS "INT 16h" "INT 24h" DOSBox "line 25" INLCONV.COM PROCPROB.COM "ERRORLEVEL 0")
says_linux=("/dev/lp0" "Ctrl-Z stops the program" "130 after Ctrl-C")
says_windows=('\\.\LPT1' "AltGr counts" "CON shows it" '\\?\ form' "0xC000013A")
says_dos=("BIOS keyboard (INT 16h)" "line 25 never does" "ERRORLEVEL 0" "DEL --HELP.*")

# check_text WHAT SYSTEM TEXT: TEXT is the text of SYSTEM (linux, windows or dos).
check_text() {
  local what=$1 system=$2 text=$3 other word phrase flat
  check_error_list "$what" "$text" "$system" "$sources"
  check_eq "$what: no line wider than 79 columns" "$(awk 'length > 79' <<<"$text" | head -n 3)" ""
  flat=$(tr -s ' \n' ' ' <<<"$text")
  for other in linux windows dos; do
    [[ $other != "$system" ]] || continue
    local -n words=words_$other
    for word in "${words[@]}"; do
      [[ $flat != *"$word"* ]] || fail "$what speaks of $other: $word"
    done
  done
  local -n phrases=says_$system
  for phrase in "${phrases[@]}"; do
    [[ $flat == *"$phrase"* ]] || fail "$what says: $phrase"
  done
  # Shown between quotes, as a blank at the end of a rendered line would not show.
  local line form
  while IFS= read -r line; do
    form=$(grep -o -E '"Error [^"]*"' <<<"$line" | sed -E 's/^"Error [^ ]+/Error N/;
      s/pgm-ctr: [^ ]+/pgm-ctr: P/; s/"$//')
    check_eq "$what: the error line '${line#"${line%%[! ]*}"}' is the program's" "$form" \
      "$error_form"
  done < <(grep 'pgm-ctr' <<<"$text")
}

linux_text=""
for page in inlconv procprobe; do
  warnings=$(MANWIDTH=80 man --warnings -l "$pages/$page.1" 2>&1 >/dev/null)
  check_eq "man -l $page.1 renders without warnings" "$warnings" ""
  # In plain ASCII, so that a column is a byte.
  rendered=$(MANWIDTH=80 LC_ALL=C man -l "$pages/$page.1" 2>/dev/null)
  check_contains "$page.1 says the exit status" "$rendered" "EXIT STATUS"
  linux_text+=$rendered$'\n'
done
check_text "the manual pages on Linux" linux "$linux_text"

for system in Windows DOS; do
  head=$scratch/head-$system.txt text=$scratch/README-$system.txt
  sed 's/@PROJECT_NAME@/inlconv-tools/; s/@PROJECT_VERSION@/1.0.0/' \
    "$sources/packaging/README-${system,,}.txt.in" >"$head"
  cmake -DGROFF="$(command -v groff)" -DSYSTEM="$system" -DHEAD="$head" -DMAN_DIR="$pages" \
    -DOUTPUT="$text" -P "$sources/cmake/zip-texts.cmake" ||
    { fail "the $system text is made"; continue; }
  check_zip_text "the $system text" "$text"
  check_text "the $system text" "${system,,}" "$(tr -d '\r' <"$text")"
  for page in INLCONV PROCPROBE; do
    check_contains "the $system text: $page(1)" "$(tr -d '\r' <"$text")" "$page(1)"
  done
done

finish
