# CHARSET.COM: shows the display's font for the tests that read the screen from a screenshot.
# The colour text screen (B800h) gets the characters 0 to 255 in light grey on black from the
# top left corner on, line 25 full of character DBh (the full block) as the mark that this
# screen is shown, and blanks everywhere else; the cursor is hidden meanwhile. A key (INT 16h)
# ends the program, with the cursor's shape given back.
        .code16
        .arch i8086
        .include "services.inc"

        .equ    lightGrey, 0x07
        .equ    hiddenCursor, 0x2000
        .equ    fullBlock, 0xDB

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     $videoReadCursor, %ah   # the cursor's shape, to give back
        xor     %bh, %bh
        int     $videoCall
        push    %cx
        mov     $videoCursorShape, %ah
        mov     $hiddenCursor, %cx
        int     $videoCall
        mov     $colourMemory, %ax
        mov     %ax, %es
        xor     %di, %di                # blanks everywhere
        mov     $(lightGrey << 8) | ' ', %ax
        mov     $80 * 25, %cx
        rep stosw
        xor     %di, %di                # the characters
        mov     $lightGrey << 8, %ax
        mov     $256, %cx
1:      stosw
        inc     %al
        loop    1b
        mov     $24 * 80 * 2, %di       # the mark
        mov     $(lightGrey << 8) | fullBlock, %ax
        mov     $80, %cx
        rep stosw
        xor     %ah, %ah
        int     $keyboardCall
        pop     %cx
        mov     $videoCursorShape, %ah
        int     $videoCall
        ret                             # to the PSP's INT 20h
