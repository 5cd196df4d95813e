# The cases of files that another process changes while inlconv reads or writes them: an input
# shortened meanwhile, and two runs on one include file. Sourced, after tests/lib.sh and
# tests/conversion_cases.sh, by the test of each system, which sets `program` to the command
# that starts its inlconv (an array); check_shared_files runs them. A run is held at one of its
# reads, or has a read find the file's end, by strace, which sees wine's calls as well.
# shellcheck disable=SC2034,SC2154 # for the scripts that source this file, after tests/lib.sh

program=()

# traced [STRACE_OPTION...] -- FILE: inlconv converting FILE under strace with the options,
# for the reads of FILE alone; its output with plain line ends.
traced() {
  command -v strace >/dev/null || skip_case "strace is not installed"
  local options=()
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  # A sanitizer build's leak checker cannot work under ptrace.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -o "${trace_file:-/dev/null}" -P "$PWD/$2" -e trace=pread64 "${options[@]}" \
      "${program[@]}" "$2" </dev/null 2>/dev/null | tr -d '\r'
}
# read_number K FILE: the number of the read of FILE that fetches its byte K, counted as
# strace counts them: wine reads the file on its own before the program does.
read_number() {
  local trace_file=$scratch/reads
  traced -- "$2" >/dev/null
  echo $(($(grep ' pread64(' "$trace_file" | grep -m1 -n ', 1, 0) *= ' | cut -d: -f1) - 1 + $1))
}
# read_short K FILE: converts FILE with the read of its byte K finding the file's end, as it does
# when another process has shortened the file since its length was taken.
read_short() { traced -e inject="pread64:retval=0:when=$(read_number "$1" "$2")" -- "$2"; }
# while_converting FILE COMMAND...: runs COMMAND while a conversion of FILE is held at the read
# of its 100th byte (for 5 s), its include file holding the 99 items before it; prints
# COMMAND's output, then the conversion's.
while_converting() {
  local file=$1
  shift
  local when
  when=$(read_number 100 "$file")
  traced -e inject="pread64:delay_enter=5000000:when=$when" -- "$file" >first.out &
  poll 20 holds_items_of_99_bytes "${file%.*}.INC" || echo "[never held 99 items]"
  "$@"
  wait
  cat first.out
  rm first.out
}
holds_items_of_99_bytes() { [[ $(stat -c %s "$1" 2>/dev/null) == 676 ]]; }
# second_run FILE: another conversion of FILE, and the size of its include file right after.
second_run() {
  "${program[@]}" "$1" </dev/null | tr -d '\r'
  echo "[$(stat -c %s "${1%.*}.INC") bytes]"
}

# WHAT|GIVEN|RUN|SHOWS|FILES, for run_cases (tests/lib.sh).
shared_file_cases="
an input shortened while read: 62 at the read that finds no byte|six six.com|read_short 3 six.com|Error 62  at pgm-ctr: 230 |six.INC:19, six.com:6
also at the last byte|six six.com|read_short 6 six.com|Error 62  at pgm-ctr: 310 |six.INC:33, six.com:6
an input emptied by another process while read: 62, the items read before kept|filled big.com 1000|while_converting big.com truncate -s 0 big.com|Error 62  at pgm-ctr: 230 |big.INC:676, big.com:0
two runs on one include file: the second stops at its creation (51), nothing emptied, the first whole|filled big.com 1000|while_converting big.com second_run big.com|Error 51  at pgm-ctr: 220 [676 bytes]\nConversion is complete.  1000  bytes read.|big.INC:6802, big.com:1000
"

check_shared_files() { run_cases <<<"$shared_file_cases"; }
