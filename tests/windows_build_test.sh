# Cross-builds both programs for Windows (the "windows" preset, into build-windows/), checks
# that they need no DLL beyond the system's and that the zip holds what it should, and runs
# the Windows build's own tests under wine, comparing its conversions with this build's.
source "$(dirname "$0")/lib.sh"
source_dir=$1 reference=$2
need x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump
command -v wine64 >/dev/null || [[ -x /usr/lib/wine/wine64 ]] ||
  { echo "skipped: wine64 is not installed" >&2; exit 77; }
cd "$source_dir" || exit 1

cmake --preset windows -DREFERENCE_INLCONV="$reference" >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "cmake --preset windows"; finish; }
cmake --build --preset windows >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "cmake --build --preset windows"; finish; }
for program in inlconv procprobe; do
  dlls=$(x86_64-w64-mingw32-objdump -p "build-windows/$program/$program.exe" |
    awk '/DLL Name/ {print $3}' | sort | tr '\n' ' ')
  check_eq "$program.exe needs only the system's DLLs" "$dlls" "KERNEL32.dll msvcrt.dll "
done
(cd build-windows && cpack -G ZIP -B "$scratch/zip" >/dev/null) || fail "cpack -G ZIP"
zip=$(ls "$scratch"/zip/*.zip 2>/dev/null | head -1)
contents=$(cd "$scratch" && cmake -E tar tf "$zip" | sed 's|^[^/]*/||' | sort | tr '\n' ' ')
check_eq "the zip holds the programs, the README and the licence" "$contents" \
  "LICENSE README.md inlconv.exe procprobe.exe "
ctest --preset windows || fail "the Windows build's tests under wine"

finish
