# INLCONV.COM: converts a file of machine code into an include file of "$INLINE " lines, on
# DOS and every PC of the 8086 family. The run-time (runtime.inc) starts the program and calls
# main; settleFileNames (dialogue.S) settles the two names, writeIncludeFile (convert.S,
# with files.S and names.S) converts and reports, and the run ends by endProgram.
        .code16
        .arch i8086
#include "runtime.inc"
#include "inlconv.inc"

# The most bytes that the image may take: a budget that the link holds the program to
# (cmake/dos-com.ld), so that it grows only by a decision.
        .globl  imageLimit
        .equ    imageLimit, 4400

        .text
        .globl  main
main:
        call    settleFileNames
        call    writeIncludeFile
        jmp     endProgram

# endStep: endProgram's first step, however the run ends: the run's files closed.
        .globl  endStep
endStep:
        jmp     closeOpenFiles
