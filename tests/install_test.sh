# The install tree of a stripped install: both programs, both manual pages (compressed), the changelog and the
# copyright, but not lintian's override, which belongs to the Debian package alone; the
# installed programs run, and the install manifest undoes the install.
source "$(dirname "$0")/lib.sh"
build=$1

# The default component alone, as a plain install has nothing else: its manifest is a file
# of its own, so that the install_manifest.txt of a real install stays as it is.
cmake --install "$build" --prefix "$scratch/stage" --strip --component Unspecified >/dev/null
check_eq "the install tree" "$(cd "$scratch/stage" && find . -type f | sort | tr '\n' ' ')" \
  "./bin/inlconv ./bin/procprobe ./share/doc/inlconv-tools/changelog.gz ./share/doc/inlconv-tools/copyright ./share/man/man1/inlconv.1.gz ./share/man/man1/procprobe.1.gz "
for program in inlconv procprobe; do
  [[ -x "$scratch/stage/bin/$program" ]] || fail "$program is installed executable"
  if command -v file >/dev/null; then
    check_contains "$program is installed stripped" "$(file -b "$scratch/stage/bin/$program")" ", stripped"
  fi
done
check_eq "the installed procprobe runs" "$("$scratch/stage/bin/procprobe")" "Your CPU is an [80386]"
# As the README undoes an install: every file the manifest names removed, then the one
# folder of the project's own; nothing of the project is left.
xargs -d '\n' rm -f <"$build/install_manifest_Unspecified.txt"
check_eq "the manifest names every installed file" "$(find "$scratch/stage" -type f)" ""
rmdir "$scratch/stage/share/doc/inlconv-tools" || fail "the doc folder is empty and goes"
check_eq "nothing of the project is left" \
  "$(cd "$scratch/stage" && find . -mindepth 1 -type d | sort | tr '\n' ' ')" \
  "./bin ./share ./share/doc ./share/man ./share/man/man1 "

finish
