# Cross-builds both programs for Windows (the "windows" preset, into BUILD_DIR), checks that
# they need no DLL beyond the system's, that they carry their version information and that
# the zip holds what it should, README.txt and LICENSE.txt with CR LF line ends; then runs the
# Windows build's own tests under wine with no locale set, as on a fresh machine, comparing
# its conversions with this build's. Without wine those tests are skipped, not failed, and so
# is this one.
# Usage: windows_build_test.sh SOURCE_DIR BUILD_DIR LINUX_INLCONV
source "$(dirname "$0")/lib.sh"
source_dir=$1 build=$2 reference=$3
need x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump x86_64-w64-mingw32-strings groff

cmake --preset windows -S "$source_dir" -B "$build" -DREFERENCE_INLCONV="$reference" \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log" >&2; fail "configure"; finish; }
cmake --build "$build" -j 2 >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "build"; finish; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for program in inlconv procprobe; do
  exe=$build/$program/$program.exe
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name/ {print $3}' | sort | tr '\n' ' ')
  check_eq "$program.exe needs only the system's DLLs" "$dlls" "KERNEL32.dll msvcrt.dll "
  # The version information's strings are UTF-16 in the resource section.
  strings=$(x86_64-w64-mingw32-strings -el "$exe" | tr '\n' '|')
  for pair in "ProductName|inlconv-tools" "ProductVersion|$version" "FileVersion|$version" \
    "OriginalFilename|$program.exe" "LegalCopyright|Copyright (c) 2026 The inlconv-tools developers. MIT License, see LICENSE.txt"; do
    check_contains "$program.exe's version information: ${pair%%|*}" "$strings" "|$pair|"
  done
done

zip=$build/inlconv-tools-$version-win64.zip
[[ -f $zip ]] || fail "the build makes the zip, its name with the version"
mkdir "$scratch/unzipped"
(cd "$scratch/unzipped" && cmake -E tar xf "$zip") || fail "the zip unpacks"
check_eq "the zip holds the programs, README.txt and LICENSE.txt" \
  "$(cd "$scratch/unzipped"/* && find . -type f | sort | tr '\n' ' ')" \
  "./LICENSE.txt ./README.txt ./inlconv.exe ./procprobe.exe "
for name in README.txt LICENSE.txt; do
  file=$(find "$scratch/unzipped" -name "$name" | head -n 1)
  check_zip_text "$name" "$file"
  check_eq "$name: no line wider than 79 columns" \
    "$(tr -d '\r' <"$file" | awk 'length > 79' | head -n 3)" ""
done
check_eq "LICENSE.txt: the licence" \
  "$(tr -d '\r' <"$(find "$scratch/unzipped" -name LICENSE.txt | head -n 1)")" \
  "$(cat "$source_dir/LICENSE")"
readme=$(find "$scratch/unzipped" -name README.txt | head -n 1)
text=$(tr -d '\r' <"$readme")
check_contains "README.txt: the version" "$text" "inlconv-tools $version for the Windows console"
check_error_list README.txt "$text" windows "$source_dir"

if command -v wine64 >/dev/null || [[ -x /usr/lib/wine/wine64 ]]; then
  # As on a fresh machine, where no locale is set: the tests that need one set it themselves.
  mapfile -t locale_variables < <(compgen -e | grep -E '^(LANG|LANGUAGE|LC_[A-Z_]+)$')
  env "${locale_variables[@]/#/-u}" ctest --test-dir "$build" --output-on-failure ||
    fail "the Windows build's tests under wine, with no locale set"
  # As on a machine without wine: the unit tests are skipped, none fails.
  out=$(WINE=/nonexistent/wine64 ctest --test-dir "$build" -E windows_e2e 2>&1) ||
    fail "the unit tests without wine: $out"
  check_eq "without wine every unit test is skipped" "$(grep -c '(Skipped)' <<<"$out")" \
    "$(ctest --test-dir "$build" -N -E windows_e2e | grep -c 'Test *#')"
  finish
else
  out=$(ctest --test-dir "$build" 2>&1) || fail "the Windows build's tests without wine: $out"
  check_eq "without wine every test is skipped" "$(grep -c '(Skipped)' <<<"$out")" \
    "$(ctest --test-dir "$build" -N | grep -c 'Test *#')"
  ((failures == 0)) || finish
  echo "skipped: wine64 is not installed (Debian: wine64); the Windows build was checked" >&2
  exit 77
fi
