# Cases that need a mount namespace of the test's own. Read-only media, mounted for real: an
# existing input on them is converted; the include file there, or a missing input that would
# have to be created there, stops with error 70; nothing on them changes. And closed standard
# descriptors where /dev/null cannot be opened.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need unshare mount xxd
cd "$scratch" || exit 1
unshare -r -m true 2>/dev/null || { echo "skipped: no mount namespace may be made here" >&2; exit 77; }

mkdir disk
printf '\xb4\x09\xcd\x21\xcd\x20' >six.com
# Mounts a small file system on disk/, puts six.com and an old include file on it, makes it
# read-only and runs the conversions; prints what each showed, and the disk afterwards.
unshare -r -m bash -c '
  set -e
  mount -t tmpfs -o size=64k none disk
  cp six.com disk/six.com && printf old >disk/old.INC
  mount -o remount,bind,ro disk
  printf "disk/six.com\rout\r" | "$1" | tail -n 1
  "$1" disk/six.com </dev/null | tail -n 1; echo
  printf "disk/six.com\rdisk/old.INC\r" | "$1" | tail -n 1; echo
  printf "six.com\rdisk/new\r" | "$1" | tail -n 1; echo
  "$1" disk/missing.com </dev/null | tail -n 1; echo
  ls disk | tr "\n" " "; cat disk/old.INC
' - "$inlconv" >shown.txt 2>&1
check_eq "what the runs showed" "$(cat shown.txt)" "Conversion is complete.  6  bytes read.
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 200 
old.INC six.com old"

# Without a /dev/null to open, closed standard descriptors still never reach a file.
: >closed.com
unshare -r -m bash -c '
  mount -t tmpfs -o size=4k none /dev
  "$1" closed.com <&- >&- 2>&-
  "$1" six.com <&- >&- 2>&-
' - "$inlconv"
check_eq "no /dev/null: the message never lands in the files" \
  "$(stat -c %s closed.com)/$(stat -c %s closed.INC)/$(stat -c %s six.INC)" "0/0/49"

finish
