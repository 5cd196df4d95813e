# The start and the ends of a program on the run-time, and the handlers that it takes over for
# the run. DOS enters a .COM program at 100h with CS, DS, ES and SS all holding the PSP's
# segment. The start-up, in this order:
#   the system's version: before version 2 "Requires DOS #2.XX/3.XX";
#   the memory: the program's block (its end is in the PSP) must hold the image, the cleared
#     data and the stack, else "Program too big to fit in memory";
#   (a refusal writes its message at the cursor, light grey on black, with no line end before
#   or after it, gives the console back and ends with exit code 0, having taken over nothing)
#   the stack at its own top, the cleared data cleared;
#   the environment entries "87" and "CGASNOWCHK";
#   the handlers taken over: Ctrl-Break (INT 23h), the BIOS's Ctrl-Break (INT 1Bh), device
#     faults (INT 24h), division (INT 0), overflow (INT 4), the numeric coprocessor (INT 75h);
#   the console as found; then the program's main.
# Every end gives back what was taken: the run-time error stop and the normal end (endProgram)
# run the program's end step (closeOpenFiles in a program that opens files), give the console
# and the vectors back and exit with code 0. A Ctrl-Break gives the console and the vectors
# back and then goes on to the handler that was there at start, which ends the program as it
# would have ended it.
        .code16
        .arch i8086
#include "runtime.inc"

# The vectors taken over, each with its slot: its row in vectorNumbers and in handlers and its
# record in savedVectors, in the order in which they are set (and given back in reverse).
        .equ    breakSlot, 0            # INT 23h, DOS's Ctrl-Break: set first, given back last
        .equ    keyboardBreakSlot, 1    # INT 1Bh, the BIOS's Ctrl-Break
        .equ    deviceFaultSlot, 2      # INT 24h
        .equ    divisionSlot, 3         # INT 0
        .equ    overflowSlot, 4         # INT 4
        .equ    coprocessorSlot, 5      # INT 75h
        .equ    vectorCount, 6
# A record of savedVectors: what the start-up's loop writes (the number, then the vector's
# offset and segment), giveHandlersBack sets again and the handlers' far jumps go on to.
        .equ    savedNumber, 0          # byte: the vector's number
        .equ    savedHandler, 1         # far address: the handler found at start
        .equ    savedVectorSize, 5

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     pspMemoryEnd, %dx       # DX: the paragraphs of the block, kept to the check
        mov     %cs, %ax
        sub     %ax, %dx
        cmp     $segmentParagraphs >> 8, %dh  # a block under 64 KiB: the stack at its top,
        jae     .LaskVersion            # inside it
        mov     %dx, %ax
        mov     $paragraphShift, %cl
        shl     %cl, %ax
        xchg    %ax, %sp                # one instruction: no window for an interrupt
.LaskVersion:
        mov     $dosVersionCall << 8, %ax
        int     $dosCall                # AL 0 on version 1; DX kept
        mov     %ax, dosVersion
        mov     $tooOldDos, %si
        mov     $tooOldDosLength, %cx
        cmp     $oldestDos, %al
        jb      .Lrefuse
        add     %cx, %si                # tooBig, right after it; the whole block is the
        mov     $tooBigLength, %cl      # program's
        cmp     $paragraphsNeeded, %dx
        jae     .LmemoryHeld
        # falls into .Lrefuse

# .Lrefuse: SI, CX the start-up's message. INT 20h ends the process with exit code 0 on every
# version of the system.
.Lrefuse:
        push    %cx
        call    setUpConsole            # keeps SI
        pop     %cx
        call    writeWrapped
        call    giveConsoleBack
        int     $dosEndVersion1

.LmemoryHeld:
        mov     $stackTop, %sp          # SS stays: one move, no window for an interrupt
        mov     $bssStart, %di
        mov     $bssWords, %cx
        xor     %ax, %ax
        rep stosw

        # The environment: "CGASNOWCHK" decides whether display writes wait for the retrace
        # (snowChoice, which setUpConsole reads). "87" is read too and its answer left as it
        # is: it says whether a numeric coprocessor is there, without which numeric work is
        # done in software with the same results, and neither program does numeric work.
        mov     $snowEntry, %si
        call    entryChoice
        mov     %al, snowChoice
        mov     $coprocessorEntry, %si
        call    entryChoice
        push    %cs                     # ES back on the program (entryChoice leaves it on the
        pop     %es                     # environment)

        # The handlers: every vector is read before the first one is set; Ctrl-Break's is the
        # first one set and the last one given back, so that a break that DOS notices
        # meanwhile always finds every vector taken on record.
        mov     $vectorNumbers, %si
        mov     $savedVectors, %di
        mov     $vectorCount, %cx
1:      lodsb
        stosb                           # the record's savedNumber, then its savedHandler
        mov     $dosGetVector, %ah
        int     $dosCall                # ES:BX the vector; CX kept
        xchg    %ax, %bx
        push    %es
        push    %cs
        pop     %es
        stosw
        pop     %ax
        stosw
        loop    1b
        mov     $vectorNumbers, %bx     # SI at handlers, which follow the numbers
        mov     $vectorCount, %cl       # CH 0 after the loop
1:      lodsw
        xchg    %ax, %dx                # DS:DX the handler here
        mov     (%bx), %al
        inc     %bx
        mov     $dosSetVector, %ah
        int     $dosCall
        loop    1b

        call    setUpConsole
        call    main
        # falls into endProgram

# endProgram: does not return. Runs the program's end step (endStep), gives the console back
# (the cursor placed where the output ended, the shape found at start, the default palette on
# EGA- and VGA-class displays), gives every vector back and exits with code 0 (DOS function
# 4Ch).
endProgram:
        call    endStep
        call    giveConsoleBack
        call    giveHandlersBack
        mov     $dosExit << 8, %ax
        int     $dosCall

# entryChoice: SI the entry's name with its "=". Back: AX choiceYes when its value begins with
# T or Y (either case), choiceNo when with F, choiceNone otherwise or when there is no such
# entry; ES the environment's segment. Changes CX, DX, SI, DI. Its return is noEndStep's.
entryChoice:
        mov     pspEnvironment, %es
        xor     %di, %di
        mov     %si, %dx
        xor     %ax, %ax                # AH stays 0; AX choiceNone
1:      cmp     %al, %es:(%di)          # the empty entry that ends the environment
        je      .LentryRead
        mov     %dx, %si
2:      lodsb                           # the name up to its "=" as this entry begins
        scasb
        jne     .LotherEntry
        cmp     $'=', %al
        jne     2b
        mov     %es:(%di), %al
        and     $0xDF, %al              # in capitals
        .if     choiceYes != choiceNo - 1 || choiceNone != choiceYes - 1
        .error  "entryChoice counts the answers down from choiceNo to choiceNone"
        .endif
        mov     $choiceNo, %cx
        cmp     $'F', %al
        je      .LentryAnswer
        dec     %cx                     # choiceYes
        cmp     $'T', %al
        je      .LentryAnswer
        cmp     $'Y', %al
        je      .LentryAnswer
        dec     %cx                     # choiceNone
.LentryAnswer:
        xchg    %ax, %cx
.LentryRead:
        # falls into noEndStep, whose return is entryChoice's
noEndStep:                              # the end step of a program without one: nothing
        ret
.LotherEntry:
        dec     %di                     # on past this entry's 0
        xor     %al, %al
3:      scasb
        jne     3b
        jmp     1b

# runtimeErrorStop: AX the error number (1 to 255), DX the position (0 to 65535). Does not
# return; may be jumped to or called from any depth of the stack. Ends the line (the message
# begins on the next line whatever the column), writes "Error", the number text of AX and a
# blank, " at pgm-ctr:", the unsigned text of DX and a blank (wrapped, no fit test), then ends
# as endProgram, its end step included.
        .section .text.runtimeErrorStop, "ax"
runtimeErrorStop:
        push    %dx
        push    %ax
        call    endLine
        mov     $errorText, %si
        mov     $errorTextLength, %cx
        call    writeWrapped
        pop     %ax
        call    numberText
        inc     %cx                     # and the blank after it
        call    writeWrapped
        mov     $atText, %si
        mov     $atTextLength, %cx
        call    writeWrapped
        pop     %ax
        call    unsignedText
        inc     %cx
        call    writeWrapped
        jmp     endProgram

# closeOpenFiles: the end step of a program that opens files (its endStep goes on to it):
# every handle in openFiles closed (a failure is ignored) and noHandle put back in its slot.
# Changes AX, BX, CX, SI.
        .section .text.closeOpenFiles, "ax"
closeOpenFiles:
        mov     $openFiles, %si
        mov     $openFileSlots, %cx
1:      lodsw
        cmp     $noHandle, %ax
        je      .LnextOpenFile
        movw    $noHandle, -2(%si)
        xchg    %ax, %bx
        mov     $dosClose << 8, %ax
        int     $dosCall
.LnextOpenFile:
        loop    1b
        ret

# Ctrl-Break (INT 23h) and the processor faults, which no step of either program causes:
# the console and the vectors given back, then on to the handler that was there at start,
# with every register as it came.
        .section .text.handlers, "ax"
breakKey:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + breakSlot * savedVectorSize + savedHandler
keyboardBreak:                          # INT 1Bh: on to the system's handling unchanged
        ljmp    *%cs:savedVectors + keyboardBreakSlot * savedVectorSize + savedHandler
divisionFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + divisionSlot * savedVectorSize + savedHandler
overflowFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + overflowSlot * savedVectorSize + savedHandler
coprocessorFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + coprocessorSlot * savedVectorSize + savedHandler

# giveEverythingBack: the console and the vectors, from a handler; every register kept.
giveEverythingBack:
        push    %ax
        push    %bx
        push    %cx
        push    %dx
        push    %si
        push    %ds
        push    %es
        push    %cs
        pop     %ds
        push    %cs
        pop     %es
        cld
        call    giveConsoleBack
        call    giveHandlersBack
        pop     %es
        pop     %ds
        pop     %si
        pop     %dx
        pop     %cx
        pop     %bx
        pop     %ax
        ret

# giveHandlersBack: every vector as found at start, in the reverse order of their setting.
# Giving them back a second time (a handler that goes on with the program after a break)
# changes nothing. Changes AX, CX, DX, SI.
giveHandlersBack:
        mov     $savedVectors + savedVectorSize * vectorCount, %si
        mov     $vectorCount, %cx
1:      sub     $savedVectorSize, %si
        mov     savedNumber(%si), %al
        push    %ds
        lds     savedHandler(%si), %dx
        mov     $dosSetVector, %ah
        int     $dosCall
        pop     %ds
        loop    1b
        ret

# deviceFaultHandler (INT 24h): the fault recorded (DI as DOS gives it: the code in its low
# byte), the system's question answered without being shown: "fail" on DOS 3 and later where
# the fault allows it, else "ignore" where allowed; on DOS 2, which knows no "fail", "ignore".
# Where neither is allowed (retry alone), DOS would take "fail" as "abort" and end the program
# with the vectors still taken, and a retry may meet the fault for ever: the handler goes back
# to the program instead, past DOS, as the function's failure (the carry set, every register
# as the program called DOS with). DOS sets itself right at the next function above 0Ch,
# which the end's closing and setting of vectors are. AL the answer. The program's stack as
# the handler finds it, from SP up:
#   the frame of the handler's return into DOS          (frameSize bytes)
#   the program's AX, BX, CX, DX, SI, DI, BP, DS, ES    (as DOS saved them at its INT 21h)
#   the frame of the program's INT 21h                  (its IP, CS and flags)
deviceFaultHandler:
        mov     %di, %cs:deviceFault
        mov     $faultAnswerIgnore, %al
        cmpb    $dosFailing, %cs:dosVersion
        jb      .Lanswer
        test    $faultAllowsIgnore, %ah
        jz      .LignoreRefused
        test    $faultAllowsFail, %ah   # "ignore" where "fail" is not allowed
        jz      .Lanswer
.Lfail:
        mov     $faultAnswerFail, %al
.Lanswer:
        iret
.LignoreRefused:
        test    $faultAllowsFail, %ah
        jnz     .Lfail
        add     $frameSize, %sp         # retry alone: past the return into DOS
        pop     %ax
        pop     %bx
        pop     %cx
        pop     %dx
        pop     %si
        pop     %di
        pop     %bp
        pop     %ds
        pop     %es
        push    %bp                     # the program's frame, above the BP pushed here:
        mov     %sp, %bp                # its INT 21h fails
        orb     $carryFlag, 2 + frameFlags(%bp)
        pop     %bp
        iret

# vectorRow SLOT, NUMBER and handlerRow SLOT, HANDLER: SLOT's row of vectorNumbers (a byte a
# slot) and of handlers (a word a slot), each checked to stand at its slot.
        .macro  vectorRow slot, number
        .if     . - vectorNumbers - \slot
        .error  "a row of vectorNumbers out of its slot"
        .endif
        .byte   \number
        .endm
        .macro  handlerRow slot, handler
        .if     . - handlers - 2 * \slot
        .error  "a row of handlers out of its slot"
        .endif
        .word   \handler
        .endm

        .section .rodata.startTexts, "a"
vectorNumbers:                          # in the order they are set; given back in reverse
        vectorRow breakSlot, breakVector
        vectorRow keyboardBreakSlot, keyboardBreakVector
        vectorRow deviceFaultSlot, deviceFaultVector
        vectorRow divisionSlot, divisionVector
        vectorRow overflowSlot, overflowVector
        vectorRow coprocessorSlot, coprocessorVector
handlers:
        .if     handlers - vectorNumbers - vectorCount
        .error  "handlers must follow vectorNumbers' last slot: the start-up reads on into it"
        .endif
        handlerRow breakSlot, breakKey
        handlerRow keyboardBreakSlot, keyboardBreak
        handlerRow deviceFaultSlot, deviceFaultHandler
        handlerRow divisionSlot, divisionFault
        handlerRow overflowSlot, overflowFault
        handlerRow coprocessorSlot, coprocessorFault
        .if     . - handlers - 2 * vectorCount
        .error  "a slot without its row of handlers"
        .endif
# The texts of console/texts.def: textName FORM assembles the text Name with FORM.
#define TEXT(name, string) .macro text##name form; \form string; .endm
#include "console/texts.def"
tooOldDos:
        textTooOldDos .ascii
        .equ    tooOldDosLength, . - tooOldDos
tooBig:
        .if     tooBig - tooOldDos - tooOldDosLength
        .error  "tooBig must follow tooOldDos: the start-up reaches it by adding the length"
        .endif
        textTooBig .ascii
        .equ    tooBigLength, . - tooBig
snowEntry:
        .ascii  "CGASNOWCHK="
coprocessorEntry:
        .ascii  "87="

        .section .rodata.errorTexts, "a"
errorText:
        textError .ascii
        .equ    errorTextLength, . - errorText
atText:
        textAt .ascii
        .equ    atTextLength, . - atText

# The run-time's state, in the image: start-up writes some of it before the memory is known.
        .data
dosVersion:
        .word   0
deviceFault:
        .word   noDeviceFault

        .section .data.openFiles, "aw"
        .balign 2
openFiles:
        .fill   openFileSlots, 2, noHandle

        .bss
savedVectors:                           # a record a slot
        .if     savedNumber != 0 || savedHandler != 1 || savedVectorSize != 5
        .error  "a record of savedVectors is what the start-up writes: the number, the vector"
        .endif
        .skip   savedVectorSize * vectorCount

# The run-time's own stack; a program adds what it needs on top of it.
        .section .stack, "aw", @nobits
        .skip   512
