#!/usr/bin/env bash
# The run-time error numbers that one system's build of inlconv can produce, derived from the
# code itself, so that a number added later cannot be missing from that system's manual page:
#   - the error constants (kError... = N) that the build's sources name, but one raised only
#     when a value equals an enumerator (== Type::kName) that no other line of them gives;
#   - the rows of the file system's two tables (console/file_errors.cc) that their calls can
#     reach: a call with a named code or a number reaches its own row (or the table's "every
#     other code"), a call with a code worked out at run time reaches every row and "every
#     other code".
# A build's sources are the C++ files that every build has and the system's own (*-posix.cc,
# *-win32.cc), as named below. The DOS programs are 8086 assembly (inlconv/dos/ on the
# run-time in console/dos/), and there the numbers are:
#   - the error constants (.equ errorName, N) that a line other than their own names;
#   - every row of the two tables of inlconv/dos/files.S (deviceFaultErrors, operationErrors:
#     a .byte a row, from code 0) and their "every other code" (otherDeviceFault,
#     otherOperationError), as the codes are DOS's, worked out at run time.
# Prints the numbers in ascending order, one a line.
# Usage: error_numbers.sh linux|windows|dos SOURCE_DIR
set -euo pipefail
system=$1
cd "$2"

case $system in
  linux) sources=(console/*-posix.cc inlconv/*-posix.cc) ;;
  windows) sources=(console/*-win32.cc inlconv/*-win32.cc) ;;
  dos)
    shopt -s nullglob
    asm=(inlconv/dos/*.S inlconv/dos/*.inc console/dos/*.S console/dos/*.inc)
    {
      grep -ohE '^\s*\.equ\s+error[A-Za-z]+,\s*[0-9]+' "${asm[@]}" |
        sed -E 's/^\s*\.equ\s+(error[A-Za-z]+),\s*([0-9]+)/\1 \2/' | sort -u |
        while read -r name value; do
          if grep -hE "\b$name\b" "${asm[@]}" | grep -qvE "^\s*\.equ\s+$name,"; then
            echo "$value"
          fi
        done
      for table in deviceFaultErrors operationErrors; do
        sed -n "/^$table:/,/^\s*\.equ/p" inlconv/dos/files.S |
          sed -nE 's/^\s*\.byte\s+([0-9, ]+).*/\1/p' | tr ',' '\n' | tr -d ' '
      done
      sed -nE 's/^\s*\.equ\s+other(DeviceFault|OperationError),\s*([0-9]+).*/\2/p' \
        inlconv/dos/files.S
    } | sort -nu
    exit 0
    ;;
  *) echo "error_numbers.sh: no system $system" >&2; exit 2 ;;
esac
for file in console/*.cc inlconv/*.cc; do
  [[ $file == *_test.cc || $file =~ -(posix|win32)\.cc$ ||
    $file == console/file_errors.cc ]] || sources+=("$file")
done

# NAME VALUE of every "kName = N" constant of the headers and the build's sources.
constants=$(grep -ohE '\bk[A-Z][A-Za-z]* = [0-9]+' console/*.h inlconv/*.h \
  console/file_errors.cc "${sources[@]}" | sed 's/ = / /' | sort -u)
value_of() { awk -v name="$1" '$1 == name {print $2; exit}' <<<"$constants"; }

# CODE ERROR of a table's rows, and "other ERROR" for every other code.
table() {  # table ROWS OTHER: the rows of the array ROWS and the constant OTHER
  sed -n "/ $1\[\] = {/,/^};/p" console/file_errors.cc |
    sed -nE 's/^ *\{([0-9]+), *([0-9]+)\}.*/\1 \2/p'
  echo "other $(value_of "$2")"
}
device_faults=$(table kDeviceFaultErrors kOtherDeviceFault)
operation_errors=$(table kOperationErrors kOtherOperationError)

# The errors that the calls of one table's function can reach.
reached() {  # reached FUNCTION TABLE
  local argument code
  grep -ohE "\b$1\([^;]*" "${sources[@]}" | sed "s/^$1(//" | while read -r argument; do
    if [[ $argument =~ ^(console::)?(k[A-Za-z]+)\) ]]; then
      code=$(value_of "${BASH_REMATCH[2]}")
    elif [[ $argument =~ ^([0-9]+)\) ]]; then
      code=${BASH_REMATCH[1]}
    else
      awk '{print $2}' <<<"$2"
      continue
    fi
    awk -v code="$code" '$1 == code {print $2; found = 1; exit}
      $1 == "other" {other = $2} END {if (!found) print other}' <<<"$2"
  done
}

{
  grep -hE '\bkError[A-Za-z]+\b' "${sources[@]}" | while IFS= read -r line; do
    # Raised only when a value is a certain enumerator: only when another line gives it.
    if [[ $line =~ ==\ *([a-z]+::)?([A-Z][A-Za-z]*::k[A-Za-z]+) ]] &&
      (($(grep -ohE "\b${BASH_REMATCH[2]}\b" "${sources[@]}" | wc -l) < 2)); then
      continue
    fi
    grep -oE '\bkError[A-Za-z]+\b' <<<"$line" | while read -r name; do value_of "$name"; done
  done
  reached deviceFaultError "$device_faults"
  reached operationError "$operation_errors"
} | sort -nu
