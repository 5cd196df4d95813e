# inlconv converting files, run through pipes: the include-file format, the report, every
# failure of the file steps, the devices, letter case and the two guarded cases. Each case
# runs in a folder of its own: the cases that hold on every system are tests/conversion_cases.sh's,
# those of this system's own below.
source "$(dirname "$0")/lib.sh"
source "$here/conversion_cases.sh"
source "$here/shared_file_cases.sh"
inlconv=$1

run() { "$inlconv" "$@" </dev/null; }
typed() { printf '%b' "$1" | "$inlconv"; }
writing_needs_no_read() { :; }  # a file is opened for writing alone
have() { command -v "$1" >/dev/null || skip_case "$1 is not installed"; }
lacking() { [[ ! -e $1 ]] || skip_case "$1 is there"; }
# into_closed_pipe ARGS...: runs inlconv with its output a pipe that is closed before it
# writes; its exit code.
into_closed_pipe() {
  (sleep 0.2; exec "$inlconv" "$@") | true
  return "${PIPESTATUS[0]}"
}

check_conversions
program=("$inlconv")
check_shared_files

# --- This system's own cases: what each shows at the end, and the files afterwards. -------
# A port whose device file exists but may not be opened exists: 64; no device behind it: 68.
serial_error=68
if [[ -c /dev/ttyS0 ]]; then
  why=$(stty -F /dev/ttyS0 2>&1 >/dev/null) && serial_error=64
  [[ $why == *"Permission denied"* ]] && serial_error=64
fi
long_a=$(printf 'a%.0s' {1..252})
long_b=$(printf 'b%.0s' {1..251})

run_cases <<EOF
# WHAT|GIVEN|RUN|SHOWS|FILES
a missing input under a mask without w bits: still 63, not 75||umask 0222; run new.com|Error 63  at pgm-ctr: 310 |new.INC:0, new.com:0
a full disk: 61 at the first write|ln -s /dev/full full.INC; bytes full.com 01 02|run full.com|Error 61  at pgm-ctr: 250 |full.INC->/dev/full, full.com:2
standard output closed: the message never lands in the input|: >closed.com|run closed.com >&-||closed.INC:0, closed.com:0
all three closed: nor in the include file|: >closed.com|"\$inlconv" closed.com <&- >&- 2>&-||closed.INC:0, closed.com:0
all three closed: the conversion is whole|six six.com|"\$inlconv" six.com <&- >&- 2>&-||six.INC=$six_include_hex, six.com:6
a file-size limit: 61 at the write past it, the first 10 bytes kept|six six.com|have prlimit; prlimit --fsize=10:10 "\$inlconv" six.com </dev/null|Error 61  at pgm-ctr: 270 |six.INC:10, six.com:6
standard output a closed pipe: exit 0, the include file whole|six six.com|into_closed_pipe six.com||six.INC=$six_include_hex, six.com:6
a printer that cannot be opened: 24|six six.com|lacking /dev/lp0; typed 'six.com\rLPT1:\r'|Error 24  at pgm-ctr: 220 |six.com:6
a serial port as input||run COM1:9600.COM|Error $serial_error  at pgm-ctr: 200 |
a serial port as include file|six six.com|typed 'six.com\rcom1:\r'|Error $serial_error  at pgm-ctr: 220 |six.com:6
a typed name of 252 characters plus .COM: both names cut to 255||typed '$long_a\r\r'|Error 63  at pgm-ctr: 310 |$long_a.CO:0, $long_a.IN:0
251 characters plus .COM fit||typed '$long_b\r\r'|Error 63  at pgm-ctr: 310 |$long_b.COM:0, $long_b.INC:0
EOF

finish
