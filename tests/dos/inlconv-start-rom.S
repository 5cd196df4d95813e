# A test ROM that starts INLCONV.COM's start-up code (console/dos/crt0.S, linked by itself as
# START.COM) on a board without DOS, the way DOS starts a .COM: the image at offset 100h of
# its segment after a PSP, every segment register on the PSP. The ROM's own interrupt
# handlers stand in for the BIOS and DOS and leave what the program did at 0000:0500h for
# the emulator's script to read:
#   0500h characters written by the teletype service (INT 10h, AH=0Eh)
#   0502h calls of DOS (INT 21h)
#   0504h 600Dh once the program ended by INT 20h
#   0510h the characters
        .code16
        .arch i8086
        .equ    results, 0x0500
        .equ    characters, 0x0510
        .equ    pspSegment, 0x0060
        .equ    stackTop, 0x7FFE        # within the 64 KiB of the smallest board

        .section .text.start, "ax"
start:
        cli
        xor     %ax, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        mov     $results, %sp
        cld
        xor     %di, %di                # every vector to an IRET, then the three of the system
        mov     $256, %cx
1:      mov     $ignoreInterrupt, %ax
        stosw
        mov     %cs, %ax
        stosw
        loop    1b
        movw    $video, 0x10 * 4
        movw    $ended, 0x20 * 4
        movw    $dos, 0x21 * 4
        mov     $results, %di
        mov     $0x80, %cx
        xor     %ax, %ax
        rep stosw
        mov     $pspSegment, %ax        # the PSP: the end of the memory block at 02h
        mov     %ax, %es
        movw    $0x1000, %es:2
        push    %cs                     # the image at 100h
        pop     %ds
        mov     $image, %si
        mov     $0x100, %di
        mov     $imageEnd - image, %cx
        rep movsb
        mov     %ax, %ds
        mov     %ax, %ss
        mov     $stackTop, %sp
        push    %ax
        mov     $0x100, %ax
        push    %ax
        sti
        lret

# The teletype service keeps each character; every other video call does nothing.
video:
        cmp     $0x0E, %ah
        jne     1f
        push    %ds
        push    %bx
        xor     %bx, %bx
        mov     %bx, %ds
        mov     results, %bx
        mov     %al, characters(%bx)
        incw    results
        pop     %bx
        pop     %ds
1:      iret

dos:
        push    %ds
        push    %bx
        xor     %bx, %bx
        mov     %bx, %ds
        incw    results+2
        pop     %bx
        pop     %ds
        iret

ended:
        xor     %ax, %ax
        mov     %ax, %ds
        movw    $0x600D, results+4
2:      hlt
        jmp     2b

ignoreInterrupt:
        iret

image:
        .incbin "START.COM"
imageEnd:

        .section .reset, "ax"
reset:                                  # FFFF0h: on to F000:E000h, the start of this code
        ljmp    $0xF000, $start
