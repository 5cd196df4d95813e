# Key files for the screen recorder's /K (tests/dos/scrdump.S), sourced by the DOS tests after
# tests/dos/lib.sh: each key as INT 16h gives it, the character code and then the scan code.
# shellcheck disable=SC2154 # drive is the script's

# keys FILE KEY...: the key file FILE on $drive: each KEY the name of a key, =CCSS for the key
# of character code CC and scan code SS (in hexadecimal), or else text typed.
keys() {
  local file=$1 key i
  shift
  for key in "$@"; do
    case $key in
      Enter) printf '\r\x1c' ;;
      Backspace) printf '\b\x0e' ;;
      Escape) printf '\x1b\x01' ;;
      Left) printf '\0\x4b' ;;
      GreyLeft) printf '\xe0\x4b' ;;  # the Left-arrow beside the numeric pad
      CtrlC) printf '\x03\x2e' ;;
      CtrlBreak) printf '\0\0' ;;
      AltA) printf '\0\x1e' ;;
      F1) printf '\0\x3b' ;;
      Tab) printf '\t\x0f' ;;
      =[0-9A-F][0-9A-F][0-9A-F][0-9A-F]) printf %b "\\x${key:1:2}\\x${key:3:2}" ;;
      *) for ((i = 0; i < ${#key}; i++)); do printf '%s\x39' "${key:i:1}"; done ;;
    esac
  done >"$drive/$file"
}
