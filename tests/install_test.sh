# The install tree: both programs, both manual pages (compressed), the changelog, the
# copyright and lintian's override; and the installed programs run.
source "$(dirname "$0")/lib.sh"
build=$1

cmake --install "$build" --prefix "$scratch/stage" >/dev/null
check_eq "the install tree" "$(cd "$scratch/stage" && find . -type f | sort | tr '\n' ' ')" \
  "./bin/inlconv ./bin/procprobe ./share/doc/inlconv-tools/changelog.gz ./share/doc/inlconv-tools/copyright ./share/lintian/overrides/inlconv-tools ./share/man/man1/inlconv.1.gz ./share/man/man1/procprobe.1.gz "
for program in inlconv procprobe; do
  [[ -x "$scratch/stage/bin/$program" ]] || fail "$program is installed executable"
done
check_eq "the installed procprobe runs" "$("$scratch/stage/bin/procprobe")" "Your CPU is an [80386]"

finish
