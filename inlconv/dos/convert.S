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
#include "runtime.inc"
#include "inlconv.inc"

# writePiece TEXT, LENGTH, POSITION: one item (or the line end) handed to the include file.
        .macro  writePiece text, length, position
        mov     $\text, %dx
        mov     $\length, %cx
        call    *itemWriter
        at      \position
        .endm

# hexItem POSITION: the item of the digits of byteValue (0 to 255), from the table of all
# 256: capitals, without leading zeros, so one digit for 0 to 15.
        .macro  hexItem position
        mov     byteValue, %bl
        xor     %bh, %bh
        shl     %bx
        lea     hexPairs(%bx), %dx
        mov     $2, %cx
        cmp     $16 * 2, %bx
        jae     .LtwoDigits\@
        inc     %dx                     # without the leading zero
        dec     %cx
.LtwoDigits\@:
        call    *itemWriter
        at      \position
        .endm

# convertByte SLOT: one pass of the loop over bytes 1 to byteCount - 1, for the byte at
# SLOT (0 to 4) of its group, (byteIndex - 1) MOD 5; byteIndex is SI, byteCount BP. The
# loop ends, with byteIndex = byteCount, at .LlastInGroup, or at .LlastStartsGroup when the last
# byte begins a group. The five passes of a group stand one after the other, so that the
# slot costs nothing at run time.
        .macro  convertByte slot
        cmp     %bp, %si
        .if     \slot == 0
        jge     .LlastStartsGroup
        .else
        jge     .LlastInGroup
        .endif
        call    readInputByte
        at      positionLoopRead
        .if     \slot == 0
        call    *emptyItemWriter        # writeItem(""): adds nothing, but the keyboard
        at      positionLoopEmptyItem   # fails here
        writePiece lineEnd, lineEndLength, positionLoopLineEnd
        writePiece inlineText, inlineLength, positionLoopInline
        .endif
        writePiece prefixText, prefixLength, positionLoopPrefix
        hexItem positionLoopHexItem
        .if     \slot != 4
        writePiece commaText, commaLength, positionLoopComma
        .endif
        inc     %si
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
        jnz     .LtooLong
        or      %ax, %ax
        jns     .LlengthFits
.LtooLong:
        mov     $errorOverflow, %ax
        mov     $positionStoreByteCount, %dx
        jmp     runtimeErrorStop
.LlengthFits:
        mov     %ax, byteCount
        movw    $positionCreateInclude, stepPosition
        mov     $nameOut, %si
        mov     nameOutLength, %cx
        call    createIncludeFile

        mov     byteCount, %bp          # BP byteCount, SI byteIndex
        mov     $1, %si
1:      convertByte 0                   # a group of five
        convertByte 1
        convertByte 2
        convertByte 3
        convertByte 4
        jmp     1b

.LlastStartsGroup:                      # the last byte, byte byteCount, begins a group
        or      %bp, %bp
        jnz     .LlastRead
        mov     $errorNoByteZero, %ax   # byteCount 0: there is no byte 0 to read
        mov     $positionLastRead, %dx
        jmp     runtimeErrorStop
.LlastRead:
        call    readInputByte
        at      positionLastRead
        writePiece lineEnd, lineEndLength, positionLastLineEnd
        writePiece inlineText, inlineLength, positionLastInline
        jmp     .LlastItem
.LlastInGroup:
        call    readInputByte
        at      positionLastRead
.LlastItem:
        writePiece prefixText, prefixLength, positionLastPrefix
        hexItem positionLastHexItem
        writePiece lineEnd, lineEndLength, positionFinalLineEnd

        movw    $positionCloseFiles, stepPosition
        call    closeFiles
        mov     $completeText, %si
        call    printCounted
        mov     byteCount, %ax
        call    printNumber
        mov     $bytesReadText, %si
        call    printCounted
        jmp     endLine

        .section .rodata, "a"
inlineText:
        textInline .ascii
        .equ    inlineLength, . - inlineText
prefixText:
        textHexPrefix .ascii
        .equ    prefixLength, . - prefixText
commaText:
        textComma .ascii
        .equ    commaLength, . - commaText
hexPairs:                               # "00" to "FF"
        .irp    high, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, F
        .irp    low, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, A, B, C, D, E, F
        .ascii  "\high\low"
        .endr
        .endr
completeText:
        textComplete countedText
bytesReadText:
        textBytesRead countedText

        .bss
byteCount:
        .skip   2
