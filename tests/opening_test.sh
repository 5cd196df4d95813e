# inlconv opening names that are no plain file, or longer than the system takes: the opening
# never waits for another process, and a name is cut to its first 255 characters before
# anything looks at it, from the command tail and from the dialogue alike.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need timeout mkfifo cmp
cd "$scratch" || exit 1

# contents FILE: the bytes of FILE in hexadecimal, or "(none)" when there is no such file.
contents() {
  if [[ -e $1 ]]; then hex "$1"; else echo "(none)"; fi
}
six six.com

# --- A FIFO in the include file's place. ----------------------------------------------------
# No reader: the opening fails at once, as for a device that is not ready, at the creation.
mkfifo lonely.INC
out=$(printf 'six.com\rlonely.INC\r' | timeout 10 "$inlconv"; echo "[exit $?]")
check_eq "a FIFO with no reader: 71 at the creation, at once" "$(tail -n 1 <<<"$out")" \
  "Error 71  at pgm-ctr: 220 [exit 0]"
[[ -p lonely.INC ]] || fail "the FIFO with no reader is no longer a FIFO"

# A reader: the include text goes to it whole, also when the reader is slow and the text is
# more than the FIFO holds at a time, so that the writes must wait for it.
head -c 32767 /dev/zero | tr '\0' '\377' >big.com
"$inlconv" big.com </dev/null >/dev/null
size=$(stat -c %s big.INC)
mkfifo reader.INC
# The reader holds the FIFO open from the start (read-write, so that its own opening does not
# wait) and begins to read a second later.
exec 3<>reader.INC
(sleep 1; timeout 30 head -c "$size" <&3 >got.INC) &
reader=$!
exec 3<&-
out=$(printf 'big.com\rreader.INC\r' | timeout 30 "$inlconv"; echo "[exit $?]")
wait "$reader"
check_eq "a FIFO with a reader: the conversion completes" "$(tail -n 2 <<<"$out")" \
  "Conversion is complete.  32767  bytes read.
[exit 0]"
cmp -s big.INC got.INC || fail "the FIFO's reader did not get the include text ($(stat -c %s got.INC) of $size bytes)"

# --- A file that another process holds a lease on. -----------------------------------------
# The holder is asked to let go and does: the opening waits for that, as for no other process,
# and is not refused.
lease_holder='
import fcntl, os, signal, sys, time
F_SETLEASE = 1024
fd = os.open(sys.argv[1], os.O_RDONLY)
signal.signal(signal.SIGIO, lambda *_: fcntl.fcntl(fd, F_SETLEASE, fcntl.F_UNLCK))
try:
    fcntl.fcntl(fd, F_SETLEASE, fcntl.F_RDLCK)
except OSError as e:
    print(e, flush=True)
    sys.exit()
print("held", flush=True)
time.sleep(60)
'
if command -v python3 >/dev/null; then
  cp six.com leased.com
  python3 -c "$lease_holder" leased.com >holder.out &
  holder=$!
  for ((i = 0; i < 200; i++)); do [[ -s holder.out ]] && break; sleep 0.05; done
  state=$(head -n 1 holder.out)
  if [[ $state == held ]]; then
    out=$(timeout 30 "$inlconv" leased.com </dev/null; echo "[exit $?]")
    check_eq "an input under another's lease: converted" "$out" \
      "Conversion is complete.  6  bytes read.
[exit 0]"
  else
    echo "no lease can be taken here ($state): the leased input is not tried" >&2
  fi
  kill "$holder" 2>/dev/null
  wait "$holder"
else
  echo "python3 is not installed: the leased input is not tried" >&2
fi

# --- Names longer than 255 characters. ------------------------------------------------------
# The directory part is 252 characters: "<dir>/X" with ".COM" is cut to "<dir>/X.C", the file
# meant, although "<dir>/X.COM" exists as well; the derived "<dir>/X.INC" is cut to
# "<dir>/X.I", and a typed include name "<dir>/Y" with ".INC" to "<dir>/Y.I".
dir=$(printf 'd%.0s' {1..200})/$(printf 'e%.0s' {1..50})
mkdir -p "$dir"
printf '\xc3' >"$dir/X.C"
cp six.com "$dir/X.COM"
one=$(hex_of '\r\n$INLINE &HC3\r\n')
#   HOW INCLUDE-AFTER-THE-CUT ITS-CONTENT
cases="
tail         X.I $one
typed        X.I $one
typed-output Y.I $six_include_hex
"
while read -r how include content; do
  [[ -n $how ]] || continue
  rm -f "$dir"/X.I "$dir"/X.INC "$dir"/Y.I "$dir"/Y.INC
  case $how in
    tail) "$inlconv" "$dir/X" </dev/null >/dev/null ;;
    typed) printf '%s\r\r' "$dir/X" | "$inlconv" >/dev/null ;;
    typed-output) printf 'six.com\r%s\r' "$dir/Y" | "$inlconv" >/dev/null ;;
  esac
  check_eq "a name cut to 255 ($how): the include file" "$(contents "$dir/$include")" "$content"
  [[ -e $dir/${include}NC ]] && fail "a name cut to 255 ($how): the uncut name was used"
done <<<"$cases"
check_eq "the file with the uncut name is untouched" "$(hex "$dir/X.COM")" "$six_hex"

finish
