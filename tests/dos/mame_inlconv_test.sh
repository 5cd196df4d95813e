# INLCONV.COM whole on MAME's 8086, 8088, 80186 and 80286, started and served by the DOS
# stand-in (tests/dos/standin.sh): conversions whose include files are byte for byte this
# build's, a dialogue typed from a key table whose screen is what this build shows in a
# terminal, and a table of failures: each DOS error code and each device fault at the calls
# that can meet them, with the error line, the include file a prefix of its whole, the input
# unchanged and every vector given back.
# Usage: mame_inlconv_test.sh INLCONV INLCONV.COM
#   INLCONV this build's program, INLCONV.COM the DOS program it is compared with.
# shellcheck disable=SC2154 # six_hex, six_include_hex and prompt_in are tests/lib.sh's
# shellcheck source-path=SCRIPTDIR source=../pane.sh
source "$(dirname "$0")/../pane.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=standin.sh
source "$(dirname "$0")/standin.sh"
need as ld perl tmux cmp
need_dos_program "${2:?usage: mame_inlconv_test.sh INLCONV INLCONV.COM}"
need_mame
linux=$(realpath "${1:?usage: mame_inlconv_test.sh INLCONV INLCONV.COM}")
program=$(standin_program "$2")
standin_rom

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

# The failures: the function (hex) and the order of the call that fails, "error CODE -" or
# "device CODE FLAGS" (INT 24h's AH; 38h allows fail, retry and ignore, bit 0 is a write), the
# error line's number and position, the include file ("missing" when the failure comes before
# its creation, "prefix" of its whole after), and the answer the program gives to a device
# fault.
faults=(
  # Opening the input.
  "3D 1 error 3 -      76 200 missing"
  "3D 1 error 4 -      67 200 missing"
  "3D 1 error 5 -      75 200 missing"
  "3D 1 error 8 -      7  200 missing"
  "3D 1 error 12 -     51 200 missing"
  "3D 1 device 2 38    71 200 missing  3"
  "3D 1 device 0 38    70 200 missing  3"
  # The length.
  "42 1 error 6 -      51 210 missing"
  "42 1 device 6 38    72 210 missing  3"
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
  # Reading the input: the first byte, and the last.
  "3F 1 error 5 -      75 230 prefix"
  "3F 1 error 6 -      51 230 prefix"
  "3F 1 device 4 38    72 230 prefix   3"
  "3F 1 device 11 38   72 230 prefix   3"
  "3F 6 device 2 38    71 310 prefix   3"
  # Writing the include file: its first line end, and its last.
  "40 1 error 5 -      75 250 prefix"
  "40 1 device 0 39    70 250 prefix   3"
  "40 1 device 10 39   72 250 prefix   3"
  "40 1 device 9 39    27 250 prefix   3"
  # Closing.
  "3E 1 error 6 -      51 380 prefix"
  "3E 1 device 2 38    71 380 prefix   3"
)

for entry in "${standin_boards[@]}"; do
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

  # The failures, on DOS 3.30, and one device fault on DOS 2.11, which knows no "fail".
  number=0
  for fault in "${faults[@]}" "3D 1 device 2 38 71 200 missing 0 2"; do
    read -r function order kind code flags error position state answer version <<<"$fault"
    flags=${flags#-}
    name=fault$((number++))
    what="$at: $function $order $kind $code${version:+ on DOS $version}"
    dos="3 30"
    [[ -n $version ]] && dos="$version 11"
    case_of "tail  SIX.COM" "version $dos" \
      "fault $function $order $kind $code $flags" "save SIX.INC @SIX.INC" \
      "save SIX.COM @SIX.COM" | standin_run "$name"
    message="Error $error  at pgm-ctr: $position"
    check_eq "$what: the error line" "$(standin_screen "$name")" "$(screen_of "2:$message")"
    check_eq "$what: the cursor after it" "$(standin_field "$name" cursor)" \
      "2 $((${#message} + 2))"
    check_standin_end "$name"
    check_eq "$what: the answer to the device fault" "$(standin_field "$name" answers)" \
      "${answer:-none}"
    check_eq "$what: the input unchanged" "$(hex "$(standin_file "$name" SIX.COM)")" "$six_hex"
    include=$(hex "$(standin_file "$name" SIX.INC)")
    if [[ $state == missing ]]; then
      check_eq "$what: no include file made" "$include" "$(hex_of missing)"
    elif [[ $include == "$(hex_of missing)" || $six_include_hex != "$include"* ]]; then
      fail "$what: the include file is a prefix of the whole ($include)"
    fi
  done
done

finish
