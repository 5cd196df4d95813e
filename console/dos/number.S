# The number text form: the sign position ("-" for a negative value, a blank otherwise), then
# the decimal digits of the magnitude without leading zeros. Both programs write every number
# this way, and the error message writes its position so too.
        .code16
        .arch i8086
#include "runtime.inc"

# numberText: AX a 16-bit signed value. Back: SI, CX its number text form (the sign position,
# "-" or a blank, then the digits without leading zeros: 2 to 6 bytes) in numberBuffer, which
# the next numberText, unsignedText or printNumber overwrites. The byte at SI+CX is always a
# blank (printNumber's). Changes AX, DX; keeps BX, DI, BP.
        .section .text.numberText, "ax"
numberText:
        or      %ax, %ax
        jns     unsignedText
        neg     %ax                     # -32768 too: as unsigned it is its own magnitude
        mov     $'-', %ch
        jmp     .Ldigits

# unsignedText: AX a value from 0 to 65535; as numberText, with a blank sign position (the form
# of a position in the error message).
unsignedText:
        mov     $' ', %ch
.Ldigits:
        push    %bx
        mov     $numberBufferEnd, %si
        movb    $' ', (%si)             # the blank after the form
        mov     $10, %bx                # decimal
1:      xor     %dx, %dx
        div     %bx
        add     $'0', %dl
        dec     %si
        mov     %dl, (%si)
        or      %ax, %ax
        jnz     1b
        dec     %si
        mov     %ch, (%si)
        mov     $numberBufferEnd, %cx
        sub     %si, %cx
        pop     %bx
        ret

# printNumber: AX a 16-bit signed value, printed in the number text form followed by one
# blank, as one item of printText (the fit test counts the sign position and the blank).
        .section .text.printNumber, "ax"
printNumber:
        call    numberText
        inc     %cx                     # the blank that follows the form in numberBuffer
        jmp     printText

# Written by every number, after start-up.
        .bss
numberBuffer:
        .skip   6                       # the sign position and at most five digits
numberBufferEnd:
        .skip   1                       # the blank
