# The Debian package as dpkg-buildpackage builds it from a copy of the tree (debian/): what
# it holds, its dependencies with versions, its architecture, the debug symbols package that
# goes with it, the hardening of the programs (position-independent, stack protector
# and immediate binding), and no build path in any file of either package.
# Usage: package_test.sh BUILD_DIR   (the tree is the one that BUILD_DIR was configured from)
source "$(dirname "$0")/lib.sh"
build=$1
need dpkg-buildpackage dh dpkg-deb readelf objcopy file
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[[ -f $source_dir/debian/control ]] || { fail "the tree holds debian/"; finish; }

# The tree without its builds, in a folder of its own: dpkg-buildpackage writes the packages
# beside the tree.
tree=$scratch/build-place/inlconv-tools
mkdir -p "$tree"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
(cd "$tree" && dpkg-buildpackage -us -uc -b >"$scratch/build.log" 2>&1) ||
  { tail -n 40 "$scratch/build.log" >&2; fail "dpkg-buildpackage -us -uc -b"; finish; }
arch=$(dpkg --print-architecture)
version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
package=$scratch/build-place/inlconv-tools_${version}_$arch.deb
dbgsym=$scratch/build-place/inlconv-tools-dbgsym_${version}_$arch.deb
[[ -f $package && -f $dbgsym ]] || { fail "the package and its -dbgsym package are built"; finish; }

contents=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -v '/$' | sort | tr '\n' ' ')
check_eq "the package holds the programs, the pages and the documents" "$contents" \
  "./usr/bin/inlconv ./usr/bin/procprobe ./usr/share/doc/inlconv-tools/changelog.gz ./usr/share/doc/inlconv-tools/copyright ./usr/share/lintian/overrides/inlconv-tools ./usr/share/man/man1/inlconv.1.gz ./usr/share/man/man1/procprobe.1.gz "
check_contains "Depends carries versions" "$(dpkg-deb -f "$package" Depends)" "libc6 (>= "
check_eq "the architecture is the machine's" "$(dpkg-deb -f "$package" Architecture)" "$arch"

mkdir "$scratch/package" "$scratch/dbgsym"
dpkg-deb -x "$package" "$scratch/package"
dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
debug_files=()
for program in inlconv procprobe; do
  binary=$scratch/package/usr/bin/$program
  check_contains "$program is stripped" "$(file -b "$binary")" ", stripped"
  check_contains "$program is position-independent" "$(readelf -h "$binary")" "DYN (Position-Independent Executable"
  dynamic=$(readelf -d "$binary")
  check_contains "$program binds at once" "$dynamic" "BIND_NOW"
  check_contains "$program has the stack protector" "$(readelf --dyn-syms -W "$binary")" "__stack_chk_fail"
  # The debug symbols are found by the program's build ID.
  id=$(readelf -n "$binary" | sed -n 's/^ *Build ID: //p')
  debug_files+=("./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug")
done
check_eq "the -dbgsym package holds both programs' symbols, by build ID" \
  "$(cd "$scratch/dbgsym" && find ./usr/lib/debug/.build-id -name '*.debug' | sort | tr '\n' ' ')" \
  "$(printf '%s\n' "${debug_files[@]}" | sort | tr '\n' ' ')"
# The debug sections are compressed: the build's path is looked for in them as they read.
with_path=()
while IFS= read -r -d '' file; do
  plain=$file
  if [[ $(file -b "$file") == ELF* ]]; then
    plain=$scratch/plain
    objcopy --decompress-debug-sections "$file" "$plain" || fail "objcopy reads ${file#"$scratch"/}"
  fi
  grep -q -F "$scratch" "$plain" && with_path+=("${file#"$scratch"/}")
done < <(find "$scratch/package" "$scratch/dbgsym" -type f -print0)
check_eq "no file of the packages holds the build's path" "${with_path[*]}" ""
check_eq "the packaged procprobe runs" "$("$scratch/package/usr/bin/procprobe")" "Your CPU is an [80386]"

finish
