# INLCONV.COM in DOSBox: runs a table of cases in one DOSBox session through the screen
# recorder (tests/dos/scrdump.S) and judges what each left behind: the include files, byte
# for byte against this build's inlconv, the screen, the cursor, the exit code and the
# interrupt vectors. A small FAT image is drive D:, for the read-only attribute and a full
# disk.
# shellcheck disable=SC2154 # six_hex and the prompts are tests/lib.sh's
# shellcheck source-path=SCRIPTDIR source=../pane.sh
source "$(dirname "$0")/../pane.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=keys.sh
source "$(dirname "$0")/keys.sh"
# Usage: inlconv_test.sh SOURCE_DIR INLCONV INLCONV.COM SCRDUMP.COM (this build's inlconv, the
# DOS program, with its map INLCONV.COM.map beside it, and the screen recorder)
source_dir=$1 inlconv=$2 program=$3 scrdump=$4
# mkfs.fat, which makes the disk image (a file: no privilege needed), is in the folders of the
# system's tools, which an ordinary user's PATH lacks.
PATH=$PATH:/usr/sbin:/sbin
need dosbox mkfs.fat mcopy mattrib tmux cmp
need_dos_program "$program"
need_dos_program "$scrdump"
cd "$source_dir" || exit 1
drive=$(dos_drive)
cp "$program" "$drive/"
size=$(stat -c %s "$program")
((size < 40000)) || fail "INLCONV.COM is small ($size bytes)"
# The least block the program runs in, in paragraphs, from the linker's map.
needed=$(awk '$2 == "paragraphsNeeded" {print $1}' "$program.map")
if [[ $needed =~ ^0x[0-9a-f]+$ ]]; then
  needed=$((needed))
else
  fail "the map names the memory needed"
  needed=$((size / 16 + 1024))
fi

# The inputs, and what this build's inlconv makes of them.
mkdir -p "$scratch/linux"
for count in 1 6 11 1000 32767 32768; do
  head -c "$count" /dev/urandom >"$drive/R$count.BIN"
  cp "$drive/R$count.BIN" "$scratch/linux/"
  (cd "$scratch/linux" && "$inlconv" "R$count.BIN" </dev/null >/dev/null 2>&1)
done
six "$drive/SIX.COM"
cp "$drive/R6.BIN" "$drive/REDIR.BIN"
cp "$drive/R11.BIN" "$drive/DOS2.BIN"
cp "$drive/SIX.COM" "$scratch/linux/"
(cd "$scratch/linux" && "$inlconv" SIX.COM </dev/null >/dev/null 2>&1)
: >"$drive/EMPTY.COM"
printf 'keep' >"$drive/R32768.INC"

# Drive D:, a 160 KiB floppy: a read-only input and a read-only include file.
disk=$scratch/disk.img
mkfs.fat -C "$disk" 160 >/dev/null
printf 'X' >"$scratch/RO.COM"
printf 'keep' >"$scratch/ROINC.INC"
mcopy -i "$disk" "$scratch/RO.COM" "$scratch/ROINC.INC" ::
mattrib -i "$disk" +r ::RO.COM ::ROINC.INC

# Each key that erases, or counts for nothing, followed by one that counts; the names show what
# was held: SIX at the first prompt, OUT (not JUNK) at the second.
keys TYPING.KEY SIXX Backspace Q Left Y GreyLeft CtrlC AltA F1 Tab CtrlBreak Enter \
  JUNK Escape OUT Enter
keys HELP.KEY Enter A.B Enter Enter
keys PALETTE.KEY SIX Enter Enter
# 256 keys and no more: the 256th character is refused, and then the keys run out.
keys LIMIT.KEY "$(printf '%256s' '' | tr ' ' A)"
keys KYBD.KEY SIX Enter KYBD: Enter
keys SAME.KEY SIX Enter 'c:\.\six.com' Enter
keys SAME2.KEY SIX Enter 'sub\..\six.com' Enter
keys SCREEN.KEY SIX Enter SCRN: Enter
keys NULLOUT.KEY SIX Enter NULL: Enter
keys PRINTER1.KEY SIX Enter LPT1: Enter
keys PRINTER2.KEY SIX Enter LPT2: Enter
keys ROINC.KEY SIX Enter 'D:\ROINC.INC' Enter
keys FULL.KEY R32767.BIN Enter 'D:\FULL' Enter

# The cases: a report name, the recorder's options and the command tail; the screen mode is 3
# and the cursor at line 1, column 1 unless given. (Names of DOS devices, such as COM1 or
# PRN, cannot name the reports or key files.)
cases=(
  "CONV1     -            R1.BIN"
  "CONV6     -            R6.BIN"
  "CONV11    -            R11.BIN"
  "CONV1000  -            R1000.BIN"
  "CONV32K   -            R32767.BIN"
  "EMPTY     -            EMPTY"
  "MISSING   -            MISSING"
  "TOOLONG   -            R32768.BIN"
  "NULLIN    -            NULL:"
  "NODIR     -            NODIR\\X"
  "SERIAL    -            COM1:"
  "ROIN      -            D:\\RO"
  "TYPING    /KTYPING.KEY"
  "HELP      /KHELP.KEY"
  "KYBD      /KKYBD.KEY"
  "SAME      /KSAME.KEY"
  "SCREEN    /KSCREEN.KEY"
  "NULLOUT   /KNULLOUT.KEY"
  "PRINTER1  /KPRINTER1.KEY"
  "PRINTER2  /KPRINTER2.KEY"
  "ROINC     /KROINC.KEY"
  "FULL      /KFULL.KEY"
  "FITS      /L5_/C41     SIX"
  "MIDLINE   /L5_/C60     SIX"
  "ERRCOL1   /L3          EMPTY"
  "LINE25    /F_/L25      SIX"
  "ERR25     /F_/L25_/C70 EMPTY"
  "W40       /V1          R1000.BIN"
  "PAGE1     /P1_/L3_/C5  SIX"
  "GRAPHIC   /V4_/L2_/C20 SIX"
  "BREAK     /B_/L2       SIX"
  "PALETTE   /A63_/KPALETTE.KEY"
)
# Too little memory: from less than DOS loads the program into to more than the block it
# needs; the recorder takes some paragraphs of what it leaves for the program's environment.
memory_cases=()
for ((paragraphs = size / 16; paragraphs < needed - 16; paragraphs += 64)); do
  memory_cases+=("$paragraphs")
done
for ((paragraphs = needed - 16; paragraphs <= needed + 16; paragraphs++)); do
  memory_cases+=("$paragraphs")
done
{
  printf 'imgmount d "%s" -t floppy\n' "$disk"
  for entry in "${cases[@]}"; do
    read -r name options tail <<<"$entry"
    options=${options//_/ }
    [[ $options == - ]] && options=""
    [[ $options == */V* ]] || options="/V3 $options"
    echo "SCRDUMP $options $name.TXT INLCONV.COM${tail:+ $tail}"
  done
  for paragraphs in "${memory_cases[@]}"; do
    echo "SCRDUMP /V3 /M$paragraphs M$paragraphs.TXT INLCONV.COM SIX"
  done
  echo "INLCONV.COM REDIR.BIN > REDIR.TXT"
  echo "ver set 1 0"
  echo "SCRDUMP /V3 /L2 /C70 OLDDOS.TXT INLCONV.COM SIX"
  # DOS 2, which cannot resolve names itself.
  echo "ver set 2 0"
  echo "SCRDUMP /V3 /KSAME2.KEY SAME2.TXT INLCONV.COM"
  echo "SCRDUMP /V3 DOS2.TXT INLCONV.COM DOS2.BIN"
  echo "ver set 5 0"
  # The last case, as the recorder ends the program when the keys run out: no vector of it
  # is given back then, and the shape after it is the one in force while typing. It starts
  # with the cursor hidden (the hidden bit in the shape, as some programs leave it).
  echo "SCRDUMP /V3 /S9735 /KLIMIT.KEY LIMIT.TXT INLCONV.COM"  # 2607h
} | dosbox_session
printf 'SCRDUMP /V7 %s\n' "/L3 /C5 MONO.TXT INLCONV.COM SIX" "/F /L25 /C5 MONO25.TXT INLCONV.COM SIX" |
  dosbox_session hercules

# The vectors INLCONV.COM takes over: division, overflow, the BIOS's Ctrl-Break and DOS's,
# device faults and the coprocessor's.
taken_vectors="00 04 1B 23 24 75"
# check_error NAME ERROR POSITION LINE: the error stop's message alone on LINE (after a line
# of the run's own output above it, if any), the cursor after its last blank.
check_error() {
  local message="Error $2  at pgm-ctr: $3"
  check_eq "$1: the message" "$(report_screen "$1.TXT" | sed -n "$4p")" "$message"
  check_run "$1" "$4 $((${#message} + 2))"
}
# check_file NAME FILE SIZE: a file that the run left on drive C:.
check_file() { check_eq "$1: $2" "$(stat -c %s "$drive/$2" 2>&1)" "$3"; }
# Conversions: the same include files as on Linux.
for count in 1 6 11 1000 32767; do
  name=CONV$count
  [[ $count == 32767 ]] && name=CONV32K
  cmp -s "$drive/R$count.INC" "$scratch/linux/R$count.INC" ||
    fail "$name: the include file of $count bytes is the Linux build's"
  check_eq "$name: the screen" "$(report_screen "$name.TXT")" "$(screen_of "1:$(report "$count")")"
  check_run "$name" "2 1"
done
check_eq "CONV1: light grey on black" "$(report_colours CONV1.TXT)" \
  "$(for ((line = 1; line <= 25; line++)); do filled_line 7 80; echo; done)"

# Errors of the conversion, each with the files it leaves.
check_error EMPTY 63 310 2
check_file EMPTY EMPTY.INC 0
check_error MISSING 63 310 2
check_file MISSING MISSING.COM 0
check_file MISSING MISSING.INC 0
check_error TOOLONG 6 212 2
check_eq "TOOLONG: the include file keeps its content" "$(cat "$drive/R32768.INC")" "keep"
check_error NULLIN 5 210 2
check_error NODIR 76 200 2
check_error SERIAL 64 200 2
check_error ROIN 75 200 2
check_error KYBD 54 240 12
check_error SAME 55 220 12
check_eq "SAME: the input is untouched" "$(hex "$drive/SIX.COM")" "$six_hex"
check_error PRINTER1 24 250 12  # DOSBox's printer does not answer
check_error PRINTER2 24 220 12  # DOSBox has no second printer
check_error ROINC 75 220 12
check_eq "ROINC: the read-only include file keeps its content" \
  "$(mcopy -n -i "$disk" ::ROINC.INC - 2>&1)" "keep"
# The full disk: the write that the disk took short or not at all stops the run at its own
# position, the first item of the Linux build's include file that ends beyond what it took.
mcopy -n -i "$disk" ::FULL.INC "$scratch/FULL.INC"
full=$(stat -c %s "$scratch/FULL.INC")
((full > 140000)) || fail "FULL: the include file filled the disk ($full bytes)"
cmp -s -n "$full" "$scratch/FULL.INC" "$scratch/linux/R32767.INC" ||
  fail "FULL: what the disk took is the start of the include file"
check_error FULL 61 "$(perl "$dos_here/include_items.pl" "$scratch/linux/R32767.INC" |
  awk -v full="$full" '$3 > full { print $1; exit }')" 12

# The dialogue and its keys.
check_eq "TYPING: the screen" "$(report_screen TYPING.TXT)" \
  "$(dialogue "$prompt_in SIX" "$prompt_out OUT" "$(report 6)")"
check_run TYPING "12 1"
cmp -s "$drive/OUT.INC" "$scratch/linux/SIX.INC" || fail "TYPING: the include file of SIX.COM"
check_eq "HELP: the screen" "$(report_screen HELP.TXT)" \
  "$(dialogue "$prompt_in" "${help_lines[@]}" "$prompt_in A.B" "$prompt_out" "" \
    "Error 63  at pgm-ctr: 310")"
check_run HELP "21 27"
check_file HELP A.B 0
check_file HELP A.INC 0
a=$(printf '%80s' '' | tr ' ' A)
check_eq "LIMIT: 255 characters held" "$(report_screen LIMIT.TXT | sed -n '9,13p')" \
  "$(printf '%s\n' "$prompt_in ${a:0:41}" "$a" "$a" "${a:0:54}" "")"
check_eq "LIMIT: the cursor after the 255th" "$(report_field LIMIT.TXT cursor)" "12 55"
# Palette register 1 left white (3Fh) by an earlier program: its default (1) from the start of
# the run to its end.
check_eq "PALETTE: the palette register before, while typing and after" \
  "$(report_field PALETTE.TXT palette)" "003F 0001 0001"
check_run PALETTE "12 1"
check_eq "LIMIT: hidden at start, the cursor is shown while typing" \
  "$(report_field LIMIT.TXT shape)" "2607 0607"
check_eq "SCREEN: the include file shown" "$(report_screen SCREEN.TXT | sed -n '10,14p')" \
  "$(printf '%s\n' "$prompt_out SCRN:" "" "\$INLINE &HB4,&H9,&HCD,&H21,&HCD" \
    "\$INLINE &H20" "$(report 6)")"
check_run SCREEN "15 1"
check_eq "NULLOUT: the report" "$(report_screen NULLOUT.TXT | sed -n '11p')" "$(report 6)"
check_run NULLOUT "12 1"

# The console: the fit test from the true start column, line 25, the error stop's blank line,
# 40 columns, another page, a graphics mode, the monochrome display.
check_eq "FITS: the screen" "$(report_screen FITS.TXT)" "$(screen_of "5:$(printf '%40s' '')$(report 6)")"
check_run FITS "6 1"
check_eq "MIDLINE: the screen" "$(report_screen MIDLINE.TXT)" \
  "$(screen_of "6:Conversion is complete.  6  bytes read.")"
check_run MIDLINE "7 1"
check_eq "ERRCOL1: the line where the cursor stood stays empty" "$(report_screen ERRCOL1.TXT)" \
  "$(screen_of "4:Error 63  at pgm-ctr: 310")"
check_error ERRCOL1 63 310 4
check_eq "LINE25: the report on line 25, which never scrolls" "$(report_screen LINE25.TXT)" \
  "$(filled_screen 2 24; echo; overlay "$(filled_line Y 80)" 1 "$(report 6)")"
check_run LINE25 "24 1"
check_eq "ERR25: the message on line 24" "$(report_screen ERR25.TXT)" \
  "$(filled_screen 2 24; echo "Error 63  at pgm-ctr: 310"; filled_line Y 80)"
check_run ERR25 "24 27"
check_eq "W40: the screen" "$(report_screen W40.TXT)" \
  "$(screen_of "1:Conversion is complete.  1000" "2: bytes read.")"
check_run W40 "3 1"
check_eq "PAGE1: the screen of page 1" "$(report_screen PAGE1.TXT)" "$(screen_of "3:    $(report 6)")"
check_run PAGE1 "4 1"
# Mode 4 has 40 columns: 19 used and the first item do not fit.
check_eq "GRAPHIC: the screen" "$(report_screen GRAPHIC.TXT)" "$(screen_of "3:$(report 6)")"
check_run GRAPHIC "4 1"
check_eq "MONO: the screen" "$(report_screen MONO.TXT)" "$(screen_of "3:    $(report 6)")"
check_run MONO "4 1"
check_eq "MONO25: the screen" "$(report_screen MONO25.TXT)" \
  "$(filled_screen 2 24; echo; overlay "$(filled_line Y 80)" 5 "$(report 6)")"
check_run MONO25 "24 1"

# Ctrl-Break at the first display call: every vector given back, then the break passed on to
# the handler found at start, which the recorder's /B makes end the program with exit code 1.
check_eq "BREAK: nothing printed" "$(report_screen BREAK.TXT)" "$(screen_of)"
check_run BREAK "2 1" "$taken_vectors" 1

# Start-up: the memory, then the system's version; standard output never gets a byte.
outcomes=""
for paragraphs in "${memory_cases[@]}"; do
  name=M$paragraphs
  block=$(report_field "$name.TXT" block)
  first=$(report_screen "$name.TXT" | head -n 1)
  if [[ $(report_field "$name.TXT" exec) == error* ]]; then
    outcomes+="refused "
  elif ((block < needed)); then
    outcomes+="message "
    check_eq "$name: a block of $block paragraphs is too small" "$first" \
      "Program too big to fit in memory"
    check_run "$name" "1 33" "none"
  else
    outcomes+="report "
    check_eq "$name: a block of $block paragraphs is enough" "$first" "$(report 6)"
    check_run "$name" "2 1"
  fi
done
[[ $outcomes =~ ^(refused )*(message )+(report )+$ ]] ||
  fail "memory: refused, then the message, then the report, as the memory grows: $outcomes"
check_eq "OLDDOS: the message, wrapped at column 80" "$(report_screen OLDDOS.TXT)" \
  "$(screen_of "2:$(printf '%69s' '')Requires DO" "3:S #2.XX/3.XX")"
check_run OLDDOS "3 13" "none"
check_eq "redirected, standard output gets nothing" "$(stat -c %s "$drive/REDIR.TXT" 2>&1)" "0"
cmp -s "$drive/REDIR.INC" "$scratch/linux/R6.INC" || fail "redirected, the conversion is done"
check_error SAME2 55 220 12
check_eq "SAME2: on DOS 2 the input is untouched" "$(hex "$drive/SIX.COM")" "$six_hex"
cmp -s "$drive/DOS2.INC" "$scratch/linux/R11.INC" || fail "DOS2: the include file on DOS 2"
check_run DOS2 "2 1"

# The dialogue on Linux, in a terminal as large, shows the same screen.
pane_open 80 25 "$inlconv"
pane_wait_for "$prompt_in" && pane_keys Enter A.B Enter Enter
if pane_wait_for "[exit 0]"; then
  # The pane's lines up to the last one written, without the "[exit 0]" of the pane.
  linux=$(pane_screen | sed 's/ *\[exit 0\]$//; s/ *$//' |
    awk '{ line[NR] = $0 } NF { last = NR } END { for (i = 1; i <= last; i++) print line[i] }')
  check_eq "HELP: the screen as on Linux" \
    "$(report_screen HELP.TXT | head -n "$(wc -l <<<"$linux")")" "$linux"
fi

finish
