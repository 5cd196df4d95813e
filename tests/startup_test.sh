# The start-up's memory check: with less memory than the working storage needs, each program
# prints "Program too big to fit in memory", with no line end, touches no file and exits with
# 0, whatever standard output is (a terminal, a pipe, a file). The limits are stepped up from
# where the loader itself fails to where the program runs; the working storage is far larger
# than a step, so some step lands between. Two limits: the address space (ulimit -v) and the
# data segment (prlimit --data), which leaves the loader room and fails the run's own
# allocations, the buffer of a file's display among them. A file that the command line names
# as inlconv's input or include file never gets the message, at every limit that fails.
source "$(dirname "$0")/pane.sh"
need prlimit tmux
# The programs run in a folder of their own, apart from the pane's records.
mkdir "$scratch/run" && cd "$scratch/run" || exit 1
message="Program too big to fit in memory"

# limited KIND LIMIT PROGRAM ARGUMENT: PROGRAM run for ARGUMENT under the limit (KIND: -v in
# KiB, or --data in bytes), its input empty.
limited() {
  if [[ $1 == -v ]]; then
    bash -c 'ulimit -v "$1" && exec "${@:2}"' - "$2" "$3" "$4" </dev/null
  else
    prlimit "$1=$2" "$3" "$4" </dev/null
  fi
}

# run_limited KIND LIMIT PROGRAM OUTPUT: PROGRAM run for the name "probe" under the limit
# with its output to OUTPUT (a file, or "|" for a pipe); prints what the output got and
# "[exit N]".
run_limited() {
  if [[ $4 == '|' ]]; then
    limited "$1" "$2" "$3" probe 2>&1 | cat
    echo "[exit ${PIPESTATUS[0]}]"
  else
    limited "$1" "$2" "$3" probe >"$4" 2>&1
    local status=$?
    cat "$4"
    rm -f "$4"
    echo "[exit $status]"
  fi
}

# ARGUMENT OUTPUT GETS: a start-up that fails for memory with its output to a file, emptied
# (">") or appended to (">>"), and whether inlconv's message reaches it. The input and the
# include file that the argument names, as their opening matches names, never get it; other
# files do, and procprobe's message goes to every file: it has files of its own.
own_files="
six.com  >six.INC     no
SIX      >six.INC     no
six      >>six.com    no
Six.Com  >>six.INC    no
six.com  >other.INC   yes
six.com  >>other.com  yes
"

# check_own_files WHAT KIND LIMIT PROGRAM: the rows of own_files at a limit that fails the
# start-up; the run's folder holds six.com, and the output file beside it when appended to.
# The folder is left empty.
check_own_files() {
  local argument output gets target kept
  while read -r argument output gets; do
    [[ -n $argument ]] || continue
    [[ $(basename "$4") == procprobe* ]] && gets=yes
    target=${output#*>}
    target=${target#>}
    rm -f ./*
    six six.com
    kept=""
    if [[ $output == '>>'* ]]; then
      [[ -e $target ]] || echo "a log" >"$target"
      kept=$(hex "$target")
      limited "$2" "$3" "$4" "$argument" >>"$target" 2>&1
    else
      limited "$2" "$3" "$4" "$argument" >"$target" 2>&1
    fi
    local status=$? what="$1, $argument $output at $3"
    [[ $gets == yes ]] && kept+=$(hex_of "$message")
    check_eq "$what: exit" "$status" 0
    check_eq "$what: what the output got" "$(hex "$target")" "$kept"
    [[ $target == six.com ]] || check_eq "$what: the input" "$(hex six.com)" "$(six /dev/stdout | hex)"
    check_eq "$what: no file touched" "$(ls)" "$(printf '%s\n' six.com "$target" | sort -u)"
  done <<<"$own_files"
  rm -f ./*
}

# KIND FIRST LAST STEP: the limits tried, for each program and each output
limits="
-v     2048   65536   64
--data 65536  4194304 65536
"
while read -r kind first last step; do
  [[ -n $kind ]] || continue
  for program in "$@"; do
    for output in log.txt '|'; do
      what="$(basename "$program"), $kind, output ${output/|/a pipe}"
      seen="" lowest="" highest=""
      for ((limit = first; limit <= last; limit += step)); do
        rm -f probe.*
        out=$(run_limited "$kind" "$limit" "$program" "$output")
        case "$out" in
          "${message}[exit 0]")
            seen=message lowest=${lowest:-$limit} highest=$limit
            check_eq "$what: no file touched at $limit" "$(ls)" "" ;;
          *"[exit 127]") ;;  # the loader could not map the program
          *"[exit 0]")
            [[ $seen == message ]] && seen=both
            [[ $out != *terminate* ]] || fail "$what: a crash at $limit: $out"
            break ;;
          *)
            fail "$what: neither the message nor a run at $limit: $out"
            break ;;
        esac
      done
      check_eq "$what: the message, then a normal run" "$seen" "both"
      # The program's own files, at the edges of the limits that fail the start-up.
      [[ $output == '|' || -z $lowest ]] && continue
      for limit in $lowest $highest; do
        check_own_files "$what" "$kind" "$limit" "$program"
      done
    done
    # In a terminal, at the lowest data limit that gave the message.
    [[ $kind == --data && -n $lowest ]] || continue
    rm -f probe.*
    pane_open 80 25 bash -c 'cd run && exec prlimit "$@"' - "--data=$lowest" "$program" probe
    poll 10 pane_shows "[exit" || fail "$(basename "$program") in a terminal: never ended"
    check_eq "$(basename "$program") in a terminal, --data=$lowest: the message" \
      "$(pane_screen | grep -v '^$')" "${message}[exit 0]"
    pane_close
    check_eq "$(basename "$program") in a terminal: no file touched" "$(ls)" ""
  done
done <<<"$limits"
finish
