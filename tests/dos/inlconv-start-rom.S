# A test ROM that starts INLCONV.COM on a board without DOS, the way DOS starts a .COM: the
# image at offset 100h of its segment after a PSP (the end of its memory block, an empty
# environment, an empty command tail), every segment register on the PSP. The ROM's own
# interrupt handlers stand in for the BIOS and DOS as far as the start-up and the first
# prompt need them, on a screen in mode 6 (80 columns, drawn by the BIOS), and leave what the
# program did for the emulator's script to read:
#   0500h characters written (INT 10h, AH=09h or 0Eh), kept from 9000h on
#   0502h calls of DOS (INT 21h), their function numbers kept from 0520h on (the first 64)
#   0504h 600Dh once the program ended (INT 20h, or 4Ch), 4B1Dh once it waited for a key
        .code16
        .arch i8086
        .include "rom.inc"
        .include "services.inc"
        .equ    results, 0x0500
        .equ    dosFunctions, 0x0520
        .equ    environment, 0x05F0     # 16 bytes of 0: an environment with no entries
        .equ    characters, 0x9000
        .equ    pspSegment, 0x0060
        .equ    stackTop, 0x7FFE        # within the 64 KiB of the smallest board
        .equ    graphicsMode, 6

        .section .text.start, "ax"
start:
        cli
        xor     %ax, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        mov     $results, %sp
        cld                             # every vector to an IRET, then the system's own
        everyVectorTo ignoreInterrupt
        movw    $video, videoCall * 4
        movw    $keyboard, keyboardCall * 4
        movw    $ended, dosEndVersion1 * 4
        movw    $dos, dosCall * 4
        mov     $results, %di           # the results, and the environment after them
        mov     $0x80, %cx
        xor     %ax, %ax
        rep stosw
        mov     $0x400, %di             # the BIOS data: no serial ports and no printers,
        mov     $0x80, %cx              # the screen mode, W, page 0 from offset 0
        rep stosw
        movb    $graphicsMode, 0x449
        movw    $80, 0x44A
        mov     $pspSegment, %ax        # the PSP
        mov     %ax, %es
        xor     %di, %di
        mov     $0x80, %cx
        xor     %ax, %ax
        rep stosw
        movw    $0x20CD, %es:0          # INT 20h, where a return to offset 0 ends
        movw    $0x1000, %es:pspMemoryEnd  # the end of the memory block
        movw    $environment >> 4, %es:pspEnvironment
        movb    $0x0D, %es:pspTail      # the command tail: empty
        push    %cs                     # the image at 100h
        pop     %ds
        mov     $image, %si
        mov     $0x100, %di
        mov     $imageEnd - image, %cx
        rep movsb
        mov     %es, %ax
        mov     %ax, %ds
        mov     %ax, %ss
        mov     $stackTop, %sp
        xor     %bx, %bx                # a return to offset 0, as DOS leaves it
        push    %bx
        push    %ax
        mov     $0x100, %bx
        push    %bx
        sti
        lret

# The video services: the mode (0Fh), the cursor (03h: line 1, column 1, the usual shape),
# and the characters written (09h, 0Eh) kept; every other call changes nothing.
video:
        cmp     $videoModeQuery, %ah
        jne     1f
        mov     $graphicsMode, %al
        mov     $80, %ah
        xor     %bh, %bh
        iret
1:      cmp     $videoReadCursor, %ah
        jne     2f
        xor     %dx, %dx
        mov     $0x0607, %cx
        iret
2:      cmp     $videoWriteCharacter, %ah
        je      3f
        cmp     $videoTeletype, %ah
        jne     4f
3:      push    %ds
        push    %bx
        xor     %bx, %bx
        mov     %bx, %ds
        mov     results, %bx
        mov     %al, characters(%bx)
        incw    results
        pop     %bx
        pop     %ds
4:      iret

# A key is wanted: the program got through its start-up to the line reader.
keyboard:
        xor     %ax, %ax
        mov     %ax, %ds
        movw    $0x4B1D, results+4
        jmp     halt

# DOS: the version (30h: 3.30), the vectors (35h, 25h) on the vector table itself, the end
# (4Ch); every other function succeeds and does nothing. Every register that a function
# gives nothing back in is kept.
dos:
        push    %ds
        push    %si
        push    %bp
        mov     %sp, %bp
        xor     %si, %si
        mov     %si, %ds
        mov     results+2, %si
        cmp     $64, %si
        jae     1f
        mov     %ah, dosFunctions(%si)
1:      incw    results+2
        cmp     $dosVersionCall, %ah
        jne     2f
        mov     $0x1E03, %ax
        xor     %bx, %bx
        xor     %cx, %cx
        jmp     9f
2:      push    %ax                     # the vector's address, for 35h and 25h, which
        xor     %ah, %ah                # keep CX as DOS does
        mov     %ax, %si
        pop     %ax
        shl     %si
        shl     %si
        cmp     $dosGetVector, %ah
        jne     3f
        les     (%si), %bx
        jmp     9f
3:      cmp     $dosSetVector, %ah
        jne     4f
        mov     %dx, (%si)
        push    %ax
        mov     4(%bp), %ax             # the caller's DS
        mov     %ax, 2(%si)
        pop     %ax
        jmp     9f
4:      cmp     $dosExit, %ah
        je      ended
        xor     %ax, %ax
9:      andw    $0xFFFE, 10(%bp)        # the carry clear: success
        pop     %bp
        pop     %si
        pop     %ds
        iret

ended:
        xor     %ax, %ax
        mov     %ax, %ds
        movw    $0x600D, results+4
halt:
2:      hlt
        jmp     2b

ignoreInterrupt:
        iret

image:
        .incbin "INLCONV.COM"
imageEnd:

        resetJump
