# The install tree of a stripped install: both programs, both manual pages (compressed), the
# changelog and the copyright; the installed programs run. Then the README's removal, run as
# it stands there, on an install into a prefix as a fresh Debian system has it (bin/ and
# share/man/ there, no share/doc/, no share/man/man1/) and into one where other software
# shares those folders: it leaves each prefix exactly as it was before the install.
source "$(dirname "$0")/lib.sh"
build=$1
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
# The README's lines that undo `cmake --install build --prefix /usr/local`, the block's lines
# after it.
removal=$(awk '/^cmake --install build --prefix \/usr\/local/ {on = 1; next}
  on && /^```/ {exit} on' "$source_dir/README.md")
[[ $removal == *install_manifest.txt* ]] || { fail "the README gives the removal: $removal"; finish; }

tree() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }
# The default component alone, as a plain install has nothing else: its manifest is a file
# of its own, so that the install_manifest.txt of a real install stays as it is.
install_into() {
  cmake --install "$build" --prefix "$1" --strip --component Unspecified >/dev/null
}
# remove PREFIX: the README's removal with PREFIX for /usr/local and this build's manifest.
remove() {
  local lines=${removal//\/usr\/local/$1}
  lines=${lines//build\/install_manifest.txt/$build\/install_manifest_Unspecified.txt}
  eval "$lines"
}

fresh=$scratch/fresh
mkdir -p "$fresh/bin" "$fresh/share/man"
install_into "$fresh"
check_eq "the install tree" "$(cd "$fresh" && find . -type f | sort | tr '\n' ' ')" \
  "./bin/inlconv ./bin/procprobe ./share/doc/inlconv-tools/changelog.gz ./share/doc/inlconv-tools/copyright ./share/man/man1/inlconv.1.gz ./share/man/man1/procprobe.1.gz "
for program in inlconv procprobe; do
  [[ -x "$fresh/bin/$program" ]] || fail "$program is installed executable"
  if command -v file >/dev/null; then
    check_contains "$program is installed stripped" "$(file -b "$fresh/bin/$program")" ", stripped"
  fi
done
check_eq "the installed procprobe runs" "$("$fresh/bin/procprobe")" "Your CPU is an [80386]"
remove "$fresh" || fail "the README's removal runs on a fresh prefix"
check_eq "the README's removal leaves a fresh prefix as it was" "$(tree "$fresh")" "./bin ./share ./share/man "

shared=$scratch/shared
mkdir -p "$shared/bin" "$shared/share/man/man1" "$shared/share/doc/other"
touch "$shared/bin/other" "$shared/share/man/man1/other.1.gz" "$shared/share/doc/other/README"
before=$(tree "$shared")
install_into "$shared"
remove "$shared" || fail "the README's removal runs on a shared prefix"
check_eq "the README's removal leaves other software's files and folders" "$(tree "$shared")" "$before"

finish
