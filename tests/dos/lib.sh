# Helpers for the tests of the DOS programs in DOSBox, sourced after tests/lib.sh: the screen
# recorder (tests/dos/scrdump.S), a DOSBox session for a whole table of cases, and the parts
# of a recorder's report.
dos_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dos_sources=$(cd "$dos_here/../.." && pwd)

# build_com OUT SOURCE...: a .COM program from 8086 assembly.
build_com() {
  local out=$1 source objects=()
  shift
  for source in "$@"; do
    objects+=("$scratch/$(basename "$source").o")
    as --32 -o "${objects[-1]}" "$source" || return 1
  done
  ld -m elf_i386 -T "$dos_sources/cmake/dos-com.ld" -o "$out" "${objects[@]}"
}

# dos_drive: the folder that is drive C: in the session, with SCRDUMP.COM in it.
dos_drive() {
  mkdir -p "$scratch/drive"
  [[ -f $scratch/drive/SCRDUMP.COM ]] ||
    build_com "$scratch/drive/SCRDUMP.COM" "$dos_here/scrdump.S" || fail "SCRDUMP.COM built"
  echo "$scratch/drive"
}

# dosbox_session [MACHINE] < COMMANDS: one headless DOSBox session that runs the DOS commands
# on drive C: and ends. DOSBox ends with 0 whatever happened: what a run did is judged by the
# files it left on the drive.
dosbox_session() {
  local machine=${1:-svga_s3} drive
  drive=$(dos_drive)
  mkdir -p "$scratch/home"
  {
    printf '[sdl]\noutput=surface\n[dosbox]\nmachine=%s\nmemsize=4\n' "$machine"
    printf '[cpu]\ncycles=max\n[mixer]\nnosound=true\n[speaker]\npcspeaker=false\n'
    printf '[autoexec]\nmount c "%s"\nc:\n' "$drive"
    cat
    printf 'exit\n'
  } >"$scratch/dosbox.conf"
  HOME=$scratch/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    timeout 60 dosbox -noconsole -conf "$scratch/dosbox.conf" >"$scratch/dosbox.log" 2>&1 ||
    { fail "DOSBox ran"; cat "$scratch/dosbox.log" >&2; }
}

# The parts of a recorder's report (a file on the drive, by its DOS name).
report_file() { tr -d '\r' <"$scratch/drive/$1" 2>/dev/null; }
# report_screen NAME: the 25 lines of characters, each without its trailing blanks.
report_screen() { report_file "$1" | head -n 25 | sed 's/ *$//'; }
# report_colours NAME: the 25 lines of colours.
report_colours() { report_file "$1" | sed -n '26,50p'; }
# report_field NAME FIELD: what follows "FIELD " in the report ("cursor", "exit", ...).
report_field() { report_file "$1" | sed -n "51,\$ s/^$2 //p"; }

# screen_of LINE:TEXT...: 25 lines, blank but for TEXT on each LINE given (from 1).
screen_of() {
  local lines=() spec line
  for spec in "$@"; do
    line=${spec%%:*}
    lines[line]=${spec#*:}
  done
  for ((line = 1; line <= 25; line++)); do printf '%s\n' "${lines[line]:-}"; done
}

# filled_line LETTER WIDTH: a line filled by the recorder's /F.
filled_line() { printf "%*s" "$2" "" | tr ' ' "$1"; }

# overlay LINE COLUMN TEXT: LINE with TEXT written over it from COLUMN (from 1).
overlay() {
  local line=$1 column=$2 text=$3
  printf '%s%s%s' "${line:0:column-1}" "$text" "${line:column-1+${#text}}"
}
