# The Debian package: what it holds, its dependencies with versions and the architecture of
# the programs in it.
source "$(dirname "$0")/lib.sh"
build=$1
need dpkg-deb

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack -G DEB"
package=$(find "$scratch/package" -maxdepth 1 -name '*.deb' | head -n 1)
contents=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -v '/$' | sort | tr '\n' ' ')
check_eq "the package holds the programs, the pages and the documents" "$contents" \
  "./usr/bin/inlconv ./usr/bin/procprobe ./usr/share/doc/inlconv-tools/changelog.gz ./usr/share/doc/inlconv-tools/copyright ./usr/share/lintian/overrides/inlconv-tools ./usr/share/man/man1/inlconv.1.gz ./usr/share/man/man1/procprobe.1.gz "
if command -v dpkg-shlibdeps >/dev/null; then
  check_contains "Depends carries versions" "$(dpkg-deb -f "$package" Depends)" "libc6 (>= "
fi
if command -v dpkg >/dev/null && command -v file >/dev/null; then
  case "$(file -b "$build/inlconv/inlconv")" in
    *x86-64*) arch=amd64 ;; *80386*) arch=i386 ;; *aarch64*) arch=arm64 ;; *) arch="" ;;
  esac
  [[ -z $arch ]] || check_eq "the architecture is the programs'" "$(dpkg-deb -f "$package" Architecture)" "$arch"
fi

finish
