# One run of each program under valgrind's memcheck: inlconv converting the sample, procprobe.
source "$(dirname "$0")/lib.sh"
inlconv=$1 procprobe=$2 sample=$3
need valgrind
cd "$scratch" || exit 1
cp "$sample" hello.com
memcheck() { valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite "$@"; }
memcheck "$inlconv" hello.com >out.txt || fail "inlconv under memcheck"
check_eq "inlconv's report" "$(cat out.txt)" "Conversion is complete.  25  bytes read."
check_eq "the include file" "$(stat -c %s hello.INC)" "$((2 + 9 * 5 + 4 * 25 + 20))"  # 20 of the 25 bytes are 16 or more
# Under valgrind's emulated processor the flags may read back otherwise: only the run counts.
memcheck "$procprobe" >/dev/null || fail "procprobe under memcheck"
finish
