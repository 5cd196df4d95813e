# INLCONV.COM whole on MAME's 8086, 8088, 80186 and 80286, started and served by the DOS
# stand-in (tests/dos/standin.sh): conversions whose include files are byte for byte this
# build's, a dialogue typed from a key table whose screen is what this build shows in a
# terminal, the ends that are no error stop, and a table of failures: each DOS error code and
# each device fault at the calls that can meet them, a failing write and read at every
# position that has one, every answer that the allowed-answer flags and DOS 2 leave to a
# device fault, each with the error line, the include file holding exactly the items written
# before, the input unchanged, and the vectors, the cursor's shape, the palette and DOS's
# Ctrl-Break checking given back. The failures run as one queue of cases per board.
# Usage: mame_inlconv_test.sh STANDIN_ROM INLCONV INLCONV.COM
#   INLCONV this build's program, INLCONV.COM the DOS program it is compared with.
# shellcheck disable=SC2154 # six_hex, six_include_hex and prompt_in are tests/lib.sh's
# shellcheck source-path=SCRIPTDIR source=../pane.sh
source "$(dirname "$0")/../pane.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=standin.sh
source "$(dirname "$0")/standin.sh"
need perl tmux cmp
usage="usage: mame_inlconv_test.sh STANDIN_ROM INLCONV INLCONV.COM"
standin_rom "${1:?$usage}"
need_dos_program "${3:?$usage}"
need_mame
linux=$(realpath "${2:?$usage}")
program=$(standin_program "$3")

# The inputs, and what this build makes of them.
inputs=$scratch/inputs
mkdir -p "$inputs" "$scratch/linux"
six "$inputs/SIX.COM"
head -c 1000 /dev/urandom >"$inputs/R1000.BIN"
cp "$inputs/SIX.COM" "$inputs/R1000.BIN" "$scratch/linux/"
(cd "$scratch/linux" && "$linux" SIX.COM && "$linux" R1000.BIN) </dev/null >/dev/null 2>&1

# The dialogue on Linux, in a terminal as large: "SIXX", Backspace, "Q", Left, then Enter on
# the input name and Enter on the default output name.
cp "$inputs/SIX.COM" "$scratch/"
pane_open 80 25 "$linux"
pane_wait_for "$prompt_in" && pane_keys SIXX BSpace Q Left Enter Enter
linux_dialogue=""
if pane_wait_for "[exit 0]"; then
  linux_dialogue=$(pane_screen | sed 's/ *\[exit 0\]$//; s/ *$//')
fi
pane_close
cmp -s "$scratch/SIX.INC" "$scratch/linux/SIX.INC" || fail "Linux: the dialogue's include file"

# case_of [LINE...]: a case of INLCONV.COM with SIX.COM and R1000.BIN on drive C:, the cursor
# at line 1, column 1 of a plain colour graphics adapter, DOS 3.30, and the lines given.
case_of() {
  printf 'program %s\nname C:\\INLCONV.COM\n' "$program"
  printf 'file SIX.COM %s\nfile R1000.BIN %s\n' "$inputs/SIX.COM" "$inputs/R1000.BIN"
  printf '%s\n' "$@"
}

# The items of SIX.COM's include file as this build writes them: "POSITION BYTE LENGTH" a
# line each (tests/dos/include_items.pl).
mapfile -t six_items < <(perl "$(dirname "$0")/include_items.pl" "$scratch/linux/SIX.INC")
((${#six_items[@]} == 21)) || fail "Linux: the 21 items of SIX.INC (${#six_items[@]})"
# items_before BYTE: how many items come before the first of input byte BYTE's.
items_before() {
  local item count=0 owner
  for item in "${six_items[@]}"; do
    read -r _ owner _ <<<"$item"
    ((owner < $1)) && ((count++))
  done
  echo "$count"
}
# six_prefix ITEMS: SIX.COM's include file cut after its first ITEMS items, in hexadecimal;
# "missing" stands for no file at all.
six_prefix() {
  local length=0
  if [[ $1 == missing ]]; then
    hex_of missing
    return
  fi
  (($1 > 0)) && read -r _ _ length <<<"${six_items[$1 - 1]}"
  head -c "$length" "$scratch/linux/SIX.INC" | hex
}

# The failures: the function (hex) and the order of the call that fails, "error CODE -",
# "device CODE FLAGS" (INT 24h's AH: 08h allows fail, 10h retry, 20h ignore, bit 0 is a
# write) or "break -", the error line's number and position ("-" for none), what the include
# file holds after ("missing" before its creation, else how many of its items), the answers
# the program gives to the device faults ("-" for a handler that goes back to the program
# without one), and the version of DOS when not 3.30.
faults=(
  # Opening the input.
  "3D 1 error 3 -      76 200 missing"
  "3D 1 error 4 -      67 200 missing"
  "3D 1 error 5 -      75 200 missing"
  "3D 1 error 8 -      7  200 missing"
  "3D 1 error 12 -     51 200 missing"
  "3D 1 device 2 38    71 200 missing  3"
  "3D 1 device 0 38    70 200 missing  3"
  "43 1 device 2 38    71 200 missing  3"
  # The length.
  "42 1 error 6 -      51 210 missing"
  "42 1 device 6 38    72 210 missing  3"
  "42 3 error 1 -      51 210 missing"
  # Creating the include file: every code of both tables.
  "3C 1 error 0 -      51 220 missing"
  "3C 1 error 1 -      51 220 missing"
  "3C 1 error 2 -      53 220 missing"
  "3C 1 error 3 -      76 220 missing"
  "3C 1 error 4 -      67 220 missing"
  "3C 1 error 5 -      75 220 missing"
  "3C 1 error 8 -      7  220 missing"
  "3C 1 error 15 -     53 220 missing"
  "3C 1 error 16 -     75 220 missing"
  "3C 1 error 17 -     74 220 missing"
  "3C 1 error 18 -     53 220 missing"
  "3C 1 error 19 -     51 220 missing"
  "3C 1 error 32 -     51 220 missing"
  "3C 1 device 0 39    70 220 missing  3"
  "3C 1 device 1 39    57 220 missing  3"
  "3C 1 device 2 39    71 220 missing  3"
  "3C 1 device 3 39    51 220 missing  3"
  "3C 1 device 4 39    72 220 missing  3"
  "3C 1 device 5 39    51 220 missing  3"
  "3C 1 device 6 39    72 220 missing  3"
  "3C 1 device 7 39    72 220 missing  3"
  "3C 1 device 8 39    72 220 missing  3"
  "3C 1 device 9 39    27 220 missing  3"
  "3C 1 device 10 39   72 220 missing  3"
  "3C 1 device 11 39   72 220 missing  3"
  "3C 1 device 12 39   57 220 missing  3"
  "3C 1 device 13 39   51 220 missing  3"
  # Reading the input: the seek and the read of a byte in the loop, and of the last byte.
  "42 4 error 6 -      51 230 $(items_before 1)"
  "42 5 device 6 38    72 230 $(items_before 2) 3"
  "3F 1 error 5 -      75 230 $(items_before 1)"
  "3F 3 error 6 -      51 230 $(items_before 3)"
  "3F 1 device 4 38    72 230 $(items_before 1) 3"
  "3F 4 device 11 38   72 230 $(items_before 4) 3"
  "42 9 error 6 -      51 310 $(items_before 6)"
  "42 9 device 6 38    72 310 $(items_before 6) 3"
  "3F 6 error 5 -      75 310 $(items_before 6)"
  "3F 6 device 2 38    71 310 $(items_before 6) 3"
  # Closing: the input, then the include file.
  "3E 1 error 6 -      51 380 21"
  "3E 1 device 2 38    71 380 21   3"
  "3E 2 device 12 38   57 380 21   3"
)

# fault_fields NUMBER: the fields of the NUMBERth row of faults (from 0), flags without its
# "-", and name, the run's.
fault_fields() {
  read -r function order kind code flags error position items answer version <<<"${faults[$1]}"
  flags=${flags#-}
  name=fault$1
}

# Writing the include file: the first write at each position with a DOS error code, and with
# a device fault; the include file holds the items before it.
write_errors=("5 75" "6 51" "32 51" "19 51" "5 75" "6 51" "1 51" "5 75" "6 51" "32 51")
write_faults=("0 70" "2 71" "9 27" "10 72" "12 57" "4 72" "1 57" "3 51" "8 72" "11 72")
positions_seen=" " order=0
for item in "${six_items[@]}"; do
  read -r position _ _ <<<"$item"
  ((order++))
  [[ $positions_seen == *" $position "* ]] && continue
  positions_seen+="$position "
  pick=$((${#positions_seen} / 4 - 1))
  read -r code error <<<"${write_errors[pick]}"
  faults+=("40 $order error $code - $error $position $((order - 1))")
  read -r code error <<<"${write_faults[pick]}"
  faults+=("40 $order device $code 39 $error $position $((order - 1)) 3")
done
[[ $positions_seen == " 250 260 270 290 300 320 330 340 360 370 " ]] ||
  fail "Linux: SIX.INC's items are written at every position of a write ($positions_seen)"
# The answers that the flags leave to a device fault, at every kind of call: fail when it is
# allowed; ignore when it is not, and the call then succeeds (and what it wrote stays); with
# retry alone, back into the program without an answer; on DOS 2, which knows no fail,
# ignore. Each: the call, its flags with every answer allowed, the fault and its number, the
# position, and the include file after a failed call and after a successful one.
calls=(
  "3D 1 38 2 71  200 missing missing"
  "3C 1 39 0 70  220 missing 0"
  "42 2 38 6 72  210 missing missing"
  "42 6 38 7 72  230 $(items_before 3) $(items_before 3)"
  "40 2 39 10 72 260 1 2"
  "3E 1 38 2 71  380 21 21"
)
for call in "${calls[@]}"; do
  read -r function order flags code error position failed succeeded <<<"$call"
  fault="$function $order device $code"
  faults+=(
    "$fault $(printf %02X $((0x$flags & ~0x08))) $error $position $succeeded 0"
    "$fault $(printf %02X $((0x$flags & ~0x20))) $error $position $failed 3"
    "$fault $(printf %02X $((0x$flags & 0x11))) $error $position $failed -"
    "$fault $(printf %02X $((0x$flags & 0x01))) $error $position $succeeded 0 2"
  )
done

for entry in "${dos_boards[@]}"; do
  standin_board "$entry"
  at="$processor ($board)"

  # Conversions from the command tail.
  for input in SIX.COM:6 R1000.BIN:1000; do
    name=${input%:*} count=${input#*:} include=${input%.*}.INC
    case_of "tail  $name" "save $include @$include" | standin_run "conv$count"
    check_standin_end "conv$count"
    cmp -s "$(standin_file "conv$count" "$include")" "$scratch/linux/$include" ||
      fail "$at: the include file of $count bytes is the Linux build's"
    check_eq "$at: $count bytes: the screen" "$(standin_screen "conv$count")" \
      "$(screen_of "1:$(report "$count")")"
    check_eq "$at: $count bytes: the cursor" "$(standin_field "conv$count" cursor)" "2 1"
  done

  # The dialogue.
  case_of "type SIXX" "keys Backspace" "type Q" "keys Left Enter Enter" "save SIX.INC @SIX.INC" |
    standin_run dialogue
  check_standin_end dialogue
  check_eq "$at: the dialogue: the screen as on Linux" "$(standin_screen dialogue |
    head -n "$(wc -l <<<"$linux_dialogue")")" "$linux_dialogue"
  check_eq "$at: the dialogue: every key taken" "$(standin_field dialogue keys)" "9 of 9"
  cmp -s "$(standin_file dialogue SIX.INC)" "$scratch/linux/SIX.INC" ||
    fail "$at: the dialogue: the include file is the Linux build's"

  # The ends that are no error stop, with everything of the failures' cases below to give
  # back: the normal end, the refusal of DOS 1 and a Ctrl-Break at the second byte's read,
  # which DOS's own handling ends once the program has given everything back.
  for end in "normal|tail SIX.COM|exit 0|1:$(report 6)|21" \
    "dos1|version 1 0|int20 0|1:Requires DOS #2.XX/3.XX|missing" \
    "break|fault 3F 2 break|break 0||$(items_before 2)"; do
    IFS='|' read -r name line how screen items <<<"$end"
    case_of "tail  SIX.COM" "display vga" "palette 1 3F" "shape 0B0C" "breakflag 1" "$line" \
      "save SIX.INC @SIX.INC" | standin_run "$name"
    check_standin_end "$name" "$how"
    check_eq "$at: $name: the screen" "$(standin_screen "$name")" "$(screen_of "$screen")"
    check_eq "$at: $name: the include file's items ($items)" \
      "$(hex "$(standin_file "$name" SIX.INC)")" "$(six_prefix "$items")"
  done

  # The failures, on a VGA with palette register 1 left white, a cursor of its own shape and
  # DOS's Ctrl-Break checking on: each ends with its error line and gives all of them back.
  for number in "${!faults[@]}"; do
    fault_fields "$number"
    dos="3 30"
    [[ -n $version ]] && dos="$version 11"
    case_of "tail  SIX.COM" "version $dos" "display vga" "palette 1 3F" "shape 0B0C" \
      "breakflag 1" "fault $function $order $kind $code $flags" "save SIX.INC @SIX.INC" \
      "save SIX.COM @SIX.COM" | standin_queue "$name"
  done
  standin_flush
  for number in "${!faults[@]}"; do
    fault_fields "$number"
    what="$at: $function $order $kind $code${flags:+ $flags}${version:+ on DOS $version}"
    message="Error $error  at pgm-ctr: $position"
    check_eq "$what: the error line" "$(standin_screen "$name")" "$(screen_of "2:$message")"
    check_eq "$what: the cursor after it" "$(standin_field "$name" cursor)" \
      "2 $((${#message} + 2))"
    check_standin_end "$name"
    check_eq "$what: the answer to the device fault" "$(standin_field "$name" answers)" \
      "${answer:-none}"
    check_eq "$what: the input unchanged" "$(hex "$(standin_file "$name" SIX.COM)")" "$six_hex"
    check_eq "$what: the include file's items (${items})" \
      "$(hex "$(standin_file "$name" SIX.INC)")" "$(six_prefix "$items")"
  done
done

finish
