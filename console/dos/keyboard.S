# The keyboard and the command tail. Keys come from the BIOS keyboard (INT 16h), which gives
# every key with its character and scan codes and never echoes; DOS is not asked for keys,
# so its own check for Ctrl-C never sees one typed into an entry.
        .code16
        .arch i8086
        .include "runtime.inc"

# readKey: waits for a key. Back: AL 32 to 126 the character; 8 Backspace or Left-arrow; 13
# Enter; 27 Escape; 0 any other key. AH the scan code. Keeps every other register.
        .section .text.readKey, "ax"
readKey:
        mov     $keyboardRead << 8, %ax
        int     $keyboardCall
        or      %al, %al                # an extended key: code 0, or E0h with a scan code
        jz      2f                      # (E0h with scan code 0 is the character 224)
        cmp     $enhancedKeyCode, %al
        jne     1f
        or      %ah, %ah
        jnz     2f
1:      cmp     $8, %al
        je      4f
        cmp     $13, %al
        je      4f
        cmp     $27, %al
        je      4f
        cmp     $' ', %al
        jb      3f
        cmp     $'~', %al
        jbe     4f
3:      xor     %al, %al
        ret
2:      cmp     $leftArrowScan, %ah
        jne     3b
        mov     $8, %al
4:      ret

# readCommandTail: SI, CX the command tail in the PSP: at most 127 bytes, up to the first CR.
# Keeps every other register.
        .section .text.readCommandTail, "ax"
readCommandTail:
        push    %ax
        push    %di
        mov     $pspTail, %si
        mov     %si, %di
        mov     pspTailLength, %cl
        xor     %ch, %ch
        cmp     $pspTailBytes, %cx
        jbe     1f
        mov     $pspTailBytes, %cx
1:      jcxz    3f
        mov     $13, %al
        repne scasb
        jne     2f
        dec     %di                     # the CR itself is not part of it
2:      mov     %di, %cx
        sub     %si, %cx
3:      pop     %di
        pop     %ax
        ret
