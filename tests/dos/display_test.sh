# Both DOS programs on DOSBox's EGA, VGA and S3 machines, through the screen recorder
# (tests/dos/scrdump.S): in every mode of those displays, text and graphics, the whole palette
# (16 registers and the border) that an earlier program left changed is the BIOS's default
# for the mode while the program runs and after it; a text mode, the cards' own included,
# keeps its last line while the lines above it scroll, on screens of 25, 43 and 50 lines; a
# graphics mode scrolls the whole screen. Then the cursor's shape found at start, visible or
# hidden, after every kind of end.
# Usage: display_test.sh PROCPROB.COM INLCONV.COM SCRDUMP.COM
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
usage="usage: display_test.sh PROCPROB.COM INLCONV.COM SCRDUMP.COM"
need dosbox
need_dos_program "${1:?$usage}"
need_dos_program "${2:?$usage}"
scrdump=${3:?$usage}
need_dos_program "$scrdump"
drive=$(dos_drive)
cp "$1" "$2" "$drive/"
six "$drive/SIX.COM"
procprob="Your CPU is an [80386]"
inlconv=$(report 6)

# The modes: the machine, the recorder's options for the mode, W, the lines, text or graphics
# ("own" for a card's own graphics mode, whose palette is left as the earlier program left
# it). The VGA's palettes as its BIOS sets them are the defaults that the EGA's must be too.
modes=(
  "vgaonly V0     40  25 text"
  "vgaonly V1     40  25 text"
  "vgaonly V2     80  25 text"
  "vgaonly V3     80  25 text"
  "vgaonly V3_Y   80  50 text"
  "vgaonly V7     80  25 text"
  "vgaonly V4     40  25 graphics"
  "vgaonly V5     40  25 graphics"
  "vgaonly V6     80  25 graphics"
  "vgaonly V13    40  25 graphics"
  "vgaonly V14    80  25 graphics"
  "vgaonly V15    80  25 graphics"
  "vgaonly V16    80  25 graphics"
  "vgaonly V17    80  30 graphics"
  "vgaonly V18    80  30 graphics"
  "vgaonly V19    40  25 graphics"
  "svga_s3 V3     80  25 text"
  "svga_s3 V85    132 25 text"
  "svga_s3 V84    132 43 text"
  "svga_s3 V3_Y   80  50 text"
  "svga_s3 V18    80  30 graphics"
  "svga_s3 V106   100 37 own"
  "ega     V3     80  25 text"
  "ega     V3_Y   80  43 text"
  "ega     V1     40  25 text"
  "ega     V4     40  25 graphics"
  "ega     V6     80  25 graphics"
  "ega     V13    40  25 graphics"
  "ega     V14    80  25 graphics"
  "ega     V16    80  25 graphics"
)
# options MODE: the recorder's options for a mode's name (V3_Y: /V3 /Y).
options() {
  local mode=${1#V}
  if [[ $mode == *_Y ]]; then echo "/V${mode%_Y} /Y"; else echo "/V$mode"; fi
}

# The cursor's shape after each kind of end: the ends, each a recorder's name, its options
# and the program with its tail, and the shapes found at start (2607h and 2000h hidden).
ends=(
  "PNOR     -        PROCPROB.COM"
  "PBRK     /B       PROCPROB.COM"
  "INOR     -        INLCONV.COM SIX"
  "IERR     -        INLCONV.COM NONE"
  "ITYP     /KTYPED.KEY INLCONV.COM"
  "IBRK     /B       INLCONV.COM"
  "ITBK     /KPART.KEY_/E INLCONV.COM"
)
shapes=(0607 2607 0105 2000)
printf 'S\x1fI\x17X\x2d\r\x1c\r\x1c' >"$drive/TYPED.KEY"
printf 'S\x1fI\x17' >"$drive/PART.KEY"  # then a Ctrl-Break while the name is typed

for machine in vgaonly svga_s3 ega; do
  {
    for entry in "${modes[@]}"; do
      read -r on mode columns lines kind <<<"$entry"
      [[ $on == "$machine" ]] || continue
      fill="/F"
      [[ $kind == text ]] || fill=""
      echo "SCRDUMP $(options "$mode") /Q $fill /L$lines /C10 P$mode.TXT PROCPROB.COM"
      ((columns < 80)) ||
        echo "SCRDUMP $(options "$mode") /Q $fill /L$lines /C1 I$mode.TXT INLCONV.COM SIX"
    done
    if [[ $machine == vgaonly ]]; then
      for entry in "${ends[@]}"; do
        read -r end option command <<<"$entry"
        [[ $option == - ]] && option=""
        option=${option//_/ }
        for shape in "${shapes[@]}"; do
          echo "SCRDUMP /V3 /Q /S$((0x$shape)) /L3 /C5 $option $end$shape.TXT $command"
        done
      done
      echo "ver set 1 0"
      for shape in "${shapes[@]}"; do
        echo "SCRDUMP /V3 /Q /S$((0x$shape)) /L3 /C5 PREF$shape.TXT PROCPROB.COM"
        echo "SCRDUMP /V3 /Q /S$((0x$shape)) /L3 /C5 IREF$shape.TXT INLCONV.COM"
      done
      echo "ver set 5 0"
    fi
  } | dosbox_session "$machine"
  mkdir -p "$scratch/$machine"
  mv "$drive"/*.TXT "$scratch/$machine/" 2>/dev/null
done

# The parts of a report of MACHINE (report_field's, for a screen of any height).
field() { tr -d '\r' <"$scratch/$1/$2" 2>/dev/null | sed -n "s/^$3 //p"; }
screen() { tr -d '\r' <"$scratch/$1/$2" 2>/dev/null | head -n "$3" | sed 's/ *$//'; }
# fill LINE WIDTH: a line as the recorder's /F fills it (line 1 with "A", line 2 with "B"...).
fill() {
  local letter line
  letter=$(printf "\\$(printf '%03o' $((64 + $1)))")
  line=$(printf '%*s' "$2" '')
  printf '%s' "${line// /"$letter"}"
}
scrambled="whole palette during: 2A 2B 28 29 2E 2F 2C 2D 22 23 20 21 26 27 24 25 2A"

for entry in "${modes[@]}"; do
  read -r machine mode columns lines kind <<<"$entry"
  # The default palette: the BIOS's for the mode, the VGA's for the EGA, which cannot read it.
  oracle=$machine
  [[ $machine == ega ]] && oracle=vgaonly
  default=$(field "$oracle" "P$mode.TXT" "whole palette found:")
  [[ $default =~ ^([0-9A-F]{2} ){16}[0-9A-F]{2}$ ]] ||
    { fail "$mode: the VGA's palette read"; continue; }
  for program in P I; do
    name=$program$mode.TXT what="$machine, mode ${mode#V}: $name"
    [[ $program == I ]] && ((columns < 80)) && continue
    check_eq "$what: the exit code" "$(field "$machine" "$name" exit)" "0"
    check_eq "$what: the vectors given back" "$(field "$machine" "$name" "vectors after:")" "none"
    [[ $machine == ega ]] ||
      check_eq "$what: the palette as the BIOS set the mode" \
        "$(field "$machine" "$name" "whole palette found:")" "$default"
    expected=$default
    [[ $kind == own ]] && expected=${scrambled#*: }
    check_eq "$what: the default palette while it runs" \
      "$(field "$machine" "$name" "whole palette during:")" "$expected"
    check_eq "$what: the default palette after it" \
      "$(field "$machine" "$name" "whole palette after:")" "$expected"
    text=$procprob column=10
    [[ $program == I ]] && text=$inlconv column=1
    # Started on the last line: a text mode keeps that line, the window above it scrolls
    # up one line (its new line blank) and the cursor is left on the line above the last; a
    # graphics mode scrolls the whole screen, the new last line blank.
    if [[ $kind == text ]]; then
      expected=$(for ((line = 2; line < lines; line++)); do fill "$line" "$columns"; echo; done
        echo; overlay "$(fill "$lines" "$columns")" "$column" "$text")
      check_eq "$what: the last line kept, the lines above it scrolled" \
        "$(screen "$machine" "$name" "$lines")" "$expected"
      check_eq "$what: the cursor" "$(field "$machine" "$name" cursor)" "$((lines - 1)) 1"
    else
      expected=$(for ((line = 1; line < lines - 1; line++)); do echo; done
        printf '%*s%s\n\n' $((column - 1)) '' "$text")
      # (DOSBox's BIOS reads no character back in a card's own graphics mode)
      [[ $kind == own ]] ||
        check_eq "$what: the whole screen scrolled" "$(screen "$machine" "$name" "$lines")" \
          "$expected"
      check_eq "$what: the cursor" "$(field "$machine" "$name" cursor)" "$lines 1"
    fi
  done
done

# The shape found at start after every end, whatever it was; the palette given back too (a
# break that comes before the program has read the display leaves the palette as found).
default=$(field vgaonly PV3.TXT "whole palette found:")
for entry in "${ends[@]}" "PREF - -" "IREF - -"; do
  read -r name _ <<<"$entry"
  for shape in "${shapes[@]}"; do
    check_eq "$name, the shape $shape found: the shape given back" \
      "$(field vgaonly "$name$shape.TXT" shape)" "$shape $shape"
    expected=$default
    [[ $name == ?BRK ]] && expected=${scrambled#*: }
    check_eq "$name, the shape $shape found: the palette after" \
      "$(field vgaonly "$name$shape.TXT" "whole palette after:")" "$expected"
    check_eq "$name, the shape $shape found: the vectors given back" \
      "$(field vgaonly "$name$shape.TXT" "vectors after:")" "none"
    exit=0
    [[ $name == *BRK || $name == ITBK ]] && exit=1
    check_eq "$name, the shape $shape found: the exit code" \
      "$(field vgaonly "$name$shape.TXT" exit)" "$exit"
  done
done
check_eq "IERR: the error stop" "$(screen vgaonly IERR0607.TXT 4 | tail -n 1)" \
  "Error 63  at pgm-ctr: 310"
check_eq "ITYP: the conversion" "$(screen vgaonly ITYP0607.TXT 25 | grep -c bytes)" "1"
check_eq "PREF: the message" "$(screen vgaonly PREF0607.TXT 3 | tail -n 1)" \
  "    Requires DOS #2.XX/3.XX"

finish
