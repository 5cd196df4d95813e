# A DOS stand-in for a board without DOS: a test ROM that starts a .COM program the way DOS
# does and serves the DOS and BIOS calls that the project's DOS programs make, with files held
# in RAM. The emulator's script (tests/dos/standin.lua) puts the case in place and reads back
# what the program did; the display memory (B0000h-BFFFFh) is the script's, through memory
# taps, so that it exists on every board.
#
# The run: the ROM sets up the vector table and the BIOS data area and marks the control block
# "ready"; the script writes the case (the program's image, tail and environment, the files,
# the keys, the failures to give, the display) and marks it "go"; the ROM builds the PSP and
# the memory blocks and enters the program with every segment register on the PSP and SP at
# the top of the segment. Every end (INT 20h, function 00h or 4Ch, an abort, the keys running
# out, the system's own device-fault question or Ctrl-Break handling) is recorded in the
# control block, and the ROM waits for the script's mark to start again for its next case.
#
# The memory map and the control block's layout are tests/dos/standin.def's, which the script
# reads too.
        .code16
        .arch i8086
        .include "rom.inc"
        .include "services.inc"

#define STANDIN(name, value) .equ name, value
#include "standin.def"
#undef STANDIN

# The caller's registers during a DOS call, in the control block from cRegisters on.
        .equ    rAX, cRegisters+0
        .equ    rAL, cRegisters+0
        .equ    rAH, cRegisters+1
        .equ    rBX, cRegisters+2
        .equ    rCX, cRegisters+4
        .equ    rDX, cRegisters+6
        .equ    rDL, cRegisters+6
        .equ    rSI, cRegisters+8
        .equ    rDI, cRegisters+10
        .equ    rBP, cRegisters+12
        .equ    rDS, cRegisters+14
        .equ    rES, cRegisters+16
        .equ    rSS, cRegisters+18
        .equ    rSP, cRegisters+20
        .equ    rCarry, cRegisters+22

# callerRegisters: every register but SS and SP as the caller's DOS call gave them (rAX to
# rES); DS last, as it addresses the control block. Two words of the stack in use meanwhile.
        .macro  callerRegisters
        mov     rBX, %bx
        mov     rCX, %cx
        mov     rDX, %dx
        mov     rSI, %si
        mov     rDI, %di
        mov     rBP, %bp
        mov     rES, %es
        pushw   rDS
        pushw   rAX
        pop     %ax
        pop     %ds
        .endm

        .section .text.start, "ax"
start:
        cli
        cld
        xor     %ax, %ax
        mov     %ax, %ss
        mov     $0x7C00, %sp
        mov     %ax, %es                # every vector to an IRET, then the services
        everyVectorTo ignoreInterrupt
        mov     $serviceVectors, %si
2:      mov     %cs:(%si), %di
        or      %di, %di
        jz      3f
        mov     %cs:2(%si), %ax
        mov     %ax, %es:(%di)
        add     $4, %si
        jmp     2b
3:      mov     $0x0400, %di            # the BIOS data area and the control block cleared
        mov     $(cTrace + traceKept*traceSize + 0x100) / 2, %cx
        xor     %ax, %ax
        rep stosw
        mov     $control, %ax
        mov     %ax, %ds
        movw    $markReady, cMark          # ready: the script now writes the case
4:      cmpw    $markGo, cMark
        jne     4b

        call    setUpFiles
        call    setUpDisplay
        call    setUpProgram
        mov     $pspSegment, %ax        # into the program as DOS enters a .COM
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        mov     $0xFFFE, %sp
        movw    $0, (%bx)               # SP's word: 0, so that a RET goes to INT 20h
        mov     $0x0200, %bx            # IF set
        push    %bx
        push    %ax
        mov     $0x0100, %bx
        push    %bx
        xor     %ax, %ax
        xor     %bx, %bx
        mov     $0x00FF, %cx
        mov     $pspSegment, %dx
        mov     $0x0100, %si
        mov     $0xFFFE, %di
        mov     $0x091C, %bp
        iret

serviceVectors:
        .word   videoCall*4, video, 0x11*4, equipment, 0x12*4, memorySize
        .word   keyboardCall*4, keyboard, printerCall*4, printer
        .word   dosEndVersion1*4, endByInt20, dosCall*4, dos, 0x22*4, endByInt20
        .word   breakVector*4, endByBreak, deviceFaultVector*4, systemQuestion, 0

ignoreInterrupt:
        iret

# setUpFiles: each slot's data segment; the handles 0 to 4 are the standard devices.
setUpFiles:
        mov     $cFiles, %bx
        mov     $fileSegments, %ax
1:      mov     %ax, eSegment(%bx)
        add     $fileSlot, %ax
        add     $32, %bx
        cmp     $cFiles + fileEntrySize*fileCount, %bx
        jb      1b
        mov     $cHandles, %bx
        mov     $standardDevices, %si
2:      movb    $2, hKind(%bx)
        mov     %cs:(%si), %al
        mov     %al, hFile(%bx)
        movb    $2, hMode(%bx)
        inc     %si
        add     $8, %bx
        cmp     $cHandles + 5*8, %bx
        jb      2b
        movw    $0x80, cDta
        movw    $pspSegment, cDta+2
        ret
standardDevices:                        # CON, CON, CON, AUX, PRN
        .byte   1, 1, 1, 4, 3

# setUpDisplay: the BIOS data area as the display of the case leaves it after its BIOS set
# the mode, with the cursor and its shape where the case puts them.
setUpDisplay:
        push    %es
        mov     $biosData, %ax
        mov     %ax, %es
        movw    $0x0020, %es:bEquipment # 80-column colour, no drives
        movw    $640, %es:bMemory
        movw    $0x3F8, %es:0x00        # COM1; the printer LPT1
        movw    $0x378, %es:0x08
        mov     cMode, %al
        mov     %al, %es:bMode
        movw    $0x3D4, %es:biosCrtcPort
        mov     $80, %cx
        mov     $0x1000, %dx
        cmp     $1, %al
        ja      1f
        mov     $40, %cx
        mov     $0x0800, %dx
1:      cmp     $7, %al
        jne     2f
        movw    $0x0030, %es:bEquipment
        movw    $0x3B4, %es:biosCrtcPort
2:      mov     %cx, %es:bColumns
        mov     %dx, %es:bPageSize
        mov     cCursor, %ax
        mov     %ax, %es:bCursors
        mov     cShape, %ax
        mov     %ax, %es:bShape
        cmpb    $1, cDisplay            # EGA- and VGA-class: the rows and the EGA fields
        jb      3f
        cmpb    $3, cDisplay
        jae     3f
        movb    $24, %es:biosRows
        movw    $14, %es:bCharHeight
        movb    $0x60, %es:bEgaInfo
        movb    $0x09, %es:bEgaSwitches
3:      push    %ds                     # the default palette
        pop     %es
        mov     $cPalette, %di
        mov     $defaultPalette, %si
        mov     $17, %cx
4:      mov     %cs:(%si), %al
        stosb
        inc     %si
        loop    4b
        mov     cPresetRegister, %bl
        xor     %bh, %bh
        or      %bl, %bl
        jz      5f
        mov     cPresetValue, %al
        mov     %al, cPalette-1(%bx)
5:      pop     %es
        ret
defaultPalette:
        .byte   0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0

# setUpProgram: the two memory blocks and the PSP (the script has put the tail at 80h and the
# image at 100h). Gives BX FFFEh, the place of the stack's first word.
setUpProgram:
        push    %ds
        mov     $environmentMcb, %ax
        mov     %ax, %es
        movb    $'M', %es:0
        movw    $pspSegment, %es:1
        movw    $environmentParagraphs, %es:3
        mov     $programMcb, %ax
        mov     %ax, %es
        movb    $'Z', %es:0
        movw    $pspSegment, %es:1
        movw    $memoryTop - pspSegment, %es:3
        movw    $memoryTop - pspSegment, cProgramSize
        mov     $pspSegment, %ax
        mov     %ax, %es
        xor     %di, %di
        mov     $0x20CD, %ax            # 00h INT 20h
        stosw
        mov     $memoryTop, %ax         # 02h the segment beyond the block
        stosw
        xor     %ax, %ax
        mov     $3, %cx                 # 04h, far call to DOS: unused here
        rep stosw
        xor     %ax, %ax                # 0Ah the vectors 22h to 24h
        mov     %ax, %ds
        mov     $0x22*4, %si
        mov     $6, %cx
        rep movsw
        mov     $pspSegment, %ax        # 16h the parent: itself, as the first shell has it
        stosw
        mov     $0x0101, %ax            # 18h the handles: CON CON CON AUX PRN, then free
        stosw
        mov     $0x0001, %ax
        stosw
        mov     $0x02, %al
        stosb
        mov     $0xFF, %al
        mov     $15, %cx
        rep stosb
        mov     $environmentSegment, %ax # 2Ch
        stosw
        xor     %ax, %ax
        stosw
        stosw
        mov     $20, %ax                # 32h the handle table's size and place
        stosw
        mov     $0x18, %ax
        stosw
        mov     $pspSegment, %ax
        stosw
        mov     $0x50, %di              # 50h INT 21h and RETF
        mov     $0x21CD, %ax
        stosw
        mov     $0xCB, %al
        stosb
        mov     $0x5C, %di              # 5Ch and 6Ch two empty FCBs
        mov     $2, %dx
1:      xor     %al, %al
        stosb
        mov     $' ', %al
        mov     $11, %cx
        rep stosb
        xor     %al, %al
        mov     $4, %cx
        rep stosb
        dec     %dx
        jnz     1b
        pop     %ds
        mov     $0xFFFE, %bx
        ret

# ---- The ends ---------------------------------------------------------------------------------

# endRun: AL how the run ended (cEnd), AH the exit code; never returns.
endRun:
        cli
        mov     $control, %bx
        mov     %bx, %ds
        mov     %al, cEnd
        mov     %ah, cExitCode
        movw    $markEnded, cState
1:      cmpw    $markAgain, cMark          # the script's next case: all again from the start
        jne     1b
        ljmp    $0xF000, $start

endByInt20:
        mov     $0x0001, %ax
        jmp     endRun

endByBreak:                             # the system's own Ctrl-Break handling: the end
        mov     $0x0006, %ax
        jmp     endRun

systemQuestion:                         # the program left the device-fault question to DOS
        mov     $0x0005, %ax
        jmp     endRun

# ---- BIOS services ----------------------------------------------------------------------------

equipment:
        push    %ds
        mov     $biosData, %ax
        mov     %ax, %ds
        mov     bEquipment, %ax
        pop     %ds
        iret

memorySize:
        mov     $640, %ax
        iret

# unknownCall: AX the call, DL the interrupt: counted, the first one kept.
unknownCall:
        push    %ds
        push    %bx
        mov     $control, %bx
        mov     %bx, %ds
        cmpw    $0, cUnknownCount
        jne     1f
        mov     %ax, cUnknownFirst
        mov     %dl, cUnknownInt
1:      incw    cUnknownCount
        pop     %bx
        pop     %ds
        ret

# Keys (INT 16h): from the case's table; each taken key sets the BIOS shift state. A program
# that waits for a key when none is left ends the run (4).
keyboard:
        push    %ds
        push    %bx
        push    %si
        mov     $control, %bx
        mov     %bx, %ds
        mov     cKeysTaken, %si
        and     $0xEF, %ah              # the enhanced keyboard's calls as the first ones
        cmp     $0x00, %ah
        je      takeKey
        cmp     $0x01, %ah
        je      peekKey
        cmp     $0x02, %ah
        je      shiftState
        push    %dx
        mov     $0x16, %dl
        call    unknownCall
        pop     %dx
        jmp     keyDone
takeKey:
        cmp     cKeyCount, %si
        jb      1f
        mov     $0x0004, %ax
        jmp     endRun
1:      incw    cKeysTaken
        shl     %si
        shl     %si
        mov     cKeys+2(%si), %al
        mov     cKeys(%si), %si
        push    %ds
        mov     $biosData, %bx
        mov     %bx, %ds
        mov     %al, bShift
        pop     %ds
        mov     %si, %ax
keyDone:
        pop     %si
        pop     %bx
        pop     %ds
        iret
peekKey:
        mov     %sp, %bx                # ZF in the flags that IRET takes
        cmp     cKeyCount, %si
        jb      1f
        orw     $0x0040, %ss:10(%bx)
        jmp     keyDone
1:      andw    $0xFFBF, %ss:10(%bx)
        shl     %si
        shl     %si
        mov     cKeys(%si), %ax
        jmp     keyDone
shiftState:
        push    %ds
        mov     $biosData, %bx
        mov     %bx, %ds
        mov     bShift, %al
        pop     %ds
        jmp     keyDone

# The printers (INT 17h): DX the printer; its port in the BIOS data area must not be 0. What
# is printed is counted, and its first 512 bytes kept.
printer:
        push    %ds
        push    %bx
        mov     $control, %bx
        mov     %bx, %ds
        cmp     $0, %ah
        jne     1f
        mov     cPrinted, %bx
        cmp     $512, %bx
        jae     0f
        mov     %al, cPrinterBytes(%bx)
0:      incw    cPrinted
1:      mov     cPrinterStatus, %ah
        pop     %bx
        pop     %ds
        iret

# ---- Video (INT 10h) --------------------------------------------------------------------------
# The text services on the display memory of the active page, in every mode (a graphics mode
# keeps its characters as cells too, for the script to read). The palette and the display's
# class as the case's display has them.

video:
        push    %bx
        push    %cx
        push    %dx
        push    %si
        push    %di
        push    %bp
        push    %ds
        push    %es
        push    %ax
        mov     %sp, %bp
        mov     $biosData, %si
        mov     %si, %ds
        push    %ax
        mov     %ah, %al
        xor     %ah, %ah
        shl     %ax
        mov     %ax, %di
        pop     %ax
        cmp     $videoTableEnd - videoTable, %di
        jae     2f
        call    *%cs:videoTable(%di)
1:      pop     %ax
        pop     %es
        pop     %ds
        pop     %bp
        pop     %di
        pop     %si
        pop     %dx
        pop     %cx
        pop     %bx
        iret
2:      mov     $0x10, %dl
        call    unknownCall
        jmp     1b
# The caller's registers, from BP; what a service gives back goes there.
        .equ    vAX, 0
        .equ    vBX, 16
        .equ    vBH, 17
        .equ    vCX, 14
        .equ    vDX, 12

videoTable:
        .word   setMode, setShape, setCursor, getCursor, videoNothing, setPage, scrollUp
        .word   scrollDown, readCell, writeCells, writeCharacters, videoNothing, videoNothing
        .word   videoNothing, teletype, getMode, palette, videoNothing, egaInfo, videoNothing
        .word   videoNothing, videoNothing, videoNothing, videoNothing, videoNothing
        .word   videoNothing, displayClass
videoTableEnd:

videoNothing:
        ret

# displaySegment: ES the display memory of the active page's mode, DI the page's start.
displaySegment:
        mov     $0xB800, %di
        cmpb    $7, bMode
        jne     1f
        mov     $0xB000, %di
1:      mov     %di, %es
        mov     biosPageStart, %di
        ret

# cellAddress: DH, DL a line and a column; gives ES:DI its cell.
cellAddress:
        push    %ax
        call    displaySegment
        mov     %dh, %al
        mulb    bColumns
        add     %dl, %al
        adc     $0, %ah
        shl     %ax
        add     %ax, %di
        pop     %ax
        ret

setMode:
        and     $0x7F, %al
        mov     %al, bMode
        movw    $0, biosPageStart
        movb    $0, bPage
        movw    $0, bCursors
        mov     $80, %cx
        cmp     $1, %al
        ja      1f
        mov     $40, %cx
1:      mov     %cx, bColumns
        call    displaySegment
        mov     $0x0720, %ax
        mov     $2000, %cx
        rep stosw
        ret

setShape:
        mov     %cx, bShape
        ret

setCursor:
        mov     %bh, %bl
        xor     %bh, %bh
        shl     %bx
        mov     %dx, bCursors(%bx)
        ret

getCursor:
        mov     %bh, %bl
        xor     %bh, %bh
        shl     %bx
        mov     bCursors(%bx), %ax
        mov     %ax, vDX(%bp)
        mov     bShape, %ax
        mov     %ax, vCX(%bp)
        ret

setPage:
        mov     %al, bPage
        xor     %ah, %ah
        mulw    bPageSize
        mov     %ax, biosPageStart
        ret

# scrollUp, scrollDown: AL lines (0: the whole window blank), BH the attribute of the new
# lines, CH, CL the window's top left, DH, DL its bottom right.
scrollUp:
        mov     $1, %si
        jmp     scroll
scrollDown:
        xor     %si, %si
scroll:
        mov     %dh, %ah
        sub     %ch, %ah
        inc     %ah                     # AH the window's lines
        cmp     %ah, %al
        jbe     1f
        xor     %al, %al
1:      or      %al, %al
        jnz     2f
        mov     %ah, %al
2:      mov     %dl, %bl
        sub     %cl, %bl
        inc     %bl                     # BL the width
        mov     %cl, %dl                # DL the left column
        sub     %al, %ah                # AH the lines that move
        mov     %al, %cl                # CL the lines made blank
        or      %si, %si
        jz      5f
        mov     %ch, %dh                # up: from the top down
3:      or      %ah, %ah
        jz      4f
        push    %ax
        add     %dh, %al
        call    copyRow
        pop     %ax
        inc     %dh
        dec     %ah
        jmp     3b
4:      or      %cl, %cl
        jz      9f
        call    blankRow
        inc     %dh
        dec     %cl
        jmp     4b
5:      or      %ah, %ah                # down: from the bottom up
        jz      6f
        push    %ax
        mov     %dh, %ah
        sub     %al, %ah
        mov     %ah, %al
        call    copyRow
        pop     %ax
        dec     %dh
        dec     %ah
        jmp     5b
6:      or      %cl, %cl
        jz      9f
        call    blankRow
        dec     %dh
        dec     %cl
        jmp     6b
9:      ret

# copyRow: DH the line to, AL the line from, DL the column, BL the width.
copyRow:
        push    %cx
        push    %dx
        push    %si
        mov     %al, %dh
        call    cellAddress
        mov     %di, %si
        pop     %cx
        pop     %dx
        push    %dx
        push    %cx
        call    cellAddress
        mov     %bl, %cl
        xor     %ch, %ch
        push    %ds
        push    %es
        pop     %ds
        rep movsw
        pop     %ds
        pop     %si
        pop     %dx
        pop     %cx
        ret

# blankRow: DH the line, DL the column, BL the width, BH the attribute.
blankRow:
        push    %ax
        push    %cx
        call    cellAddress
        mov     %bh, %ah
        mov     $' ', %al
        mov     %bl, %cl
        xor     %ch, %ch
        rep stosw
        pop     %cx
        pop     %ax
        ret

readCell:
        mov     bCursors, %dx
        call    cellAddress
        mov     %es:(%di), %ax
        mov     %ax, vAX(%bp)
        ret

# writeCells: AL the character, BL the attribute, CX the count, at the cursor; the cursor
# stays. writeCharacters: the same without the attribute.
writeCells:
        mov     bCursors, %dx
        call    cellAddress
        mov     %bl, %ah
        rep stosw
        ret
writeCharacters:
        mov     bCursors, %dx
        call    cellAddress
1:      stosb
        inc     %di
        loop    1b
        ret

# teletype: AL the character at the cursor, the cursor on; 7 the bell, 8, 10 and 13 move it.
teletype:
        mov     bCursors, %dx
        cmp     $7, %al
        jne     1f
        push    %ds
        mov     $control, %bx
        mov     %bx, %ds
        incw    cBells
        pop     %ds
        ret
1:      cmp     $13, %al
        jne     2f
        xor     %dl, %dl
        jmp     6f
2:      cmp     $10, %al
        je      4f
        cmp     $8, %al
        jne     3f
        or      %dl, %dl
        jz      6f
        dec     %dl
        jmp     6f
3:      call    cellAddress
        stosb
        inc     %dl
        cmp     bColumns, %dl
        jb      6f
        xor     %dl, %dl
4:      inc     %dh
        cmp     $25, %dh
        jb      6f
        mov     $24, %dh
        push    %dx
        mov     $0x0601, %ax
        mov     $0x07, %bh
        xor     %cx, %cx
        mov     $24, %dh
        mov     bColumns, %dl
        dec     %dl
        call    scrollUp
        pop     %dx
6:      mov     %dx, bCursors
        ret

getMode:
        mov     bMode, %al
        mov     bColumns, %ah
        mov     %ax, vAX(%bp)
        mov     bPage, %bh
        mov     %bh, vBH(%bp)
        ret

# palette: on EGA- and VGA-class displays only; the registers are the control block's.
palette:
        push    %ds
        mov     $control, %si
        mov     %si, %ds
        cmpb    $1, cDisplay
        jb      9f
        cmpb    $3, cDisplay
        jae     9f
        cmp     $0x00, %al              # one register: BL the register, BH its value
        jne     1f
        cmp     $16, %bl
        jae     9f
        mov     %bl, %al
        xor     %ah, %ah
        mov     %ax, %si
        mov     %bh, cPalette(%si)
        jmp     9f
1:      cmp     $0x01, %al              # the border
        jne     2f
        mov     %bh, cPalette+16
        jmp     9f
2:      cmp     $0x02, %al              # all of them from ES:DX
        jne     3f
        mov     %dx, %si
        mov     $cPalette, %di
        mov     $17, %cx
        push    %ds
        push    %es
        pop     %ds
        pop     %es
        rep movsb
        jmp     9f
3:      cmp     $0x07, %al              # read one: BL the register, BH its value
        jne     4f
        mov     %bl, %al
        xor     %ah, %ah
        mov     %ax, %si
        and     $0x0F, %si
        mov     cPalette(%si), %al
        mov     %al, vBH(%bp)
        jmp     9f
4:      cmp     $0x09, %al              # read all into ES:DX
        jne     9f
        mov     %dx, %di
        mov     $cPalette, %si
        mov     $17, %cx
        rep movsb
9:      pop     %ds
        ret

# egaInfo (12h, BL=10h): an EGA- or VGA-class display answers; others leave BL as it was.
egaInfo:
        cmp     $0x10, %bl
        jne     1f
        push    %ds
        mov     $control, %si
        mov     %si, %ds
        mov     cDisplay, %al
        pop     %ds
        cmp     $1, %al
        jb      1f
        cmp     $3, %al
        jae     1f
        movw    $0x0003, vBX(%bp)       # colour, 256 KiB
        movw    $0x0009, vCX(%bp)
1:      ret

# displayClass (1Ah, AL=0): a VGA-class display answers AL=1Ah, BL=08h (colour); others
# leave AL as it was.
displayClass:
        or      %al, %al
        jnz     1f
        push    %ds
        mov     $control, %si
        mov     %si, %ds
        mov     cDisplay, %bl
        pop     %ds
        cmp     $2, %bl
        jne     1f
        movb    $0x1A, vAX(%bp)
        movw    $0x0008, vBX(%bp)
1:      ret

# ---- DOS (INT 21h) ----------------------------------------------------------------------------
# The caller's registers go into the control block and the stand-in's own stack is taken, as
# DOS takes its own; each function reads and sets the registers there, and rCarry becomes the
# carry flag of the return. Before a function runs, the case's failures are looked up by the
# function and the order of the call.

dos:
        push    %ds
        push    %ax
        mov     $control, %ax
        mov     %ax, %ds
        popw    rAX
        popw    rDS
        mov     %bx, rBX
        mov     %cx, rCX
        mov     %dx, rDX
        mov     %si, rSI
        mov     %di, rDI
        mov     %bp, rBP
        mov     %es, rES
        mov     %ss, rSS
        mov     %sp, rSP
        mov     %ds, %ax
        mov     %ax, %ss
        mov     $cStackTop, %sp
        cld
        movb    $0, rCarry
        mov     rAH, %bl                # counted per function
        xor     %bh, %bh
        shl     %bx
        incw    cCounts(%bx)
        mov     cCounts(%bx), %cx
        call    traceCall
        call    findFault
        jc      1f
        call    runFunction
        jmp     dosReturn
1:      call    meetFault
dosReturn:
        mov     cTraceCount, %bx        # the result traced
        dec     %bx
        call    traceEntry
        mov     rAX, %ax
        mov     %ax, cTrace+8(%bx)
        mov     rCarry, %al
        xor     %ah, %ah
        mov     %ax, cTrace+10(%bx)
        mov     rSS, %ax
        mov     %ax, %ss
        mov     rSP, %sp
        mov     %sp, %bp
        andw    $0xFFFE, 4(%bp)
        cmpb    $0, rCarry
        je      1f
        orw     $1, 4(%bp)
1:      callerRegisters
        iret

# traceCall: the call's AX, BX, CX and DX into the trace.
traceCall:
        mov     cTraceCount, %bx
        call    traceEntry
        mov     rAX, %ax
        mov     %ax, cTrace(%bx)
        mov     rBX, %ax
        mov     %ax, cTrace+2(%bx)
        mov     rCX, %ax
        mov     %ax, cTrace+4(%bx)
        mov     rDX, %ax
        mov     %ax, cTrace+6(%bx)
        incw    cTraceCount
        ret

# traceEntry: BX, the number of a traced call (from 0), becomes the offset of its entry in
# the trace, which keeps the last 128; AX is lost.
traceEntry:
        and     $0x7F, %bx
        mov     %bx, %ax
        shl     %bx
        add     %ax, %bx
        shl     %bx
        shl     %bx
        ret

# findFault: CX the order of this call of function rAH. Gives CF and cFault if the case
# fails it.
findFault:
        mov     $cFaults, %si
        mov     cFaultCount, %dx
1:      or      %dx, %dx
        jz      2f
        mov     rAH, %al
        cmp     fFunction(%si), %al
        jne     3f
        cmp     fOrder(%si), %cx
        jne     3f
        mov     %si, cFault
        stc
        ret
3:      add     $8, %si
        dec     %dx
        jmp     1b
2:      clc
        ret

# meetFault: the failure at cFault: a DOS error code; a Ctrl-Break, which DOS notices as the
# call begins: INT 23h with the caller's registers and stack, the call made as it came when
# the handler returns; or a device fault put to the program's INT 24h handler as DOS puts it,
# on the caller's stack below the caller's registers (AX, BX, CX, DX, SI, DI, BP, DS, ES from
# the top), so that a handler may also go back to the program from there: retry meets it
# again (as often as the case says), ignore goes on with the call, fail fails it with code 83,
# abort ends the run. From version 3.10 on an answer that the flags do not allow is taken as
# DOS takes it: ignore and retry as fail, fail as abort; version 2 knows no fail, and takes
# it as abort.
meetFault:
        mov     cFault, %si
        cmpb    $1, fKind(%si)
        je      1f
        ja      breakNoticed
        mov     fCode(%si), %al
        xor     %ah, %ah
        jmp     failWith
1:      push    %si
        mov     cAnswerCount, %bx       # asked: FFh until the handler answers
        and     $0x7F, %bx
        movb    $0xFF, cAnswers(%bx)
        incw    cAnswerCount
        mov     %sp, cOwnStack
        mov     fFlags(%si), %ah
        mov     $2, %al                 # drive C:
        mov     fCode(%si), %dl
        mov     $0xA5, %dh              # DI's high byte is undefined: not 0 here
        mov     %dx, %di
        mov     %cs, %bp
        mov     $deviceHeader, %si
        mov     rSS, %ss                # the caller's stack and registers, as DOS leaves
        mov     rSP, %sp                # them for INT 24h
        pushw   rES
        pushw   rDS
        pushw   rBP
        pushw   rDI
        pushw   rSI
        pushw   rDX
        pushw   rCX
        pushw   rBX
        pushw   rAX
        int     $0x24
        mov     $control, %dx           # back into the stand-in, AL the answer
        mov     %dx, %ds
        mov     %dx, %ss
        mov     cOwnStack, %sp
        pop     %si
        mov     cAnswerCount, %bx
        dec     %bx
        and     $0x7F, %bx
        mov     %al, cAnswers(%bx)
        mov     cVersion, %dx           # the major version in the low byte
        cmp     $3, %dl
        jae     0f
        cmp     $3, %al                 # version 2: no fail
        je      8f
0:      xchg    %dl, %dh
        cmp     $0x030A, %dx
        jb      5f
        mov     fFlags(%si), %ah
        cmp     $0, %al
        jne     2f
        test    $0x20, %ah
        jnz     5f
        mov     $3, %al
2:      cmp     $1, %al
        jne     3f
        test    $0x10, %ah
        jnz     5f
        mov     $3, %al
3:      cmp     $3, %al
        jne     5f
        test    $0x08, %ah
        jnz     5f
8:      mov     $2, %al
5:      cmp     $0, %al
        je      runFunction
        cmp     $1, %al
        jne     6f
        cmpb    $0, fRetries(%si)
        je      runFunction
        decb    fRetries(%si)
        jmp     meetFault
6:      cmp     $3, %al
        jne     7f
        mov     $83, %ax
        jmp     failWith
7:      mov     $0x0003, %ax
        jmp     endRun

# breakNoticed: INT 23h with every register and the stack as the call came; when the handler
# returns, the call is made again as it came (the INT 21h frame is still on the stack).
breakNoticed:
        mov     rSS, %ss
        mov     rSP, %sp
        callerRegisters
        int     $0x23
        jmp     dos

deviceHeader:                           # what BP:SI points to: a block device
        .word   0xFFFF, 0xFFFF, 0x0000, 0, 0
        .byte   1, 0, 0, 0, 0, 0, 0, 0

# failWith: AX a DOS error code, given back with the carry flag set.
failWith:
        mov     %ax, rAX
        movb    $1, rCarry
        ret

runFunction:
        mov     rAH, %al
        mov     $dosTable, %si
1:      cmpb    $0xFF, %cs:(%si)
        je      2f
        cmp     %cs:(%si), %al
        je      3f
        add     $3, %si
        jmp     1b
2:      mov     rAX, %ax
        mov     $0x21, %dl
        call    unknownCall
        mov     $1, %ax
        jmp     failWith
3:      jmp     *%cs:1(%si)

dosTable:
        .byte   0x00
        .word   terminate
        .byte   0x02
        .word   displayCharacter
        .byte   0x09
        .word   displayString
        .byte   0x0B
        .word   inputStatus
        .byte   0x0E
        .word   selectDrive
        .byte   0x19
        .word   currentDrive
        .byte   0x1A
        .word   setDta
        .byte   0x25
        .word   setVector
        .byte   0x2F
        .word   getDta
        .byte   0x30
        .word   version
        .byte   0x33
        .word   breakFlag
        .byte   0x35
        .word   getVector
        .byte   0x3C
        .word   createFile
        .byte   0x3D
        .word   openFile
        .byte   0x3E
        .word   closeFile
        .byte   0x3F
        .word   readFile
        .byte   0x40
        .word   writeFile
        .byte   0x41
        .word   deleteFile
        .byte   0x42
        .word   seekFile
        .byte   0x43
        .word   attributes
        .byte   0x44
        .word   deviceInformation
        .byte   0x47
        .word   currentDirectory
        .byte   0x48
        .word   allocateMemory
        .byte   0x49
        .word   freeMemory
        .byte   0x4A
        .word   resizeMemory
        .byte   0x4C
        .word   terminateWithCode
        .byte   0x4E
        .word   findFirst
        .byte   0x4F
        .word   findNext
        .byte   0x51
        .word   getPsp
        .byte   0x60
        .word   trueName
        .byte   0x62
        .word   getPsp
        .byte   0xFF

terminate:
        mov     $0x0001, %ax
        jmp     endRun
terminateWithCode:
        mov     rAL, %ah
        mov     $0x02, %al
        jmp     endRun

displayCharacter:
        mov     rDL, %al
        mov     $videoTeletype, %ah
        xor     %bx, %bx
        int     $videoCall
        ret
displayString:
        mov     rDS, %es
        mov     rDX, %si
1:      mov     %es:(%si), %al
        cmp     $'$', %al
        je      2f
        push    %si
        push    %es
        mov     $videoTeletype, %ah
        xor     %bx, %bx
        int     $videoCall
        pop     %es
        pop     %si
        inc     %si
        jmp     1b
2:      ret

inputStatus:
        movb    $0, rAL
        ret
selectDrive:
        movb    $5, rAL
        ret
currentDrive:
        movb    $2, rAL
        ret
setDta:
        mov     rDX, %ax
        mov     %ax, cDta
        mov     rDS, %ax
        mov     %ax, cDta+2
        ret
getDta:
        mov     cDta, %ax
        mov     %ax, rBX
        mov     cDta+2, %ax
        mov     %ax, rES
        ret
version:
        mov     cVersion, %ax
        mov     %ax, rAX
        movw    $0, rBX
        movw    $0, rCX
        ret
breakFlag:                              # AL 0: DL the flag; AL 1: DL sets it
        mov     cBreakFlag, %dl
        cmpb    $0, rAL
        jne     1f
        mov     %dl, rDL
        ret
1:      cmpb    $1, rAL
        jne     2f
        mov     rDL, %dl
        mov     %dl, cBreakFlag
2:      ret
getPsp:
        movw    $pspSegment, rBX
        ret

setVector:
        xor     %bx, %bx
        mov     %bx, %es
        mov     rAL, %bl
        shl     %bx
        shl     %bx
        mov     rDX, %ax
        mov     %ax, %es:(%bx)
        mov     rDS, %ax
        mov     %ax, %es:2(%bx)
        ret
getVector:
        xor     %bx, %bx
        mov     %bx, %es
        mov     rAL, %bl
        shl     %bx
        shl     %bx
        mov     %es:(%bx), %ax
        mov     %ax, rBX
        mov     %es:2(%bx), %ax
        mov     %ax, rES
        ret

# ---- Names and files --------------------------------------------------------------------------

# takeName: ES:SI an ASCIIZ name in the caller's memory. Gives cName (the directory form,
# "*" as "?"), cDevice and cWild; CF with AX the error code (3) for a drive other than C: or a
# directory.
takeName:
        push    %ds
        pop     %es
        mov     $cName, %di
        mov     $' ', %al
        mov     $11, %cx
        rep stosb
        movb    $0, cDevice
        movb    $0, cWild
        mov     rDS, %es
        cmpb    $':', %es:1(%si)
        jne     1f
        mov     %es:(%si), %al
        and     $0xDF, %al
        cmp     $'C', %al
        jne     badPath
        add     $2, %si
1:      cmpb    $'\\', %es:(%si)
        jne     2f
        inc     %si
2:      mov     $cName, %di             # the base: up to 8 characters
        mov     $8, %cx
        call    takePart
        cmp     $'.', %al
        jne     3f
        mov     $cName+8, %di
        mov     $3, %cx
        call    takePart
3:      cmp     $'\\', %al
        je      badPath
        cmp     $'/', %al
        je      badPath
        mov     $deviceNames, %bx       # a device by its base, whatever the type
        mov     $1, %dl
4:      cmpb    $0, %cs:(%bx)
        je      6f
        mov     $cName, %di
        mov     $8, %cx
        xor     %si, %si
5:      mov     %cs:(%bx,%si), %al
        cmp     cName(%si), %al
        jne     7f
        inc     %si
        loop    5b
        mov     %dl, cDevice
        jmp     6f
7:      add     $8, %bx
        inc     %dl
        jmp     4b
6:      clc
        ret
badPath:
        mov     $3, %ax
        stc
        ret

# takePart: ES:SI the name, DS:DI the part, CX its room. Takes characters in capitals up to
# the end, ".", ":", "\" or "/" (what is beyond the room is skipped); gives AL the character
# that ended it.
takePart:
1:      mov     %es:(%si), %al
        or      %al, %al
        jz      4f
        cmp     $'.', %al
        je      3f
        cmp     $':', %al
        je      3f
        cmp     $'\\', %al
        je      3f
        cmp     $'/', %al
        je      3f
        inc     %si
        cmp     $'a', %al
        jb      2f
        cmp     $'z', %al
        ja      2f
        sub     $0x20, %al
2:      jcxz    1b
        cmp     $'*', %al
        je      5f
        cmp     $'?', %al
        jne     6f
        movb    $1, cWild
6:      mov     %al, (%di)
        inc     %di
        dec     %cx
        jmp     1b
5:      movb    $1, cWild               # "*": the rest of the part as "?"
        mov     $'?', %al
7:      mov     %al, (%di)
        inc     %di
        loop    7b
        jmp     1b
3:      inc     %si
4:      ret

deviceNames:
        .ascii  "CON     NUL     PRN     AUX     LPT1    LPT2    LPT3    COM1    COM2    "
        .ascii  "CLOCK$  "
        .byte   0

# findName: BX the slot to start from (an offset in cFiles). Gives BX the first file from
# there whose name matches cName ("?" matches any character), CF if none.
findName:
1:      cmp     $cFiles + fileEntrySize*fileCount, %bx
        jae     4f
        cmpb    $0, eUsed(%bx)
        je      3f
        xor     %si, %si
2:      mov     cName(%si), %al
        cmp     $'?', %al
        je      5f
        cmp     eName(%bx,%si), %al
        jne     3f
5:      inc     %si
        cmp     $11, %si
        jb      2b
        clc
        ret
3:      add     $32, %bx
        jmp     1b
4:      stc
        ret

# nameOfCaller: the caller's DS:DX taken as a name, then found: BX the file, CF if none
# (and AX the code, 2 or 3, with cDevice 0). A device gives no CF and cDevice.
nameOfCaller:
        mov     rDX, %si
        call    takeName
        jc      1f
        cmpb    $0, cDevice
        jne     1f
        mov     $2, %ax
        cmpb    $0, cWild
        stc
        jne     1f
        mov     $cFiles, %bx
        call    findName
        mov     $2, %ax
1:      ret

# newHandle: gives BX a free handle's entry and AX its number, CF with AX 4 if none.
newHandle:
        mov     $cHandles, %bx
        xor     %ax, %ax
1:      cmpb    $0, hKind(%bx)
        je      2f
        add     $8, %bx
        inc     %ax
        cmp     $handleCount, %ax
        jb      1b
        mov     $4, %ax
        stc
        ret
2:      clc
        ret

# openHandle: BX a handle's entry, AX its number, DL the mode, DI the file (an offset in
# cFiles) or 0 for the device cDevice: the handle in use, at position 0, AX the result.
openHandle:
        mov     %dl, hMode(%bx)
        movw    $0, hPosition(%bx)
        movw    $0, hPosition+2(%bx)
        movb    $2, hKind(%bx)
        mov     cDevice, %dl
        mov     %dl, hFile(%bx)
        or      %di, %di
        jz      1f
        movb    $1, hKind(%bx)
        sub     $cFiles, %di
        mov     $5, %cl
        shr     %cl, %di
        mov     %di, %dx
        mov     %dl, hFile(%bx)
1:      mov     %ax, rAX
        ret

openFile:
        call    nameOfCaller
        jc      failWith0
        xor     %di, %di
        cmpb    $0, cDevice
        jne     1f
        mov     rAL, %dl
        and     $0x07, %dl
        cmp     $2, %dl
        ja      accessDenied
        mov     eAttribute(%bx), %al    # read-only, a directory or a volume: no writing
        test    $0x18, %al
        jnz     accessDenied
        or      %dl, %dl
        jz      0f
        test    $0x01, %al
        jnz     accessDenied
0:      mov     %bx, %di
1:      call    newHandle
        jc      failWith0
        mov     rAL, %dl
        and     $0x07, %dl
        jmp     openHandle
failWith0:
        jmp     failWith
accessDenied:
        mov     $5, %ax
        jmp     failWith

createFile:
        mov     rDX, %si
        call    takeName
        jc      failWith0
        xor     %di, %di
        cmpb    $0, cDevice
        jne     3f
        mov     $3, %ax
        cmpb    $0, cWild
        jne     failWith0
        mov     $cFiles, %bx
        call    findName
        jnc     1f
        mov     $cFiles, %bx            # a new file in the first free slot
0:      cmpb    $0, eUsed(%bx)
        je      2f
        add     $32, %bx
        cmp     $cFiles + fileEntrySize*fileCount, %bx
        jb      0b
        jmp     accessDenied
2:      push    %ds
        pop     %es
        lea     eName(%bx), %di
        mov     $cName, %si
        mov     $11, %cx
        rep movsb
        movb    $1, eUsed(%bx)
        jmp     4f
1:      testb   $0x19, eAttribute(%bx)  # an existing one emptied, unless it is read-only
        jnz     accessDenied
4:      mov     rCX, %ax
        and     $0x27, %al
        mov     %al, eAttribute(%bx)
        movw    $0, eSize(%bx)
        movw    $0, eSize+2(%bx)
        mov     %bx, %di
3:      call    newHandle
        jc      failWith0
        mov     $2, %dl
        jmp     openHandle

# handleEntry: rBX the caller's handle; gives BX its entry, CF with AX 6 if it is not open.
handleEntry:
        mov     rBX, %bx
        cmp     $handleCount, %bx
        jae     1f
        mov     $3, %cl
        shl     %cl, %bx
        add     $cHandles, %bx
        cmpb    $0, hKind(%bx)
        je      1f
        clc
        ret
1:      mov     $6, %ax
        stc
        ret

# fileOfHandle: BX a file's handle entry; gives DI the file (an offset in cFiles).
fileOfHandle:
        push    %cx
        mov     hFile(%bx), %al
        xor     %ah, %ah
        mov     $5, %cl
        shl     %cl, %ax
        add     $cFiles, %ax
        mov     %ax, %di
        pop     %cx
        ret

closeFile:
        call    handleEntry
        jc      failWith1
        movb    $0, hKind(%bx)
        ret
failWith1:
        jmp     failWith

# readFile: CX bytes into DS:DX from the position; at or beyond the end fewer, or none.
readFile:
        call    handleEntry
        jc      failWith1
        cmpb    $1, hMode(%bx)
        je      denied1
        movw    $0, rAX
        cmpb    $1, hKind(%bx)
        jne     2f
        call    fileOfHandle
        call    bytesThere
        cmp     rCX, %cx
        jbe     1f
        mov     rCX, %cx
1:      mov     %cx, rAX
        mov     hPosition(%bx), %si
        add     %cx, hPosition(%bx)
        mov     eSegment(%di), %ax
        mov     rDX, %di
        mov     rDS, %es
        push    %ds
        mov     %ax, %ds
        rep movsb
        pop     %ds
2:      ret
denied1:
        mov     $5, %ax
        jmp     failWith

# bytesThere: BX a handle entry, DI its file; gives CX the bytes from the position to the end.
bytesThere:
        xor     %cx, %cx
        cmpw    $0, hPosition+2(%bx)
        jne     1f
        mov     eSize(%di), %cx
        sub     hPosition(%bx), %cx
        jae     1f
        xor     %cx, %cx
1:      ret

# writeFile: CX bytes from DS:DX at the position, as many as the slot holds; 0 bytes sets the
# file's end at the position. A device takes them all.
writeFile:
        call    handleEntry
        jc      failWith1
        cmpb    $0, hMode(%bx)
        je      denied1
        mov     rCX, %cx
        mov     %cx, rAX
        cmpb    $1, hKind(%bx)
        jne     3f
        call    fileOfHandle
        cmpw    $0, hPosition+2(%bx)
        jne     4f
        mov     hPosition(%bx), %ax
        cmp     $fileCapacity, %ax
        jae     4f
        jcxz    5f
        mov     $fileCapacity, %dx
        sub     %ax, %dx
        cmp     %dx, %cx
        jbe     1f
        mov     %dx, %cx
1:      mov     %cx, rAX
        push    %di
        mov     eSegment(%di), %es
        mov     %ax, %di
        add     %cx, hPosition(%bx)
        mov     hPosition(%bx), %dx
        mov     rDX, %si
        push    %ds
        mov     rDS, %ds
        rep movsb
        pop     %ds
        pop     %di
        cmp     eSize(%di), %dx
        jbe     3f
        mov     %dx, eSize(%di)
3:      ret
4:      movw    $0, rAX
        jcxz    5f
        ret
5:      mov     hPosition(%bx), %ax     # the end set where the position is
        mov     %ax, eSize(%di)
        ret

deleteFile:
        call    nameOfCaller
        jc      failWith2
        cmpb    $0, cDevice
        jne     denied2
        testb   $0x19, eAttribute(%bx)
        jnz     denied2
        movb    $0, eUsed(%bx)
        ret
failWith2:
        jmp     failWith
denied2:
        mov     $5, %ax
        jmp     failWith

# seekFile: AL from the start, the position or the end, by CX:DX; gives DX:AX.
seekFile:
        call    handleEntry
        jc      failWith2
        xor     %ax, %ax
        xor     %dx, %dx
        cmpb    $1, hKind(%bx)
        jne     5f
        mov     rAL, %cl
        cmp     $2, %cl
        ja      6f
        cmp     $1, %cl
        jne     1f
        mov     hPosition(%bx), %ax
        mov     hPosition+2(%bx), %dx
        jmp     2f
1:      jb      2f
        call    fileOfHandle
        mov     eSize(%di), %ax
2:      add     rDX, %ax
        adc     rCX, %dx
        mov     %ax, hPosition(%bx)
        mov     %dx, hPosition+2(%bx)
5:      mov     %ax, rAX
        mov     %dx, rDX
        ret
6:      mov     $1, %ax
        jmp     failWith

attributes:
        call    nameOfCaller
        jc      failWith2
        xor     %ax, %ax
        cmpb    $0, cDevice
        jne     2f
        cmpb    $0, rAL
        jne     1f
        mov     eAttribute(%bx), %al
2:      mov     %ax, rCX
        mov     %ax, rAX
        ret
1:      cmpb    $1, rAL
        jne     3f
        mov     rCX, %ax
        and     $0x27, %al
        mov     %al, eAttribute(%bx)
        ret
3:      mov     $1, %ax
        jmp     failWith

# deviceInformation (44h): AL 0 the handle's information word, 1 sets it; the others are
# not served.
deviceInformation:
        cmpb    $1, rAL
        ja      3f
        call    handleEntry
        jc      failWith2
        cmpb    $1, rAL
        je      2f
        mov     $0x0002, %ax            # a file on drive C:
        cmpb    $1, hKind(%bx)
        je      1f
        mov     $0x80C0, %ax
        cmpb    $1, hFile(%bx)
        jne     0f
        mov     $0x80D3, %ax            # CON: the standard input and output
0:      cmpb    $2, hFile(%bx)
        jne     1f
        mov     $0x8084, %ax            # NUL
1:      mov     %ax, rDX
        mov     %ax, rAX
2:      ret
3:      mov     $1, %ax
        jmp     failWith

currentDirectory:
        mov     rDL, %al
        cmp     $0, %al
        je      1f
        cmp     $3, %al
        je      1f
        mov     $15, %ax
        jmp     failWith
1:      mov     rDS, %es
        mov     rSI, %di
        movb    $0, %es:(%di)
        movw    $0x0100, rAX
        ret

# trueName (60h): DS:SI a name; ES:DI gets "C:\NAME.EXT", or "C:/NAME" for a device.
trueName:
        mov     rSI, %si
        call    takeName
        jc      failWith3
        mov     rES, %es
        mov     rDI, %di
        mov     $'C', %al
        stosb
        mov     $':', %al
        stosb
        mov     $'\\', %al
        cmpb    $0, cDevice
        je      1f
        mov     $'/', %al
1:      stosb
        mov     $cName, %si
        call    putName
        ret
failWith3:
        jmp     failWith

# putName: DS:SI a name in the directory form; writes it to ES:DI as "NAME.EXT" and a 0.
putName:
        mov     $8, %cx
1:      lodsb
        cmp     $' ', %al
        je      2f
        stosb
2:      loop    1b
        cmpb    $' ', (%si)
        je      4f
        mov     $'.', %al
        stosb
        mov     $3, %cx
3:      lodsb
        cmp     $' ', %al
        je      5f
        stosb
5:      loop    3b
4:      xor     %al, %al
        stosb
        ret

# findFirst (4Eh), findNext (4Fh): the files matching the name, hidden and system files
# only when CX asks for them. The DTA keeps the search: the name at 1, the next slot at 0Ch,
# the attributes asked for at 0Dh; then the attribute, time, date, size and name found.
findFirst:
        mov     rDX, %si
        call    takeName
        jc      failWith3
        les     cDta, %di
        inc     %di
        mov     $cName, %si
        mov     $11, %cx
        rep movsb
        les     cDta, %di
        mov     rCX, %al
        mov     %al, %es:0x0D(%di)
        mov     $cFiles, %bx
        jmp     findOn
findNext:
        les     cDta, %di
        mov     %es:0x0C(%di), %bl
        xor     %bh, %bh
        mov     $5, %cl
        shl     %cl, %bx
        add     $cFiles, %bx
        push    %ds
        pop     %es
        mov     $cName, %di
        push    %ds
        lds     cDta, %si
        inc     %si
        mov     $11, %cx
        rep movsb
        pop     %ds
findOn:
        call    findName
        jc      3f
        les     cDta, %di
        mov     %es:0x0D(%di), %al
        not     %al
        test    eAttribute(%bx), %al    # a hidden, system or directory entry not asked for
        jz      1f
        and     $0x16, %al
        test    eAttribute(%bx), %al
        jz      1f
        add     $32, %bx
        jmp     findOn
1:      mov     %bx, %ax                # found: the next slot kept
        sub     $cFiles, %ax
        mov     $5, %cl
        shr     %cl, %ax
        inc     %ax
        mov     %al, %es:0x0C(%di)
        mov     eAttribute(%bx), %al
        mov     %al, %es:0x15(%di)
        movw    $0, %es:0x16(%di)
        movw    $0x5994, %es:0x18(%di)
        mov     eSize(%bx), %ax
        mov     %ax, %es:0x1A(%di)
        movw    $0, %es:0x1C(%di)
        add     $0x1E, %di
        lea     eName(%bx), %si
        call    putName
        ret
3:      mov     $18, %ax
        jmp     failWith

# ---- Memory -----------------------------------------------------------------------------------
# The program's block can shrink and grow again up to the top; what it gives up is one free
# block, from which 48h takes.

resizeMemory:
        mov     rES, %ax
        cmp     $pspSegment, %ax
        jne     2f
        mov     rBX, %bx
        mov     $memoryTop - pspSegment, %cx
        cmp     %cx, %bx
        jbe     1f
        mov     %cx, rBX
        mov     $8, %ax
        jmp     failWith
1:      mov     %bx, cProgramSize
        mov     $programMcb, %ax
        mov     %ax, %es
        mov     %bx, %es:3
        movb    $'Z', %es:0
        movw    $0, cFreeSegment
        sub     %bx, %cx
        jz      3f
        dec     %cx                     # the rest: a free block after an MCB of its own
        movb    $'M', %es:0
        mov     $pspSegment, %ax
        add     %bx, %ax
        mov     %ax, %es
        movb    $'Z', %es:0
        movw    $0, %es:1
        mov     %cx, %es:3
        inc     %ax
        mov     %ax, cFreeSegment
        mov     %cx, cFreeSize
3:      ret
2:      mov     $9, %ax
        jmp     failWith

allocateMemory:
        mov     rBX, %bx
        mov     cFreeSize, %cx
        cmpw    $0, cFreeSegment
        je      1f
        cmp     %cx, %bx
        ja      1f
        mov     cFreeSegment, %ax
        mov     %ax, rAX
        add     %bx, cFreeSegment
        sub     %bx, cFreeSize
        ret
1:      cmpw    $0, cFreeSegment
        jne     2f
        xor     %cx, %cx
2:      mov     %cx, rBX
        mov     $8, %ax
        jmp     failWith

freeMemory:
        ret

        resetJump
