# The dialogue of inlconv through pipes: the help loop, line endings, a piped Escape, the end
# of input, and the command tail. Each case runs in a folder of its own; what it shows is the
# whole output, with the help text as <help> and the prompts as <in> and <out>.
source "$(dirname "$0")/lib.sh"
inlconv=$1

# typed KEYS [WORD...]: inlconv started with the words, KEYS (printf's escapes) on its input.
typed() { printf '%b' "$1" | "$inlconv" "${@:2}"; }

run_cases <<'EOF'
# WHAT|GIVEN|RUN|SHOWS|FILES
three empty entries, then a name: four help texts, one output question||typed '\r\n\r\n\nA.B\r\r'|<help>\n<in>\n<help>\n<in>\n<help>\n<in>\n<help>\n<in>A.B\n<out>\n\nError 63  at pgm-ctr: 310 |A.B:0, A.INC:0
entries ended by CR||typed 'P\rO\r'|<help>\n<in>P\n<out>O\n\nError 63  at pgm-ctr: 310 |O.INC:0, P.COM:0
entries ended by LF||typed 'P\nO\n'|<help>\n<in>P\n<out>O\n\nError 63  at pgm-ctr: 310 |O.INC:0, P.COM:0
entries ended by CR LF: the LF after CR is no second Enter||typed 'P\r\nO\r\n'|<help>\n<in>P\n<out>O\n\nError 63  at pgm-ctr: 310 |O.INC:0, P.COM:0
a piped Escape is a key of its own: it erases, the letter after it counts|printf '\303' >def.COM|typed 'abc\033def\n\n'|<help>\n<in>abc\b \b\b \b\b \bdef\n<out>\nConversion is complete.  1  bytes read.|def.COM:1, def.INC:16
Backspace (8) and DEL (127) each erase the last character|printf '\303' >abc.COM|typed 'abx\bcy\177\r\r'|<help>\n<in>abx\b \bcy\b \b\n<out>\nConversion is complete.  1  bytes read.|abc.COM:1, abc.INC:16
the input ends at the first prompt: 62||typed 'ab'|<help>\n<in>ab\nError 62  at pgm-ctr: 110 |
the input ends at the second prompt: 62||typed 'ab\r'|<help>\n<in>ab\n<out>\nError 62  at pgm-ctr: 130 |
no input at all: 62||"$inlconv" </dev/null|<help>\n<in>\nError 62  at pgm-ctr: 110 |
a blank command tail counts as none||typed 'X\r\r' '   '|<help>\n<in>X\n<out>\n\nError 63  at pgm-ctr: 310 |X.COM:0, X.INC:0
a tail: no help, no prompt, the name whole with its trailing blank|printf '\303' >'prog .COM'|typed 'ignored\r' ' prog' ''|Conversion is complete.  1  bytes read.|prog .COM:1, prog .INC:16
EOF

finish
