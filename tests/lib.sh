# Helpers for the end-to-end tests: checks, a scratch folder, and a tmux pane to drive a
# program in a real terminal. Sourced by the *_test.sh scripts.
set -u

failures=0
scratch=$(mktemp -d)
trap 'pane_close; rm -rf "$scratch"' EXIT
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The job-control parent for programs in a pane (tests/jobhost.c), set by ctest; without it a
# pane runs its command directly.
export JOBHOST=${JOBHOST:-}

# need TOOL...: skips the whole test (exit 77, "skipped" in CTest) when a tool is missing.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    echo "skipped: $tool is not installed" >&2
    exit 77
  done
}

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# check_eq WHAT ACTUAL EXPECTED
check_eq() {
  if [[ "$2" != "$3" ]]; then
    fail "$1"
    printf '  expected: %q\n  actual:   %q\n' "$3" "$2" >&2
  fi
}

# check_contains WHAT HAYSTACK NEEDLE
check_contains() {
  [[ "$2" == *"$3"* ]] || { fail "$1"; printf '  missing %q in:\n%s\n' "$3" "$2" >&2; }
}

# expect WHAT EXPECTED COMMAND...: runs COMMAND until it prints EXPECTED (for up to 5 s), then
# checks what it printed last. For what a terminal shows a moment after the keys are sent.
expect() {
  local what=$1 expected=$2 actual i
  shift 2
  for ((i = 0; i < 100; i++)); do
    actual=$("$@")
    [[ "$actual" == "$expected" ]] && break
    sleep 0.05
  done
  check_eq "$what" "$actual" "$expected"
}

finish() {
  if ((failures == 0)); then echo "PASS"; else echo "$failures check(s) failed" >&2; exit 1; fi
}

# --- A real terminal: one tmux server on a fresh socket per pane. -------------------------

pane_socket=""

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

# pane_wait_for TEXT: waits up to 5 s until the screen shows TEXT.
pane_wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ "$(pane_screen)" == *"$1"* ]] && return 0
    sleep 0.05
  done
  fail "the screen never showed: $1"
  pane_screen >&2
  return 1
}

wait_for_file() {
  local i
  for ((i = 0; i < 100; i++)); do [[ -e "$1" ]] && return 0; sleep 0.05; done
  fail "never appeared: $1"
}
