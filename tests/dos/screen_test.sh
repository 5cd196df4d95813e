# PROCPROB.COM in DOSBox: runs a table of cases in one DOSBox session through the screen
# recorder (tests/dos/scrdump.S) and compares what each left on the screen, the cursor, the
# exit code and the interrupt vectors; then compares the screens that coincide with the Linux
# procprobe's in a terminal of the same width.
# Usage: screen_test.sh PROCPROBE PROCPROB.COM SCRDUMP.COM (this build's procprobe, the DOS
# program and the screen recorder)
# shellcheck source-path=SCRIPTDIR source=../pane.sh
source "$(dirname "$0")/../pane.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
procprobe=$1 program=$2 scrdump=$3
need dosbox tmux
need_dos_program "$program"
need_dos_program "$scrdump"
drive=$(dos_drive)
cp "$program" "$drive/"
report="Your CPU is an [80386]"
# A program that takes nothing over and reads keys through INT 16h until Enter, showing each
# through the BIOS: the recorder's key hook, and the vectors and shape of a run that keeps them.
printf '\xb4\x00\xcd\x16\x3c\x0d\x74\x06\xb4\x0e\xcd\x10\xeb\xf2\xb8\x00\x4c\xcd\x21' \
  >"$drive/ECHOKEYS.COM"
printf 'h\x23i\x17\r\x1c' >"$drive/HI.KEY"

# The cases: a report name and the recorder's options; the screen mode is 3 unless given.
cases=(
  "PLAIN   /L1 /C1 /S$((0x0105))"
  "MID     /L5 /C30"
  "ENDS80  /L5 /C60"  # 59 used + 18 + 3 = 80: "386" ends in column 80, "]" on the next line
  "FITS80  /L5 /C63"  # the first item ends in column 80, the rest starts the next line
  "NEXT    /L5 /C64"  # the first item does not fit: a line end first
  "LINE24  /F /L24 /C1"
  "LINE25  /F /L25 /C10"
  "WRAP25  /F /L25 /C60"
  "PAGE1   /P1 /L3 /C5"
  "W40     /V1 /L1 /C1"
  "W40MID  /V1 /L2 /C20"
  "GRAPHIC /V4 /L2 /C20"
  "GRAPH25 /V4 /L25 /C1"  # a graphics mode scrolls the whole screen, the new line blank
  "BREAK   /B /L2 /C1"
)
size=$(stat -c %s "$program")
# Too little memory: from less than DOS loads the program into, in steps of 4 paragraphs, to
# more than it needs.
memory_cases=()
for ((paragraphs = size / 16; paragraphs < size / 16 + 120; paragraphs += 4)); do
  memory_cases+=("$paragraphs")
done
{
  for entry in "${cases[@]}"; do
    read -r name options <<<"$entry"
    [[ $options == */V* ]] || options="/V3 $options"
    echo "SCRDUMP $options $name.TXT PROCPROB.COM"
  done
  for paragraphs in "${memory_cases[@]}"; do
    echo "SCRDUMP /V3 /L1 /C1 /M$paragraphs M$paragraphs.TXT PROCPROB.COM"
  done
  echo "SCRDUMP /V3 /KHI.KEY KEYS.TXT ECHOKEYS.COM"
  echo "SCRDUMP /V3 NOKEYS.TXT ECHOKEYS.COM"
  echo "PROCPROB.COM > REDIR.TXT"
  echo "ver set 1 0"
  echo "SCRDUMP /V3 /L2 /C70 OLDDOS.TXT PROCPROB.COM"
  echo "ver set 5 0"
  for width in 80 40; do
    for column in 1 $((width / 2 - 10)) $((width - 20)); do
      echo "SCRDUMP /V$((width == 80 ? 3 : 1)) /C$column L${width}_$column.TXT PROCPROB.COM"
    done
  done
} | dosbox_session
# A monochrome display, with its memory at B000h and nothing at B800h.
printf 'SCRDUMP /V7 %s\n' "/L3 /C5 MONO.TXT PROCPROB.COM" "/F /L25 /C5 MONO25.TXT PROCPROB.COM" |
  dosbox_session hercules

# The vectors PROCPROB.COM takes over: division, overflow, the BIOS's and DOS's Ctrl-Break,
# device faults and the numeric coprocessor.
taken_vectors="00 04 1B 23 24 75"
all_grey=$(for ((line = 1; line <= 25; line++)); do filled_line 7 80; echo; done)

check_eq "PLAIN: the screen" "$(report_screen PLAIN.TXT)" "$(screen_of "1:$report")"
check_eq "PLAIN: light grey on black" "$(report_colours PLAIN.TXT)" "$all_grey"
check_run PLAIN "2 1"
check_eq "PLAIN: the shape found" "$(report_field PLAIN.TXT shape)" "0105 0105"
check_eq "MID: the screen" "$(report_screen MID.TXT)" "$(screen_of "5:$(printf '%29s' '')$report")"
check_run MID "6 1"
check_eq "ENDS80: the screen" "$(report_screen ENDS80.TXT)" \
  "$(screen_of "5:$(printf '%59s' '')Your CPU is an [80386" "6:]")"
check_run ENDS80 "7 1"
check_eq "FITS80: the screen" "$(report_screen FITS80.TXT)" \
  "$(screen_of "5:$(printf '%62s' '')Your CPU is an [80" "6:386]")"
check_run FITS80 "7 1"
check_eq "NEXT: the screen" "$(report_screen NEXT.TXT)" "$(screen_of "6:$report")"
check_run NEXT "7 1"

# The filled screens: lines 1 to 24 scroll, line 25 never moves, a new line is light grey.
expected=$(filled_screen 2 23; overlay "$(filled_line X 80)" 1 "$report"; echo; echo
  filled_line Y 80)
check_eq "LINE24: the screen" "$(report_screen LINE24.TXT)" "$expected"
expected=$(for ((line = 1; line <= 22; line++)); do filled_line '#' 80; echo; done
  overlay "$(filled_line '#' 80)" 1 "$(filled_line 7 22)"; echo; filled_line 7 80; echo
  filled_line '#' 80)
check_eq "LINE24: the colours" "$(report_colours LINE24.TXT)" "$expected"
check_run LINE24 "24 1"
expected=$(filled_screen 2 24; echo; overlay "$(filled_line Y 80)" 10 "$report")
check_eq "LINE25: the screen" "$(report_screen LINE25.TXT)" "$expected"
check_eq "LINE25: the colours" "$(report_colours LINE25.TXT | tail -n 2)" \
  "$(filled_line 7 80; echo; overlay "$(filled_line '#' 80)" 10 "$(filled_line 7 22)")"
check_run LINE25 "24 1"
expected=$(filled_screen 3 24; echo "]"; echo
  overlay "$(filled_line Y 80)" 60 "Your CPU is an [80386")
check_eq "WRAP25: the screen" "$(report_screen WRAP25.TXT)" "$expected"
check_run WRAP25 "24 1"

check_eq "MONO: the screen" "$(report_screen MONO.TXT)" "$(screen_of "3:    $report")"
check_run MONO "4 1"
expected=$(filled_screen 2 24; echo; overlay "$(filled_line Y 80)" 5 "$report")
check_eq "MONO25: the screen" "$(report_screen MONO25.TXT)" "$expected"
check_run MONO25 "24 1"
check_eq "PAGE1: the screen of page 1" "$(report_screen PAGE1.TXT)" "$(screen_of "3:    $report")"
check_run PAGE1 "4 1"
check_eq "W40: the screen" "$(report_screen W40.TXT)" "$(screen_of "1:$report")"
check_run W40 "2 1"
check_eq "W40MID: the screen" "$(report_screen W40MID.TXT)" \
  "$(screen_of "2:$(printf '%19s' '')Your CPU is an [80386" "3:]")"
check_run W40MID "4 1"
check_eq "GRAPHIC: the screen" "$(report_screen GRAPHIC.TXT)" \
  "$(screen_of "2:$(printf '%19s' '')Your CPU is an [80386" "3:]")"
check_run GRAPHIC "4 1"
check_eq "GRAPH25: the line scrolled up, a blank line below it" "$(report_screen GRAPH25.TXT)" \
  "$(screen_of "24:$report")"
check_run GRAPH25 "25 1"
check_eq "BREAK: nothing printed" "$(report_screen BREAK.TXT)" "$(screen_of)"
check_run BREAK "2 1" "$taken_vectors" 1

# Memory: DOS refuses at first, then the program starts in a block too small for it and says
# so, having taken nothing over, and from the block it needs on it reports.
outcomes=""
for paragraphs in "${memory_cases[@]}"; do
  name=M$paragraphs
  case "$(report_screen "$name.TXT" | head -n 1)" in
    "Program too big to fit in memory")
      outcomes+="message "
      check_run "$name" "1 33" "none" ;;
    "$report")
      outcomes+="report "
      check_run "$name" "2 1" ;;
    *)
      [[ $(report_field "$name.TXT" exec) == error* ]] && outcomes+="refused " || outcomes+="? " ;;
  esac
done
[[ $outcomes =~ ^(refused )*(message )+(report )+$ ]] ||
  fail "memory: refused, then the message, then the report, as the memory grows: $outcomes"

check_eq "OLDDOS: the message, wrapped at column 80" "$(report_screen OLDDOS.TXT)" \
  "$(screen_of "2:$(printf '%69s' '')Requires DO" "3:S #2.XX/3.XX")"
check_run OLDDOS "3 13" "none"
check_eq "redirected, standard output gets nothing" "$(stat -c %s "$drive/REDIR.TXT" 2>&1)" "0"

# The recorder itself: keys through its hook, and a program that keeps every vector.
check_eq "KEYS: the keys typed" "$(report_screen KEYS.TXT | head -n 1)" "hi"
check_run KEYS "1 3" "none"
check_eq "NOKEYS: no key left ends the program" "$(report_field NOKEYS.TXT exit)" "127"

# The same start on Linux, in a terminal as wide, shows the same screen: there the program
# takes column 1 for its start, so only starts whose items fit either way are compared.
for width in 80 40; do
  for column in 1 $((width / 2 - 10)) $((width - 20)); do
    name=L${width}_$column
    # shellcheck disable=SC2016 # the inner shell expands them
    pane_open "$width" 25 bash -c 'printf "%*s" "$1" ""; exec "$0"' "$procprobe" $((column - 1))
    pane_wait_for "[exit 0]" || continue
    linux=$(pane_screen | sed '/^\[exit 0\]$/,$d')
    check_eq "$name: the screen as on Linux" \
      "$(report_screen "$name.TXT" | head -n "$(wc -l <<<"$linux")")" "$linux"
    check_eq "$name: the cursor as on Linux" "$(report_field "$name.TXT" cursor)" \
      "$(($(wc -l <<<"$linux") + 1)) 1"
  done
done

finish
