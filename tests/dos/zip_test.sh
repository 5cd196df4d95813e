# The DOS zip that the "dos" preset's default build makes (into build-dos/): its name carries
# the version, it holds the two programs as built and the two texts under 8.3 names, the texts
# are plain ASCII with CR LF line ends and lines that fit the display, and README.TXT has
# every error number of the manual pages with its meaning, and what differs on DOS.
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need as ld zip groff cmp
need_m16
dos_preset_build all

build=$dos_sources/build-dos
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/inlconv-tools-$version-dos.zip
[[ -n $version && -f $zip ]] || { fail "the build made inlconv-tools-$version-dos.zip"; finish; }
mkdir "$scratch/unzipped"
(cd "$scratch/unzipped" && cmake -E tar xf "$zip") || fail "the zip unpacks"
check_eq "the zip holds the programs, README.TXT and LICENSE.TXT" \
  "$(cd "$scratch/unzipped" && find . -type f | sort | tr '\n' ' ')" \
  "./INLCONV.COM ./LICENSE.TXT ./PROCPROB.COM ./README.TXT "
cmp -s "$scratch/unzipped/INLCONV.COM" "$build/inlconv/INLCONV.COM" ||
  fail "INLCONV.COM is the one built"
cmp -s "$scratch/unzipped/PROCPROB.COM" "$build/procprobe/PROCPROB.COM" ||
  fail "PROCPROB.COM is the one built"

for name in README.TXT LICENSE.TXT; do
  file=$scratch/unzipped/$name
  check_zip_text "$name" "$file"
  check_eq "$name: no line wider than 79 columns" \
    "$(tr -d '\r' <"$file" | awk 'length > 79' | head -n 3)" ""
done
check_contains "LICENSE.TXT: the licence" "$(tr -d '\r' <"$scratch/unzipped/LICENSE.TXT")" \
  "$(cat "$dos_sources/LICENSE")"

text=$(tr -d '\r' <"$scratch/unzipped/README.TXT")
check_contains "README.TXT: the version" "$text" "inlconv-tools $version for DOS"
check_error_list README.TXT "$text" dos "$dos_sources"
# What differs on DOS, each by a phrase that says it, whatever the line breaks.
flat=$(tr -s ' \n' ' ' <<<"$text")
for phrase in "MOUNT C" "needs an 80386" "Requires an 80386" "BIOS keyboard (INT 16h)" \
  "where the cursor stands at start" "captures nothing" "the first 255 are used" \
  "SCRN: shows" "NULL: drops" "KYBD: gives error 54" "LPT1: to LPT3:" "COM1: and COM2:" \
  "Requires DOS #2.XX/3.XX" 'too small for them "Program too big to fit in memory"'; do
  [[ $flat == *"$phrase"* ]] || fail "README.TXT says: $phrase"
done

finish
