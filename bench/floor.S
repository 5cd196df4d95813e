# FLOOR.COM: the floor for INLCONV.COM's conversion, bench/dos.sh's yardstick. It makes the
# DOS calls that INLCONV.COM makes for "INLCONV NAME", the same functions in the same order
# with the same counts, and nothing else: no display, no checks, no error handling.
#
#   FLOOR NAME      converts NAME.COM into NAME.INC (NAME without an extension)
#
# The calls: the version; the handlers taken over (every vector of takenVectors read, then
# each set to this program's own); the input's attributes, its opening for reading and
# writing and its name as DOS resolves it; its length (the position read, the end, the
# position set back); the include file's name resolved, its attributes and its creation;
# for each input byte a seek and a read of one byte, and a write for each item (the line
# end and "$INLINE " ahead of every fifth byte from the first, "&H", the digits, the
# comma), then the final line end; both files closed, the vectors given back in the
# reverse order, and the exit.
        .code16
        .arch i8086
        .include "services.inc"


        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     $dosVersionCall << 8, %ax
        int     $dosCall
        mov     $takenVectors, %si      # the handlers: every vector's address read first,
        mov     $savedVectors, %di
1:      lodsb
        cmp     $0xFF, %al
        je      2f
        mov     $dosGetVector, %ah
        int     $dosCall
        mov     %bx, (%di)
        mov     %es, 2(%di)
        add     $4, %di
        jmp     1b
2:      push    %cs
        pop     %es
        mov     $takenVectors, %si      # then each set to this program's handler
        mov     $ownHandler, %dx
1:      lodsb
        cmp     $0xFF, %al
        je      2f
        mov     $dosSetVector, %ah
        int     $dosCall
        jmp     1b
2:

        mov     $pspTail, %si       # NAME.COM and NAME.INC from the tail's first word
        mov     $inName, %di
        mov     $outName, %bx
3:      lodsb
        cmp     $' ', %al
        je      3b
4:      cmp     $' ', %al
        jbe     5f
        stosb
        mov     %al, (%bx)
        inc     %bx
        lodsb
        jmp     4b
5:      mov     $'.' + 'C' * 256, %ax
        stosw
        mov     $'O' + 'M' * 256, %ax
        stosw
        xor     %al, %al
        stosb
        movw    $'.' + 'I' * 256, (%bx)
        movw    $'N' + 'C' * 256, 2(%bx)
        movb    $0, 4(%bx)

        mov     $dosAttributes << 8, %ax  # the input
        mov     $inName, %dx
        int     $dosCall
        mov     $dosOpen << 8 | 2, %ax
        mov     $inName, %dx
        int     $dosCall
        mov     %ax, inHandle
        mov     $dosResolveName << 8, %ax
        mov     $inName, %si
        mov     $resolvedName, %di
        int     $dosCall
        mov     $dosSeek << 8 | 1, %ax  # its length
        mov     inHandle, %bx
        xor     %cx, %cx
        xor     %dx, %dx
        int     $dosCall
        push    %dx
        push    %ax
        mov     $dosSeek << 8 | 2, %ax
        xor     %cx, %cx
        xor     %dx, %dx
        int     $dosCall
        mov     %ax, byteCount
        pop     %dx
        pop     %cx
        mov     $dosSeek << 8, %ax
        int     $dosCall
        mov     $dosResolveName << 8, %ax  # the include file
        mov     $outName, %si
        mov     $resolvedName, %di
        int     $dosCall
        mov     $dosAttributes << 8, %ax
        mov     $outName, %dx
        int     $dosCall
        mov     $dosCreate << 8, %ax
        xor     %cx, %cx
        mov     $outName, %dx
        int     $dosCall
        mov     %ax, outHandle

        xor     %bp, %bp                # BP: the byte's offset, SI: its place in its group
        xor     %si, %si
6:      mov     $dosSeek << 8, %ax      # the byte
        mov     inHandle, %bx
        xor     %cx, %cx
        mov     %bp, %dx
        int     $dosCall
        mov     $dosRead << 8, %ax
        mov     $1, %cx
        mov     $byte, %dx
        int     $dosCall
        mov     outHandle, %bx
        or      %si, %si
        jne     7f
        mov     $2, %cx                 # a group's start: the line end and "$INLINE "
        mov     $lineEnd, %dx
        call    write
        mov     $8, %cx
        mov     $inlineWord, %dx
        call    write
7:      mov     $2, %cx                 # "&H" and the digits
        mov     $hexPrefix, %dx
        call    write
        mov     byte, %al
        xor     %ah, %ah
        mov     %ax, %di
        shl     %di
        mov     $1, %cx
        lea     hexItems(%di), %dx
        cmp     $16, %al
        jb      8f
        inc     %cx
8:      call    write
        inc     %bp
        cmp     byteCount, %bp
        jae     10f
        inc     %si
        cmp     $5, %si
        jne     9f
        xor     %si, %si
        jmp     6b
9:      mov     $1, %cx                 # the comma after all but a group's fifth
        mov     $comma, %dx
        call    write
        jmp     6b
10:     mov     $2, %cx                 # the final line end
        mov     $lineEnd, %dx
        call    write

        mov     $dosClose << 8, %ax     # both files closed
        mov     inHandle, %bx
        int     $dosCall
        mov     $dosClose << 8, %ax
        mov     outHandle, %bx
        int     $dosCall
        mov     $takenVectors, %si      # the vectors given back, the last taken first
11:     lodsb
        cmp     $0xFF, %al
        jne     11b
        sub     $2, %si
        mov     %si, %bx
        sub     $takenVectors, %bx
        shl     %bx
        shl     %bx
12:     cmp     $takenVectors, %si
        jb      13f
        push    %ds
        mov     (%si), %al
        mov     $dosSetVector, %ah
        lds     savedVectors(%bx), %dx
        int     $dosCall
        pop     %ds
        dec     %si
        sub     $4, %bx
        jmp     12b
13:     mov     $dosExit << 8, %ax
        int     $dosCall

# write BX CX DX: CX bytes from DX to the file of handle BX.
write:
        mov     $dosWrite, %ah
        int     $dosCall
        ret

ownHandler:
        iret

        .section .rodata
# The vectors that INLCONV.COM takes over, in its order: Ctrl-Break, the BIOS's Ctrl-Break,
# device faults, the division fault, the overflow fault, the coprocessor's fault; 0FFh ends
# the list.
takenVectors:   .byte   0x23, 0x1B, 0x24, 0x00, 0x04, 0x75, 0xFF
lineEnd:        .ascii  "\r\n"
inlineWord:     .ascii  "$INLINE "
hexPrefix:      .ascii  "&H"
comma:          .ascii  ","
# The digits of every byte, two characters each: "0" to "F" for those below 16 (the second
# character unused), then "10" to "FF".
hexItems:
        .irp    high, 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F
        .irp    low, 0,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F
        .ifc    \high, 0
        .ascii  "\low "
        .else
        .ascii  "\high\low"
        .endif
        .endr
        .endr

        .bss
savedVectors:   .space  4 * 8
inHandle:       .space  2
outHandle:      .space  2
byteCount:      .space  2
byte:           .space  2
inName:         .space  136
outName:        .space  136
resolvedName:   .space  128
