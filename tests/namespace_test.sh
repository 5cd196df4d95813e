# Cases that need a mount namespace of the test's own. Read-only media, mounted for real: an
# existing input on them is converted; the include file there, or a missing input that would
# have to be created there, stops with error 70; nothing on them changes. And closed standard
# descriptors where /dev/null cannot be opened.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need unshare mount mountpoint
cd "$scratch" || exit 1

# The namespace: as any user through a user namespace of its own. Where that is refused (in a
# chroot, whose root cannot be a user namespace's), root makes one without it; and where the
# chroot's root, being no mount point, cannot be made private either, root keeps the mounts'
# propagation as found and makes every mount it sees private inside, once a trial mount has
# shown that a mount made inside never appears outside.
private_mounts=""
if unshare -r -m true 2>/dev/null; then
  namespace=(unshare -r -m)
elif ((EUID == 0)) && unshare -m true 2>/dev/null; then
  namespace=(unshare -m)
elif ((EUID == 0)) && unshare -m --propagation unchanged true 2>/dev/null; then
  namespace=(unshare -m --propagation unchanged)
  private_mounts='awk "{print \$5}" /proc/self/mountinfo | while read -r point; do
      mount --make-private "$point" 2>/dev/null || true; done;'
  mkdir trial
  "${namespace[@]}" bash -c "$private_mounts"' mount -t tmpfs -o size=4k none trial'
  if mountpoint -q trial; then
    umount trial
    echo "skipped: a mount made in a mount namespace here shows outside it" >&2
    exit 77
  fi
  rmdir trial
else
  echo "skipped: no mount namespace may be made here" >&2
  exit 77
fi
# in_namespace SCRIPT ARGS...: runs the bash SCRIPT in a mount namespace of its own.
in_namespace() { "${namespace[@]}" bash -c "$private_mounts$1" - "${@:2}"; }

mkdir disk
six six.com
# Mounts a small file system on disk/, puts six.com and an old include file on it, makes it
# read-only and runs the conversions; prints what each showed, and the disk afterwards.
in_namespace '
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
' "$inlconv" >shown.txt 2>&1
check_eq "what the runs showed" "$(cat shown.txt)" "Conversion is complete.  6  bytes read.
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 220 
Error 70  at pgm-ctr: 200 
old.INC six.com old"

# Without a /dev/null to open, closed standard descriptors still never reach a file. Where the
# mounts' propagation is kept, /dev is only covered when it is a mount point made private.
if [[ -z $private_mounts ]] || mountpoint -q /dev; then
  : >closed.com
  in_namespace '
    mount -t tmpfs -o size=4k none /dev
    "$1" closed.com <&- >&- 2>&-
    "$1" six.com <&- >&- 2>&-
  ' "$inlconv"
  check_eq "no /dev/null: the message never lands in the files" \
    "$(stat -c %s closed.com)/$(stat -c %s closed.INC)/$(hex six.INC)" "0/0/$six_include_hex"
else
  echo "left out: the run without /dev/null, as /dev is no mount point of its own here" >&2
fi

finish
