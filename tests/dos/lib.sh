# Helpers for the tests of the DOS programs, sourced after tests/lib.sh: the programs as the
# build made them, the screen recorder (tests/dos/scrdump.S, built), a DOSBox session for a
# whole table of cases, the parts of a recorder's report, and test ROMs (built) on MAME's
# boards.
# shellcheck disable=SC2154,SC2034 # scratch is tests/lib.sh's; the variables are for the scripts
dos_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dos_sources=$(cd "$dos_here/../.." && pwd)

# need_dos_program FILE: skips the test unless FILE, a DOS program of the build, is there
# (the build makes them on an x86 host alone).
need_dos_program() {
  [[ -s $1 ]] || { echo "skipped: $1 is not built" >&2; exit 77; }
}

# dos_drive: the folder that is drive C: in the session, with the screen recorder in it as
# SCRDUMP.COM: the build's (tests/dos/scrdump.S), which the script names in $scrdump.
dos_drive() {
  mkdir -p "$scratch/drive"
  [[ -f $scratch/drive/SCRDUMP.COM ]] || cp "$scrdump" "$scratch/drive/SCRDUMP.COM" ||
    fail "SCRDUMP.COM on the drive"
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

# check_run NAME CURSOR [VECTORS_DURING [EXIT]]: the cursor, the shape given back, the exit
# code (0) and the vectors while the program ran (those it takes over: $taken_vectors, set by
# the script) and after it (all given back).
check_run() {
  local name=$1 shape
  check_eq "$name: the cursor" "$(report_field "$name.TXT" cursor)" "$2"
  shape=$(report_field "$name.TXT" shape)
  check_eq "$name: the cursor's shape given back" "${shape#* }" "${shape% *}"
  check_eq "$name: exit code" "$(report_field "$name.TXT" exit)" "${4:-0}"
  check_eq "$name: the vectors taken over" "$(report_field "$name.TXT" "vectors during:")" \
    "${3:-$taken_vectors}"
  check_eq "$name: the vectors given back" "$(report_field "$name.TXT" "vectors after:")" "none"
}

# screen_of LINE:TEXT...: 25 lines, blank but for TEXT on each LINE given (from 1).
screen_of() {
  local lines=() given line
  for given in "$@"; do
    line=${given%%:*}
    lines[line]=${given#*:}
  done
  for ((line = 1; line <= 25; line++)); do printf '%s\n' "${lines[line]:-}"; done
}

# filled_line LETTER WIDTH: a line filled by the recorder's /F.
filled_line() { printf "%*s" "$2" "" | tr ' ' "$1"; }
# filled_screen FIRST LAST: lines FIRST to LAST (1 to 25) of a screen that /F filled, line N
# with the Nth letter of $letters (A to Y).
letters=(_ {A..Y})
filled_screen() {
  local line
  for ((line = $1; line <= $2; line++)); do filled_line "${letters[line]}" 80; echo; done
}

# overlay LINE COLUMN TEXT: LINE with TEXT written over it from COLUMN (from 1).
overlay() {
  local line=$1 column=$2 text=$3
  printf '%s%s%s' "${line:0:column-1}" "$text" "${line:column-1+${#text}}"
}

# INLCONV.COM's dialogue: its help text (tests/lib.sh's), a line each; its prompts are
# tests/lib.sh's prompt_in and prompt_out.
mapfile -t help_lines <<<"$help_text"
# dialogue LINE...: the screen of a dialogue from line 1: the help text, then LINE... below it.
dialogue() {
  local given=() line=1 text
  for text in "${help_lines[@]}" "$@"; do given+=("$line:$text"); line=$((line + 1)); done
  screen_of "${given[@]}"
}

# --- Test ROMs on MAME's boards --------------------------------------------------------------

# The boards that the test ROMs run on: the processor and the firmware files that a ROM
# replaces (one for the whole image, or the even and the odd bytes), then MAME's options for
# the board. DOS_BOARDS, entries separated by ";", takes their place (such as one board alone,
# or "at386 I386 at386.bin -bios at386" for a program that needs an 80386).
dos_boards=(
  "isbc8605 8086  i8605mon.bin"
  "mbc16    8088  mbc16.bin"
  "tandy2k  80186 484a00.u48 474600.u47 -ramsize 640K"
  "isbc286  80286 u36.bin u79.bin"
)
if [[ -n ${DOS_BOARDS:-} ]]; then IFS=';' read -r -a dos_boards <<<"$DOS_BOARDS"; fi

# need_mame: sets mame to MAME's program, or skips the test.
need_mame() {
  mame=$(command -v mame || echo /usr/games/mame)
  [[ -x $mame ]] || { echo "skipped: mame is not installed" >&2; exit 77; }
}

# rom_image ROM SIZE: ROM at the top of a firmware image of SIZE bytes, FFh below it.
rom_image() {
  head -c $(($2 - $(stat -c %s "$1"))) /dev/zero | tr '\0' '\377'
  cat "$1"
}

# split_bytes IMAGE EVEN ODD: a 16-bit board's image as its two byte-wide ROMs.
split_bytes() {
  perl -e 'local $/; binmode STDIN; my $image = <STDIN>; my ($even, $odd) = ("", "");
    for my $i (0 .. length($image) / 2 - 1) {
      $even .= substr($image, 2 * $i, 1); $odd .= substr($image, 2 * $i + 1, 1) }
    open(my $e, ">:raw", $ARGV[0]) or die; print $e $even;
    open(my $o, ">:raw", $ARGV[1]) or die; print $o $odd' "$2" "$3" <"$1"
}

# board_firmware BOARD PROCESSOR ROM EVEN [ODD]: BOARD's firmware files in $scratch/roms/BOARD,
# each the size MAME lists, with ROM in place of the firmware (the file EVEN for the whole
# image, or EVEN and ODD for its even and odd bytes) and all others left empty. Checks that
# the board's processor is the Intel PROCESSOR and sets board_cpu to its device's tag.
board_firmware() {
  local board=$1 processor=$2 rom=$3 even=$4 odd=${5:-} roms=$scratch/roms/$1 name size cpu
  mkdir -p "$roms"
  cpu=$("$mame" -listxml "$board" 2>/dev/null | grep -m 1 '<chip type="cpu"')
  check_contains "$board has an $processor" "$cpu" "name=\"Intel $processor\""
  cpu=${cpu#*tag=\"}
  board_cpu=:${cpu%%\"*}
  while read -r name size _; do
    [[ $size =~ ^[0-9]+$ ]] && head -c "$size" /dev/zero >"$roms/$name"
  done < <("$mame" -listroms "$board" 2>/dev/null | grep -v 'NO GOOD DUMP KNOWN')
  size=$(stat -c %s "$roms/$even")
  if [[ -n $odd ]]; then
    rom_image "$rom" $((2 * size)) >"$scratch/image.bin"
    split_bytes "$scratch/image.bin" "$roms/$even" "$roms/$odd"
  else
    rom_image "$rom" "$size" >"$roms/$even"
  fi
}

# dos_board ENTRY ROM: sets board, processor and board_options from an entry of dos_boards and
# puts ROM in place of the board's firmware (board_firmware).
dos_board() {
  local even odd rest
  read -r board processor even odd rest <<<"$1"
  if [[ $odd == -* ]]; then
    rest="$odd $rest"
    odd=""
  fi
  read -r -a board_options <<<"$rest"
  board_firmware "$board" "$processor" "$2" "$even" "$odd"
}

# run_board SCRIPT: $board with the firmware of dos_board and its options, without display or
# sound, for at most 10 emulated seconds, with the Lua SCRIPT, which finds the processor's
# tag in MAME_CPU and prints what it reads; MAME's own messages go to $scratch/mame.log. Its
# status is MAME's: 0 when the script ended the process itself (os.exit, after its lines),
# 139 for a crash, 124 when the time ran out.
run_board() {
  mkdir -p "$scratch/run-$board"
  (cd "$scratch/run-$board" && HOME=$scratch MAME_CPU=$board_cpu timeout 60 "$mame" "$board" \
    "${board_options[@]}" -rompath "$scratch/roms" -noreadconfig -skip_gameinfo -video none \
    -sound none -nothrottle -seconds_to_run 10 -autoboot_script "$1" 2>"$scratch/mame.log")
}
