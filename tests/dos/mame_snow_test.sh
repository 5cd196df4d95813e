# The snow wait of both DOS programs on MAME's 8086, 8088, 80186 and 80286, through the DOS
# stand-in (tests/dos/standin.sh): in the 80-column colour text modes, the environment entry
# CGASNOWCHK beginning with T or Y (either case) makes every character written to the display
# wait for the horizontal retrace, F never, and anything else or no entry waits on a plain
# colour graphics adapter alone. The stand-in's status port (3DAh) reports the horizontal
# retrace (bit 0) and the vertical one (bit 3) each at its own times, and the script counts
# the reads and the characters written, and those written when the port had not just
# reported a horizontal retrace: a run that waits writes every character in one, one that
# does not never reads the port, and the screen is the same either way.
# Usage: mame_snow_test.sh STANDIN_ROM PROCPROB.COM INLCONV.COM
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=standin.sh
source "$(dirname "$0")/standin.sh"
need perl
usage="usage: mame_snow_test.sh STANDIN_ROM PROCPROB.COM INLCONV.COM"
standin_rom "${1:?$usage}"
need_dos_program "${2:?$usage}"
need_dos_program "${3:?$usage}"
need_mame
procprob=$(standin_program "$2")
inlconv=$(standin_program "$3")
six "$scratch/SIX.COM"

# The cases: the display, the screen mode, the entry ("-" for none) and whether writes wait.
cases=(
  "cga  3 T     wait"
  "cga  3 Y     wait"
  "cga  3 t     wait"
  "cga  3 yes   wait"
  "cga  3 F     none"
  "cga  3 f     none"
  "cga  3 -     wait"
  "cga  3 X     wait"
  "cga  2 -     wait"
  "ega  3 T     wait"
  "ega  3 F     none"
  "ega  3 -     none"
  "ega  3 X     none"
  "vga  3 y     wait"
  "vga  3 -     none"
  "mono 7 T     none"
  "cga  1 T     none"
)
# The programs' runs: PROCPROB.COM's report, and INLCONV.COM's dialogue (its prompts, the
# name typed, the default output name taken) and report.
runs=(
  "procprob program $procprob"
  "inlconv  program $inlconv;file SIX.COM $scratch/SIX.COM;type SIX;keys Enter Enter"
)

for entry in "${dos_boards[@]}"; do
  standin_board "$entry"
  for run in "${runs[@]}"; do
    read -r program lines <<<"$run"
    first=""
    for case in "${cases[@]}"; do
      read -r display mode value wait <<<"$case"
      name=$program-$display-$mode-$value
      what="$processor ($board): $program, $display, mode $mode, CGASNOWCHK ${value/#-/not set}"
      {
        tr ';' '\n' <<<"$lines"
        printf 'display %s\nmode %s\n' "$display" "$mode"
        [[ $value == - ]] || printf 'env CGASNOWCHK=%s\n' "$value"
      } | standin_run "$name"
      check_standin_end "$name"
      reads=$(standin_field "$name" snow)
      cells=$(standin_field "$name" cells)
      ((cells > 0)) || fail "$what: characters written"
      if [[ $wait == wait ]]; then
        ((reads >= cells)) || fail "$what: every character waits ($reads reads, $cells written)"
        check_eq "$what: every character written in a horizontal retrace, one in each" \
          "$(standin_field "$name" outside)" "0"
      else
        check_eq "$what: no character waits" "$reads" "0"
      fi
      # The screen is the same in every 80-column mode.
      [[ $mode == 1 ]] && continue
      if [[ -z $first ]]; then
        first=$name
      else
        check_eq "$what: the screen" "$(standin_screen "$name")" "$(standin_screen "$first")"
      fi
    done
  done
done

finish
