# DOSRUN.COM: runs a program on DOS by EXEC and reports on the run, for bench/dos.sh.
#
#   DOSRUN /T PROGRAM [TAIL]   the run's time by the emulated timer
#   DOSRUN /C [/Mparagraphs] PROGRAM [TAIL]   the DOS calls (INT 21h) that the program makes,
#                              with /M in a memory block of at most that many paragraphs
#
# PROGRAM is the program's full name, TAIL its command tail. The report goes to the standard
# output, a line each, with CR LF:
#   time N          /T: the timer's counts (1193182 a second) from just before the EXEC to
#                   just after it returned; channel 0 runs as a rate generator meanwhile, so
#                   that its count and the BIOS tick count together give the time
#   calls N         /C: the number of calls
#   hash HHHHHHHH   /C: a digest of the calls in their order: for each the function (AH),
#                   the subfunction (AL) where it chooses one, and the count (CX) of a read
#                   or a write; two programs with the same digest make the same calls
#   function HH N   /C: the calls of each function made
#   block N         /C: the paragraphs of the program's memory block at its first call
#   resize N        /C: the paragraphs asked for by a resize of a block (4Ah), each
#   first ...       /C: the first calls, AX/CX each (AX with AL where it is a subfunction)
#   last ...        /C: the last calls
#   exit N | exec error N
        .code16
        .arch i8086
        .include "services.inc"

        .equ    biosTicks, 0x6C         # the ticks since midnight, a double word
        .equ    timerControl, 0x43
        .equ    timerCounter0, 0x40
        .equ    rateGenerator, 0x34     # channel 0, both bytes, mode 2
        .equ    squareWave, 0x36        # channel 0, both bytes, mode 3: the BIOS's own
        .equ    firstLogged, 40
        .equ    lastLogged, 16

        .section .text.entry, "ax"
        .globl  start
start:
        cld
        mov     $stackTop, %sp
        mov     $bssStart, %di          # DOS does not clear what the file leaves out
        mov     $stackTop, %cx
        sub     %di, %cx
        xor     %al, %al
        rep stosb
        mov     $dosResize, %ah              # only this program's memory: the rest is for the
        mov     $paragraphsNeeded, %bx  # program run
        int     $dosCall
        call    parseTail
        cmpb    $'C', mode
        jne     1f
        call    hookDos
        call    runProgram
        call    unhookDos
        call    reportCalls
        jmp     2f
1:      mov     $rateGenerator, %al
        call    setTimer
        call    timeStamp
        mov     %ax, startTime
        mov     %dx, startTime+2
        call    runProgram
        call    timeStamp
        sub     startTime, %ax
        sbb     startTime+2, %dx
        push    %dx
        push    %ax
        mov     $squareWave, %al
        call    setTimer
        mov     $timeLabel, %si
        call    writeText
        pop     %ax
        pop     %dx
        call    writeDecimal
        call    writeLineEnd
2:      call    reportExit
        mov     $dosExit << 8, %ax
        int     $dosCall

# ---- The command tail: /T or /C, the program's name, the rest as its tail --------------------

parseTail:
        mov     $pspTail, %si
        mov     0x80, %bl
        xor     %bh, %bh
        movb    $0, pspTail(%bx)           # the tail's end as a 0 instead of CR
0:      call    skipBlanks
        cmpb    $'/', (%si)
        jne     1f
        mov     1(%si), %al
        and     $0xDF, %al              # in capitals
        add     $2, %si
        cmp     $'M', %al
        je      7f
        mov     %al, mode
        jmp     0b
7:      xor     %bx, %bx                # /M: the paragraphs, in decimal
8:      mov     (%si), %al
        sub     $'0', %al
        cmp     $9, %al
        ja      9f
        inc     %si
        cbw
        push    %ax
        mov     $10, %ax
        mul     %bx
        pop     %bx
        add     %ax, %bx
        jmp     8b
9:      mov     %bx, memoryLimit
        jmp     0b
1:      mov     %si, programName
2:      lodsb                           # the name ends at a blank or at the end
        cmp     $' ', %al
        je      3f
        or      %al, %al
        jne     2b
3:      movb    $0, -1(%si)
        mov     $commandTail+1, %di
        xor     %cx, %cx
        or      %al, %al
        je      6f
        stosb                           # the tail keeps its leading blank
        inc     %cx
5:      lodsb
        or      %al, %al
        je      6f
        stosb
        inc     %cx
        jmp     5b
6:      movb    $13, (%di)
        mov     %cl, commandTail
        ret

skipBlanks:
        cmpb    $' ', (%si)
        jne     1f
        inc     %si
        jmp     skipBlanks
1:      ret

# ---- The run -------------------------------------------------------------------------------

runProgram:
        call    limitMemory
        mov     %cs, %ax
        mov     %ax, execBlock+4
        mov     %ax, execBlock+8
        mov     %ax, execBlock+12
        mov     %sp, savedStack
        mov     $dosExecute << 8, %ax
        mov     programName, %dx
        mov     $execBlock, %bx
        movb    $1, counting
        int     $dosCall
        cli                             # DOS of version 2 keeps no register but CS and IP
        mov     %cs:savedStack, %sp
        mov     %cs, %bx
        mov     %bx, %ss
        sti
        mov     %bx, %ds
        mov     %bx, %es
        cld
        movb    $0, counting
        jc      1f
        mov     $dosChildExit, %ah
        int     $dosCall
        xor     %ah, %ah
        mov     %ax, exitCode
        ret
1:      mov     %ax, execError
        ret

# limitMemory: with /M, a block of this program's takes all the free memory but that many
# paragraphs and the arena header of the block that EXEC then gives out.
limitMemory:
        mov     memoryLimit, %dx
        or      %dx, %dx
        je      1f
        mov     $dosAllocate, %ah              # the largest free block
        mov     $0xFFFF, %bx
        int     $dosCall
        sub     %dx, %bx
        jbe     1f
        dec     %bx
        je      1f
        mov     $dosAllocate, %ah
        int     $dosCall
1:      ret

reportExit:
        mov     $exitLabel, %si
        mov     exitCode, %ax
        cmpw    $0xFFFF, execError
        je      1f
        mov     $execErrorLabel, %si
        mov     execError, %ax
1:      push    %ax
        call    writeText
        pop     %ax
        xor     %dx, %dx
        call    writeDecimal
        jmp     writeLineEnd

# ---- The time ------------------------------------------------------------------------------

# setTimer AL: channel 0 in the mode of control byte AL, with the BIOS's period (65536).
setTimer:
        cli
        out     %al, $timerControl
        xor     %al, %al
        out     %al, $timerCounter0
        out     %al, $timerCounter0
        sti
        ret

# timeStamp: DX:AX, the tick count's low word and the counts since that tick. A tick that
# comes between the two readings makes them read again.
timeStamp:
        push    %es
        mov     $biosData, %ax
        mov     %ax, %es
1:      mov     %es:biosTicks, %dx
        xor     %al, %al                # latch channel 0's count
        out     %al, $timerControl
        in      $timerCounter0, %al
        mov     %al, %ah
        in      $timerCounter0, %al
        xchg    %al, %ah
        cmp     %es:biosTicks, %dx
        jne     1b
        neg     %ax                     # it counts down from 65536 to 1: 65536 less it
        pop     %es
        ret

# ---- The calls -----------------------------------------------------------------------------

hookDos:
        push    %es
        mov     $dosGetVector << 8 | dosCall, %ax
        int     $dosCall
        mov     %bx, savedDos
        mov     %es, savedDos+2
        pop     %es
        mov     $dosSetVector << 8 | dosCall, %ax
        mov     $dosHook, %dx
        movb    $1, skipOne             # the EXEC that starts the program is not its own
        int     $dosCall
        ret

unhookDos:
        movb    $0, counting
        push    %ds
        mov     savedDos, %dx
        mov     savedDos+2, %ds
        mov     $dosSetVector << 8 | dosCall, %ax
        int     $dosCall
        pop     %ds
        ret

# The hook: notes the call, then DOS carries it out. Registers and flags are kept.
dosHook:
        cmpb    $0, %cs:counting
        je      9f
        cmpb    $0, %cs:skipOne
        je      1f
        movb    $0, %cs:skipOne
9:      ljmp    *%cs:savedDos
1:      push    %bp
        push    %ds
        push    %ax
        push    %bx
        push    %cx
        push    %dx
        push    %di
        mov     %sp, %bp
        push    %cs
        pop     %ds
        addw    $1, callCount
        adcw    $0, callCount+2
        mov     %ah, %bl                # the function's count
        xor     %bh, %bh
        shl     %bx
        shl     %bx
        addw    $1, functionCounts(%bx)
        adcw    $0, functionCounts+2(%bx)
        cmpb    $0, blockSeen           # the caller's block: its MCB is the paragraph below
        jne     2f                      # its PSP, which is CS for a .COM program
        movb    $1, blockSeen
        push    %es
        mov     16(%bp), %bx            # the caller's CS
        dec     %bx
        mov     %bx, %es
        mov     %es:3, %bx
        mov     %bx, blockSize
        pop     %es
2:      cmp     $dosResize, %ah
        jne     3f
        mov     resizeCount, %di
        cmp     $4, %di
        jae     3f
        shl     %di
        mov     6(%bp), %bx             # the caller's BX
        mov     %bx, resizes(%di)
        incw    resizeCount
3:      call    callKey                 # AX: the key, CX kept
        shlw    hash                    # the digest: rotated by a bit, the key and the
        rclw    hash+2                  # count added
        adcw    $0, hash
        add     %ax, hash
        adc     %cx, hash+2
        mov     callCount, %di          # the first calls
        cmpw    $0, callCount+2
        jne     4f
        cmp     $firstLogged, %di
        ja      4f
        dec     %di
        shl     %di
        shl     %di
        mov     %ax, firstCalls(%di)
        mov     %cx, firstCalls+2(%di)
4:      mov     callCount, %di          # and the last ones, in a ring
        and     $lastLogged-1, %di
        shl     %di
        shl     %di
        mov     %ax, lastCalls(%di)
        mov     %cx, lastCalls+2(%di)
        pop     %di
        pop     %dx
        pop     %cx
        pop     %bx
        pop     %ax
        pop     %ds
        pop     %bp
        ljmp    *%cs:savedDos

# callKey: AX, the call's key from AX: AL kept where it chooses a subfunction or is a value
# that matters (a vector, an access mode, a seek's origin, an exit code), else 0; CX, the
# count of a read or write, else 0.
callKey:
        cmp     $0x3F, %ah
        je      3f
        cmp     $0x40, %ah
        je      3f
        xor     %cx, %cx
        mov     $subfunctionCalls, %di
1:      mov     (%di), %bl
        or      %bl, %bl
        je      2f
        inc     %di
        cmp     %bl, %ah
        jne     1b
        ret
2:      xor     %al, %al
        ret
3:      xor     %al, %al
        ret

reportCalls:
        mov     $callsLabel, %si
        call    writeText
        mov     callCount, %ax
        mov     callCount+2, %dx
        call    writeDecimal
        call    writeLineEnd
        mov     $hashLabel, %si
        call    writeText
        mov     hash+2, %ax
        call    writeHex
        mov     hash, %ax
        call    writeHex
        call    writeLineEnd
        xor     %bx, %bx                # each function called
1:      mov     functionCounts(%bx), %ax
        mov     functionCounts+2(%bx), %dx
        mov     %ax, %cx
        or      %dx, %cx
        je      2f
        push    %bx
        push    %dx
        push    %ax
        mov     $functionLabel, %si
        call    writeText
        pop     %ax
        pop     %dx
        pop     %bx
        push    %bx
        push    %dx
        push    %ax
        mov     %bx, %ax
        shr     %ax
        shr     %ax
        call    writeHexByte
        call    writeBlank
        pop     %ax
        pop     %dx
        call    writeDecimal
        call    writeLineEnd
        pop     %bx
2:      add     $4, %bx
        cmp     $1024, %bx
        jb      1b
        mov     $blockLabel, %si
        call    writeText
        mov     blockSize, %ax
        xor     %dx, %dx
        call    writeDecimal
        call    writeLineEnd
        xor     %bx, %bx
3:      cmp     resizeCount, %bx
        jae     4f
        push    %bx
        mov     $resizeLabel, %si
        call    writeText
        pop     %bx
        push    %bx
        shl     %bx
        mov     resizes(%bx), %ax
        xor     %dx, %dx
        call    writeDecimal
        call    writeLineEnd
        pop     %bx
        inc     %bx
        jmp     3b
4:      mov     $firstLabel, %si        # the first calls
        call    writeText
        mov     callCount, %cx
        cmpw    $0, callCount+2
        jne     5f
        cmp     $firstLogged, %cx
        jbe     6f
5:      mov     $firstLogged, %cx
6:      mov     $firstCalls, %si
        call    writeCalls
        call    writeLineEnd
        mov     $lastLabel, %si         # and the last ones, the oldest first
        call    writeText
        mov     callCount, %bx
        mov     $lastLogged, %cx
        cmpw    $0, callCount+2
        jne     7f
        cmp     %cx, %bx
        jae     7f
        mov     %bx, %cx
7:      jcxz    9f
8:      push    %cx
        push    %bx
        sub     %cx, %bx
        inc     %bx
        and     $lastLogged-1, %bx
        shl     %bx
        shl     %bx
        lea     lastCalls(%bx), %si
        mov     $1, %cx
        call    writeCalls
        pop     %bx
        pop     %cx
        loop    8b
9:      jmp     writeLineEnd

# writeCalls SI CX: CX calls from SI, " AAAA/CCCC" each.
writeCalls:
        jcxz    2f
1:      push    %cx
        push    %si
        call    writeBlank
        pop     %si
        lodsw
        push    %si
        call    writeHex
        mov     $'/', %al
        call    writeChar
        pop     %si
        lodsw
        push    %si
        call    writeHex
        pop     %si
        pop     %cx
        loop    1b
2:      ret

# ---- Output --------------------------------------------------------------------------------

# writeText SI: the text up to its 0.
writeText:
        mov     %si, %dx
        xor     %cx, %cx
1:      lodsb
        or      %al, %al
        je      2f
        inc     %cx
        jmp     1b
2:      mov     $1, %bx
        mov     $dosWrite, %ah
        int     $dosCall
        ret

writeLineEnd:
        mov     $lineEnd, %si
        jmp     writeText

writeBlank:
        mov     $' ', %al
# writeChar AL
writeChar:
        mov     %al, charBuffer
        mov     $charBuffer, %si
        jmp     writeText

# writeDecimal DX:AX: the number without leading zeros.
writeDecimal:
        mov     $10, %cx
        mov     $digitsEnd, %di
1:      mov     %ax, %bx                # DX:AX / 10: the high word first
        mov     %dx, %ax
        xor     %dx, %dx
        div     %cx
        xchg    %ax, %bx
        div     %cx
        add     $'0', %dl
        dec     %di
        mov     %dl, (%di)
        mov     %bx, %dx
        mov     %ax, %bx
        or      %dx, %bx
        jne     1b
        mov     %di, %si
        jmp     writeText

# writeHex AX: four hexadecimal digits; writeHexByte AL: two.
writeHex:
        push    %ax
        mov     %ah, %al
        call    writeHexByte
        pop     %ax
writeHexByte:
        mov     $hexDigits, %bx
        mov     %al, %ah
        mov     $4, %cl
        shr     %cl, %al
        xlat
        mov     %al, hexBuffer
        mov     %ah, %al
        and     $0x0F, %al
        xlat
        mov     %al, hexBuffer+1
        mov     $hexBuffer, %si
        jmp     writeText

        .section .rodata
timeLabel:      .asciz  "time "
callsLabel:     .asciz  "calls "
hashLabel:      .asciz  "hash "
functionLabel:  .asciz  "function "
blockLabel:     .asciz  "block "
resizeLabel:    .asciz  "resize "
firstLabel:     .asciz  "first"
lastLabel:      .asciz  "last"
exitLabel:      .asciz  "exit "
execErrorLabel: .asciz  "exec error "
lineEnd:        .asciz  "\r\n"
hexDigits:      .ascii  "0123456789ABCDEF"
# The functions whose AL is part of the call.
subfunctionCalls:
        .byte   0x25, 0x33, 0x35, 0x3D, 0x42, 0x43, 0x44, 0x4B, 0x4C, 0x57, 0x58, 0

        .data
mode:           .byte   'T'
counting:       .byte   0
skipOne:        .byte   0
blockSeen:      .byte   0
execError:      .word   0xFFFF
memoryLimit:    .word   0
exitCode:       .word   0
charBuffer:     .byte   0, 0
hexBuffer:      .byte   0, 0, 0
digits:         .ascii  "0000000000"
digitsEnd:      .byte   0
execBlock:                              # the environment copied from this program's, the
        .word   0                       # tail, and two empty FCBs
        .word   commandTail, 0
        .word   emptyFcb, 0
        .word   emptyFcb, 0
emptyFcb:       .byte   0
        .fill   15, 1, 0

        .bss
bssStart:
savedDos:       .space  4
savedStack:     .space  2
programName:    .space  2
startTime:      .space  4
callCount:      .space  4
hash:           .space  4
blockSize:      .space  2
resizeCount:    .space  2
resizes:        .space  8
commandTail:    .space  130
functionCounts: .space  1024
firstCalls:     .space  4 * firstLogged
lastCalls:      .space  4 * lastLogged
        .space  512
stackTop:
