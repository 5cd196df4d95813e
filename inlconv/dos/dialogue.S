# settleFileNames: the dialogue that settles nameIn and nameOut. The input name is the
# command tail less its leading blanks; without one, the help text and the input prompt are
# shown until a name is typed, and then the output prompt once. Then the default file types:
# ".COM" for an input name whose first "." is missing or its first character, and for the
# output name either the input name up to its first "." and "INC", when none was typed, or
# ".INC" under the same rule as the input's. Names stay as typed: no capitals, no trimming.
        .code16
        .arch i8086
#include "runtime.inc"
#include "inlconv.inc"

        .text

        .globl  settleFileNames
settleFileNames:
        call    commandTail             # nameIn = commandTail()
        mov     $nameIn, %di
        mov     %cx, nameInLength
        rep movsb
1:      cmpw    $0, nameInLength        # while nameIn is empty
        jne     .LinputNamed
        mov     $helpText, %si          # the help text, a line each
2:      cmpb    $0, (%si)
        je      .LhelpShown
        call    printCounted            # SI on to the next line
        call    endLine
        jmp     2b
.LhelpShown:
        mov     $inputPrompt, %si
        mov     $inputPromptLength, %cx
        mov     $nameIn, %di
        call    promptLine
        mov     %cx, nameInLength
        jmp     1b
.LinputNamed:
        call    commandTail             # no output prompt after a name in the tail
        jcxz    .LaskOutput
        jmp     completeNames
.LaskOutput:
        mov     $outputPrompt, %si
        mov     $outputPromptLength, %cx
        mov     $nameOut, %di
        call    promptLine
        mov     %cx, nameOutLength
        jmp     completeNames

# commandTail: gives SI, CX the command tail without its leading blanks (code 32); other
# characters, trailing blanks and letter case stay. Read afresh at each call.
commandTail:
        call    readCommandTail
        jcxz    .LtailBlanksPassed
1:      cmpb    $' ', (%si)
        jne     .LtailBlanksPassed
        inc     %si
        loop    1b
.LtailBlanksPassed:
        ret

# promptLine: SI the prompt, CX its length, DI the buffer (longestEntry bytes). Writes the
# prompt as it stands (no fit test), shows the cursor at the typing position and reads keys
# until Enter: 32 to 126 are held (at most 255) and shown, Backspace and Left-arrow erase the
# last one held, Escape all of them, every other key is ignored. Then the cursor's shape as
# before and a line end. Gives CX the number of characters held in the buffer.
promptLine:
        call    writeWrapped
        call    cursorForTyping
        xor     %bx, %bx                # BX the characters held
1:      call    readKey
        cmp     $controlCarriageReturn, %al
        je      .Lentered
        cmp     $controlBackspace, %al
        je      .LeraseOne
        cmp     $controlEscape, %al
        je      2f
        cmp     $' ', %al
        jb      1b
        cmp     $longestEntry, %bx
        jae     1b
        mov     %al, (%bx,%di)
        lea     (%bx,%di), %si
        inc     %bx
        mov     $1, %cx
        call    writeWrapped
        jmp     1b
.LeraseOne:
        or      %bx, %bx                # Backspace, Left-arrow
        jz      1b
        dec     %bx
        call    eraseBack
        jmp     1b
2:      or      %bx, %bx                # Escape: from the last to the first
        jz      1b
        dec     %bx
        call    eraseBack
        jmp     2b
.Lentered:
        call    cursorAsFound
        call    endLine
        mov     %bx, %cx
        ret

# completeNames: the default file types, and the output name derived when none was typed.
completeNames:
        mov     $comType, %si           # p < 2: nameIn + ".COM"
        mov     $nameIn, %di
        mov     $nameInLength, %bx
        call    typeWhereNone
        cmpw    $0, nameOutLength
        jne     .LoutputTyped
        mov     $nameIn, %di            # nameOut = the first p characters of nameIn + "INC"
        mov     nameInLength, %cx
        call    findDot
        mov     %ax, %cx
        mov     $nameIn, %si
        mov     $nameOut, %di
        mov     %cx, nameOutLength
        rep movsb
        mov     $incType + 1, %si       # the type without its "."
        mov     $nameOut, %di
        mov     $nameOutLength, %bx
        mov     $fileTypeLength - 1, %cx
        jmp     appendText
.LoutputTyped:
        mov     $incType, %si           # p < 2: nameOut + ".INC"
        mov     $nameOut, %di
        mov     $nameOutLength, %bx
        # falls into typeWhereNone

# typeWhereNone: SI a type (".COM"), DI a name, BX its length's word: the type appended when
# the name's first "." is not from its second character on (p < 2).
typeWhereNone:
        mov     (%bx), %cx
        push    %di
        call    findDot
        pop     %di
        cmp     $2, %ax
        jb      appendType
        ret

# findDot: DI a name, CX its length. Gives AX the position of its first "." (from 1), or 0.
findDot:
        xor     %ax, %ax
        jcxz    .LdotKnown
        mov     %di, %dx
        mov     $'.', %al
        repne scasb
        mov     $0, %ax
        jne     .LdotKnown
        mov     %di, %ax
        sub     %dx, %ax
.LdotKnown:
        ret

# appendType: SI a file type of four characters (".COM", ".INC"), DI a name, BX its length's
# word. appendText: the same for CX characters.
appendType:
        mov     $fileTypeLength, %cx
        # falls into appendText
appendText:
        add     (%bx), %di
        add     %cx, (%bx)
        rep movsb
        ret

        .section .rodata, "a"
# The help text (the rows of texts.def), a counted text a line; a 0 length ends it, so that
# none of its lines may be empty.
helpText:
#define HELP_LINE(line) .LhelpLine = .; countedText line; .if . - .LhelpLine == 1; \
        .error "an empty line of the help text, which would end it"; .endif
#include "inlconv/texts.def"
        .byte   0
inputPrompt:
        textInputPrompt .ascii
        .equ    inputPromptLength, . - inputPrompt
outputPrompt:
        textOutputPrompt .ascii
        .equ    outputPromptLength, . - outputPrompt
comType:
        textInputType .ascii
incType:
        .if     incType - comType - fileTypeLength
        .error  "the input's default type not of fileTypeLength characters"
        .endif
        textIncludeType .ascii
        .if     . - incType - fileTypeLength
        .error  "the include file's default type not of fileTypeLength characters"
        .endif

        .bss
        .globl  nameIn, nameInLength, nameOut, nameOutLength
nameInLength:
        .skip   2
nameIn:
        .skip   nameBytes
nameOutLength:
        .skip   2
nameOut:
        .skip   nameBytes
