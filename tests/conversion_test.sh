# inlconv converting files, run through pipes: the include-file format, the report, every
# failure of the file steps, the devices, letter case and the two guarded cases.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need xxd
cd "$scratch" || exit 1

# bytes FILE HEX...: writes the bytes given in hexadecimal.
bytes() { local f=$1; shift; printf "$(printf '\\x%s' "$@")" >"$f"; }
hex() { xxd -p "$1" | tr -d '\n'; }
run() { "$inlconv" "$@" </dev/null; }
error_line() { tail -n 1 <<<"$1"; }

# --- The format and the report. -----------------------------------------------------------
bytes six.com b4 09 cd 21 cd 20
out=$(run six.com)
check_eq "six bytes: the report" "$out" "Conversion is complete.  6  bytes read."
check_eq "six bytes: the include file" "$(cat six.INC)" $'\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r'
check_eq "six bytes: 49 bytes, no 26 at the end" "$(stat -c %s six.INC)" "49"
check_eq "the input is unchanged" "$(hex six.com)" "b409cd21cd20"

bytes one.com c3
check_eq "one byte: the report" "$(run one.com)" "Conversion is complete.  1  bytes read."
check_eq "one byte: 16 bytes" "$(hex one.INC)" "$(printf '\r\n$INLINE &HC3\r\n' | xxd -p)"

bytes values.com 00 0a 10 ff
run values.com >/dev/null
check_eq "byte values 0, 10, 16, 255" "$(cat values.INC)" $'\r\n$INLINE &H0,&HA,&H10,&HFF\r'

# n bytes of value v: 2 + 9g + 4n + d.
for n in 5 10 11 300 32767; do
  head -c "$n" /dev/zero | tr '\0' '\377' >"n$n.com"
  out=$(run "n$n.com")
  check_eq "$n bytes: the report" "$out" "Conversion is complete.  $n  bytes read."
  check_eq "$n bytes: the length" "$(stat -c %s "n$n.INC")" "$((2 + 9 * ((n + 4) / 5) + 5 * n))"
  check_eq "$n bytes: lines" "$(grep -c -F '$INLINE ' "n$n.INC")" "$(((n + 4) / 5))"
done
check_eq "32767 bytes: the last line has two items" "$(tail -n 1 n32767.INC)" $'$INLINE &HFF,&HFF\r'
check_eq "every line ends in 13 10" "$(tr -d '\r' <n32767.INC | wc -c)" "$(($(stat -c %s n32767.INC) - 6555))"

# --- Failures: each stops at its step with the run-time error stop, exit code 0. ----------
expect_error() {  # WHAT OUTPUT ERROR POSITION
  check_eq "$1" "$(error_line "$2")" "Error $3  at pgm-ctr: $4 "
}

head -c 32768 /dev/zero >big.com
printf 'old' >big.INC
out=$(run big.com); status=$?
expect_error "32768 bytes: error 6 at the length" "$out" 6 212
check_eq "exit code after the error stop" "$status" "0"
check_eq "32768 bytes: the old include file keeps its content" "$(cat big.INC)" "old"

: >empty.com
out=$(run empty.com)
expect_error "0 bytes: error 63 at the last read" "$out" 63 310
check_eq "0 bytes: the include file exists and is empty" "$(stat -c %s empty.INC)" "0"

out=$(run missing.com)
check_eq "a missing input: error 63" "$(error_line "$out")" "Error 63  at pgm-ctr: 310 "
check_eq "a missing input: created empty" "$(stat -c %s missing.com)/$(stat -c %s missing.INC)" "0/0"

out=$(run nodir/x.com)
expect_error "a missing directory of the input: 76" "$out" 76 200
check_eq "nothing created for it" "$(ls nodir 2>&1 >/dev/null | wc -l)" "1"
out=$(printf 'six.com\rnodir/x.INC\r' | "$inlconv")
expect_error "a missing directory of the include file: 76" "$out" 76 220

ln -s /dev/full full.INC
bytes full.com 01 02
out=$(run full.com)
expect_error "a full disk: 61 at the first write" "$out" 61 250

# The read-only attribute is the mode, and it binds every user, root included.
cp six.com ro.com && chmod 444 ro.com
out=$(run ro.com)
check_eq "a read-only input: 75 at the opening" "$(error_line "$out")" "Error 75  at pgm-ctr: 200 "
check_eq "no include file made for it" "$(ls ro.INC 2>/dev/null)" ""
check_eq "the read-only input is unchanged" "$(hex ro.com)" "b409cd21cd20"
cp six.com rw.com && printf 'kept' >rw.INC && chmod 444 rw.INC
out=$(run rw.com)
check_eq "a read-only include file: 75 at the creation" "$(error_line "$out")" "Error 75  at pgm-ctr: 220 "
check_eq "it keeps its content" "$(cat rw.INC)" "kept"
chmod 200 rw.INC && printf 'kept' >rw.INC
check_eq "writable by its owner only is not read-only" "$(run rw.com)" "Conversion is complete.  6  bytes read."
out=$(umask 0222; run new-under-umask.com)
check_eq "a missing input created under a mask without w bits: still 63, not 75" "$(error_line "$out")" "Error 63  at pgm-ctr: 310 "

# --- A hostile process environment. -------------------------------------------------------
: >closed.com
"$inlconv" closed.com >&-
check_eq "standard output closed: the message never lands in the input" "$(stat -c %s closed.com)" "0"
"$inlconv" closed.com <&- >&- 2>&-
check_eq "all three closed: nor in the include file" "$(stat -c %s closed.com)/$(stat -c %s closed.INC)" "0/0"
"$inlconv" six.com <&- >&- 2>&-
check_eq "all three closed: the conversion is whole" "$(hex six.INC)" "$(printf '\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n' | xxd -p | tr -d '\n')"

if command -v prlimit >/dev/null; then
  out=$(prlimit --fsize=10:10 "$inlconv" six.com </dev/null; echo "[exit $?]")
  check_eq "a file-size limit: error 61 at the write past it, exit 0" "$out" "
Error 61  at pgm-ctr: 270 [exit 0]"
  check_eq "the first 10 bytes are kept" "$(cat six.INC)" $'\r\n$INLINE '
else
  echo "prlimit is not installed: the file-size limit is not tried" >&2
fi

# A closed pipe on standard output: every step still runs to its end, exit code 0.
rm -f six.INC
(sleep 0.2; exec "$inlconv" six.com) | true
check_eq "standard output a closed pipe: exit 0" "${PIPESTATUS[0]}" "0"
check_eq "and the include file is whole" "$(stat -c %s six.INC)" "49"

truncate -s 3G huge.com
out=$(run huge.com)
expect_error "a 3 GiB input: error 6 at the length, not a failed opening" "$out" 6 212
rm -f huge.com

# --- Devices. --------------------------------------------------------------------------------
out=$(run NULL:)
expect_error "a device as input: 5 at the length" "$out" 5 210
check_eq "no include file for it" "$(ls ./*: 2>/dev/null; ls NULL* null* 2>/dev/null)" ""
out=$(printf 'six.com\rSCRN:\r' | "$inlconv")
check_eq "SCRN: shows the include text, then the report" "$(tail -n 4 <<<"$out")" "
\$INLINE &HB4,&H9,&HCD,&H21,&HCD
\$INLINE &H20
Conversion is complete.  6  bytes read."
out=$(printf 'six.com\rnull:\r' | "$inlconv")
check_eq "null: drops everything" "$(tail -n 1 <<<"$out")" "Conversion is complete.  6  bytes read."
out=$(printf 'six.com\rKYBD:\r' | "$inlconv")
expect_error "KYBD: fails at the first write, the empty item" "$out" 54 240
out=$(printf 'one.com\rkybd:\r' | "$inlconv")
check_eq "KYBD: with one byte fails at the line end" "$(error_line "$out")" "Error 54  at pgm-ctr: 320 "
out=$(printf 'six.com\rLPT1:\r' | "$inlconv")
[[ -e /dev/lp0 ]] || check_eq "a printer that cannot be opened: 24" "$(error_line "$out")" "Error 24  at pgm-ctr: 220 "
# A port whose device file exists but may not be opened exists: 64; no device behind it: 68.
serial_error=68
if [[ -c /dev/ttyS0 ]]; then
  why=$(stty -F /dev/ttyS0 2>&1 >/dev/null) && serial_error=64
  [[ $why == *"Permission denied"* ]] && serial_error=64
fi
out=$(run COM1:9600.COM)
check_eq "a serial port as input" "$(error_line "$out")" "Error $serial_error  at pgm-ctr: 200 "
out=$(printf 'six.com\rcom1:\r' | "$inlconv")
check_eq "a serial port as include file" "$(error_line "$out")" "Error $serial_error  at pgm-ctr: 220 "
check_eq "no disk file is ever made for a device name" "$(ls | grep -i -c -E '^(null|scrn|kybd|lpt1|com1):')" "0"

# --- Letter case. -----------------------------------------------------------------------------
mkdir Case && cp six.com Case/hello.com && printf 'old' >Case/HELLO.inc
out=$(run case/hello)
check_eq "hello finds hello.com" "$out" "Conversion is complete.  6  bytes read."
check_eq "the existing include file is the one written" "$(ls Case | tr '\n' ' ')" "HELLO.inc hello.com "
check_eq "and it holds the conversion" "$(stat -c %s Case/HELLO.inc)" "49"
out=$(printf 'six.com\rNew\r' | "$inlconv")
check_eq "a new file keeps its letters" "$(ls New*)" "New.INC"

# --- Guarded cases. ---------------------------------------------------------------------------
cp six.com X.INC
out=$(run X.INC)
expect_error "the include file is the input itself: 55" "$out" 55 220
check_eq "the input stays as it was" "$(hex X.INC)" "b409cd21cd20"
cp six.com data.bin && ln -s data.bin link.INC
out=$(printf 'data.bin\rlink\r' | "$inlconv")
check_eq "also through a link" "$(error_line "$out")" "Error 55  at pgm-ctr: 220 "
check_eq "the linked input stays as it was" "$(hex data.bin)" "b409cd21cd20"

long=$(printf 'a%.0s' {1..252})
out=$(printf '%s\r\r' "$long" | "$inlconv")
check_eq "a typed name of 252 characters plus .COM is cut to 255" "$(error_line "$out")" "Error 63  at pgm-ctr: 310 "
check_eq "both names are cut to 255 characters" "$(ls | grep '^aaaa')" "$long.CO
$long.IN"
long=$(printf 'b%.0s' {1..251})
out=$(printf '%s\r\r' "$long" | "$inlconv")
check_eq "251 characters plus .COM fit" "$(ls | grep '^bbbb')" "$long.COM
$long.INC"

finish
