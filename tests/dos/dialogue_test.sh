# INLCONV.COM's line reader and name rules in DOSBox, in one headless session: the keys come
# from the screen recorder's key files (tests/dos/scrdump.S), each case runs in a folder of
# its own on drive C:, and what it leaves there (the files, the screen, the cursor, the exit
# code, the vectors) is judged. A case whose keys run out ends there (exit code 127), with the
# screen and the cursor as the typing left them; every other case ends in a name that shows
# what was held. The name cases that do not depend on the machine's devices or on DOS's own
# names are run by this build's inlconv too, which must end with the same line and the same
# files.
# Usage: dialogue_test.sh INLCONV INLCONV.COM SCRDUMP.COM (this build's inlconv, the DOS program
# and the screen recorder)
# shellcheck disable=SC2154 # the prompts and help_lines are tests/lib.sh's and lib.sh's
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=keys.sh
source "$(dirname "$0")/keys.sh"
inlconv=$1 program=$2 scrdump=$3
need dosbox
need_dos_program "$program"
need_dos_program "$scrdump"
drive=$(dos_drive)
cp "$program" "$drive/INLCONV.COM"
mkdir -p "$drive/K" "$drive/R" "$scratch/linux"

# times N TEXT: TEXT N times over.
times() { local i; for ((i = 0; i < $1; i++)); do printf '%s' "$2"; done; }
# case_folder FOLDER...: each FOLDER (on drive C: and for the Linux build) with SIX.COM and
# MY.DIR\SIX, the six-byte sample under both names.
case_folder() {
  local folder
  for folder in "$@"; do
    mkdir -p "$folder/MY.DIR"
    six "$folder/SIX.COM"
    six "$folder/MY.DIR/SIX"
  done
}
# made_files FOLDER: the files that a case made in FOLDER, as files_in shows them.
made_files() {
  local made given
  made=", $(cd "$1" && files_in ""), "
  for given in MY.DIR/ MY.DIR/SIX:6 SIX.COM:6; do made=${made/, $given, /, }; done
  made=${made#, }
  echo "${made%, }"
}
# last_line TEXT: its last line that is not blank, without trailing blanks.
last_line() { grep -v '^ *$' <<<"$1" | tail -n 1 | sed 's/ *$//'; }
# error_at NUMBER POSITION: the error stop's line.
error_at() { echo "Error $1  at pgm-ctr: $2"; }

# The typing cases: a name (a folder and a report), the recorder's options, the keys (words
# for `keys`, after the shell's expansions), the screen (a command that prints it, or with
# "LINE:" before it, its lines from LINE on), the cursor, the files made and the exit code;
# a line break in a case is a blank, and none falls inside the files made. 39 columns of
# prompt leave 41 for the entry on the first line of 80, and 1 on a line of 40.
a39=$(times 39 a) a40=$(times 40 a)
typing=(
  # Backspace and Left-arrow, on an empty entry and after erasing, do nothing; typing goes on.
  "EMPTYBS|/V3|Backspace Left GreyLeft S Backspace Backspace Left SIX Enter Backspace Left
   GreyLeft OUT Enter|dialogue \"\$prompt_in SIX\" \"\$prompt_out OUT\"
   \"\$(report 6)\"|12 1|OUT.INC:49|0"
  "EMPTYESC|/V3|Escape S Escape Escape SIX Enter Escape OUT Enter|dialogue \"\$prompt_in SIX\"
   \"\$prompt_out OUT\" \"\$(report 6)\"|12 1|OUT.INC:49|0"
  # Byte 127 (Ctrl-Backspace, and Alt with 127 on the pad), 128, 224, 255 and 160.
  "CODES|/V3|=7F0E S =7F00 I =8000 =E000 X =FF00 =A000 Enter =7F0E OUT =E000 Enter|dialogue
   \"\$prompt_in SIX\" \"\$prompt_out OUT\" \"\$(report 6)\"|12 1|OUT.INC:49|0"
  # Ctrl-H, Ctrl-[ and Ctrl-M are Backspace, Escape and Enter; codes 1 and 31 count for nothing.
  "CTRLKEYS|/V3|SIXX =0823 =0100 =1F00 =0D32 JUNK =1B1A OUT =0D32|dialogue \"\$prompt_in SIX\"
   \"\$prompt_out OUT\" \"\$(report 6)\"|12 1|OUT.INC:49|0"
  # Erasing back from column 1 goes to column W of the line above: the prompt's line here.
  "WRAPW|/V3|${a40}b Backspace Backspace Z|dialogue \"\$prompt_in ${a39}Z\"|9 80||127"
  # ... from the fourth line of an entry back to its first, line by line.
  "WRAPALL|/V3|${a40}$(times 80 b)$(times 80 c)d $(times 200 'Backspace ') Z Enter Enter|dialogue
   \"\$prompt_in aZ\" \"\$prompt_out\" \"\" \"\$(error_at 63 310)\"|12 27|AZ.COM:0, AZ.INC:0|0"
  # ... at 40 columns, to an entry left empty on the prompt's line, and typing goes on there
  # (the help text's lines longer than 40 each start one line down, so the screen scrolls).
  "W40|/V1|a$(times 40 b)c $(times 42 'Backspace ') Z Enter Enter|18:printf '%s\\n'
   \"\${help_lines[7]}\" \"\$prompt_in Z\" '' \"\${prompt_out:0:40}\" e: ''
   \"\$(error_at 63 310)\" ''|24 27|Z.COM:0, Z.INC:0|0"
  # ... at the output prompt, whose entry has 37 columns on its first line: the Z in column W.
  "WRAPOUT|/V3|SIX Enter $(times 37 o)p Backspace Backspace Z Enter|dialogue \"\$prompt_in SIX\"
   \"\$prompt_out $(times 36 o)Z\" '' \"\$(report 6)\"|13 1|OOOOOOOO.INC:49|0"
  # ... in a graphics mode of 40 columns, where the characters are the display's own and the
  # whole screen scrolls.
  "GRAPHIC|/V4|a$(times 40 b)c $(times 42 'Backspace ') Z Enter Enter|19:printf '%s\\n'
   \"\${help_lines[7]}\" \"\$prompt_in Z\" '' \"\${prompt_out:0:40}\" e: ''
   \"\$(error_at 63 310)\"|25 27|Z.COM:0, Z.INC:0|0"
  # ... at the foot of the text window, which the entry's second line has scrolled.
  "SCROLLED|/V3_/L17|${a40}b Backspace Backspace Z|screen_at 15 \"\${help_lines[@]}\"
   \"\$prompt_in ${a39}Z\"|23 80||127"
  # 255 characters held, and keys after them: the 256th refused, Backspace, Left-arrow.
  "LONG|/V3|$(times 255 a) B Backspace C D Left E =7F0E|dialogue \"\$prompt_in ${a40}a\"
   \"\$(times 80 a)\" \"\$(times 80 a)\" \"\$(times 53 a)E\"|12 55||127"
  # ... and Escape erases all 255 over four lines; the name typed then is the whole entry.
  "LONGESC|/V3|$(times 255 a) B Backspace C Escape SIX Enter Enter|dialogue \"\$prompt_in SIX\"
   \"\$prompt_out\" \"\$(report 6)\"|12 1|SIX.INC:49|0"
)
# screen_at LINE TEXT...: a screen blank but for the TEXTs, one a line from LINE on.
screen_at() {
  local line=$1 given=()
  shift
  for text in "$@"; do given+=("$line:$text"); line=$((line + 1)); done
  screen_of "${given[@]}"
}
# The names, as the command tail (the input name; no prompt) or typed as the output name after
# SIX: the name, the run's last line, the files it made, and whether this build's inlconv does
# the same (y), or the case depends on the machine's devices or on DOS's own (n): LPT1, COM1
# and CON are DOS's devices whatever their file type, DOSBox has no LPT2 and LPT3 of DOS, no
# printer that answers and, as set here, the serial port COM1 but no COM2.
inputs=(
  "NULL|error_at 63 310|NULL.COM:0, NULL.INC:0|y"
  "NULLS|error_at 63 310|NULLS.COM:0, NULLS.INC:0|y"
  "NULL:|error_at 5 210||y"
  "nUlL:|error_at 5 210||y"
  "KYBD|error_at 63 310|KYBD.COM:0, KYBD.INC:0|y"
  "KYBD:|error_at 5 210||y"
  "SCRN|error_at 63 310|SCRN.COM:0, SCRN.INC:0|y"
  "SCRN:|error_at 5 210||y"
  "LPT1|error_at 63 310||n"
  "LPT1:|error_at 5 210||y"
  "LPT2|error_at 63 310|LPT2.COM:0, LPT2.INC:0|y"
  "LPT2:|error_at 5 210||y"
  "LPT3|error_at 63 310|LPT3.COM:0, LPT3.INC:0|y"
  "LPT3:|error_at 5 210||y"
  "COM1|error_at 63 310||n"
  "COM1:|error_at 64 200||n"
  "COM2|error_at 63 310|COM2.COM:0, COM2.INC:0|y"
  "COM2:|error_at 68 200||n"
  "CON|error_at 63 310||n"
  # A first "." as the first character is no file type; a "." in a directory part is one.
  "./SIX|report 6|.INC:49|y"
  ".X|error_at 53 200||n"
  "MY.DIR/SIX|report 6|MY.INC:49|y"
)
outputs=(
  "NULL|report 6|NULL.INC:49|y"
  "NULLS|report 6|NULLS.INC:49|y"
  "NULL:|report 6||y"
  "KYBD|report 6|KYBD.INC:49|y"
  "KYBD:|error_at 54 240||y"
  "kybd:|error_at 54 240||y"
  "SCRN|report 6|SCRN.INC:49|y"
  "SCRN:|report 6||y"
  "LPT1:|error_at 24 250||n"
  "LPT2|report 6|LPT2.INC:49|y"
  "LPT2:|error_at 24 220||n"
  "LPT3|report 6|LPT3.INC:49|y"
  "LPT3:|error_at 24 220||n"
  "COM1:|error_at 64 220||n"
  "COM2:|error_at 68 220||n"
  "./OUT|report 6|OUT.INC:49|y"
  "MY.DIR/OUT|report 6|MY.DIR/OUT:49|y"
)

# The session: every case in its folder, the typing cases by name, the name cases as I01...
# and O01...
names=()
{
  echo 'config -set "serial serial2=disabled"'
  for entry in "${typing[@]}"; do
    IFS='|' read -r name options given _ <<<"${entry//$'\n'/ }"
    names+=("$name")
    case_folder "$drive/$name"
    eval "keys 'K/$name.KEY' $given"
    printf 'cd \\%s\nC:\\SCRDUMP %s /KC:\\K\\%s.KEY C:\\R\\%s.TXT C:\\INLCONV.COM\n' \
      "$name" "${options//_/ }" "$name" "$name"
  done
  for ((i = 0; i < ${#inputs[@]}; i++)); do
    name=$(printf 'I%02d' "$i")
    case_folder "$drive/$name" "$scratch/linux/$name"
    printf 'cd \\%s\nC:\\SCRDUMP /V3 C:\\R\\%s.TXT C:\\INLCONV.COM %s\n' "$name" "$name" \
      "${inputs[i]%%|*}"
  done
  for ((i = 0; i < ${#outputs[@]}; i++)); do
    name=$(printf 'O%02d' "$i")
    case_folder "$drive/$name" "$scratch/linux/$name"
    keys "K/$name.KEY" SIX Enter "${outputs[i]%%|*}" Enter
    printf 'cd \\%s\nC:\\SCRDUMP /V3 /KC:\\K\\%s.KEY C:\\R\\%s.TXT C:\\INLCONV.COM\n' \
      "$name" "$name" "$name"
  done
} | dosbox_session svga_s3

# check_end NAME EXIT [WHAT]: the exit code of case NAME (WHAT in the messages), and after a
# run that ended by itself every vector given back.
check_end() {
  local what=${3:-$1}
  check_eq "$what: exit code" "$(report_field "R/$1.TXT" exit)" "$2"
  [[ $2 != 0 ]] ||
    check_eq "$what: the vectors given back" "$(report_field "R/$1.TXT" "vectors after:")" "none"
}

for entry in "${typing[@]}"; do
  IFS='|' read -r name _ _ screen cursor files status <<<"${entry//$'\n'/ }"
  from=1
  [[ $screen =~ ^([0-9]+):(.*) ]] && from=${BASH_REMATCH[1]} screen=${BASH_REMATCH[2]}
  check_eq "$name: the screen" "$(report_screen "R/$name.TXT" | tail -n +"$from")" \
    "$(eval "$screen")"
  check_eq "$name: the cursor" "$(report_field "R/$name.TXT" cursor)" "$cursor"
  check_eq "$name: the files made" "$(made_files "$drive/$name")" "$files"
  check_end "$name" "$status"
done

# check_names KIND LIST RUN: the name cases of LIST (inputs or outputs), their folders named
# KIND and a number; RUN runs this build's inlconv with the name in $1, in the case's folder.
check_names() {
  local kind=$1 run=$3 entries i name given line files linux shown
  local -n entries=$2
  for ((i = 0; i < ${#entries[@]}; i++)); do
    name=$(printf '%s%02d' "$kind" "$i")
    IFS='|' read -r given line files linux <<<"${entries[i]}"
    line=$(eval "$line")
    check_eq "$name ($given): the last line" "$(last_line "$(report_screen "R/$name.TXT")")" "$line"
    check_eq "$name ($given): the files made" "$(made_files "$drive/$name")" "$files"
    check_end "$name" 0 "$name ($given)"
    [[ $linux == y ]] || continue
    shown=$(cd "$scratch/linux/$name" && "$run" "$given" 2>&1)
    check_eq "$name ($given): the last line on Linux" "$(last_line "$shown")" "$line"
    check_eq "$name ($given): the files made on Linux" \
      "$(made_files "$scratch/linux/$name")" "$files"
  done
}
from_tail() { "$inlconv" "$1" </dev/null; }
typed_out() { printf 'SIX\r%s\r' "$1" | "$inlconv"; }
check_names I inputs from_tail
check_names O outputs typed_out

finish
