# INLCONV.COM's dialogue as a person has it in DOSBox: DOSBox with its window on a virtual
# display (Xvfb), the keys typed into that window by xdotool, so that DOSBox's own keyboard
# feeds the BIOS (INT 16h), and every screen read back from a screenshot of the window
# (import), each cell matched against the display's font, which CHARSET.COM
# (tests/dos/charset.S) shows first in the same session. The include file is checked after
# DOSBox has ended.
# Usage: keyboard_test.sh SCREENSHOT_TEXT INLCONV.COM CHARSET.COM (tests/dos/screenshot_text.c
# and tests/dos/charset.S, built, and the DOS program)
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
screenshot_text=$1 program=$2 charset=$3
need dosbox Xvfb xdotool import od
need_dos_program "$program"
need_dos_program "$charset"

drive=$scratch/drive
mkdir -p "$drive" "$scratch/home"
cp "$program" "$drive/INLCONV.COM"
cp "$charset" "$drive/CHARSET.COM"
printf '\xb4\x00\xcd\x16\xc3' >"$drive/WAITKEY.COM"  # waits for a key (INT 16h) and ends
six "$drive/SIX.COM"

# A display of the test's own: Xvfb takes the first free number, and the display's size tells
# it from any other server's (a number may look free while another server is starting). It
# never resets: by default an X server resets when its last client leaves (the size check
# here), and a client that connects meanwhile, DOSBox, is refused ("Couldn't open X11
# display"), which a busy machine makes likely.
xvfb=""
at_exit '[[ -z $xvfb ]] || { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null'
for attempt in 1 2 3; do
  : >"$scratch/display"
  Xvfb -displayfd 3 -screen 0 1000x700x24 -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
  xvfb=$!
  if poll 10 test -s "$scratch/display"; then
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
    [[ $(xdotool getdisplaygeometry 2>/dev/null) == "1000 700" ]] && break
  fi
  { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null
  xvfb=""
done
[[ -n $xvfb ]] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb started (attempt $attempt)"; finish; }

# DOSBox in a window on it: its text screen drawn 8x16 pixels a cell, the keys taken by their
# meaning rather than by the host's key codes.
cat >"$scratch/dosbox.conf" <<EOF
[sdl]
output=surface
usescancodes=false
[render]
scaler=none
aspect=false
frameskip=0
[dosbox]
machine=svga_s3
memsize=4
[cpu]
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
[autoexec]
@echo off
mount c "$drive"
c:
CHARSET.COM
cls
INLCONV.COM
WAITKEY.COM
exit
EOF
HOME=$scratch/home SDL_AUDIODRIVER=dummy timeout 60 dosbox -noconsole -conf "$scratch/dosbox.conf" \
  >"$scratch/dosbox.log" 2>&1 &
dosbox=$!
at_exit '{ kill "$dosbox"; wait "$dosbox"; } 2>/dev/null'

window=""
find_window() { window=$(xdotool search --name '^DOSBox' 2>/dev/null | head -n 1); [[ -n $window ]]; }
poll 10 find_window || { cat "$scratch/dosbox.log" >&2; fail "DOSBox's window shown"; finish; }
take_font() { import -window "$window" ppm:- 2>/dev/null | "$screenshot_text" font "$scratch/font"; }
poll 10 take_font || { fail "CHARSET.COM's screen shown"; finish; }
xdotool windowfocus "$window"

# screen_is WHAT CURSOR LINE...: waits (for up to 10 s) until the window shows LINE... from
# line 1 with the cursor at CURSOR ("LINE COLUMN"), then checks what it showed last. The
# cursor blinks: it counts where it was last seen on the screen expected.
shown="" shown_cursor=""
shows() {
  local read cursor
  read=$(import -window "$window" ppm:- 2>/dev/null | "$screenshot_text" read "$scratch/font") ||
    return 1
  shown=$(head -n 25 <<<"$read")
  cursor=$(sed -n '$ s/^cursor //p' <<<"$read")
  [[ $shown == "$1" && $cursor != - ]] && shown_cursor=$cursor
  [[ $shown == "$1" && $shown_cursor == "$2" ]]
}
screen_is() {
  local what=$1 cursor=$2 expected deadline=$((SECONDS + 10))
  shift 2
  expected=$(dialogue "$@")
  shown_cursor="unseen"
  until shows "$expected" "$cursor" || ((SECONDS > deadline)); do sleep 0.05; done
  check_eq "$what: the screen" "$shown" "$expected"
  check_eq "$what: the cursor" "$shown_cursor" "$cursor"
}

# The keys, each step judged by the screen it leaves; the keys that count for nothing are
# followed by one that does.
xdotool key space  # CHARSET.COM ends
screen_is "the help text and the first prompt" "9 40" "$prompt_in"
xdotool key BackSpace Left Escape ctrl+BackSpace
xdotool type s
screen_is "Backspace, Left-arrow, Escape and Ctrl-Backspace (127) on an empty entry ignored" \
  "9 41" "$prompt_in s"
xdotool type ixx
screen_is "typed" "9 44" "$prompt_in sixx"
xdotool key BackSpace
screen_is "Backspace" "9 43" "$prompt_in six"
xdotool key F1 alt+a ctrl+c Up Home Delete Tab
xdotool type q
screen_is "F1, Alt-A, Ctrl-C, Up, Home, Del and Tab ignored" "9 44" "$prompt_in sixq"
xdotool key Left
screen_is "Left-arrow" "9 43" "$prompt_in six"
xdotool key Return
screen_is "Enter, then the second prompt" "10 44" "$prompt_in six" "$prompt_out"
xdotool type junk
screen_is "typed again" "10 48" "$prompt_in six" "$prompt_out junk"
xdotool key Escape
screen_is "Escape" "10 44" "$prompt_in six" "$prompt_out"
xdotool type out
xdotool key Return
screen_is "the conversion" "12 1" "$prompt_in six" "$prompt_out out" \
  "Conversion is complete.  6  bytes read."
xdotool key space  # WAITKEY.COM ends, and DOSBox with it

dosbox_ended() { ! kill -0 "$dosbox" 2>/dev/null; }
poll 10 dosbox_ended || fail "DOSBox ended"
check_eq "the include file" "$(hex "$drive/OUT.INC")" "$six_include_hex"
check_eq "the input untouched" "$(hex "$drive/SIX.COM")" "$six_hex"
check_eq "no other file made" "$(cd "$drive" && echo *)" \
  "CHARSET.COM INLCONV.COM OUT.INC SIX.COM WAITKEY.COM"

finish
