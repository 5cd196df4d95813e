# The start-up's memory check: with less memory than the working storage needs, each program
# prints "Program too big to fit in memory", with no line end, touches no file and exits with
# 0, whatever standard output is (a terminal, a pipe, a file). The limits are stepped up from
# where the loader itself fails to where the program runs; the working storage is far larger
# than a step, so some step lands between. Two limits: the address space (ulimit -v) and the
# data segment (prlimit --data), which leaves the loader room and fails the run's own
# allocations, the buffer of a file's display among them.
source "$(dirname "$0")/pane.sh"
need prlimit tmux
# The programs run in a folder of their own, apart from the pane's records.
mkdir "$scratch/run" && cd "$scratch/run" || exit 1
message="Program too big to fit in memory"

# run_limited KIND LIMIT PROGRAM OUTPUT: PROGRAM run for the name "probe" under the limit
# (KIND: -v in KiB, or --data in bytes) with its output to OUTPUT (a file, or "|" for a pipe);
# prints what the output got and "[exit N]".
run_limited() {
  local limited=(prlimit "$1=$2" "$3" probe)
  [[ $1 == -v ]] && limited=(bash -c 'ulimit -v "$1" && exec "${@:2}"' - "$2" "$3" probe)
  if [[ $4 == '|' ]]; then
    "${limited[@]}" </dev/null 2>&1 | cat
    echo "[exit ${PIPESTATUS[0]}]"
  else
    "${limited[@]}" </dev/null >"$4" 2>&1
    local status=$?
    cat "$4"
    rm -f "$4"
    echo "[exit $status]"
  fi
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
      seen="" lowest=""
      for ((limit = first; limit <= last; limit += step)); do
        rm -f probe.*
        out=$(run_limited "$kind" "$limit" "$program" "$output")
        case "$out" in
          "${message}[exit 0]")
            seen=message lowest=${lowest:-$limit}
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
