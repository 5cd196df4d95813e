# SCRDUMP.COM: runs a program under test on DOS and records what it leaves behind.
#
#   SCRDUMP [/Vmode] [/Y] [/Ppage] [/F] [/Lline] [/Ccolumn] [/Sshape] [/Kkeyfile]
#           [/Mparagraphs] [/B] [/E] [/Acolour] [/Q] OUT PROGRAM [TAIL]
#
# Before the run: /V sets a screen mode, /Y then loads the 8x8 font (43 lines on an EGA, 50 on
# a VGA), /P makes a display page the active one, and the screen (as many lines as the BIOS
# data's rows byte says on an EGA or VGA, else 25) is cleared in light grey on black, or with
# /F filled line by line with the letters from A on (the Nth line the Nth character from A)
# in yellow on blue; the cursor goes to line /L, column /C (from 1; 1 and 1 unless
# given), in the shape /S (its start line times 256 plus its end line) if given. Keys come
# from a hook on INT 16h: the keyfile holds them as INT 16h gives them (the character code,
# then the scan code); when they run out, a read ends the program under test with exit code
# 127. /M leaves only that many paragraphs of memory free for the program. /B makes a
# Ctrl-Break arrive at the program's first display call: INT 23h is issued there, and the
# handler found at its end ends the program with exit code 1; /E makes one arrive the same
# way when the keys have run out, in place of the end with 127. /A (EGA and VGA) sets palette
# register 1 to that colour (in decimal) before the run, as an earlier program may leave it.
# /Q (EGA and VGA) sets the whole palette, the 16 registers and the border, to values that no
# screen mode has by default (register N to 2Ah XOR N, the border to 2Ah), and records it.
# The palette is read by the BIOS (function 1009h) on a VGA; an EGA cannot read it back, so
# there the recorder keeps what every call of functions 1000h to 1002h set (its own first).
#
# PROGRAM (its full name) is started by EXEC with TAIL as its command tail. Afterwards OUT
# gets, with CR LF line ends: the lines of the screen's characters (of the active page, as
# many as at the start, W characters each, a byte below 32 as "." but 0 as a blank), as many
# lines of their colours ("7" for light grey on black, "#" for anything else), then
#   cursor LINE COLUMN        the BIOS cursor, from 1
#   shape HHHH HHHH           its shape (start and end line) before the run and after it
#   palette HHHH HHHH HHHH    with /A: palette register 1 before the run, at the program's
#                             first key read (or "-" without one) and after the run
#   whole palette found: HH.. with /Q: the 17 values as the mode set left them ("-" on an EGA),
#   whole palette during: HH..  at the program's first cursor placement (function 02h; "-"
#   whole palette after: HH..   without one; there the recorder sets its values once more, as
#                             another program may meanwhile), and after the run
#   exit N | exec error N     the program's exit code, or DOS's error for the EXEC
#   block N | block -         paragraphs in the program's memory block, at its first display
#                             call
#   vectors during: NN ...    the interrupt vectors changed at that call, or "none" (or
#                             "-" without such a call)
#   vectors after: NN ...     the vectors changed after the program ended, or "none"
# Both comparisons are with the vectors just before the EXEC, with this program's hooks in,
# and leave out vector 22h, which EXEC itself sets to the return into this program.
        .code16
        .arch i8086
        .include "services.inc"

        .equ    fillColour, 0x1E
        .equ    lightGrey, 0x07
        .equ    keyCapacity, 1024

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     $stackTop, %sp
        mov     $dosResize, %ah              # only the memory this program needs: the rest is
        mov     $paragraphsNeeded, %bx  # for the program under test
        int     $dosCall
        call    parseTail
        mov     videoMode, %al
        cmp     $0xFF, %al
        je      1f
        xor     %ah, %ah
        int     $videoCall
        cmpb    $0, smallFont
        je      1f
        mov     $0x1112, %ax            # the 8x8 font: 43 or 50 lines
        xor     %bl, %bl
        int     $videoCall
1:      mov     $videoDisplayCombination, %ax  # a VGA reads its palette back
        int     $videoCall
        cmp     $0x1A, %al
        jne     1f
        movb    $1, vgaDisplay
1:      mov     requestedPage, %al
        cmp     $0xFF, %al
        je      2f
        mov     $0x05, %ah
        int     $videoCall
2:      call    readDisplay
        call    prepareScreen
        mov     startLine, %dh
        mov     startColumn, %dl
        sub     $0x0101, %dx
        call    setCursor
        mov     cursorShape, %cx
        or      %cx, %cx
        je      3f
        mov     $videoCursorShape, %ah
        int     $videoCall
3:      mov     $videoReadCursor, %ah
        mov     activePage, %bh
        int     $videoCall
        mov     %cx, shapeBefore
        mov     paletteColour, %bx      # /A: palette register 1 changed before the run
        or      %bx, %bx
        je      4f
        mov     %bl, %bh
        mov     $1, %bl
        mov     $0x1000, %ax
        int     $videoCall
        call    readPalette
        mov     %ax, paletteBefore
4:      cmpb    $0, wholePalette        # /Q: the whole palette as found, then changed
        je      5f
        mov     $paletteFound, %di
        call    readWholePalette
        mov     $scrambledPalette, %di
        xor     %cx, %cx
6:      mov     $0x2A, %al
        xor     %cl, %al
        stosb
        inc     %cx
        cmp     $16, %cx
        jb      6b
        mov     $0x2A, %al
        stosb
        mov     $scrambledPalette, %si
        mov     $shadowPalette, %di
        mov     $17, %cx
        rep movsb
        mov     $videoSetAllPalette, %ax
        mov     $scrambledPalette, %dx
        int     $videoCall
5:      call    loadKeys

        mov     $0x10, %al              # the hooks
        mov     $displayHook, %dx
        mov     $savedDisplay, %di
        call    hookVector
        mov     $0x16, %al
        mov     $keyboardHook, %dx
        mov     $savedKeyboard, %di
        call    hookVector
        mov     $0x23, %al
        mov     $breakHandler, %dx
        mov     $savedBreak, %di
        call    hookVector

        mov     $vectorsBefore, %di
        call    copyVectors
        call    limitMemory
        call    runProgram
        mov     $vectorsAfter, %di
        call    copyVectors
        call    freeMemoryLimit

        push    %ds                     # the hooks out again
        mov     $dosSetVector << 8 | videoCall, %ax
        lds     savedDisplay, %dx
        int     $dosCall
        pop     %ds
        push    %ds
        mov     $dosSetVector << 8 | keyboardCall, %ax
        lds     savedKeyboard, %dx
        int     $dosCall
        pop     %ds
        push    %ds
        mov     $dosSetVector << 8 | breakVector, %ax
        lds     savedBreak, %dx
        int     $dosCall
        pop     %ds

        call    writeReport
        mov     $dosExit << 8, %ax
        int     $dosCall

# ---- The command tail ----------------------------------------------------------------------

parseTail:
        mov     $pspTail, %si
        mov     pspTailLength, %bl
        xor     %bh, %bh
        movb    $0, pspTail(%bx)           # the end of the tail as a 0 instead of CR
1:      call    skipBlanks
        cmpb    $'/', (%si)
        jne     names
        inc     %si
        lodsb
        and     $0xDF, %al              # the letter in capitals
        mov     $flagLetters, %di       # a switch: its byte set to 1
.LnextFlag:
        cmp     (%di), %al
        jne     .LnotThisFlag
        mov     1(%di), %bx
        movb    $1, (%bx)
        jmp     1b
.LnotThisFlag:
        add     $3, %di
        cmp     $flagLettersEnd, %di
        jb      .LnextFlag
        cmp     $'K', %al
        jne     4f
        mov     %si, keyFile
        call    endWord
        jmp     1b
4:      push    %ax
        call    parseNumber
        pop     %bx
        mov     $optionLetters, %di
        mov     $optionCount, %cx
5:      cmp     (%di), %bl
        je      6f
        add     $3, %di
        loop    5b
        jmp     1b                      # an unknown letter: its value is ignored
6:      mov     1(%di), %di
        mov     %ax, (%di)
        jmp     1b
names:  mov     %si, outName
        call    endWord
        call    skipBlanks
        mov     %si, programName
2:      lodsb                           # the program's name ends at a blank or at the end
        cmp     $' ', %al
        je      3f
        or      %al, %al
        jne     2b
3:      dec     %si
        mov     $commandTail+1, %di     # the rest, its leading blank included, is the tail
        xor     %cx, %cx
4:      mov     (%si), %al
        or      %al, %al
        je      5f
        mov     %al, (%di)
        inc     %si
        inc     %di
        inc     %cx
        jmp     4b
5:      movb    $13, (%di)
        mov     %cl, commandTail
        mov     programName, %si        # now the name's own end
6:      lodsb
        cmp     $' ', %al
        je      7f
        or      %al, %al
        jne     6b
7:      movb    $0, -1(%si)
        ret

skipBlanks:
        cmpb    $' ', (%si)
        jne     1f
        inc     %si
        jmp     skipBlanks
1:      ret

# endWord: on to the next blank or the end; a blank becomes the word's ending 0.
endWord:
        lodsb
        or      %al, %al
        je      1f
        cmp     $' ', %al
        jne     endWord
        movb    $0, -1(%si)
        ret
1:      dec     %si
        ret

parseNumber:
        xor     %ax, %ax
1:      mov     (%si), %bl
        sub     $'0', %bl
        cmp     $9, %bl
        ja      2f
        mov     $10, %cx
        mul     %cx
        xor     %bh, %bh
        add     %bx, %ax
        inc     %si
        jmp     1b
2:      ret

# ---- The screen before the run ---------------------------------------------------------------

# readDisplay: the active page and the width W from the BIOS.
readDisplay:
        push    %ds
        mov     $biosData, %ax
        mov     %ax, %ds
        mov     0x62, %bl
        mov     0x4A, %ax
        pop     %ds
        mov     %bl, activePage
        mov     %ax, columns
        push    %ds
        mov     $biosData, %ax
        mov     %ax, %ds
        mov     0x84, %al               # the rows byte (EGA and VGA: the lines less one)
        pop     %ds
        inc     %ax
        cmp     $25, %al
        jb      1f
        cmp     $60, %al
        jbe     2f
1:      mov     $25, %al
2:      mov     %al, rows
        ret

prepareScreen:
        xor     %dh, %dh
1:      xor     %dl, %dl
        call    setCursor
        mov     $' ', %al
        mov     $lightGrey, %bl
        cmpb    $0, fillScreen
        je      2f
        mov     $'A', %al
        add     %dh, %al
        mov     $fillColour, %bl
2:      mov     $videoWriteCharacter, %ah
        mov     activePage, %bh
        mov     columns, %cx
        int     $videoCall
        inc     %dh
        cmp     rows, %dh
        jb      1b
        ret

setCursor:
        mov     $videoPlaceCursor, %ah
        mov     activePage, %bh
        int     $videoCall
        ret

loadKeys:
        mov     keyFile, %dx
        or      %dx, %dx
        je      1f
        mov     $dosOpen << 8, %ax
        int     $dosCall
        jc      1f
        mov     %ax, %bx
        mov     $dosRead, %ah
        mov     $keyCapacity, %cx
        mov     $keys, %dx
        int     $dosCall
        jc      2f
        and     $0xFFFE, %ax
        mov     %ax, keyBytes
2:      mov     $dosClose, %ah
        int     $dosCall
1:      ret

# hookVector: AL the vector, DX the new handler here, DI where the old one is kept.
hookVector:
        push    %ax
        mov     $dosGetVector, %ah
        int     $dosCall
        mov     %bx, (%di)
        mov     %es, 2(%di)
        push    %cs
        pop     %es
        pop     %ax
        mov     $dosSetVector, %ah
        int     $dosCall
        ret

# copyVectors: the whole interrupt table to DI.
copyVectors:
        push    %ds
        xor     %si, %si
        mov     %si, %ds
        mov     $512, %cx
        cli
        rep movsw
        sti
        pop     %ds
        ret

# ---- The run -------------------------------------------------------------------------------

limitMemory:
        mov     memoryLeft, %dx
        or      %dx, %dx
        je      1f
        mov     $dosAllocate, %ah              # the largest free block less what stays free and its
        mov     $0xFFFF, %bx            # header
        int     $dosCall
        sub     %dx, %bx
        jbe     1f
        dec     %bx
        jz      1f
        mov     $dosAllocate, %ah
        int     $dosCall
        jc      1f
        mov     %ax, memoryTaken
1:      ret

freeMemoryLimit:
        mov     memoryTaken, %ax
        or      %ax, %ax
        je      1f
        mov     %ax, %es
        mov     $0x49, %ah
        int     $dosCall
        push    %cs
        pop     %es
1:      ret

runProgram:
        mov     %cs, %ax
        mov     %ax, execBlock+4
        mov     %ax, execBlock+8
        mov     %ax, execBlock+12
        mov     %sp, savedStack
        movb    $1, childRunning
        mov     $dosExecute << 8, %ax
        mov     programName, %dx
        mov     $execBlock, %bx
        int     $dosCall
        cli                             # DOS of version 2 keeps no register but CS and IP
        mov     %cs:savedStack, %sp
        mov     %cs, %bx
        mov     %bx, %ss
        sti
        mov     %bx, %ds
        mov     %bx, %es
        cld
        movb    $0, childRunning
        jc      1f
        mov     $dosChildExit, %ah
        int     $dosCall
        xor     %ah, %ah
        mov     %ax, exitCode
        ret
1:      mov     %ax, execError
        ret

# The display hook: at the program's first call the vectors and the memory block are noted,
# and with /B a Ctrl-Break arrives.
displayHook:
        cmpb    $0, %cs:wholePalette    # /Q: the palette that each call sets, and the one at
        je      3f                      # the first cursor placement
        call    followPalette
3:      cmpb    $0, %cs:firstCallSeen
        jne     2f
        movb    $1, %cs:firstCallSeen
        pushf
        push    %ax
        push    %bx
        push    %cx
        push    %si
        push    %di
        push    %ds
        push    %es
        push    %cs
        pop     %es
        cld
        mov     $vectorsDuring, %di
        xor     %si, %si
        mov     %si, %ds
        mov     $512, %cx
        rep movsw
        mov     $0x62, %ah              # the program's PSP: its block's size
        int     $dosCall
        mov     %bx, %ds
        mov     0x02, %ax
        sub     %bx, %ax
        mov     %ax, %cs:childBlock
        pop     %es
        pop     %ds
        pop     %di
        pop     %si
        pop     %cx
        pop     %bx
        pop     %ax
        popf
        cmpb    $0, %cs:breakAtFirstCall
        je      2f
        int     $0x23
2:      ljmp    *%cs:savedDisplay

# followPalette: from the display hook, with the caller's registers: a palette call noted in
# shadowPalette, and the whole palette at the first cursor placement. Keeps every register.
followPalette:
        pushf
        push    %ax
        push    %cx
        push    %si
        push    %di
        push    %ds
        push    %es
        cld
        cmp     $0x1000, %ax
        jne     1f
        cmp     $16, %bl
        jae     9f
        mov     %bl, %al
        xor     %ah, %ah
        xchg    %ax, %si
        mov     %bh, %cs:shadowPalette(%si)
        jmp     9f
1:      cmp     $0x1001, %ax
        jne     2f
        mov     %bh, %cs:shadowPalette+16
        jmp     9f
2:      cmp     $0x1002, %ax
        jne     3f
        push    %es
        pop     %ds
        mov     %dx, %si
        push    %cs
        pop     %es
        mov     $shadowPalette, %di
        mov     $17, %cx
        rep movsb
        jmp     9f
3:      cmp     $0x02, %ah
        jne     9f
        cmpb    $0, %cs:duringSeen
        jne     9f
        movb    $1, %cs:duringSeen
        push    %cs
        pop     %ds
        push    %cs
        pop     %es
        mov     $paletteDuring17, %di
        call    readWholePalette
        push    %dx                     # and changed again, as another program may change it
        mov     $videoSetAllPalette, %ax  # meanwhile, for the end to set it once more
        mov     $scrambledPalette, %dx
        int     $videoCall
        pop     %dx
9:      pop     %es
        pop     %ds
        pop     %di
        pop     %si
        pop     %cx
        pop     %ax
        popf
        ret

# readWholePalette: the 17 values to ES:DI (ES and DS this program's): on a VGA read by the
# BIOS, else the shadow. Changes AX, CX, SI, DI.
readWholePalette:
        cmpb    $0, vgaDisplay
        je      1f
        push    %bx
        push    %dx
        mov     %di, %dx
        mov     $0x1009, %ax            # (from the hook too, which passes it on)
        int     $videoCall
        pop     %dx
        pop     %bx
        ret
1:      mov     $shadowPalette, %si
        mov     $17, %cx
        rep movsb
        ret

# appendPaletteLine: SI the line's name, BX 17 values, AL 0 for "-" instead; the line written.
appendPaletteLine:
        mov     $line, %di
        push    %ax
        call    appendText
        pop     %ax
        or      %al, %al
        jnz     1f
        mov     $'-', %al
        stosb
        jmp     3f
1:      mov     $17, %dx
2:      mov     $' ', %al
        stosb
        mov     (%bx), %ah
        inc     %bx
        push    %dx
        call    appendHex
        pop     %dx
        sub     $2, %di                 # two digits
        dec     %dx
        jnz     2b
3:      jmp     writeLineFromBuffer

# The Ctrl-Break that reaches this program's handler ends the program under test; outside a
# run it is ignored.
breakHandler:
        cmpb    $0, %cs:childRunning
        je      1f
        mov     $0x4C01, %ax
        int     $dosCall
1:      iret

keyboardHook:
        cmp     $0x00, %ah
        je      readKey
        cmp     $0x10, %ah
        je      readKey
        cmp     $0x01, %ah
        je      peekKey
        cmp     $0x11, %ah
        je      peekKey
        ljmp    *%cs:savedKeyboard
readKey:
        cmpb    $0, %cs:paletteSeen     # /A: the palette as the program has it while it runs
        jne     3f
        cmpw    $0, %cs:paletteColour
        je      3f
        movb    $1, %cs:paletteSeen
        push    %ax
        push    %bx
        call    readPalette
        mov     %ax, %cs:paletteDuring
        pop     %bx
        pop     %ax
3:      push    %si
        mov     %cs:keyIndex, %si
        cmp     %cs:keyBytes, %si
        jae     1f
        mov     %cs:keys(%si), %ax
        add     $2, %si
        mov     %si, %cs:keyIndex
        pop     %si
        iret
1:      cmpb    $0, %cs:breakWhenOut    # no key left: with /E a Ctrl-Break, as /B has it
        je      2f
        int     $0x23
2:      mov     $0x4C7F, %ax            # else the program under test ends here
        int     $dosCall
peekKey:
        push    %si
        push    %bp
        mov     %sp, %bp
        mov     %cs:keyIndex, %si
        cmp     %cs:keyBytes, %si
        jae     1f
        mov     %cs:keys(%si), %ax
        andw    $~0x0040, 8(%bp)        # a key waiting: ZF clear in the flags given back
        jmp     2f
1:      orw     $0x0040, 8(%bp)
2:      pop     %bp
        pop     %si
        iret

# ---- The report ----------------------------------------------------------------------------

writeReport:
        mov     $dosCreate, %ah
        xor     %cx, %cx
        mov     outName, %dx
        int     $dosCall
        jnc     1f
        ret
1:      mov     %ax, handle
        mov     rows, %al
        push    %ax
        call    readDisplay
        pop     %ax
        mov     %al, rows               # as many lines as at the start
        mov     $videoReadCursor, %ah
        mov     activePage, %bh
        int     $videoCall
        mov     %dx, finalCursor
        mov     %cx, finalShape

        mov     $colours, %bp           # the characters line by line, the colours kept
        xor     %dh, %dh
2:      mov     $line, %di
        xor     %dl, %dl
3:      call    setCursor
        mov     $0x08, %ah
        int     $videoCall
        cmp     $' ', %al
        jae     4f
        or      %al, %al                # an empty cell of a graphics mode reads as 0
        mov     $' ', %al
        jz      4f
        mov     $'.', %al
4:      stosb
        mov     $'7', %al
        cmp     $lightGrey, %ah
        je      5f
        mov     $'#', %al
5:      mov     %al, (%bp)
        inc     %bp
        inc     %dl
        cmp     columns, %dl
        jb      3b
        call    writeLineFromBuffer
        inc     %dh
        cmp     rows, %dh
        jb      2b
        mov     finalCursor, %dx
        call    setCursor

        mov     $colours, %si           # the colours
        xor     %dh, %dh
6:      mov     $line, %di
        mov     columns, %cx
        rep movsb
        call    writeLineFromBuffer
        inc     %dh
        cmp     rows, %dh
        jb      6b

        mov     $line, %di              # the cursor, its shape
        mov     $cursorText, %si
        call    appendText
        mov     finalCursor+1, %al
        call    appendCount
        mov     $' ', %al
        stosb
        mov     finalCursor, %al
        call    appendCount
        call    writeLineFromBuffer
        mov     $line, %di
        mov     $shapeText, %si
        call    appendText
        mov     shapeBefore, %ax
        call    appendHex
        mov     $' ', %al
        stosb
        mov     finalShape, %ax
        call    appendHex
        call    writeLineFromBuffer
        cmpw    $0, paletteColour
        je      12f
        mov     $line, %di
        mov     $paletteText, %si
        call    appendText
        mov     paletteBefore, %ax
        call    appendHex
        mov     $' ', %al
        stosb
        cmpb    $0, paletteSeen
        jne     13f
        mov     $'-', %al
        stosb
        jmp     14f
13:     mov     paletteDuring, %ax
        call    appendHex
14:     mov     $' ', %al
        stosb
        call    readPalette
        call    appendHex
        call    writeLineFromBuffer
12:     cmpb    $0, wholePalette
        je      15f
        mov     $foundText, %si
        mov     $paletteFound, %bx
        mov     vgaDisplay, %al
        call    appendPaletteLine
        mov     $duringWholeText, %si
        mov     $paletteDuring17, %bx
        mov     duringSeen, %al
        call    appendPaletteLine
        mov     $paletteAfter, %di
        call    readWholePalette
        mov     $afterWholeText, %si
        mov     $paletteAfter, %bx
        mov     $1, %al
        call    appendPaletteLine
15:

        mov     $line, %di              # how the program ended
        mov     $exitText, %si
        mov     exitCode, %ax
        cmpw    $0, execError
        je      7f
        mov     $execErrorText, %si
        mov     execError, %ax
7:      push    %ax
        call    appendText
        pop     %ax
        call    appendNumber
        call    writeLineFromBuffer
        mov     $line, %di
        mov     $blockText, %si
        call    appendText
        mov     childBlock, %ax
        cmpb    $0, firstCallSeen
        je      8f
        call    appendNumber
        jmp     9f
8:      mov     $'-', %al
        stosb
9:      call    writeLineFromBuffer

        mov     $line, %di              # the vectors
        mov     $duringText, %si
        call    appendText
        mov     $vectorsDuring, %bx
        cmpb    $0, firstCallSeen
        je      10f
        call    appendChangedVectors
        jmp     11f
10:     mov     $noCallText, %si
        call    appendText
11:     call    writeLineFromBuffer
        mov     $line, %di
        mov     $afterText, %si
        call    appendText
        mov     $vectorsAfter, %bx
        call    appendChangedVectors
        call    writeLineFromBuffer

        mov     $dosClose, %ah
        mov     handle, %bx
        int     $dosCall
        ret

# writeLineFromBuffer: the bytes from line to DI, and CR LF, into the report.
writeLineFromBuffer:
        push    %dx
        mov     $0x0A0D, %ax
        stosw
        mov     %di, %cx
        mov     $line, %dx
        sub     %dx, %cx
        mov     $dosWrite, %ah
        mov     handle, %bx
        int     $dosCall
        pop     %dx
        ret

# appendText: the 0-terminated text at SI to DI.
appendText:
        lodsb
        or      %al, %al
        je      1f
        stosb
        jmp     appendText
1:      ret

# appendCount: AL, a place counted from 0, in decimal counted from 1.
appendCount:
        xor     %ah, %ah
        inc     %ax
# appendNumber: AX in decimal, unsigned.
appendNumber:
        mov     $10, %bx
        xor     %cx, %cx
1:      xor     %dx, %dx
        div     %bx
        push    %dx
        inc     %cx
        or      %ax, %ax
        jnz     1b
2:      pop     %ax
        add     $'0', %al
        stosb
        loop    2b
        ret

# readPalette: AX palette register 1 (EGA and VGA). Changes BX.
readPalette:
        mov     $0x1007, %ax
        mov     $1, %bl
        int     $videoCall
        mov     %bh, %al
        xor     %ah, %ah
        ret

# appendHex: AX as four hexadecimal digits.
appendHex:
        mov     $4, %cx
1:      push    %cx
        mov     $4, %cl
        rol     %cl, %ax
        pop     %cx
        push    %ax
        and     $0x0F, %al
        add     $'0', %al
        cmp     $'9', %al
        jbe     2f
        add     $'A'-'9'-1, %al
2:      stosb
        pop     %ax
        loop    1b
        ret

# appendChangedVectors: " NN" for every vector that differs between vectorsBefore and the
# table at BX, or " none".
appendChangedVectors:
        mov     %di, %bp
        mov     $vectorsBefore, %si
        xor     %dx, %dx
1:      cmp     $0x22, %dl
        je      3f
        mov     (%si), %ax
        cmp     (%bx), %ax
        jne     2f
        mov     2(%si), %ax
        cmp     2(%bx), %ax
        je      3f
2:      mov     $' ', %al
        stosb
        mov     %dl, %ah
        xor     %al, %al
        push    %dx
        call    appendHex
        pop     %dx
        sub     $2, %di                 # two digits are enough
3:      add     $4, %si
        add     $4, %bx
        inc     %dx
        cmp     $256, %dx
        jb      1b
        cmp     %bp, %di
        jne     4f
        mov     $noneText, %si
        call    appendText
4:      ret

        .section .rodata, "a"
flagLetters:                            # the switches: the letter, the byte it sets to 1
        .byte   'F'
        .word   fillScreen
        .byte   'B'
        .word   breakAtFirstCall
        .byte   'E'
        .word   breakWhenOut
        .byte   'Q'
        .word   wholePalette
        .byte   'Y'
        .word   smallFont
flagLettersEnd:
optionLetters:                          # the letter, where its value goes
        .byte   'V'
        .word   videoMode
        .byte   'P'
        .word   requestedPage
        .byte   'L'
        .word   startLine
        .byte   'C'
        .word   startColumn
        .byte   'M'
        .word   memoryLeft
        .byte   'S'
        .word   cursorShape
        .byte   'A'
        .word   paletteColour
        .equ    optionCount, (. - optionLetters) / 3
cursorText:     .asciz  "cursor "
foundText:      .asciz  "whole palette found:"
duringWholeText: .asciz "whole palette during:"
afterWholeText: .asciz  "whole palette after:"
shapeText:      .asciz  "shape "
paletteText:    .asciz  "palette "
exitText:       .asciz  "exit "
execErrorText:  .asciz  "exec error "
blockText:      .asciz  "block "
duringText:     .asciz  "vectors during:"
afterText:      .asciz  "vectors after:"
noneText:       .asciz  " none"
noCallText:     .asciz  " -"

        .data
        .balign 2
videoMode:      .word   0xFF
requestedPage:  .word   0xFF
startLine:      .word   1
startColumn:    .word   1
memoryLeft:     .word   0
cursorShape:    .word   0
shapeBefore:    .word   0
paletteColour:  .word   0
paletteBefore:  .word   0
paletteDuring:  .word   0
keyFile:        .word   0
keyBytes:       .word   0
keyIndex:       .word   0
memoryTaken:    .word   0
exitCode:       .word   0
execError:      .word   0
childBlock:     .word   0
fillScreen:     .byte   0
breakAtFirstCall: .byte 0
breakWhenOut:   .byte   0
firstCallSeen:  .byte   0
paletteSeen:    .byte   0
wholePalette:   .byte   0
smallFont:      .byte   0
vgaDisplay:     .byte   0
duringSeen:     .byte   0
rows:           .byte   25
childRunning:   .byte   0
execBlock:                              # the environment copied from this program's, the
        .word   0                       # tail, and two empty FCBs
        .word   commandTail, 0
        .word   emptyFcb, 0
        .word   emptyFcb, 0
emptyFcb:
        .fill   37, 1, 0

        .bss
        .balign 2
savedDisplay:   .skip   4
savedKeyboard:  .skip   4
savedBreak:     .skip   4
savedStack:     .skip   2
outName:        .skip   2
programName:    .skip   2
handle:         .skip   2
columns:        .skip   2
activePage:     .skip   2
finalCursor:    .skip   2
finalShape:     .skip   2
commandTail:    .skip   130
keys:           .skip   keyCapacity
vectorsBefore:  .skip   1024
vectorsDuring:  .skip   1024
vectorsAfter:   .skip   1024
line:           .skip   300
colours:        .skip   60*132
shadowPalette:  .skip   17
scrambledPalette: .skip 17
paletteFound:   .skip   17
paletteDuring17: .skip  17
paletteAfter:   .skip   17
        .skip   1024                    # the stack
        .balign 16
stackTop:
