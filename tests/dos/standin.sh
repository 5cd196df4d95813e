# Helpers for the tests that run whole DOS programs on MAME's 8086, 8088, 80186 and 80286
# boards through the DOS stand-in (tests/dos/standin-rom.S and standin.lua), sourced after
# tests/lib.sh and tests/dos/lib.sh, on the boards of dos_boards. A case is a file of lines
# for the script (standin.lua lists them); standin_run runs it on one board and leaves the script's "standin" lines in
# $scratch/BOARD/CASE.out, the screen in CASE.screen, and the files the case saves.
# shellcheck disable=SC2154,SC2034 # scratch and dos_here are the libraries'; the rest the scripts'

# standin_rom FILE: the stand-in's ROM as the build made it (tests/dos/standin-rom.S), for
# standin_board; the test is skipped when it is not there.
standin_rom() {
  need_dos_program "$1"
  standin_image=$1
}

# standin_program FILE: the program to run, as an absolute path, as MAME runs in a folder of
# its own.
standin_program() { realpath "$1"; }

# standin_board ENTRY: sets board, processor and board_options from an entry of dos_boards
# (tests/dos/lib.sh) and puts the stand-in's ROM in place of the board's firmware.
standin_board() { dos_board "$1" "$standin_image"; }

# MAME may crash on its way out once the script has ended the run (the mbc16 board often
# does); everything the script reports is written before, so the crash's message is dropped.

# standin_queue NAME [SECONDS] < CASE: adds the case to $board's queue (a file, as the case
# comes through a pipe), to run for at most SECONDS (default 20) emulated seconds once
# standin_flush runs the queue; its screen then goes to $scratch/$board/NAME.screen (25 lines
# without their trailing blanks) and the script's lines to NAME.out. An "@" in the case stands
# for the run's own prefix ($scratch/$board/NAME.), so that "save SIX.INC @SIX.INC" keeps the
# file where standin_file finds it.
standin_queue() {
  local name=$1 seconds=${2:-20} dir=$scratch/$board
  mkdir -p "$dir"
  {
    sed "s|@|$dir/$name.|g"
    printf 'screen %s\nout %s\nseconds %s\n' "$dir/$name.rawscreen" "$dir/$name.out" "$seconds"
  } >"$dir/$name.case"
  rm -f "$dir/$name.out" "$dir/$name.rawscreen"
  echo "$name $seconds" >>"$dir/queue"
}

# standin_flush: runs the cases queued on $board in one run of MAME, one after the other.
standin_flush() {
  local dir=$scratch/$board name seconds cases="" total=5 count=0 first=""
  while read -r name seconds; do
    cases+=${cases:+:}$dir/$name.case
    total=$((total + seconds)) count=$((count + 1)) first=${first:-$name}
  done <"$dir/queue"
  (cd "$dir" && HOME=$scratch MAME_CPU=$board_cpu STANDIN_CASE=$cases \
    STANDIN_NAMES=$dos_here/standin.def:$dos_sources/console/dos/services.inc \
    timeout $((120 + count)) "$mame" "$board" "${board_options[@]}" -rompath "$scratch/roms" \
    -noreadconfig -skip_gameinfo -video none -sound none -nothrottle -seconds_to_run "$total" \
    -autoboot_script "$dos_here/standin.lua" >/dev/null 2>"$dir/$first.log") 2>/dev/null
  while read -r name seconds; do
    [[ $name == "$first" ]] || ln -sf "$first.log" "$dir/$name.log"
    [[ -f $dir/$name.out ]] || echo "standin end none 0" >"$dir/$name.out"
    sed 's/ *$//' "$dir/$name.rawscreen" >"$dir/$name.screen" 2>/dev/null ||
      : >"$dir/$name.screen"
  done <"$dir/queue"
  rm "$dir/queue"
}

# standin_run NAME [SECONDS] < CASE: the case alone, in a run of MAME of its own.
standin_run() {
  standin_queue "$@"
  standin_flush
}

# standin_field NAME FIELD: what follows "standin FIELD " in the run NAME's lines.
standin_field() { sed -n "s/^standin $2 //p" "$scratch/$board/$1.out"; }

# standin_file NAME FILE: the path of a file that the run NAME saved as @FILE.
standin_file() { echo "$scratch/$board/$1.$2"; }

# standin_screen NAME: the run's screen.
standin_screen() { cat "$scratch/$board/$1.screen"; }

# The palette registers and the border as the BIOS sets them.
standin_default_palette="00 01 02 03 04 05 14 07 38 39 3A 3B 3C 3D 3E 3F 00"

# check_standin_end NAME [END [PALETTE]]: the run ended as END says (default "exit 0", function
# 4Ch with code 0), asked for nothing the stand-in does not serve, and gave back what it took
# and changed: every vector, the cursor's shape, DOS's Ctrl-Break checking, and the palette
# PALETTE (default the BIOS's).
check_standin_end() {
  local end=${2:-exit 0} palette=${3:-$standin_default_palette} shape
  check_eq "$board: $1: the end" "$(standin_field "$1" end)" "$end"
  check_eq "$board: $1: only calls that DOS and the BIOS serve" \
    "$(standin_field "$1" unknown | cut -d ' ' -f 1)" "0"
  check_eq "$board: $1: every vector given back" "$(standin_field "$1" vectors)" "none"
  read -r -a shape <<<"$(standin_field "$1" shape)"
  check_eq "$board: $1: the cursor's shape given back" "${shape[1]:-}" "${shape[0]:-?}"
  read -r -a shape <<<"$(standin_field "$1" breakflag)"
  check_eq "$board: $1: the Ctrl-Break checking as found" "${shape[1]:-}" "${shape[0]:-?}"
  check_eq "$board: $1: the palette" "$(standin_field "$1" palette)" "$palette"
  [[ $(standin_field "$1" end) == "$end" ]] || tail -n 5 "$scratch/$board/$1.log" >&2
}
