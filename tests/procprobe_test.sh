# procprobe through a pipe and in a real terminal.
source "$(dirname "$0")/pane.sh"
procprobe=$1
need xxd tmux

# Every x86 processor that runs Linux keeps bits 12 to 14 in real-mode terms; outside the 8086
# family the program reports the 80386 as well.
expected="Your CPU is an [80386]"

check_eq "the line through a pipe, with a line feed" "$("$procprobe" | xxd -p)" "$(printf '%s\n' "$expected" | xxd -p)"
check_eq "arguments change nothing" "$("$procprobe" --help extra words </dev/null)" "$expected"
out=$(printf 'keys' | "$procprobe"; echo "[exit $?]")
check_eq "no key is read, exit code 0" "$out" "$expected
[exit 0]"

# A closed pipe on standard output: no signal ends it, the exit code is 0.
(sleep 0.2; exec "$procprobe") | true
check_eq "standard output a closed pipe: exit 0" "${PIPESTATUS[0]}" "0"

pane_open 80 25 "$procprobe"
pane_wait_for "[exit 0]"
check_eq "in a terminal" "$(pane_screen | head -n 2)" "$expected
[exit 0]"
check_eq "the terminal is left as found" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

pane_open 19 10 "$procprobe"
pane_wait_for "[exit"
check_eq "items fitted one by one on 19 columns" "$(pane_screen | head -n 2)" "Your CPU is an [80
386]"

finish
