# Both programs follow the tables (*.def): every text of a table is in the C++ program and in
# the DOS program as bytes; every device name in both; the DOS program's step positions, error
# numbers and devices are the tables' (its symbols); and the C++ program's error stop for a
# missing input says the tables' words, error number and position. A table changed where
# one program does not take it from the table fails here.
# Usage: tables_test.sh SOURCE_DIR INLCONV PROCPROBE [INLCONV.COM PROCPROB.COM]
source "$(dirname "$0")/lib.sh"
sources=$1 inlconv=$2 procprobe=$3 inlconv_dos=${4:-} procprobe_dos=${5:-}
need "${CC:-cc}" nm

# table FILE DEFINITION...: the rows of FILE as the macros DEFINITION make them, one a line.
table() {
  local file=$sources/$1
  shift
  "${CC:-cc}" -E -P -undef -x c "${@/#/-D}" "$file" | grep -v '^\s*$'
}
# has_text WHAT FILE TEXT: FILE holds the bytes of TEXT.
has_text() {
  LC_ALL=C grep -qaF -- "$3" "$2" || fail "$1 holds \"$3\""
}

# The texts, each with the programs that show it. The macros give one C string a line.
texts() { table "$1" 'TEXT(n,s)=s' 'HELP_LINE(s)=s' | sed -E 's/^ *"(.*)" *$/\1/'; }
while IFS= read -r text; do
  has_text inlconv "$inlconv" "$text"
  [[ -z $inlconv_dos ]] || has_text INLCONV.COM "$inlconv_dos" "$text"
done < <(texts inlconv/texts.def; table inlconv/devices.def 'DEVICE(n,s)=s' | tr -d '"')
while IFS= read -r text; do
  has_text procprobe "$procprobe" "$text"
  [[ -z $procprobe_dos ]] || has_text PROCPROB.COM "$procprobe_dos" "$text"
done < <(texts procprobe/texts.def)
# The run-time's: in both C++ programs and in INLCONV.COM (PROCPROB.COM, which cannot fail,
# links no error stop); the DOS 1 refusal in the DOS programs alone.
while IFS= read -r text; do
  for program in "$inlconv" "$procprobe" "$inlconv_dos"; do
    [[ -z $program ]] || has_text "${program##*/}" "$program" "$text"
  done
done < <(texts console/texts.def | grep -v '^Requires DOS')
if [[ -n $procprobe_dos ]]; then
  has_text PROCPROB.COM "$procprobe_dos" "$(texts console/texts.def | grep '^Requires DOS')"
fi

# The DOS program's symbols: NAME VALUE (in decimal) of each named row, as its ELF file has
# them.
if [[ -n $inlconv_dos ]]; then
  symbols=$(nm "$inlconv_dos.elf" | while read -r hex kind name; do
    [[ $kind != a ]] || echo "$name $((16#$hex))"
  done | sort -u)
  while read -r name value; do
    check_eq "INLCONV.COM's $name" "$(awk -v n="$name" '$1 == n {print $2}' <<<"$symbols")" \
      "$value"
  done < <(
    table inlconv/steps.def 'STEP(n,v)=position##n v'
    table console/errors.def 'ERROR_NUMBER(n,v)=error##n v'
    table inlconv/errors.def 'ERROR_NUMBER(n,v)=error##n v'
    table console/file_errors.def 'DEVICE_FAULT(n,c,e)=fault##n c errorOfFault##n e' \
      'OPERATION_ERROR(n,c,e)=code##n c errorOfCode##n e' | xargs -n 2
  )
  number=0
  while read -r name; do
    ((number += 1))
    check_eq "INLCONV.COM's $name" "$(awk -v n="$name" '$1 == n {print $2}' <<<"$symbols")" \
      "$number"
  done < <(table inlconv/devices.def 'DEVICE(n,s)=device##n')
fi

# The C++ program's error stop: an input that is not there is created empty, and byte 0 of
# an empty input cannot be read.
value() { table "$1" "$2(n,v)=n v" | awk -v n="$3" '$1 == n {print $2}'; }
word() {
  table console/texts.def 'TEXT(n,s)=n s' | awk -v n="$1" '$1 == n {sub(/^[^ ]+ /, ""); print}' |
    sed -E 's/^"(.*)"$/\1/'
}
cd "$scratch" || exit
shown=$("$inlconv" missing </dev/null | tr -d '\r')
check_eq "inlconv's error stop for an empty input" "${shown##*$'\n'}" \
  "$(word Error) $(value inlconv/errors.def ERROR_NUMBER NoByteZero) $(word At) $(
    value inlconv/steps.def STEP LastRead) "

finish
