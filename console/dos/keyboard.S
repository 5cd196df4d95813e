# The keyboard and the command tail. Keys come from the BIOS keyboard (INT 16h), which gives
# every key with its character and scan codes and never echoes; DOS is not asked for keys,
# so its own check for Ctrl-C never sees one typed into an entry.
        .code16
        .arch i8086
#include "runtime.inc"

# readKey: waits for one key press through the BIOS (no echo, keys typed ahead come first).
# Back: AL what the line reader makes of it: 32 to 126 the character typed; controlBackspace
# Backspace (Ctrl-H) or the Left-arrow key; controlCarriageReturn Enter (Ctrl-M);
# controlEscape Escape; 0 every other key (the other control codes, 127 to 255, function,
# cursor and editing keys). AH the scan code. Keeps every other register. A character 224
# typed on the numeric pad (E0h with scan code 0) is a character like any other, so it gives
# 0 here as every code above 126 does.
        .section .text.readKey, "ax"
readKey:
        mov     $keyboardRead << 8, %ax
        int     $keyboardCall
        or      %al, %al                # an extended key: code 0, or E0h with a scan code
        jz      .LextendedKey           # (E0h with scan code 0 is the character 224)
        cmp     $enhancedKeyCode, %al
        jne     .LcharacterKey
        or      %ah, %ah
        jnz     .LextendedKey
.LcharacterKey:
        cmp     $controlBackspace, %al
        je      .LkeyRead
        cmp     $controlCarriageReturn, %al
        je      .LkeyRead
        cmp     $controlEscape, %al
        je      .LkeyRead
        cmp     $' ', %al
        jb      .LotherKey
        cmp     $'~', %al
        jbe     .LkeyRead
.LotherKey:
        xor     %al, %al
        ret
.LextendedKey:
        cmp     $leftArrowScan, %ah
        jne     .LotherKey
        mov     $controlBackspace, %al
.LkeyRead:
        ret

# readCommandTail: SI, CX the command tail in the PSP as DOS passed it: CX its length (at most
# 127, and cut at the first CR), leading blanks included. Keeps every other register.
        .section .text.readCommandTail, "ax"
readCommandTail:
        push    %ax
        push    %di
        mov     $pspTail, %si
        mov     %si, %di
        mov     pspTailLength, %cl
        xor     %ch, %ch
        cmp     $pspTailBytes, %cx
        jbe     .LtailCut
        mov     $pspTailBytes, %cx
.LtailCut:
        jcxz    .LtailRead
        mov     $controlCarriageReturn, %al
        repne scasb
        jne     .LtailEnd
        dec     %di                     # the CR itself is not part of it
.LtailEnd:
        mov     %di, %cx
        sub     %si, %cx
.LtailRead:
        pop     %di
        pop     %ax
        ret
