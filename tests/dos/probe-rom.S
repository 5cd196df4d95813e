# A test ROM around probeProcessor for a board without an operating system: the processor
# starts at FFFF0h, jumps here, sets up the interrupt table and a stack in RAM, calls the
# probe with known flags and registers and leaves what it found at 0000:0500h for the
# emulator's script to read:
#   0500h the code   0502h the flags before the call   0504h the flags after it
#   0506h AX after   0508h CX after                    050Ah 600Dh once all is there
        .code16
        .arch i8086
        .include "rom.inc"
        .equ    results, 0x0500
        .equ    flagsUnderTest, 0x0ED5  # OF DF IF SF ZF AF PF CF; the trap flag stays clear

        .section .text.start, "ax"
start:
        cli
        xor     %ax, %ax
        mov     %ax, %ds
        mov     %ax, %es
        mov     %ax, %ss
        mov     $0x0800, %sp
        cld                             # every vector to an IRET here, for any interrupt
        everyVectorTo ignoreInterrupt
        movw    $0, results+10
        mov     $flagsUnderTest, %ax
        push    %ax
        popf
        pushf
        pop     results+2
        mov     $0x1234, %ax
        mov     $0x5678, %cx
        mov     $results, %bx
        call    probeProcessor
        pushf
        pop     results+4
        mov     %ax, results+6
        mov     %cx, results+8
        movw    $0x600D, results+10
2:      hlt
        jmp     2b

ignoreInterrupt:
        iret

        resetJump
