# The dialogue of inlconv in a real terminal: what the screen shows, echo and erasing, the
# help loop, a 40-column terminal, and the terminal given back on every way out.
source "$(dirname "$0")/pane.sh"
inlconv=$1
need tmux ps stty
# --- 80 columns: help text, prompt, echo, erasing, ignored keys, help loop. ---------------
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
expect "first help line at the top" "This program will convert COM files to \$INCLUDE files" line 0
expect "spacific typo kept" "by entering a spacific file type specification." line 4
expect "cursor after the prompt" "39 8" pane_cursor
[[ "$(pane_modes)" != "$(cat "$scratch/before")" ]] || fail "keyboard mode taken while typing"

pane_keys abc
expect "echo" "${prompt_in} abc" line 8
expect "cursor after echo" "42 8" pane_cursor
pane_keys BSpace
expect "backspace erases" "${prompt_in} ab" line 8
pane_keys Left
expect "left arrow erases" "${prompt_in} a" line 8
expect "cursor after erasing" "40 8" pane_cursor
pane_keys Tab F1 Up Right C-v C-s C-q C-j C-d C-Left z
expect "ignored keys leave no trace" "${prompt_in} az" line 8
pane_keys Escape
expect "escape erases the whole entry" "$prompt_in" line 8
expect "cursor back after the prompt" "39 8" pane_cursor
# ESC directly followed by another byte is a sequence: Escape needs a moment before Enter.
pane_keys BSpace Escape
sleep 0.2
pane_keys Enter
expect "an empty entry shows the help text again" "This program will convert COM files to \$INCLUDE files" line 9
expect "and the prompt" "$prompt_in" line 17
pane_keys "A.B" Enter
pane_wait_for "$prompt_out"
expect "output prompt on the next line" "$prompt_out" line 18
pane_keys Enter
pane_wait_for "[exit 0]"
check_eq "terminal given back after the normal end" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# --- 40 columns: the fit test precedes each long help line by a line end; erasing wraps back.
pane_open 40 30 "$inlconv"
pane_wait_for "$prompt_in"
expect "an empty line before the first help line" "" line 0
expect "first help line cut at column 40" "This program will convert COM files to \$" line 1
expect "and continued" "INCLUDE files" line 2
read -r x y <<<"$(pane_cursor)"
check_eq "the prompt fills 39 columns" "$x" "39"
pane_keys x
expect "a character in column 40 wraps the cursor" "0 $((y + 1))" pane_cursor
pane_keys BSpace
expect "erasing wraps back to the line above" "39 $y" pane_cursor
expect "and blanks column 40" "$prompt_in" line "$y"
pane_keys yz
expect "typing goes on across the edge" "z" line "$((y + 1))"
pane_close

# --- Keys typed before the program takes the keyboard are kept as typing. -------------------
pane_open 80 25 bash -c 'sleep 1; exec "$0"' "$inlconv"
pane_keys -l xyz
pane_wait_for "$prompt_in"
expect "keys typed ahead are in the entry" "${prompt_in} xyz" line 8
pane_keys BSpace
expect "and erased as typing" "${prompt_in} xy" line 8
pane_close

# --- Enter typed ahead, in the terminal's own line mode, is Enter. -------------------------
pane_open 80 25 bash -c 'sleep 1; exec "$0"' "$inlconv"
pane_keys Enter
pane_keys -l TA
pane_keys Enter Enter
pane_wait_for "[exit 0]"
check_eq "the typed-ahead Enter gave an empty entry: the help text twice" \
  "$(pane_screen | grep -c -x -F 'This program will convert COM files to $INCLUDE files')" "2"
check_eq "and the name typed ahead was taken" "$(cd "$scratch" && ls TA.*)" "TA.COM
TA.INC"
rm -f "$scratch"/TA.*

# --- The error stop after the dialogue gives the terminal back too. -------------------------
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys nodir/x Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
# The cursor stood in column 1, so one line stays empty before the message.
expect "the error message below an empty line" "Error 76  at pgm-ctr: 200 [exit 0]" line 11
check_eq "terminal given back after the error stop" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# --- Signals: the terminal is given back before the default action. -----------------------
for ending in "C-c:130" "QUIT:131" "TERM:143" "HUP:129"; do
  how=${ending%%:*} status=${ending##*:}
  pane_open 80 25 "$inlconv"
  pane_wait_for "$prompt_in"
  pane_keys ab
  expect "echo before $how" "${prompt_in} ab" line 8
  if [[ $how == C-* ]]; then pane_keys "$how"; else kill -"$how" "$(pane_program_pid)"; fi
  pane_wait_for "[exit $status]"
  check_eq "terminal given back after $how" "$(cat "$scratch/after")" "$(cat "$scratch/before")"
done

# --- A signal ignored at start stays ignored: Ctrl-C then changes nothing. -----------------
pane_open 80 25 env --ignore-signal=INT "$inlconv"
pane_wait_for "$prompt_in"
pane_keys ab
expect "echo before the ignored Ctrl-C" "${prompt_in} ab" line 8
pane_keys C-c
pane_keys c
expect "typing goes on after an ignored Ctrl-C" "${prompt_in} abc" line 8
pane_close

# --- Ctrl-Z: given back while stopped; continued, the line comes back and typing goes on. --
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys abc
expect "echo before Ctrl-Z" "${prompt_in} abc" line 8
pane_keys C-z
wait_for_file "$scratch/stopped"
check_eq "terminal given back while stopped" "$(pane_modes)" "$(cat "$scratch/before")"
: >"$scratch/continue"
shown() { pane_screen | grep -c -x -F "${prompt_in} abc"; }
expect "the line is shown again on a fresh line" "2" shown
[[ "$(pane_modes)" != "$(cat "$scratch/before")" ]] || fail "keyboard mode taken again"
pane_keys d
pane_wait_for "${prompt_in} abcd"
pane_keys Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
check_eq "terminal given back after the end" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# --- A resize while typing: the line is shown afresh at the new width, and erasing clears
# what the terminal shows, across the rows of its own wrap, so what it shows is the entry. ---
# the_line: the rows from the last that begins with the input prompt on, joined by "|".
the_line() {
  pane_screen | awk '/^Enter the name of the file to/ {text = ""; on = 1} on {text = text $0 "|"}
    END {sub(/\|+$/, "", text); print text}'
}
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys abcdefghijklmnopqrstuvwxyz0123456789ABCDEFG
pane_wait_for "${prompt_in} abcdefghijklmnopqrstuvwxyz0123456789ABCDE"
tmux -L "$pane_socket" resize-window -x 30 -y 25
count_prompts() { pane_screen | grep -c "^Enter the name of the file to"; }
expect "after a resize the line is shown afresh" "2" count_prompts
expect "at the new width" \
  "Enter the name of the file to|convert: abcdefghijklmnopqrstu|vwxyz0123456789ABCDE|FG" the_line
for _ in {1..25}; do pane_keys BSpace; done
expect "erasing goes back across the rows of the terminal's wrap" \
  "Enter the name of the file to|convert: abcdefghijklmnopqr" the_line
pane_keys xyz BSpace
expect "also from the last column, where the wrap waits" \
  "Enter the name of the file to|convert: abcdefghijklmnopqrxy" the_line
pane_keys Escape
sleep 0.2
pane_keys zz
expect "Escape erases the whole entry" "Enter the name of the file to|convert: zz" the_line
pane_keys Enter
pane_wait_for "output file:"
pane_keys Enter
pane_wait_for "Error 63  at pgm-ctr: 310"
[[ -e $scratch/zz.COM ]] || fail "the name shown, zz, is the name used"
rm -f "$scratch"/zz.*

# --- A stop from outside (SIGSTOP, a stray SIGTTIN or SIGTTOU): while stopped the shell gives
# the terminal its line mode with echo back; after the continue the keyboard is taken again
# before the next key, the line comes back and Enter ends the entry.
for stop in STOP TTIN TTOU; do
  pane_open 80 25 "$inlconv"
  pane_wait_for "$prompt_in"
  pane_keys abc
  expect "echo before SIG$stop" "${prompt_in} abc" line 8
  kill -"$stop" "$(pane_program_pid)"
  wait_for_file "$scratch/stopped"
  stty -F "$(pane_tty)" "$(cat "$scratch/before")"
  : >"$scratch/continue"
  expect "after SIG$stop the line is shown again" "2" shown
  pane_keys d
  pane_wait_for "${prompt_in} abcd"
  pane_keys Enter
  pane_wait_for "$prompt_out" || continue
  pane_keys Enter
  pane_wait_for "[exit 0]"
  check_eq "after SIG$stop the terminal given back at the end" "$(cat "$scratch/after")" \
    "$(cat "$scratch/before")"
done
rm -f "$scratch"/abcd.*

# --- Ctrl-Z without job control (no job-control shell: the system drops the stop): the
# program was never stopped, so its line is not shown again, and typing goes on.
JOBHOST="" pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys abc
expect "echo before Ctrl-Z" "${prompt_in} abc" line 8
pane_keys C-z
pane_keys z
expect "typing goes on after Ctrl-Z" "${prompt_in} abcz" line 8
check_eq "the line is not shown again" "$(pane_screen | grep -c -F "$prompt_in")" "1"
pane_keys Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
check_eq "terminal given back after the end" "$(cat "$scratch/after")" "$(cat "$scratch/before")"
rm -f "$scratch"/abcz.*

finish
