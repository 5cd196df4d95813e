# The dialogue of inlconv in a real terminal: what the screen shows, echo and erasing, the
# help loop, a 40-column terminal, and the terminal given back on every way out.
source "$(dirname "$0")/lib.sh"
inlconv=$1
# The screen does not keep the prompts' trailing blank.
prompt_in="Enter the name of the file to convert:"
prompt_out="Enter the name of the desired output file:"

line() { pane_screen | sed -n "$(($1 + 1))p"; }

# --- 80 columns: help text, prompt, echo, erasing, ignored keys, help loop. ---------------
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
check_eq "first help line at the top" "$(line 0)" "This program will convert COM files to \$INCLUDE files"
check_eq "spacific typo kept" "$(line 4)" "by entering a spacific file type specification."
check_eq "cursor after the prompt" "$(pane_cursor)" "39 8"
[[ "$(pane_modes)" != "$(cat "$scratch/before")" ]] || fail "keyboard mode taken while typing"

pane_keys abc && pane_settle
check_eq "echo" "$(line 8)" "${prompt_in} abc"
check_eq "cursor after echo" "$(pane_cursor)" "42 8"
pane_keys BSpace && pane_settle
check_eq "backspace erases" "$(line 8)" "${prompt_in} ab"
pane_keys Left && pane_settle
check_eq "left arrow erases" "$(line 8)" "${prompt_in} a"
check_eq "cursor after erasing" "$(pane_cursor)" "40 8"
pane_keys Tab F1 Up Right C-v C-s C-q C-j C-d C-Left z && pane_settle
check_eq "ignored keys leave no trace" "$(line 8)" "${prompt_in} az"
pane_keys Escape && pane_settle
check_eq "escape erases the whole entry" "$(line 8)" "$prompt_in"
check_eq "cursor back after the prompt" "$(pane_cursor)" "39 8"
# ESC directly followed by another byte is a sequence: Escape needs a moment before Enter.
pane_keys BSpace Escape && pane_settle
pane_keys Enter && pane_settle
check_eq "an empty entry shows the help text again" "$(line 9)" "This program will convert COM files to \$INCLUDE files"
check_eq "and the prompt" "$(line 17)" "$prompt_in"
pane_keys "A.B" Enter
pane_wait_for "$prompt_out"
check_eq "output prompt on the next line" "$(line 18)" "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
check_eq "terminal given back after the normal end" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# --- 40 columns: the fit test precedes each long help line by a line end; erasing wraps back.
pane_open 40 30 "$inlconv"
pane_wait_for "$prompt_in"
check_eq "an empty line before the first help line" "$(line 0)" ""
check_eq "first help line cut at column 40" "$(line 1)" "This program will convert COM files to \$"
check_eq "and continued" "$(line 2)" "INCLUDE files"
read -r x y <<<"$(pane_cursor)"
check_eq "the prompt fills 39 columns" "$x" "39"
pane_keys x && pane_settle
check_eq "a character in column 40 wraps the cursor" "$(pane_cursor)" "0 $((y + 1))"
pane_keys BSpace && pane_settle
check_eq "erasing wraps back to the line above" "$(pane_cursor)" "39 $y"
check_eq "and blanks column 40" "$(line "$y")" "$prompt_in"
pane_keys yz && pane_settle
check_eq "typing goes on across the edge" "$(line "$((y + 1))")" "z"
pane_close

# --- The error stop after the dialogue gives the terminal back too. -------------------------
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys nodir/x Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
# The cursor stood in column 1, so one line stays empty before the message.
check_eq "the error message below an empty line" "$(line 11)" "Error 76  at pgm-ctr: 200 [exit 0]"
check_eq "terminal given back after the error stop" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

# --- Signals: the terminal is given back before the default action. -----------------------
for ending in "C-c:130" "QUIT:131" "TERM:143" "HUP:129"; do
  how=${ending%%:*} status=${ending##*:}
  pane_open 80 25 "$inlconv"
  pane_wait_for "$prompt_in"
  pane_keys ab && pane_settle
  if [[ $how == C-* ]]; then pane_keys "$how"; else kill -"$how" "$(pane_program_pid)"; fi
  pane_wait_for "[exit $status]"
  check_eq "terminal given back after $how" "$(cat "$scratch/after")" "$(cat "$scratch/before")"
done

# --- A signal ignored at start stays ignored: Ctrl-C then changes nothing. -----------------
pane_open 80 25 env --ignore-signal=INT "$inlconv"
pane_wait_for "$prompt_in"
pane_keys ab && pane_settle
pane_keys C-c && pane_settle
pane_keys c && pane_settle
check_eq "typing goes on after an ignored Ctrl-C" "$(line 8)" "${prompt_in} abc"
pane_close

# --- Ctrl-Z: given back while stopped; continued, the line comes back and typing goes on. --
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in"
pane_keys abc && pane_settle
pane_keys C-z
wait_for_file "$scratch/stopped"
check_eq "terminal given back while stopped" "$(pane_modes)" "$(cat "$scratch/before")"
: >"$scratch/continue"
pane_settle
shown=$(pane_screen | grep -c -x -F "${prompt_in} abc")
check_eq "the line is shown again on a fresh line" "$shown" "2"
[[ "$(pane_modes)" != "$(cat "$scratch/before")" ]] || fail "keyboard mode taken again"
pane_keys d && pane_settle
check_contains "typing goes on" "$(pane_screen)" "${prompt_in} abcd"
pane_keys Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"
check_eq "terminal given back after the end" "$(cat "$scratch/after")" "$(cat "$scratch/before")"

finish
