# Both manual pages render without warnings and say the exit status.
source "$(dirname "$0")/lib.sh"
pages=$1
need man

for page in inlconv procprobe; do
  warnings=$(MANWIDTH=80 man --warnings -l "$pages/$page.1" 2>&1 >/dev/null)
  check_eq "man -l $page.1 renders without warnings" "$warnings" ""
  rendered=$(MANWIDTH=80 man -l "$pages/$page.1" 2>/dev/null)
  check_contains "$page.1 says the exit status" "$rendered" "EXIT STATUS"
done

finish
