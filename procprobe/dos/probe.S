# probeProcessor in 8086 code: which generation of the 8086 family runs it, told by how the
# processor treats its flags register and the count of a shift. Nothing in it needs more than
# an 8086, and it touches no memory but its stack and the code it stores, so that a program
# image and a test ROM can both link it as it is.
#
# Call:   near call, DS:BX the location of the 16-bit code (86, 186, 286 or 386).
# Return: the code at DS:BX; every register as it was; the flags as they were on entry but
#         for the direction flag, which is clear.
        .code16
        .arch i8086
        .section .text.probe, "ax"
        .globl probeProcessor
probeProcessor:
        push    %ax
        push    %cx
        pushf                           # 1. save the flags
        xor     %ax, %ax                # 2. write 0x0000 (trap and interrupts off as well)
        push    %ax
        popf
        pushf                           #    and read the flags back
        pop     %ax
        or      %ax, %ax                # 3. only bit 15 is looked at
        js      .LshiftCount
        mov     $0x7000, %ax            # 4. write bits 12 to 14, read them back
        push    %ax
        popf
        pushf
        pop     %ax
        test    $0x70, %ah
        mov     $286, %ax               #    mov leaves the flags of the test alone: 286 when
        jmp     .LcodeFound             #    they read back 0, else 386
.LshiftCount:
        mov     $0xFFFF, %ax            # 5. 0xFFFF shifted left by 33 in one 16-bit shift:
        mov     $33, %cl                #    the 8086 uses the whole count (0 is left: 86),
        shl     %cl, %ax                #    the 80186 its low 5 bits (33 acts as 1: 0xFFFE,
        mov     $86, %ax                #    186)
.LcodeFound:
        jz      .LgiveFlagsBack
        add     $100, %ax
.LgiveFlagsBack:
        popf                            # 6. the saved flags back,
        cld                             #    the direction flag clear
        mov     %ax, (%bx)              # 7. store the code; mov and pop leave the flags alone
        pop     %cx
        pop     %ax
        ret
