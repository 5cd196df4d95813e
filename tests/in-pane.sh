# Runs a command in a tmux pane: records the terminal's modes before and after it, prints how
# it ended and keeps the pane open. The command runs under jobhost as the foreground job with
# the default action for the signals under test, so that Ctrl-C ends it and Ctrl-Z, SIGTTIN
# and SIGTTOU stop it.
out=$1
shift
stty -g >"$out/before.tmp" && mv "$out/before.tmp" "$out/before"
if [[ -n $JOBHOST ]]; then
  "$JOBHOST" "$out" env --default-signal=INT,QUIT,TSTP,TTIN,TTOU,PIPE,HUP,TERM "$@"
else
  "$@"
fi
status=$?
# The modes are on record before the end is shown, so that a test seeing it can read them.
stty -g >"$out/after.tmp" && mv "$out/after.tmp" "$out/after"
echo "[exit $status]"
exec sleep 600
