# writeIncludeFile: the whole conversion and its report. The input is opened and its length
# taken, the include file created, and every input byte written as an item: the first byte
# of each group of five starts a new "$INLINE " line, and the line end that closes the line
# before is written just ahead of it, which is why the file begins with an empty line; each
# item is "&H" and the byte's hexadecimal digits, followed by a comma unless it is the fifth
# of its group or the last of the file, which is followed by the final line end. Every piece
# is handed to the file on its own, at once. Then both files are closed and the report
# "Conversion is complete. " N " bytes read." printed.
        .code16
        .arch i8086
        .include "runtime.inc"
        .include "inlconv.inc"

# The table of call sites that the "at" macro fills: every call of a per-byte routine stands
# in this file, so the table is one piece, which siteFailed searches from here.
        .pushsection .rodata.sites, "a"
        .globl  sites
sites:
        .popsection

# writePiece TEXT, LENGTH, POSITION: one item (or the line end) handed to the include file.
        .macro  writePiece text, length, position
        mov     $\text, %dx
        mov     $\length, %cx
        call    *itemWriter
        at      \position
        .endm

# hexItem POSITION: the item of the digits of byteValue (0 to 255): capitals, without
# leading zeros, so one digit for 0 to 15.
        .macro  hexItem position
        mov     byteValue, %al
        xor     %ah, %ah
        mov     $16, %cl
        div     %cl                     # AL the high digit, AH the low one
        mov     $hexDigits, %bx
        xchg    %al, %ah
        xlat
        mov     %al, hexText+1
        mov     $hexText+1, %dx
        mov     $1, %cx
        or      %ah, %ah
        jz      1f
        mov     %ah, %al
        xlat
        mov     %al, hexText
        dec     %dx
        inc     %cx
1:      call    *itemWriter
        at      \position
        .endm

        .text

# writeIncludeFile: nameIn and nameOut as settleFileNames leaves them. Converts, closes both
# files and prints the report; every failure stops the run.
        .globl  writeIncludeFile
writeIncludeFile:
        movw    $noDeviceFault, deviceFault # from here on a recorded fault ends the run
        movw    $positionOpenInput, stepPosition
        mov     $nameIn, %si
        mov     nameInLength, %cx
        call    openInputFile
        movw    $positionInputLength, stepPosition
        call    inputLength             # DX:AX
        or      %dx, %dx                # byteCount is a 16-bit integer
        jnz     1f
        or      %ax, %ax
        jns     2f
1:      mov     $errorOverflow, %ax
        mov     $positionStoreByteCount, %dx
        jmp     runtimeErrorStop
2:      mov     %ax, byteCount
        movw    $positionCreateInclude, stepPosition
        mov     $nameOut, %si
        mov     nameOutLength, %cx
        call    createIncludeFile

        mov     byteCount, %bp          # BP byteCount, SI byteIndex,
        mov     $1, %si                 # DI (byteIndex - 1) MOD 5
        xor     %di, %di
        jmp     6f
3:      call    readInputByte           # bytes 1 to byteCount - 1
        at      positionLoopRead
        mov     %al, byteValue
        or      %di, %di
        jnz     4f
        call    *emptyItemWriter        # writeItem(""): adds nothing, but the keyboard
        at      positionLoopEmptyItem   # fails here
        writePiece lineEnd, 2, positionLoopLineEnd
        writePiece inlineText, inlineLength, positionLoopInline
4:      writePiece prefixText, 2, positionLoopPrefix
        hexItem positionLoopHexItem
        cmp     $4, %di
        je      5f
        writePiece commaText, 1, positionLoopComma
        inc     %di
        inc     %si
        jmp     6f
5:      xor     %di, %di
        inc     %si
6:      cmp     %bp, %si
        jl      3b

        or      %bp, %bp                # the last byte; DI is (byteCount - 1) MOD 5
        jnz     7f
        mov     $errorNoByteZero, %ax
        mov     $positionLastRead, %dx
        jmp     runtimeErrorStop
7:      call    readInputByte
        at      positionLastRead
        mov     %al, byteValue
        or      %di, %di
        jnz     8f
        writePiece lineEnd, 2, positionLastLineEnd
        writePiece inlineText, inlineLength, positionLastInline
8:      writePiece prefixText, 2, positionLastPrefix
        hexItem positionLastHexItem
        writePiece lineEnd, 2, positionFinalLineEnd

        movw    $positionCloseFiles, stepPosition
        call    closeFiles
        mov     $completeText, %si
        mov     $completeLength, %cx
        call    printText
        mov     byteCount, %ax
        call    printNumber
        mov     $bytesReadText, %si
        mov     $bytesReadLength, %cx
        call    printText
        jmp     endLine

        .section .rodata, "a"
inlineText:
        .ascii  "$INLINE "
        .equ    inlineLength, . - inlineText
prefixText:
        .ascii  "&H"
commaText:
        .ascii  ","
hexDigits:
        .ascii  "0123456789ABCDEF"
completeText:
        .ascii  "Conversion is complete. "
        .equ    completeLength, . - completeText
bytesReadText:
        .ascii  " bytes read."
        .equ    bytesReadLength, . - bytesReadText

        .bss
byteCount:
        .skip   2
byteValue:
        .skip   1
hexText:
        .skip   2
