# Failures injected into inlconv's own file calls with strace, for a 6-byte input: every run
# ends with exit code 0 and exactly one error message with the number the tables give, the
# include file is a byte-exact prefix of the full text and the input is unchanged; an
# interrupted call is tried again and the run completes.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need strace
cd "$scratch" || exit 1
# The leak checker of a sanitizer build cannot work under ptrace, and would fail every run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

six six.com

# run_injected CALL ERRNO WHEN INPUT PATH...: the conversion of INPUT with the WHENth call of
# CALL on one of the PATHs failing with ERRNO; the loader's calls are kept out. A run that
# hangs is ended after 20 s ([exit 124]).
run_injected() {
  local call=$1 errno=$2 when=$3 input=$4 path paths=()
  shift 4
  for path in "$@"; do paths+=(-P "$path" -P "$PWD/$path"); done
  timeout 20 strace -f -qq -o /dev/null "${paths[@]}" -e trace="$call" \
    -e inject="$call:error=$errno:when=$when" "$inlconv" "$input" </dev/null 2>/dev/null
  echo "[exit $?]"
}

# inject CALL ERRNO WHEN [INCLUDE]: the conversion of six.com with the WHENth call of CALL on
# six.com or INCLUDE (default six.INC) failing with ERRNO.
inject() { run_injected "$1" "$2" "$3" six.com six.com "${4:-six.INC}"; }

# The calls in the order a conversion makes them (six.INC not there at start):
#   newfstatat 1 the name's lookup, 2 the input's attribute, 3 its length, 4 the include
#   name's lookup, 5 the include's attribute, 6 the input again for the same-file guard;
#   openat 1 the input, 2 the include without creating, 3 creating it; fcntl 1 and 2 the
#   input made to wait again after its opening, 3 and 4 the include file; pread64 1 to 6;
#   write 1 "\r\n", 2 "$INLINE ", 3 "&H", 4 "B4", 17 "\r\n", 18 "$INLINE ", 21 the last "\r\n";
#   close 1 the input, 2 the include.
#   CALL ERRNO WHEN ERROR POSITION
faults="
openat     EIO    1  57 200
openat     EACCES 1  75 200
openat     EMFILE 3  67 220
openat     EIO    3  57 220
fcntl      EINVAL 2  51 200
fcntl      EINVAL 4  51 220
newfstatat EIO    2  57 200
newfstatat EIO    3  57 210
newfstatat EIO    5  57 220
newfstatat ENOMEM 6  7  220
pread64    EIO    1  57 230
pread64    EIO    6  57 310
write      ENOSPC 1  61 250
write      EIO    2  57 260
write      EDQUOT 4  61 290
write      EFBIG  17 61 320
write      EIO    18 57 330
write      ENOSPC 21 61 370
close      EIO    1  57 380
close      EIO    2  57 380
"
while read -r call errno when error position; do
  [[ -n $call ]] || continue
  rm -f six.INC
  out=$(inject "$call" "$errno" "$when")
  what="$call failing with $errno at its call $when"
  check_eq "$what: one message, exit 0" "$(grep -c '^Error' <<<"$out")/$(tail -n 1 <<<"$out")" \
    "1/Error $error  at pgm-ctr: $position [exit 0]"
  [[ -e six.INC ]] && [[ $six_include_hex != "$(hex six.INC)"* ]] && fail "$what: the include file is no prefix"
  check_eq "$what: the input is unchanged" "$(hex six.com)" "$six_hex"
done <<<"$faults"

for call in openat:1 openat:3 fcntl:1 fcntl:2 fcntl:3 fcntl:4 newfstatat:2 newfstatat:5 pread64:3 write:5 \
  close:2; do
  rm -f six.INC
  out=$(inject "${call%:*}" EINTR "${call#*:}")
  check_eq "$call interrupted: tried again" "$out" "Conversion is complete.  6  bytes read.
[exit 0]"
  check_eq "$call interrupted: the include file is whole" "$(hex six.INC)" "$six_include_hex"
done

# Read-only media: the input's read-write opening fails with EROFS, it is read all the same.
rm -f six.INC
check_eq "an input on read-only media is converted" "$(inject openat EROFS 1)" \
  "Conversion is complete.  6  bytes read.
[exit 0]"

# A missing input, new.com, with the calls on it, on new.INC and on the working directory:
#   newfstatat 1 the name's lookup, 2 the check that the input's directory exists (the
#   directory is read for the case matching without a newfstatat of its own).
# The opening's own "not found" decides: an interrupted check is made again and the input is
# created (63 at the last read, both files empty); a failing check leaves the directory
# unknown, a missing path, and the check's own errno is not reported.
#   CALL ERRNO WHEN ERROR POSITION FILES-LEFT
missing="
newfstatat EINTR 2 63 310 new.com,new.INC
newfstatat EIO   2 76 200 -
"
# present FILE...: those of the FILEs that exist, joined by commas, or "-" for none.
present() {
  local file names=() IFS=,
  for file in "$@"; do [[ -e $file ]] && names+=("$file"); done
  echo "${names[*]:--}"
}
while read -r call errno when error position left; do
  [[ -n $call ]] || continue
  rm -f new.com new.INC
  out=$(run_injected "$call" "$errno" "$when" new.com new.com new.INC .)
  what="a missing input, $call failing with $errno at its call $when"
  check_eq "$what: $error" "$(tail -n 1 <<<"$out")" "Error $error  at pgm-ctr: $position [exit 0]"
  check_eq "$what: the files left" "$(present new.com new.INC)" "$left"
done <<<"$missing"

# A name that matches only regardless of case, SIX.COM, with an older six.INC beside it: the
# folder is read to find both. A folder that cannot be read is a failure of the opening, with
# its errno through the tables; nothing is created or emptied. Interrupted, it is read on.
#   openat 1 the folder's opening for the input, getdents64 1 and 2 its reading; openat 2
#   and getdents64 3 the same for the include file.
#   CALL ERRNO WHEN ERROR POSITION
unreadable="
getdents64 EIO    1 57 200
getdents64 EIO    2 57 200
getdents64 EACCES 1 75 200
openat     EIO    1 57 200
openat     ENOMEM 1 7  200
getdents64 EIO    3 57 220
openat     EIO    2 57 220
openat     ENOMEM 2 7  220
"
older=$(hex_of 'older text')
while read -r call errno when error position; do
  [[ -n $call ]] || continue
  rm -f six.INC && printf 'older text' >six.INC
  out=$(run_injected "$call" "$errno" "$when" SIX.COM .)
  what="the folder unreadable, $call failing with $errno at its call $when"
  check_eq "$what: $error" "$(grep -c '^Error' <<<"$out")/$(tail -n 1 <<<"$out")" \
    "1/Error $error  at pgm-ctr: $position [exit 0]"
  check_eq "$what: nothing created" "$(LC_ALL=C ls)" "six.INC
six.com"
  check_eq "$what: the files unchanged" "$(hex six.com)/$(hex six.INC)" "$six_hex/$older"
done <<<"$unreadable"
for when in 1 3; do
  rm -f six.INC && printf 'older text' >six.INC
  out=$(run_injected getdents64 EINTR "$when" SIX.COM .)
  check_eq "the folder's reading $when interrupted: read on" "$out" "Conversion is complete.  6  bytes read.
[exit 0]"
  check_eq "the folder's reading $when interrupted: the include file is whole" "$(hex six.INC)" "$six_include_hex"
done
rm six.INC

# An input that is a FIFO on read-only media (the read-write opening failing with EROFS): the
# opening for reading waits for no writer. A FIFO holds no bytes to convert: 63.
mkfifo fifo.com
out=$(run_injected openat EROFS 1 fifo.com fifo.com fifo.INC)
check_eq "a FIFO input opened only for reading: no wait" "$(tail -n 1 <<<"$out")" \
  "Error 63  at pgm-ctr: 310 [exit 0]"
rm -f fifo.com fifo.INC

# The same-file guard fails closed: with the include file a hard link of the input, a failing
# check stops before anything is emptied.
rm -f six.INC && ln six.com six.INC
for when in 5 6; do
  out=$(inject newfstatat EIO "$when")
  check_eq "the guard's check $when failing: 57" "$(tail -n 1 <<<"$out")" "Error 57  at pgm-ctr: 220 [exit 0]"
  check_eq "the guard's check $when failing: the input kept" "$(hex six.com)" "$six_hex"
done
check_eq "the guard itself: 55" "$("$inlconv" six.com </dev/null | tail -n 1)" "Error 55  at pgm-ctr: 220 "
check_eq "the guard itself: the input kept" "$(hex six.com)" "$six_hex"
rm six.INC

# A signal that ends the run (SIGTERM at the include file's third write) with the dialogue's
# text held for a regular file: a log file gets what a pipe got until then; the input and the
# include file get none of it.
#   HOW OUTPUT
signal_ends="
>  log.txt
>  six.INC
>> six.com
"
# terminated: the dialogue for six.com, ended by SIGTERM at the include file's third write.
terminated() {
  printf 'six.com\n\n' | strace -f -qq -o /dev/null -P six.INC -P "$PWD/six.INC" -e trace=write \
    -e inject=write:signal=TERM:when=3 "$inlconv"
}
piped=$(terminated | hex)
[[ $piped == *$(hex_of "$prompt_out ")* ]] ||
  fail "SIGTERM in the conversion: the pipe got the dialogue"
while read -r how output; do
  [[ -n $how ]] || continue
  rm -f six.INC log.txt
  if [[ $how == '>' ]]; then terminated >"$output"; else terminated >>"$output"; fi
  check_eq "SIGTERM with the text held for $how $output: the input" "$(hex six.com)" "$six_hex"
  [[ $six_include_hex == "$(hex six.INC)"* ]] || fail "SIGTERM with the text held for $how $output: the include file is no prefix"
  [[ $output != log.txt ]] || check_eq "SIGTERM with the text held for a log file: what a pipe got" \
    "$(hex log.txt)" "$piped"
done <<<"$signal_ends"
rm -f six.INC log.txt

# A check of standard output or of a file of the program's own that cannot tell (its status
# call failing, the look at a named file failing) takes the file for the program's own: with
# standard output onto the include file or added to the input, the calls of either kind
# failing from each one on (so that no later check makes up for the one that failed) leave
# the include file a prefix of its text and the input unchanged, with no console text in
# either.
#   CALL LAST (the calls tried are 1 to LAST, more than a run makes)
checks="
newfstatat 40
openat     20
"
while read -r call last; do
  [[ -n $call ]] || continue
  for ((when = 1; when <= last; when++)); do
    for output in six.INC six.com; do
      rm -f six.INC
      # shellcheck disable=SC2094 # the point is that the output is the input
      if [[ $output == six.INC ]]; then
        strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=EIO:when=$when+" \
          "$inlconv" six.com </dev/null >six.INC 2>/dev/null
      else
        strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=EIO:when=$when+" \
          "$inlconv" six.com </dev/null >>six.com 2>/dev/null
      fi
      what="$call failing from its call $when on, the output onto $output"
      [[ ! -e six.INC || $six_include_hex == "$(hex six.INC)"* ]] || fail "$what: the include file is no prefix"
      check_eq "$what: the input is unchanged" "$(hex six.com)" "$six_hex"
      six six.com
    done
  done
done <<<"$checks"
# Standard output's own status unknown: it cannot be told from the program's files, and even
# a log file gets nothing.
rm -f six.INC
# shellcheck disable=SC2094 # strace reads no log
strace -f -qq -o /dev/null -P log.txt -e trace=newfstatat -e inject=newfstatat:error=EIO:when=1 \
  "$inlconv" six.com </dev/null >log.txt 2>/dev/null
check_eq "standard output's status unknown: exit 0, nothing in it" "$?/$(wc -c <log.txt)" "0/0"
check_eq "standard output's status unknown: the include file" "$(hex six.INC)" "$six_include_hex"
rm -f six.INC log.txt

# A second ending signal while the first one's handler hands the held text over, or while the
# normal end does: the log keeps the last 256 KiB of the text, as a pipe got it, the newest
# (the dialogue's end) among them. The dialogue of 700 empty entries makes far more than
# that, so the held text goes in two writes, the ring's older part first; the second signal
# comes at the first.
#   WHAT|SIGNALS (strace's injections on six.com's reads and the log's writes)|AS A PIPE
{ printf '\n%.0s' {1..700} && printf 'six.com\n\n'; } >keys.txt
second_signals="
SIGINT during SIGTERM's handing over|-e inject=pread64:signal=TERM:when=5 -e inject=write:signal=INT:when=1|-e inject=pread64:signal=TERM:when=5
SIGTERM during the normal end's handing over|-e inject=write:signal=TERM:when=1|
"
while IFS='|' read -r what signals piped_signals; do
  [[ -n $what ]] || continue
  rm -f six.INC log.txt
  # The shell's own word of a run ended by a signal ("Terminated") goes nowhere.
  # shellcheck disable=SC2086 # the injections are words of strace's
  (strace -f -qq -o /dev/null -P six.com -e trace=pread64 $piped_signals "$inlconv" \
    <keys.txt | tail -c 262144 >piped.txt) 2>/dev/null
  rm -f six.INC
  # shellcheck disable=SC2086,SC2094 # the injections are words of strace's; strace reads no log
  (strace -f -qq -o /dev/null -P six.com -P log.txt -e trace=pread64,write $signals "$inlconv" \
    <keys.txt >log.txt) 2>/dev/null
  check_eq "$what: the log holds the last 256 KiB" "$(wc -c <log.txt)" "262144"
  cmp -s log.txt piped.txt || fail "$what: the log holds what a pipe got last"
done <<<"$second_signals"
rm -f six.INC log.txt piped.txt keys.txt

# Console output that meets a full non-blocking output waits for it and goes on.
# With NULL: as the include file, every write is the console's.
# The console is a FIFO that strace watches by its path, so that only the console's writes
# fail, and no other write of the process (a sanitizer's own) meets the injected EAGAIN.
mkfifo "$scratch/console.fifo"
cat "$scratch/console.fifo" >"$scratch/console.txt" &
reader=$!
# shellcheck disable=SC2094 # strace names the FIFO it watches; it reads nothing from it
printf 'six.com\rNULL:\r' |
  strace -f -qq -o /dev/null -P "$scratch/console.fifo" -e trace=write \
    -e inject=write:error=EAGAIN:when=1+3 "$inlconv" >"$scratch/console.fifo"
wait "$reader"
out=$(cat "$scratch/console.txt")
check_eq "EAGAIN on the console: nothing lost" "$(grep -c -F 'This program will convert' <<<"$out")/$(tail -n 1 <<<"$out")" \
  "1/Conversion is complete.  6  bytes read."

finish
