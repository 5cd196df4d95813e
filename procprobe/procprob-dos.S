# PROCPROB.COM: tells which generation of the 8086 family the processor belongs to, on DOS.
# 8086 code throughout, since its one job is to run on the 8086, 80186 and 80286 as well.
#
# The run: the system's version, the handlers taken over, the memory, the console as found;
# then probeProcessor (probe-8086.S), the code's digits and the line "Your CPU is an [80"
# digits ["/88"] "]" with its line end; then the console and the handlers given back and the
# exit with code 0. The console is the display memory of the active page, written cell by
# cell in light grey on black, with the cursor through the BIOS: an item that does not fit
# the rest of the line starts on the next, a byte written into the last column moves the
# cursor to the next line at once, lines 1 to 24 scroll and line 25 never moves.
        .code16
        .arch i8086

        .equ    dosCall, 0x21
        .equ    videoCall, 0x10
        .equ    biosData, 0x0040
        .equ    biosColumns, 0x4A       # the screen mode's width W
        .equ    biosPageOffset, 0x4E    # where the active page starts in the display memory
        .equ    pspMemoryEnd, 0x02      # the segment just beyond the program's memory block
        .equ    lightGrey, 0x07
        .equ    hiddenCursor, 0x2000
        .equ    lastWindowLine, 23      # line 24, counted from 0: the text window's bottom
        .equ    lastLine, 24            # line 25

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     pspMemoryEnd, %ax       # a block under 64 KiB: the stack at its top, inside it
        mov     %cs, %dx
        sub     %dx, %ax
        cmp     $0x1000, %ax
        jae     0f
        mov     $4, %cl
        shl     %cl, %ax
        mov     %ax, %sp
0:      mov     $0x3000, %ax            # the system's version first: before version 2 there
        int     $dosCall                # is no call to read a vector or to exit with a code
        cmp     $2, %al
        jae     1f
        call    setUpConsole
        mov     $tooOldDos, %si
        mov     $tooOldDosLength, %cx
        call    writeWrapped
        call    giveConsoleBack
        int     $0x20                   # the end for version 1, where CS is the PSP
1:      xchg    %al, %ah                # before 3.10 "fail" is no answer to a device fault
        cmp     $0x030A, %ax
        jb      2f
        movb    $3, deviceFaultAnswer
2:      call    takeOverHandlers
        mov     pspMemoryEnd, %ax       # the memory: the whole block is the program's, and
        mov     %cs, %dx                # it must hold the image, the data and the stack
        sub     %dx, %ax
        cmp     $paragraphsNeeded, %ax
        jae     3f
        call    setUpConsole
        mov     $tooBig, %si
        mov     $tooBigLength, %cx
        call    writeWrapped
        jmp     endProgram
3:      mov     $stackTop, %sp
        call    setUpConsole

        mov     $cpuCode, %bx           # the report
        call    probeProcessor
        mov     cpuCode, %ax
        call    numberText
        inc     %si                     # cpuText: from the second character, without the
        dec     %cx                     # sign position's blank
        push    %cx
        push    %si
        mov     $yourCpu, %si
        mov     $yourCpuLength, %cx
        call    printText
        pop     %si
        pop     %cx
        call    printText
        cmpw    $86, cpuCode
        jne     4f
        mov     $slash88, %si
        mov     $3, %cx
        call    printText
4:      mov     $closingBracket, %si
        mov     $1, %cx
        call    printText
        call    endLine

endProgram:
        call    giveConsoleBack
        call    giveHandlersBack
        mov     $0x4C00, %ax
        int     $dosCall

# ---- The number text form ------------------------------------------------------------------

# numberText: AX a 16-bit signed value. Gives SI and CX, the sign position ("-" or a blank)
# and the decimal digits without leading zeros, in numberBuffer.
numberText:
        mov     $numberBufferEnd, %si
        mov     $10, %bx
        mov     $' ', %cl
        or      %ax, %ax
        jns     1f
        neg     %ax                     # -32768 too: as unsigned it is its own magnitude
        mov     $'-', %cl
1:      xor     %dx, %dx
        div     %bx
        add     $'0', %dl
        dec     %si
        mov     %dl, (%si)
        or      %ax, %ax
        jnz     1b
        dec     %si
        mov     %cl, (%si)
        mov     $numberBufferEnd, %cx
        sub     %si, %cx
        ret

# ---- The console ---------------------------------------------------------------------------

# setUpConsole: takes the screen mode, W, the active page and the cursor as they are.
setUpConsole:
        mov     $0x0F, %ah
        int     $videoCall              # AL the mode, BH the active page
        and     $0x7F, %al              # without the flag of a mode set without clearing
        mov     %bh, page
        push    %ds
        mov     $biosData, %dx
        mov     %dx, %ds
        mov     biosColumns, %dx
        mov     biosPageOffset, %cx
        pop     %ds
        mov     %dx, columns
        mov     $0xB000, %dx            # monochrome in mode 7, colour otherwise
        cmp     $7, %al
        je      1f
        mov     $0xB800, %dx
        cmp     $3, %al
        jbe     1f
        movb    $1, graphicsMode        # a graphics mode: the BIOS draws the characters, and
        movb    $lastLine, scrollBottom # the whole screen scrolls
1:      shr     %cx                     # the page's start, in paragraphs
        shr     %cx
        shr     %cx
        shr     %cx
        add     %cx, %dx
        mov     %dx, displaySegment
        mov     $0x03, %ah
        int     $videoCall              # DH, DL the line and column; CX the cursor's shape
        mov     %dx, cursor
        mov     %cx, cursorShape
        ret

# printText: SI the text, CX its length. The fit test counts the columns already used on the
# cursor's line; an item that ends exactly in the last column fits.
printText:
        jcxz    1f
        mov     cursorColumn, %al
        xor     %ah, %ah
        add     %cx, %ax
        cmp     columns, %ax
        jbe     writeWrapped
        call    endLine
        jmp     writeWrapped
1:      ret

# writeWrapped: SI the text, CX its length (not 0), written at the cursor with the cursor
# hidden; a byte written into column W moves the cursor to the next line at once.
writeWrapped:
        push    %es
        push    %cx
        mov     $0x01, %ah
        mov     $hiddenCursor, %cx
        int     $videoCall
        pop     %cx
        mov     displaySegment, %es
1:      lodsb
        call    writeCell
        incb    cursorColumn
        mov     cursorColumn, %al
        cmp     columns, %al
        jb      2f
        call    nextLine
2:      loop    1b
        call    placeCursor
        mov     $0x01, %ah              # shown again, in its own shape
        mov     cursorShape, %cx
        int     $videoCall
        pop     %es
        ret

# writeCell: AL into the cell at the cursor, light grey on black. ES the display memory.
writeCell:
        cmpb    $0, graphicsMode
        jne     1f
        push    %ax
        mov     cursorLine, %al
        mulb    columns
        add     cursorColumn, %al
        adc     $0, %ah
        shl     %ax
        mov     %ax, %di
        pop     %ax
        mov     $lightGrey, %ah
        stosw
        ret
1:      push    %cx                     # in a graphics mode through the BIOS, at the cursor
        call    placeCursor
        mov     $0x09, %ah
        mov     page, %bh
        mov     $lightGrey, %bl
        mov     $1, %cx
        int     $videoCall
        pop     %cx
        ret

# endLine: the cursor to column 1 of the next line; at the bottom of the window the window
# scrolls up one line first. From line 25 the cursor goes to line 24, and line 25 stays.
endLine:
        call    nextLine
        jmp     placeCursor

nextLine:
        movb    $0, cursorColumn
        mov     cursorLine, %al
        cmp     scrollBottom, %al
        jae     1f
        incb    cursorLine
        ret
1:      push    %cx
        mov     $0x0601, %ax            # up one line, the new one blank in light grey
        mov     $lightGrey, %bh
        xor     %cx, %cx
        mov     scrollBottom, %dh
        mov     %dh, cursorLine
        mov     columns, %dl
        dec     %dl
        int     $videoCall
        pop     %cx
        ret

placeCursor:
        push    %dx
        mov     $0x02, %ah
        mov     page, %bh
        mov     cursor, %dx
        int     $videoCall
        pop     %dx
        ret

# giveConsoleBack: the cursor where the output ended, in the shape found at start.
giveConsoleBack:
        call    placeCursor
        mov     $0x01, %ah
        mov     cursorShape, %cx
        int     $videoCall
        ret

# ---- The handlers taken over for the run ---------------------------------------------------
# Division and overflow faults and Ctrl-Break give everything back and then go on to the
# handler that was there before, so that the system ends the program as it would have, with
# no vector left changed. A device fault is answered without the system's question: the
# program touches no device, so the call that met it just fails (is ignored before 3.10).
# Ctrl-Break's own vector is the first one set and the last one given back: a break that the
# system notices during either always finds every vector taken over on record.

breakKey:
        call    giveHandlersBack
        ljmp    *%cs:savedVectors+0*4

divisionFault:
        call    giveHandlersBack
        ljmp    *%cs:savedVectors+1*4

overflowFault:
        call    giveHandlersBack
        ljmp    *%cs:savedVectors+2*4

deviceFault:
        mov     %cs:deviceFaultAnswer, %al
        iret

# takeOverHandlers: every vector is read before the first one is set.
takeOverHandlers:
        xor     %si, %si
        mov     $savedVectors, %di
1:      mov     vectorNumbers(%si), %al
        mov     $0x35, %ah
        int     $dosCall                # ES:BX the vector
        mov     %bx, (%di)
        mov     %es, 2(%di)
        add     $4, %di
        inc     %si
        cmp     $vectorCount, %si
        jb      1b
        push    %cs
        pop     %es
        movb    $1, handlersTaken
        xor     %si, %si
2:      mov     vectorNumbers(%si), %al
        shl     %si
        mov     handlers(%si), %dx      # DS:DX the handler here
        shr     %si
        mov     $0x25, %ah
        int     $dosCall
        inc     %si
        cmp     $vectorCount, %si
        jb      2b
        ret

# giveHandlersBack: every vector as found at start, once; all registers and the flags kept.
giveHandlersBack:
        pushf
        push    %ax
        push    %dx
        push    %si
        push    %di
        push    %ds
        cmpb    $0, %cs:handlersTaken
        je      2f
        movb    $0, %cs:handlersTaken
        mov     $vectorCount, %si
        mov     $savedVectors+4*vectorCount, %di
1:      dec     %si
        sub     $4, %di
        mov     %cs:vectorNumbers(%si), %al
        lds     %cs:(%di), %dx
        mov     $0x25, %ah
        int     $dosCall
        or      %si, %si
        jnz     1b
2:      pop     %ds
        pop     %di
        pop     %si
        pop     %dx
        pop     %ax
        popf
        ret

        .section .rodata, "a"
vectorNumbers:                          # Ctrl-Break, division, overflow, device fault
        .byte   0x23, 0x00, 0x04, 0x24
        .equ    vectorCount, . - vectorNumbers
handlers:
        .word   breakKey, divisionFault, overflowFault, deviceFault

tooOldDos:
        .ascii  "Requires DOS #2.XX/3.XX"
        .equ    tooOldDosLength, . - tooOldDos
tooBig:
        .ascii  "Program too big to fit in memory"
        .equ    tooBigLength, . - tooBig
yourCpu:
        .ascii  "Your CPU is an [80"
        .equ    yourCpuLength, . - yourCpu
slash88:
        .ascii  "/88"
closingBracket:
        .ascii  "]"

# Everything that start-up writes lies in the image, which DOS has loaded into the block: only
# after the memory check do the number buffer and the stack beyond it come into use.
        .data
deviceFaultAnswer:
        .byte   0                       # ignore; fail from 3.10 on
handlersTaken:
        .byte   0
graphicsMode:
        .byte   0
scrollBottom:
        .byte   lastWindowLine
page:
        .byte   0
        .balign 2
columns:                                # W, below 256
        .word   80
cursor:                                 # the line in the high byte, the column in the low
cursorColumn:
        .byte   0
cursorLine:
        .byte   0
cursorShape:
        .word   0
displaySegment:
        .word   0
cpuCode:
        .word   0
savedVectors:
        .fill   4*2, 2, 0

        .bss
numberBuffer:
        .skip   6
numberBufferEnd:
        .skip   512                     # the stack
        .balign 16
stackTop:
