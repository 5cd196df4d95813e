# The DOS zip that the default build makes (inlconv.zip in the build folder), a package as
# FreeDOS installs them: inlconv.zip, its entries marked as made on DOS under 8.3 names, the
# description in APPINFO/INLCONV.LSM with the project's version, the two programs as built in
# BIN/, the two texts in DOC/INLCONV/, the sources of both programs in SOURCE/INLCONV/. The
# texts are plain ASCII with CR LF line ends and lines that fit the display, and README.TXT has every error number of the manual pages with its
# meaning, and what differs on DOS.
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# Usage: zip_test.sh BUILD_DIR INLCONV.COM PROCPROB.COM
need cmake cmp
build=${1:?usage: zip_test.sh BUILD_DIR INLCONV.COM PROCPROB.COM}
inlconv_com=${2:?usage: zip_test.sh BUILD_DIR INLCONV.COM PROCPROB.COM}
procprob_com=${3:?usage: zip_test.sh BUILD_DIR INLCONV.COM PROCPROB.COM}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/inlconv.zip
[[ -n $version && -f $zip ]] || { fail "the build made inlconv.zip"; finish; }
mkdir "$scratch/unzipped"
(cd "$scratch/unzipped" && cmake -E tar xf "$zip") || fail "the zip unpacks"
unzipped=$scratch/unzipped
check_eq "the zip holds the description, the programs, the texts and the sources" \
  "$(cd "$unzipped" && find . -type f | LC_ALL=C sort | tr '\n' ' ')" \
  "./APPINFO/INLCONV.LSM ./BIN/INLCONV.COM ./BIN/PROCPROB.COM ./DOC/INLCONV/LICENSE.TXT ./DOC/INLCONV/README.TXT $(
    cd "$dos_sources" && for source in console/dos/* inlconv/dos/*.S procprobe/dos/* cmake/dos-com.ld; do
      name=${source##*/}; name=${name//-/}; printf './SOURCE/INLCONV/%s\n' "${name^^}"; done |
      cat - <(echo ./SOURCE/INLCONV/BUILD.TXT) | LC_ALL=C sort | tr '\n' ' ')"
# Every entry, the folders too, made on DOS: the system that made it, the second byte of the
# version in its central directory header (50 4B 01 02), is 0.
made_by=$(od -An -v -tx1 "$zip" | tr -s ' \n' ' ' | grep -o '50 4b 01 02 [0-9a-f]* [0-9a-f]*' |
  awk '{print $6}' | sort | uniq -c | awk '{print $2 ":" $1}')
check_eq "every entry made on DOS" "$made_by" "00:$(cd "$unzipped" && find . -mindepth 1 | wc -l)"
check_eq "every name 8.3 in capitals" "$(cd "$unzipped" && find . -mindepth 1 | cut -c3- |
  tr '/' '\n' | grep -Ev '^[A-Z0-9_]{1,8}(\.[A-Z0-9_]{1,3})?$')" ""
cmp -s "$unzipped/BIN/INLCONV.COM" "$inlconv_com" ||
  fail "INLCONV.COM is the one built"
cmp -s "$unzipped/BIN/PROCPROB.COM" "$procprob_com" ||
  fail "PROCPROB.COM is the one built"

lsm=$unzipped/APPINFO/INLCONV.LSM
check_zip_text INLCONV.LSM "$lsm"
check_eq "INLCONV.LSM: Begin3, each field once, then End" \
  "$(tr -d '\r' <"$lsm" | sed -n '1p;$p;s/^\([A-Za-z-]*\): *[^ ].*/\1/p' | tr '\n' ' ')" \
  "Begin3 Title Version Entered-date Description Keywords Author Maintained-by Primary-site Platforms Copying-policy End "
check_eq "INLCONV.LSM: the version" "$(tr -d '\r' <"$lsm" | sed -n 's/^Version: *//p')" "$version"
check_eq "INLCONV.LSM: the date as YYYY-MM-DD" \
  "$(tr -d '\r' <"$lsm" | sed -n 's/^Entered-date: *//p' | grep -Ec '^[0-9]{4}-[0-9]{2}-[0-9]{2}$')" "1"
check_eq "INLCONV.LSM: no line wider than 79 columns" \
  "$(tr -d '\r' <"$lsm" | awk 'length > 79')" ""

for name in README.TXT LICENSE.TXT; do
  file=$unzipped/DOC/INLCONV/$name
  check_zip_text "$name" "$file"
  check_eq "$name: no line wider than 79 columns" \
    "$(tr -d '\r' <"$file" | awk 'length > 79' | head -n 3)" ""
done
check_contains "LICENSE.TXT: the licence" "$(tr -d '\r' <"$unzipped/DOC/INLCONV/LICENSE.TXT")" \
  "$(cat "$dos_sources/LICENSE")"

# The sources build both programs byte for byte by the commands that BUILD.TXT gives, their
# names in small letters as it says.
mkdir "$scratch/sources"
for file in "$unzipped"/SOURCE/INLCONV/*; do
  name=${file##*/}
  tr -d '\r' <"$file" >"$scratch/sources/${name,,}"
done
commands=$(grep -E '^  (as|ld|objcopy) |^    ' "$scratch/sources/build.txt")
if (cd "$scratch/sources" && eval "$commands") >"$scratch/sources.log" 2>&1; then
  cmp -s "$scratch/sources/inlconv.com" "$inlconv_com" || fail "SOURCE/INLCONV builds INLCONV.COM"
  cmp -s "$scratch/sources/procprob.com" "$procprob_com" || fail "SOURCE/INLCONV builds PROCPROB.COM"
else
  fail "the commands of BUILD.TXT run: $(cat "$scratch/sources.log")"
fi

text=$(tr -d '\r' <"$unzipped/DOC/INLCONV/README.TXT")
check_contains "README.TXT: the version" "$text" "inlconv-tools $version for DOS"
check_error_list README.TXT "$text" dos "$dos_sources"
# What differs on DOS, each by a phrase that says it, whatever the line breaks.
flat=$(tr -s ' \n' ' ' <<<"$text")
for phrase in "FDINST INSTALL INLCONV.ZIP" "BIN\\INLCONV.COM" "MOUNT C" \
  "run on every PC of the 8086 family" "CGASNOWCHK" "BIOS keyboard (INT 16h)" "where the cursor stands at start" \
  "captures nothing" "the first 255 are used" \
  "SCRN: shows" "NULL: drops" "KYBD: gives error 54" "LPT1: to LPT3:" "COM1: and COM2:" \
  "Requires DOS #2.XX/3.XX" 'too small for them "Program too big to fit in memory"'; do
  [[ $flat == *"$phrase"* ]] || fail "README.TXT says: $phrase"
done

finish
