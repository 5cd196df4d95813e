# The terminal and the keyboard on the ways a run can go wrong, with strace to make a signal
# or a failure arrive at an exact call, in a real terminal (a tmux pane) and through a pipe:
# whatever the program took from the terminal comes back, Enter is never lost, and no escape
# sequence reaches a terminal that cannot move its cursor.
source "$(dirname "$0")/pane.sh"
inlconv=$1
need tmux strace stty
cd "$scratch" || exit 1
# The leak checker of a sanitizer build cannot work under ptrace.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
six six.com

# traced INJECTION ARGS...: inlconv ARGS in the pane under strace with `-e inject=INJECTION`
# on its calls on the terminal. strace runs detached (-D), so that inlconv stays the job's
# own process: its stops are the job's.
traced() {
  local injection=$1
  shift
  pane_open 80 25 bash -c 'exec strace -D -qq -o /dev/null -P "$(tty)" -e trace="${1%%:*}" \
    -e inject="$1" "${@:2}"' - "$injection" "$inlconv" "$@"
}

# converts_six: types six.com and Enter at the first prompt and Enter at the second, and checks
# that the conversion is done and the terminal given back as it was found.
converts_six() {
  local what=$1
  pane_wait_for "$prompt_in" || return
  pane_keys -l six.com
  pane_keys Enter
  pane_wait_for "$prompt_out" || { fail "$what: Enter was lost"; return; }
  pane_keys Enter
  pane_wait_for "[exit 0]" || return
  check_contains "$what: the conversion" "$(pane_screen)" "Conversion is complete.  6  bytes read."
  check_eq "$what: the terminal given back" "$(cat "$scratch/after")" "$(cat "$scratch/before")"
}
pane_cursor_shown() { tmux -L "$pane_socket" display -p '#{cursor_flag}'; }

# --- A fatal signal while the cursor is hidden shows it again. -----------------------------
# The report's first write hides the cursor and writes the first item; SIGTERM comes at the
# second, which would show it again (a terminal leaves that write undone: the signal comes
# first).
traced write:signal=TERM:when=2 six.com
pane_wait_for "[exit 143]"
check_eq "the cursor is shown again after SIGTERM" "$(pane_cursor_shown)" "1"

# --- A failed write to the terminal: the cursor is shown again at the end all the same. The
# report makes six writes: each item's hiding with its cells, then the showing.
for when in 1 2 3 4 5 6; do
  traced "write:error=EIO:when=$when" six.com
  pane_wait_for "[exit 0]"
  check_eq "the cursor is shown again after write $when failed" "$(pane_cursor_shown)" "1"
done

# --- Stopped outside a read: after fg the keyboard is taken again before the next key. --------
# Ctrl-Z (SIGTSTP) comes at the second write of the first help line, so the program stops
# while writing.
traced write:signal=TSTP:when=2
wait_for_file "$scratch/stopped"
check_eq "the terminal given back while stopped" "$(pane_modes)" "$(cat "$scratch/before")"
: >"$scratch/continue"
converts_six "stopped while writing"

# --- Keys typed while the program is not reading, just before Ctrl-Z, survive the stop: the
# help text's fourth write waits 2 s, meanwhile "xyz" and Ctrl-Z are typed.
traced write:delay_enter=2000000:when=4
pane_wait_for "This program will convert"
pane_keys -l xyz
pane_keys C-z
wait_for_file "$scratch/stopped"
: >"$scratch/continue"
pane_wait_for "${prompt_in} xyz" || fail "the keys typed before Ctrl-Z were lost"
pane_keys Escape
sleep 0.2
pane_keys -l six.com
pane_keys Enter
pane_wait_for "$prompt_out"
pane_keys Enter
pane_wait_for "[exit 0]"

# --- A terminal call failing when the dialogue starts or ends: Enter still ends the entry,
# and the terminal is given back, at the latest by the end. Each call on the terminal fails in
# turn, as many as a plain run makes.
pane_open 80 25 bash -c 'exec strace -qq -o "$1" -P "$(tty)" -e trace=ioctl "${@:2}"' - \
  "$scratch/calls" "$inlconv"
converts_six "a plain run"
calls=$(grep -c '^ioctl' "$scratch/calls")
((calls >= 8)) || fail "only $calls calls on the terminal in a plain run"
for ((when = 1; when <= calls; when++)); do
  call=$(grep '^ioctl' "$scratch/calls" | sed -n "${when}p" | cut -d, -f1,2)
  traced "ioctl:error=EIO:when=$when"
  converts_six "call $when, $call), failing"
done

# --- A non-blocking input (left so by another program) that has nothing yet is waited for:
# every other read of it fails with EAGAIN.
mkfifo keys
printf 'six.com\n\n' >keys &
out=$(strace -qq -o /dev/null -P "$PWD/keys" -e trace=read -e inject=read:error=EAGAIN:when=1+2 \
  "$inlconv" <keys)
wait
check_eq "EAGAIN on the input: waited for" "$(tail -n 1 <<<"$out")" \
  "Conversion is complete.  6  bytes read."

# --- TERM=dumb: no escape sequence at all; erasing that would go up shows the line again. --
pane_open 40 25 env TERM=dumb strace -qq -o "$scratch/writes" -e trace=write "$inlconv"
pane_wait_for "$prompt_in"
read -r x y <<<"$(pane_cursor)"
check_eq "the prompt fills 39 columns" "$x" "39"
pane_keys x
expect "a character in column 40 wraps the cursor" "0 $((y + 1))" pane_cursor
pane_keys BSpace
expect "erasing at the left edge shows the line again below" "$prompt_in" line "$((y + 1))"
expect "with the cursor after it" "39 $((y + 1))" pane_cursor
expect "the line above keeps what was shown" "$prompt_in x" line "$y"
pane_keys ab BSpace
expect "erasing on the line: BS, blank, BS" "0 $((y + 2))" pane_cursor
expect "typing goes on after the line shown again" "$prompt_in a" line "$((y + 1))"
pane_keys Enter Enter
pane_wait_for "[exit 0]"
# ESC as strace shows it in a write to the terminal: \33 before anything but an octal digit,
# else \033 (a byte such as DCh, \334, is no ESC; other descriptors are not the terminal's).
check_eq "no escape sequence reached the terminal" \
  "$(grep -cE '^write\(1, .*\\(33[^0-7]|033)' "$scratch/writes")" "0"
pane_close

finish
