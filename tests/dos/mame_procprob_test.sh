# PROCPROB.COM whole on MAME's 8086, 8088, 80186 and 80286, started by the DOS stand-in
# (tests/dos/standin.sh): its line on the display memory names the processor's generation,
# the cursor ends on the line below it, and every vector it took is given back. Before DOS 2
# it says so and ends by INT 20h.
# Usage: mame_procprob_test.sh STANDIN_ROM PROCPROB.COM
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=standin.sh
source "$(dirname "$0")/standin.sh"
need perl
standin_rom "${1:?usage: mame_procprob_test.sh STANDIN_ROM PROCPROB.COM}"
need_dos_program "${2:?usage: mame_procprob_test.sh STANDIN_ROM PROCPROB.COM}"
need_mame
program=$(standin_program "$2")

for board_entry in "${dos_boards[@]}"; do
  standin_board "$board_entry"
  # The answer, from the board's processor.
  case $processor in
    8086 | 8088) answer=8086/88 ;;
    80186) answer=80186 ;;
    80286) answer=80286 ;;
    I386) answer=80386 ;;
    *) fail "$processor ($board): a processor of the test"; continue ;;
  esac
  # On a VGA with palette register 1 left white, a cursor of its own shape and DOS's
  # Ctrl-Break checking on, all of which the program gives back.
  settings=$'display vga\npalette 1 3F\nshape 0B0C\nbreakflag 1'
  { printf 'program %s\nname C:\\PROCPROB.COM\ncursor 3 1\n' "$program" && echo "$settings"; } |
    standin_run report 5
  check_standin_end report
  check_eq "$processor ($board): the report" "$(standin_screen report)" \
    "$(screen_of "3:Your CPU is an [$answer]")"
  check_eq "$processor ($board): the cursor" "$(standin_field report cursor)" "4 1"
  # A Ctrl-Break that DOS notices while the handlers are taken over, before the console is
  # (which it leaves as found, the palette too), and one while they are given back, after the
  # report.
  for break_case in "2|00 3F ${standin_default_palette#00 01 }|" \
    "9|$standin_default_palette|3:Your CPU is an [$answer]"; do
    IFS='|' read -r order palette screen <<<"$break_case"
    printf 'program %s\ncursor 3 1\n%s\nfault 25 %s break\n' "$program" "$settings" "$order" |
      standin_run "break$order" 5
    check_standin_end "break$order" "break 0" "$palette"
    check_eq "$processor ($board): a break at the setting of vector $order: the screen" \
      "$(standin_screen "break$order")" "$(screen_of "$screen")"
  done

  printf 'program %s\nversion 1 0\ncursor 1 5\n%s\n' "$program" "$settings" | standin_run dos1 5
  check_eq "$processor ($board): DOS 1: the end by INT 20h" "$(standin_field dos1 end)" "int20 0"
  check_eq "$processor ($board): DOS 1: the message" "$(standin_screen dos1)" \
    "$(screen_of "1:    Requires DOS #2.XX/3.XX")"
  check_standin_end dos1 "int20 0"
done

finish
