# The Debian package: what it holds.
source "$(dirname "$0")/lib.sh"
build=$1
need dpkg-deb

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack -G DEB"
package=$(ls "$scratch"/package/*.deb 2>/dev/null | head -1)
contents=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -E '(bin|man1)/.' | sort | tr '\n' ' ')
check_eq "the package holds the programs and the pages" "$contents" \
  "./usr/bin/inlconv ./usr/bin/procprobe ./usr/share/man/man1/inlconv.1 ./usr/share/man/man1/procprobe.1 "

finish
