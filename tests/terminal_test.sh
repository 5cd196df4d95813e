# The terminal on the ways a run can go wrong, in a real terminal (a tmux pane), with strace
# to make a signal arrive at an exact step: whatever the program took from the terminal comes
# back, and no key is lost.
source "$(dirname "$0")/lib.sh"
inlconv=$1
need tmux strace stty xxd
cd "$scratch" || exit 1
# The leak checker of a sanitizer build cannot work under ptrace.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
printf '\xb4\x09\xcd\x21\xcd\x20' >six.com

# traced WHEN SIGNAL ARGS...: inlconv ARGS in the pane under strace, SIGNAL arriving at its
# WHENth write to the terminal (which a terminal then leaves undone: the signal comes first).
traced() {
  local when=$1 signal=$2
  shift 2
  pane_open 80 25 bash -c 'exec strace -qq -o /dev/null -P "$(tty)" -e trace=write \
    -e inject="write:signal=$1:when=$2" "${@:3}"' - "$signal" "$when" "$inlconv" "$@"
}
pane_cursor_shown() { tmux -L "$pane_socket" display -p '#{cursor_flag}'; }

# --- A fatal signal while the cursor is hidden shows it again. -----------------------------
# The report's first write hides the cursor for its first item; SIGTERM comes at the second.
traced 2 TERM six.com
pane_wait_for "[exit 143]"
check_eq "the cursor is shown again after SIGTERM" "$(pane_cursor_shown)" "1"
pane_close

finish
