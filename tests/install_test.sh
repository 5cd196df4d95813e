# The install tree, the Debian package and the manual pages.
source "$(dirname "$0")/lib.sh"
build=$1

cmake --install "$build" --prefix "$scratch/stage" >/dev/null
check_eq "the install tree" "$(cd "$scratch/stage" && find . -type f | sort | tr '\n' ' ')" \
  "./bin/inlconv ./bin/procprobe ./share/man/man1/inlconv.1 ./share/man/man1/procprobe.1 "
for program in inlconv procprobe; do
  [[ -x "$scratch/stage/bin/$program" ]] || fail "$program is installed executable"
done
check_eq "the installed procprobe runs" "$("$scratch/stage/bin/procprobe")" "Your CPU is an [80386]"

if command -v man >/dev/null; then
  for page in inlconv procprobe; do
    warnings=$(MANWIDTH=80 man --warnings -l "$scratch/stage/share/man/man1/$page.1" 2>&1 >/dev/null)
    check_eq "man -l $page.1 renders without warnings" "$warnings" ""
    rendered=$(MANWIDTH=80 man -l "$scratch/stage/share/man/man1/$page.1" 2>/dev/null)
    check_contains "$page.1 says the exit status" "$rendered" "EXIT STATUS"
  done
else
  echo "man is not installed: the pages are not rendered" >&2
fi

if command -v dpkg-deb >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack -G DEB"
  package=$(ls "$scratch"/package/*.deb 2>/dev/null | head -1)
  contents=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -E '(bin|man1)/.' | sort | tr '\n' ' ')
  check_eq "the package holds the four files" "$contents" \
    "./usr/bin/inlconv ./usr/bin/procprobe ./usr/share/man/man1/inlconv.1 ./usr/share/man/man1/procprobe.1 "
fi

finish
