# PROCPROB.COM: tells which generation of the 8086 family the processor belongs to, on DOS.
# 8086 code throughout, since its one job is to run on the 8086, 80186 and 80286 as well.
# The start-up, the console and the ends are the run-time's (console/dos); the program is
# probeProcessor (probe.S), the code's number text without its sign position, and the line
# "Your CPU is an [80" digits ["/88"] "]" with its line end.
        .code16
        .arch i8086
#include "runtime.inc"

# The most bytes that the image may take: a budget that the link holds the program to
# (cmake/dos-com.ld), so that it grows only by a decision.
        .globl  imageLimit
        .equ    imageLimit, 1200

        .equ    cpu8086, 86             # probeProcessor's code of the 8086 and 8088

        .text
        .globl  main
main:
        mov     $cpuCode, %bx           # BX kept by every routine from here on
        call    probeProcessor
        mov     $yourCpu, %si
        call    printCounted
        mov     (%bx), %ax
        call    numberText
        inc     %si                     # cpuText: from the second character, without the
        dec     %cx                     # sign position's blank
        call    printText
        mov     $closingBracket, %si
        cmpw    $cpu8086, (%bx)
        jne     .LclosingBracket
        mov     $slash88, %si
        call    printCounted            # SI on closingBracket, which follows
.LclosingBracket:
        call    printCounted
        jmp     endLine                 # and back: the run-time ends the program

# The report's texts (the rows of texts.def), each with its length before it: textName FORM
# assembles the text Name with FORM.
#define TEXT(name, string) .macro text##name form; \form string; .endm
#include "procprobe/texts.def"
        .section .rodata, "a"
yourCpu:
        textYourCpu countedText
slash88:
        textSlash88 countedText
.Lslash88End:
closingBracket:
        .if     closingBracket - .Lslash88End
        .error  "closingBracket must follow slash88: main prints on into it"
        .endif
        textClosingBracket countedText

        .bss
        .balign 2
cpuCode:
        .skip   2
