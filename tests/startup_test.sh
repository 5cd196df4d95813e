# The start-up's memory check: with less address space than the working storage needs, each
# program prints "Program too big to fit in memory", with no line end, touches no file and
# exits with 0. The limits are stepped up from where the loader itself fails to where the
# program runs; the working storage is far larger than a step, so some step lands between.
source "$(dirname "$0")/lib.sh"
cd "$scratch" || exit 1
message="Program too big to fit in memory"

for program in "$@"; do
  seen=""
  for ((limit = 2048; limit <= 65536; limit += 64)); do
    rm -f probe.*
    out=$(ulimit -v "$limit"; "$program" probe </dev/null 2>&1; echo "[exit $?]")
    case "$out" in
      "${message}[exit 0]")
        seen=message
        check_eq "no file touched at $limit KiB" "$(ls)" "" ;;
      *"[exit 127]") ;;  # the loader could not map the program
      *"[exit 0]")
        [[ $seen == message ]] && seen=both
        [[ $out != *terminate* ]] || fail "a crash at $limit KiB: $out"
        break ;;
      *)
        fail "neither the message nor a run at $limit KiB: $out"
        break ;;
    esac
  done
  check_eq "$(basename "$program"): the message, then a normal run" "$seen" "both"
done
finish
