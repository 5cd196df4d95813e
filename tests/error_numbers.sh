#!/usr/bin/env bash
# The run-time error numbers that one system's build of inlconv can produce: the numbers are
# the rows of the tables (console/errors.def, inlconv/errors.def, console/file_errors.def),
# read by the C preprocessor as the compilers read them ($CC, else cc); which of them a build
# reaches is derived from its code, so that a number added later cannot be missing from that
# system's manual page:
#   - the error constants (kErrorName, errorName in the assembly) that the build's sources
#     name, but one raised only when a value equals an enumerator (== Type::kName) that no
#     other line of them (nor the devices' table, inlconv/devices.def) gives;
#   - the rows of the file system's two tables that their calls can reach: a call with a named
#     code (kFaultName, kCodeName) or a number reaches its own row (or the table's "every other
#     code"), a call with a code worked out at run time reaches every row and "every other
#     code".
# A build's sources are the C++ files that every build has and the system's own (*-posix.cc,
# *-win32.cc), as named below. The DOS programs are 8086 assembly (inlconv/dos/ on the
# run-time in console/dos/), where DOS works out the codes at run time: there every row of
# both tables and their "every other code", and the error constants that a line names.
# Prints the numbers in ascending order, one a line.
# Usage: error_numbers.sh linux|windows|dos SOURCE_DIR
set -euo pipefail
system=$1
cd "$2"

# table FILE DEFINITION...: the rows of the table FILE as the macros DEFINITION (NAME(...)=...)
# make them, one a line.
table() {
  local file=$1
  shift
  "${CC:-cc}" -E -P -undef -x c "${@/#/-D}" "$file" | grep -v '^\s*$'
}
# CXX_NAME ASM_NAME VALUE of every named row.
named_rows=$(
  for file in console/errors.def inlconv/errors.def; do
    table "$file" 'ERROR_NUMBER(n,v)=kError##n error##n v'
  done
  table console/file_errors.def 'DEVICE_FAULT(n,c,e)=kFault##n fault##n c' \
    'OPERATION_ERROR(n,c,e)=kCode##n code##n c'
)
# The devices that deviceOf gives, as Device::kName.
devices=$(table inlconv/devices.def 'DEVICE(n,t)=Device::k##n')
# CODE ERROR of a file-error table's rows, and "other ERROR" for every other code.
device_faults=$(table console/file_errors.def 'DEVICE_FAULT(n,c,e)=c e' \
  'OTHER_DEVICE_FAULT(e)=other e')
operation_errors=$(table console/file_errors.def 'OPERATION_ERROR(n,c,e)=c e' \
  'OTHER_OPERATION_ERROR(e)=other e')

case $system in
  linux) sources=(console/*-posix.cc inlconv/*-posix.cc) ;;
  windows) sources=(console/*-win32.cc inlconv/*-win32.cc) ;;
  dos)
    asm=(inlconv/dos/*.S inlconv/dos/*.inc console/dos/*.S console/dos/*.inc)
    {
      # The error constants that a line names, other than the line that defines one by hand.
      grep -ohE '\berror[A-Z][A-Za-z]*\b' "${asm[@]}" | sort -u | while read -r name; do
        awk -v name="$name" '$2 == name {print $3}' <<<"$named_rows"
        if grep -hE "\b$name\b" "${asm[@]}" | grep -qvE "^\s*\.equ\s+$name,"; then
          grep -ohE "^\s*\.equ\s+$name,\s*[0-9]+" "${asm[@]}" | grep -oE '[0-9]+$' || true
        fi
      done
      awk '{print $2}' <<<"$device_faults"$'\n'"$operation_errors"
    } | sort -nu
    exit 0
    ;;
  *) echo "error_numbers.sh: no system $system" >&2; exit 2 ;;
esac
for file in console/*.cc inlconv/*.cc; do
  [[ $file == *_test.cc || $file =~ -(posix|win32)\.cc$ ||
    $file == console/file_errors.cc ]] || sources+=("$file")
done

# NAME VALUE of every "kName = N" constant of the headers and the build's sources, and of
# every named row of the tables.
constants=$({
  grep -ohE '\bk[A-Z][A-Za-z]* = [0-9]+' console/*.h inlconv/*.h console/file_errors.cc \
    "${sources[@]}" | sed 's/ = / /'
  awk '{print $1, $3}' <<<"$named_rows"
} | sort -u)
value_of() { awk -v name="$1" '$1 == name {print $2; exit}' <<<"$constants"; }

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
    # (deviceOf gives every device of its table.)
    if [[ $line =~ ==\ *([a-z]+::)?([A-Z][A-Za-z]*::k[A-Za-z]+) ]] &&
      ! grep -qx "${BASH_REMATCH[2]}" <<<"$devices" &&
      (($(grep -ohE "\b${BASH_REMATCH[2]}\b" "${sources[@]}" | wc -l) < 2)); then
      continue
    fi
    grep -oE '\bkError[A-Za-z]+\b' <<<"$line" | while read -r name; do value_of "$name"; done
  done
  reached deviceFaultError "$device_faults"
  reached operationError "$operation_errors"
} | sort -nu
