# PROCPROB.COM: tells which generation of the 8086 family the processor belongs to, on DOS.
# 8086 code throughout, since its one job is to run on the 8086, 80186 and 80286 as well.
# The start-up, the console and the ends are the run-time's (console/dos); the program is
# probeProcessor (probe.S), the code's number text without its sign position, and the line
# "Your CPU is an [80" digits ["/88"] "]" with its line end.
        .code16
        .arch i8086
        .include "runtime.inc"

        .text
        .globl  main
main:
        mov     $cpuCode, %bx           # BX kept by every routine from here on
        call    probeProcessor
        mov     $yourCpu, %si
        mov     $yourCpuLength, %cx
        call    printText
        mov     (%bx), %ax
        call    numberText
        inc     %si                     # cpuText: from the second character, without the
        dec     %cx                     # sign position's blank
        call    printText
        cmpw    $86, (%bx)
        jne     1f
        mov     $slash88, %si
        mov     $slash88Length, %cx
        call    printText
1:      mov     $closingBracket, %si
        mov     $1, %cx
        call    printText
        jmp     endLine                 # and back: the run-time ends the program

        .section .rodata, "a"
yourCpu:
        .ascii  "Your CPU is an [80"
        .equ    yourCpuLength, . - yourCpu
slash88:
        .ascii  "/88"
        .equ    slash88Length, . - slash88
closingBracket:
        .ascii  "]"

        .bss
        .balign 2
cpuCode:
        .skip   2
