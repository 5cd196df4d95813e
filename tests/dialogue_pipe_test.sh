# The dialogue of inlconv through pipes: help loop, line endings, the command tail and the end
# of input.
source "$(dirname "$0")/lib.sh"
inlconv=$1
cd "$scratch" || exit 1
help_lines=8
prompt_in="Enter the name of the file to convert: "
prompt_out="Enter the name of the desired output file: "

# Three empty entries, then a name: the help text and the prompt four times, then one output
# prompt.
out=$(printf '\r\n\r\n\nA.B\r\r' | "$inlconv")
check_eq "exit code" "$?" "0"
check_eq "help text shown four times" "$(grep -c -x -F 'This program will convert COM files to $INCLUDE files' <<<"$out")" "4"
check_eq "input prompt shown four times" "$(grep -c -F "$prompt_in" <<<"$out")" "4"
check_eq "output prompt shown once" "$(grep -c -F "$prompt_out" <<<"$out")" "1"
check_eq "the typed name is echoed" "$(grep -F "${prompt_in}A.B" <<<"$out")" "${prompt_in}A.B"
check_eq "help text in full" "$(head -n $help_lines <<<"$out")" "This program will convert COM files to \$INCLUDE files
for use with Mirel BASIC.  The default file type of
the source file is COM.  The default file type of the
output file is INC.  You may override either default
by entering a spacific file type specification.
If you enter no name for the output file, it will be
named the same as the input file, but will have a file
type specification of INC."
check_eq "the names A.B and the derived A.INC" "$(ls)" "A.B
A.INC"
rm -f A.B A.INC

# "A\r", "A\n" and "A\r\n" each end one entry; the \n after \r is no second Enter.
for ending in '\r' '\n' '\r\n'; do
  out=$(printf "P${ending}O${ending}" | "$inlconv")
  check_eq "entries ended by $ending" "$(grep -F 'Enter the name' <<<"$out")" "${prompt_in}P
${prompt_out}O"
  check_eq "the names P.COM and O.INC" "$(ls)" "O.INC
P.COM"
  rm -f P.COM O.INC
done

# No Alt key comes from a script: Escape before a letter erases the entry, and the letter counts.
printf '\xc3' >def.COM
out=$(printf 'abc\033def\n\n' | "$inlconv")
check_eq "a piped Escape is a key of its own" "$(tail -n 1 <<<"$out")" "Conversion is complete.  1  bytes read."
check_eq "the names def.COM and def.INC" "$(ls)" "def.COM
def.INC"
rm -f def.COM def.INC

# The end of the input at either prompt stops with error 62 at that prompt's position.
out=$(printf 'ab' | "$inlconv")
check_eq "input ends at the first prompt" "$(tail -n 2 <<<"$out")" "${prompt_in}ab
Error 62  at pgm-ctr: 110 "
out=$(printf 'ab\r' | "$inlconv")
check_eq "input ends at the second prompt" "$(tail -n 2 <<<"$out")" "${prompt_out}
Error 62  at pgm-ctr: 130 "
out=$("$inlconv" </dev/null)
check_eq "no input at all" "$(tail -n 2 <<<"$out")" "${prompt_in}
Error 62  at pgm-ctr: 110 "

# A blank command tail counts as none; a real one means no help and no prompt at all.
out=$(printf 'X\r\r' | "$inlconv" "   ")
check_eq "a blank tail shows the help text" "$(head -n 1 <<<"$out")" "This program will convert COM files to \$INCLUDE files"
printf '\xc3' >"prog .COM"
out=$(printf 'ignored\r' | "$inlconv" " prog" "")
check_eq "a tail: no help, no prompt, the name whole" "$out" "Conversion is complete.  1  bytes read."
check_eq "the tail's trailing blank is part of the name" "$(ls prog*)" "prog .COM
prog .INC"

finish
