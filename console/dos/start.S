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
        .include "runtime.inc"
        .arch .8087                     # the coprocessor's two instructions that find it
        .equ    savedVectorSize, 5      # savedVectors: a vector's number and its far address

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     pspMemoryEnd, %dx       # DX: the paragraphs of the block, kept to the check
        mov     %cs, %ax
        sub     %ax, %dx
        cmp     $0x10, %dh              # a block under 64 KiB: the stack at its top, inside it
        jae     1f
        mov     %dx, %ax
        mov     $4, %cl
        shl     %cl, %ax
        xchg    %ax, %sp                # one instruction: no window for an interrupt
1:      mov     $dosVersionCall << 8, %ax
        int     $dosCall                # AL 0 on version 1; DX kept
        mov     %ax, dosVersion
        mov     $tooOldDos, %si
        mov     $tooOldDosLength, %cx
        cmp     $2, %al
        jb      refuse
        add     %cx, %si                # tooBig, right after it; the whole block is the
        mov     $tooBigLength, %cl      # program's
        cmp     $paragraphsNeeded, %dx
        jae     1f

# refuse: SI, CX the start-up's message. INT 20h ends the process with exit code 0 on every
# version of the system.
refuse:
        push    %cx
        call    setUpConsole            # keeps SI
        pop     %cx
        call    writeWrapped
        call    giveConsoleBack
        int     $dosEndVersion1

1:      mov     $stackTop, %sp          # SS stays: one move, no window for an interrupt
        mov     $bssStart, %di
        mov     $bssWords, %cx
        xor     %ax, %ax
        rep stosw

        # The environment: "87" decides whether a coprocessor is there (T or Y: yes, F: no,
        # anything else or no entry: the processor is asked), "CGASNOWCHK" whether display
        # writes wait for the retrace (snowChoice, which setUpConsole reads).
        mov     $snowEntry, %si
        call    entryChoice
        mov     %al, snowChoice
        mov     $coprocessorEntry, %si
        call    entryChoice
        push    %cs                     # ES back on the program (entryChoice leaves it on the
        pop     %es                     # environment)
        dec     %ax                     # 1, T or Y: there
        jz      2f
        jns     3f                      # 2, F: not there
        push    %ax                     # else (0) ask: a word that is not 0 (AX here), which a
        mov     %sp, %si                # coprocessor's status word after its initialisation
        fninit                          # overwrites with 0; each step given the time that a
        mov     $20, %cx                # coprocessor needs, as nothing waits for it
1:      loop    1b
        fnstsw  (%si)
        mov     $20, %cl                # CH 0 after the loop
1:      loop    1b
        pop     %ax
        or      %al, %al
        jnz     3f
2:      incb    coprocessor
3:

        # The handlers: every vector is read before the first one is set; Ctrl-Break's is the
        # first one set and the last one given back, so that a break that DOS notices
        # meanwhile always finds every vector taken on record.
        mov     $vectorNumbers, %si
        mov     $savedVectors, %di
        mov     $vectorCount, %cx
1:      lodsb
        stosb                           # each vector saved after its number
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

# endProgram: the program's own end step (endStep), the console and the vectors given back,
# the exit with code 0.
endProgram:
        call    endStep
        call    giveConsoleBack
        call    giveHandlersBack
        mov     $dosExit << 8, %ax
        int     $dosCall

# entryChoice: SI the entry's name with its "=". Back: AX 1 when its value begins with T or Y
# (either case), 2 when with F, 0 otherwise or when there is no such entry; ES the
# environment's segment. Changes CX, DX, SI, DI.
entryChoice:
        mov     pspEnvironment, %es
        xor     %di, %di
        mov     %si, %dx
        xor     %ax, %ax                # AH stays 0
1:      cmp     %al, %es:(%di)          # the empty entry that ends the environment
        je      5f
        mov     %dx, %si
2:      lodsb                           # the name up to its "=" as this entry begins
        scasb
        jne     3f
        cmp     $'=', %al
        jne     2b
        mov     %es:(%di), %al
        and     $0xDF, %al              # in capitals
        mov     $2, %cx
        cmp     $'F', %al
        je      4f
        dec     %cx
        cmp     $'T', %al
        je      4f
        cmp     $'Y', %al
        je      4f
        dec     %cx
4:      xchg    %ax, %cx
5:
noEndStep:                              # the end step of a program without one: nothing
        ret
3:      dec     %di                     # on past this entry's 0
        xor     %al, %al
6:      scasb
        jne     6b
        jmp     1b

# runtimeErrorStop: AX the error number, DX the position. The message begins on the next line
# whatever the column, and is written without the fit test.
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

# closeOpenFiles: the endStep of a program that opens files: every handle in openFiles closed
# (a failure is ignored) and its slot free again. Changes AX, BX, CX, SI.
        .section .text.closeOpenFiles, "ax"
closeOpenFiles:
        mov     $openFiles, %si
        mov     $openFileSlots, %cx
1:      lodsw
        cmp     $noHandle, %ax
        je      2f
        movw    $noHandle, -2(%si)
        xchg    %ax, %bx
        mov     $dosClose << 8, %ax
        int     $dosCall
2:      loop    1b
        ret

# Ctrl-Break (INT 23h) and the processor faults, which no step of either program causes:
# the console and the vectors given back, then on to the handler that was there at start,
# with every register as it came.
        .section .text.handlers, "ax"
breakKey:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + 0 * savedVectorSize + 1
keyboardBreak:                          # INT 1Bh: on to the system's handling unchanged
        ljmp    *%cs:savedVectors + 1 * savedVectorSize + 1
divisionFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + 3 * savedVectorSize + 1
overflowFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + 4 * savedVectorSize + 1
coprocessorFault:
        call    giveEverythingBack
        ljmp    *%cs:savedVectors + 5 * savedVectorSize + 1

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
        mov     (%si), %al
        push    %ds
        lds     1(%si), %dx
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
# as the program called DOS with). DOS's registers and the program's lie on the program's
# stack under the handler's return into DOS, and DOS sets itself right at the next function
# above 0Ch, which the end's closing and setting of vectors are. AL the answer.
deviceFaultHandler:
        mov     %di, %cs:deviceFault
        mov     $faultAnswerIgnore, %al
        cmpb    $3, %cs:dosVersion
        jb      1f
        test    $faultAllowsIgnore, %ah
        jz      2f
        test    $faultAllowsFail, %ah   # "ignore" where "fail" is not allowed
        jz      1f
3:      mov     $faultAnswerFail, %al
1:      iret
2:      test    $faultAllowsFail, %ah
        jnz     3b
        add     $6, %sp                 # retry alone: past the return into DOS
        pop     %ax
        pop     %bx
        pop     %cx
        pop     %dx
        pop     %si
        pop     %di
        pop     %bp
        pop     %ds
        pop     %es
        push    %bp
        mov     %sp, %bp
        orb     $1, 6(%bp)              # the carry flag of the program's INT 21h
        pop     %bp
        iret

        .section .rodata.startTexts, "a"
vectorNumbers:                          # in the order they are set; given back in reverse
        .byte   breakVector, keyboardBreakVector, deviceFaultVector
        .byte   divisionVector, overflowVector, coprocessorVector
        .equ    vectorCount, . - vectorNumbers
handlers:                               # right after the numbers: the start-up reads on into it
        .word   breakKey, keyboardBreak, deviceFaultHandler
        .word   divisionFault, overflowFault, coprocessorFault
# The texts of console/texts.def: textName FORM assembles the text Name with FORM.
#define TEXT(name, string) .macro text##name form; \form string; .endm
#include "console/texts.def"
tooOldDos:
        textTooOldDos .ascii
        .equ    tooOldDosLength, . - tooOldDos
tooBig:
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
savedVectors:                           # each the vector's number, then the vector found
        .skip   savedVectorSize * vectorCount
coprocessor:
        .byte   0

# The run-time's own stack; a program adds what it needs on top of it.
        .section .stack, "aw", @nobits
        .skip   512
