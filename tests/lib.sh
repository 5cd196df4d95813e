# Helpers for the end-to-end tests: checks, a scratch folder, waiting for what a program
# shows, the six-byte sample, and a runner for tables of cases. Sourced by the *_test.sh
# scripts; tests/pane.sh adds a real terminal.
# shellcheck disable=SC2034 # the variables are for the scripts that source this file
set -u

failures=0
scratch=$(mktemp -d)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The job-control parent for programs in a pane (tests/jobhost.c), set by ctest; without it a
# pane runs its command directly.
export JOBHOST=${JOBHOST:-}

# at_exit COMMAND: runs COMMAND when the test ends, before the scratch folder goes.
exit_hooks=()
at_exit() { exit_hooks+=("$1"); }
run_exit_hooks() {
  local hook
  for hook in "${exit_hooks[@]}"; do eval "$hook"; done
  rm -rf "$scratch"
}
trap run_exit_hooks EXIT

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

finish() {
  if ((failures == 0)); then echo "PASS"; else echo "$failures check(s) failed" >&2; exit 1; fi
}

# --- Waiting for what a program does a moment later. --------------------------------------

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, for up to SECONDS
# (longer on a busy machine); fails when it never did.
poll() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.05
  done
}

# prints EXPECTED COMMAND...: whether COMMAND prints EXPECTED; what it printed stays in
# $printed.
printed=""
prints() {
  printed=$("${@:2}")
  [[ "$printed" == "$1" ]]
}

# expect WHAT EXPECTED COMMAND...: runs COMMAND until it prints EXPECTED (for up to 10 s),
# then checks what it printed last. For what a terminal shows a moment after the keys are sent.
expect() {
  local what=$1 expected=$2
  shift 2
  poll 10 prints "$expected" "$@"
  check_eq "$what" "$printed" "$expected"
}

# wait_for_file FILE: waits up to 10 s until FILE exists.
wait_for_file() {
  poll 10 test -e "$1" || fail "never appeared: $1"
}

# --- The six-byte sample: B4 09 CD 21 CD 20, and the include file it gives. ---------------

# hex [FILE]: the bytes of FILE (or of standard input) in hexadecimal, on one line.
hex() { od -An -v -tx1 "$@" | tr -d ' \n'; }
# hex_of TEXT: the bytes of TEXT, in printf's escapes (\r\n for CR LF), in hexadecimal.
hex_of() { printf '%b' "$1" | hex; }
six_hex=b409cd21cd20
six_include=$'\r\n$INLINE &HB4,&H9,&HCD,&H21,&HCD\r\n$INLINE &H20\r\n'
six_include_hex=$(printf '%s' "$six_include" | hex)
# six FILE: writes the sample into FILE.
six() { printf '\xb4\x09\xcd\x21\xcd\x20' >"$1"; }

# check_zip_text WHAT FILE: a text of a zip for DOS or Windows is plain ASCII with CR LF
# line ends.
check_zip_text() {
  check_eq "$1: every line ends in CR LF" "$(grep -c $'[^\r]$\\|^$' "$2")" "0"
  check_eq "$1: plain ASCII, no overstriking" "$(LC_ALL=C grep -c $'[^\r -~]' "$2")" "0"
}

# check_error_list WHAT TEXT SYSTEM SOURCE_DIR: the error tables of TEXT (its DIAGNOSTICS
# sections) list, each with its meaning, exactly the error numbers that SYSTEM's build
# (linux, windows or dos) can produce, as tests/error_numbers.sh reads them from the tables.
check_error_list() {
  check_eq "$1 lists every error number of the $3 build, each with its meaning" \
    "$(awk '/^[^ ]/ {table = ($1 == "DIAGNOSTICS")} table && /^ +[0-9]+ +[^ ]/ {print $1}' \
      <<<"$2" | sort -nu | tr '\n' ' ')" \
    "$(bash "$here/error_numbers.sh" "$3" "$4" | tr '\n' ' ')"
}

# --- Tables of cases, each in a folder of its own. -------------------------------------------

help_text="This program will convert COM files to \$INCLUDE files
for use with Mirel BASIC.  The default file type of
the source file is COM.  The default file type of the
output file is INC.  You may override either default
by entering a spacific file type specification.
If you enter no name for the output file, it will be
named the same as the input file, but will have a file
type specification of INC."

# report COUNT: the line that ends a conversion of COUNT bytes (the count in the number text
# form, with its sign position and the blank after it).
report() { echo "Conversion is complete.  $1  bytes read."; }

# The dialogue's two prompts, as a screen keeps them: without their trailing blank.
prompt_in="Enter the name of the file to convert:"
prompt_out="Enter the name of the desired output file:"

# shown TEXT: inlconv's output with the whole help text as <help> and the two prompts as <in>
# and <out>, so that a case can say in one line what the screen showed.
shown() {
  local text=$1
  text=${text//"$help_text"/<help>}
  text=${text//"$prompt_in "/<in>}
  text=${text//"$prompt_out "/<out>}
  printf '%s' "$text"
}

# files_in FORMS: the files of the current folder, sorted, separated by ", ", as "NAME:SIZE",
# "NAME=HEX" for a name that FORMS (a list in the same form) gives with "=", "NAME->TARGET"
# for a link and "NAME/" for a folder.
files_in() {
  local -A exact=()
  local entry name forms
  IFS=, read -ra forms <<<"$1"
  for entry in "${forms[@]}"; do
    entry=${entry# }
    [[ $entry == *=* ]] && exact[${entry%%=*}]=1
  done
  find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | while IFS= read -r name; do
    if [[ -L $name ]]; then echo "$name->$(readlink "$name")"
    elif [[ -d $name ]]; then echo "$name/"
    elif [[ -n ${exact[$name]:-} ]]; then echo "$name=$(hex "$name")"
    else echo "$name:$(stat -c %s "$name")"
    fi
  done | sed -z 's/\n/, /g; s/, $//'
}

# skip_case WHY: leaves the current case out, with WHY as the note (in a RUN command).
skip_case() {
  echo "[skipped: $1]"
  exit 0
}

# run_cases: runs the table on standard input, one case a line:
#   WHAT|GIVEN|RUN|SHOWS|FILES
# GIVEN makes the case's files (shell commands, in a fresh folder of the case's own, numbered
# on across every table a test runs); RUN runs the program there; SHOWS is what its output
# ends with, through `shown`, in printf's escapes (\n between lines); FILES is what the folder
# holds afterwards, as `files_in` prints it. Every run must end with exit code 0. A six.INC in
# a case is always a prefix of the sample's include file. A RUN that calls skip_case leaves
# its case out, with a note.
cases_run=0
run_cases() {
  local what given run shows files number out status lines
  while IFS='|' read -r what given run shows files; do
    [[ -n $what && $what != \#* ]] || continue
    number=$((cases_run += 1))
    mkdir "$scratch/case$number"
    (cd "$scratch/case$number" && eval "$given") || { fail "$what: making its files"; continue; }
    out=$(cd "$scratch/case$number" && eval "$run")
    status=$?
    if [[ $out == "[skipped: "* ]]; then
      echo "left out: $what ${out#\[}" >&2
      continue
    fi
    check_eq "$what: exit code" "$status" "0"
    shows=$(printf '%b' "$shows")
    lines=$(($(grep -c '' <<<"$shows")))
    check_eq "$what: what it shows" "$(shown "$out" | tail -n "$lines")" "$shows"
    check_eq "$what: the files" "$(cd "$scratch/case$number" && files_in "$files")" "$files"
    if [[ -f $scratch/case$number/six.INC ]] &&
      [[ $six_include_hex != "$(hex "$scratch/case$number/six.INC")"* ]]; then
      fail "$what: six.INC is no prefix of the sample's include file"
    fi
  done
}
