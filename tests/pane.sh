# A real terminal for the end-to-end tests: one tmux server on a fresh socket per pane, and
# what the pane shows. Sourced by the *_test.sh scripts that drive a program in a terminal;
# it brings tests/lib.sh with it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

pane_socket=""
at_exit pane_close

# pane_open WIDTH HEIGHT COMMAND...: runs COMMAND in a new pane of that size. The pane records
# the terminal's modes before the command in $scratch/before and after it in $scratch/after,
# prints "[exit N]" when it ends and then stays open.
pane_open() {
  local width=$1 height=$2
  shift 2
  pane_close
  pane_socket="e2e-$$-$RANDOM$RANDOM"
  rm -f "$scratch/before" "$scratch/after"
  tmux -L "$pane_socket" -f /dev/null new-session -d -x "$width" -y "$height" \
    -c "$scratch" bash "$here/in-pane.sh" "$scratch" "$@"
  tmux -L "$pane_socket" set-option -g status off >/dev/null
  wait_for_file "$scratch/before"
}

pane_close() {
  [[ -n "$pane_socket" ]] && tmux -L "$pane_socket" kill-server 2>/dev/null
  pane_socket=""
}

pane_keys() { tmux -L "$pane_socket" send-keys "$@"; }
pane_screen() { tmux -L "$pane_socket" capture-pane -p 2>/dev/null; }
pane_cursor() { tmux -L "$pane_socket" display -p '#{cursor_x} #{cursor_y}' 2>/dev/null; }
pane_tty() { tmux -L "$pane_socket" display -p '#{pane_tty}'; }
pane_modes() { stty -g -F "$(pane_tty)"; }
# The program's process: the leader of the terminal's foreground job.
pane_program_pid() { ps -o tpgid= -p "$(tmux -L "$pane_socket" display -p '#{pane_pid}')" | tr -d ' '; }

# line N: the screen's line N, counted from 0 at the top.
line() { pane_screen | sed -n "$(($1 + 1))p"; }

# pane_shows TEXT: whether the screen shows TEXT now.
pane_shows() { [[ "$(pane_screen)" == *"$1"* ]]; }

# pane_wait_for TEXT: waits up to 10 s until the screen shows TEXT.
pane_wait_for() {
  poll 10 pane_shows "$1" && return 0
  fail "the screen never showed: $1"
  pane_screen >&2
  return 1
}
