# The names as opening uses them: the letters in capitals, at most 255 characters, the device
# that the first five characters may name; and the full name as DOS resolves it, for the
# same-file guard (by DOS from version 3 on, by this program on DOS 2, which cannot).
        .code16
        .arch i8086
#include "runtime.inc"
#include "inlconv.inc"

        .text

# usedName: SI the name, CX its length. Copies its first 255 characters into dosPath, the
# letters a to z as their capitals, ended by a 0 byte as DOS takes a name. Gives AL the
# device that it names (deviceDisk for none). Keeps BP.
        .globl  usedName
usedName:
        cmp     $longestUsedName, %cx
        jbe     .LlengthUsed
        mov     $longestUsedName, %cx
.LlengthUsed:
        mov     $dosPath, %di
        push    %di
        jcxz    .LnameCopied
1:      lodsb
        call    capital
        stosb
        loop    1b
.LnameCopied:
        movb    $0, (%di)
        pop     %si                     # the device: a table row equal to the first five
        mov     $deviceNames, %bx       # characters (a shorter name ends in the 0 byte,
        mov     $deviceDisk + 1, %al    # which no row holds)
1:      mov     %bx, %di
        mov     $deviceNameLength, %cx
        push    %si
        repe cmpsb
        pop     %si
        je      .LdeviceKnown
        add     $deviceNameLength, %bx
        inc     %al
        cmp     $deviceCount, %al
        jb      1b
        mov     $deviceDisk, %al
.LdeviceKnown:
        ret

# capital: AL a character; gives its capital for a to z, else AL itself.
capital:
        cmp     $'a', %al
        jb      .LnoCapital
        cmp     $'z', %al
        ja      .LnoCapital
        sub     $'a' - 'A', %al
.LnoCapital:
        ret

# resolveName: SI a name as usedName leaves it (ASCIIZ, capitals), DI a buffer of
# resolvedBytes. Writes there the full name as DOS resolves it: the drive, the directories
# from the root, "." and ".." taken away, capitals; a name that DOS cannot resolve is written
# as it stands, for opening or creating to report. A device fault on the way stops the run at
# the step's position (stepDosFailed). Keeps BP.
        .globl  resolveName
resolveName:
        cmpb    $dosResolving, dosVersion  # the major version
        jb      resolveOnDos2
        mov     $dosResolveName, %ah    # DOS's own resolution: DS:SI to ES:DI
        push    %si
        push    %di
        checkedDosCall stepDosFailed, .LnotResolved
        pop     %di
        pop     %si
        ret
.LnotResolved:
        pop     %di
        pop     %si
        # falls into copyName

# copyName: SI an ASCIIZ name, DI the buffer it is copied into, its 0 byte too.
copyName:
        lodsb
        stosb
        or      %al, %al
        jnz     copyName
        ret

# resolveOnDos2: resolveName where DOS does not resolve names: the drive that the name's
# "X:" names, or the current one (19h), and that drive's current directory (47h), then the
# parts of the name as DOS keeps them, each cut to 8 characters and its type to 3.
resolveOnDos2:
        push    %bp
        mov     %di, %bp                # BP the start of the full name
        push    %si                     # the name as it stands
        mov     $dosCurrentDrive, %ah
        int     $dosCall                # AL the current drive, 0 for A:
        cmpb    $0, (%si)
        je      .LdriveKnown
        cmpb    $':', 1(%si)
        jne     .LdriveKnown
        mov     (%si), %al              # already a capital
        sub     $'A', %al
        add     $2, %si
.LdriveKnown:
        push    %si
        push    %ax
        mov     %al, %dl
        inc     %dl
        mov     $currentDirectory, %si
        mov     $dosCurrentDirectory, %ah
        checkedDosCall stepDosFailed, .LdriveRefused
        pop     %ax
        pop     %si
        pop     %dx                     # the name as it stands, not needed now
        movb    $0, currentDirectory+currentDirectoryBytes-1
        add     $'A', %al
        stosb
        mov     $':', %al
        stosb
        mov     (%si), %al              # the current directory first, unless the name
        call    separator               # starts at the root
        je      .LfromRoot
        push    %si
        mov     $currentDirectory, %si
        call    addParts
        pop     %si
.LfromRoot:
        call    addParts
        mov     %di, %ax                # "X:" alone: its root
        sub     %bp, %ax
        cmp     $2, %ax
        jne     .LpathEnded
        mov     $'\\', %al
        stosb
.LpathEnded:
        movb    $0, (%di)
        mov     %bp, %si
1:      lodsb                           # capitals, the current directory's too
        call    capital
        mov     %al, -1(%si)
        or      %al, %al
        jnz     1b
        pop     %bp
        ret
.LdriveRefused:                         # a drive that DOS refused: the name as it stands
        add     $4, %sp                 # past the drive and the rest of the name
        pop     %si
        pop     %bp
        jmp     copyName

# separator: AL a character; ZF set for "\" and "/".
separator:
        cmp     $'\\', %al
        je      .LseparatorKnown
        cmp     $'/', %al
.LseparatorKnown:
        ret

# addParts: SI an ASCIIZ path, DI the end of the full name so far, BP its start. Adds "\"
# and each part of the path as DOS keeps it, and takes the last part away again for "..";
# empty parts and "." add nothing. Gives DI the new end.
addParts:
        mov     %si, %bx                # BX the part's start
1:      lodsb
        or      %al, %al
        jz      .LpartEnded
        call    separator
        jne     1b
.LpartEnded:
        mov     %si, %cx
        sub     %bx, %cx
        dec     %cx                     # CX the part's length
        push    %ax                     # the byte that ended it
        push    %si
        mov     %bx, %si
        cmp     $2, %cx
        jne     .LnotParent
        cmpw    $'.' << 8 | '.', (%si)  # ".."
        jne     .LnotParent
        lea     2(%bp), %bx             # "..": back to the last "\", or to the drive
1:      cmp     %bx, %di
        jbe     .LpartAdded
        dec     %di
        cmpb    $'\\', (%di)
        jne     1b
        jmp     .LpartAdded
.LnotParent:
        jcxz    .LpartAdded
        cmp     $1, %cx
        jne     .LaddPart
        cmpb    $'.', (%si)
        je      .LpartAdded
.LaddPart:
        call    addPart
.LpartAdded:
        pop     %si
        pop     %ax
        or      %al, %al
        jnz     addParts
        ret

# addPart: SI a part of a path, CX its length (not 0), DI where it goes. Writes "\", the
# part's name up to its first "." cut to 8 characters, and when anything follows that ".",
# the "." and at most 3 characters after it. Gives DI the new end.
addPart:
        mov     $'\\', %al
        stosb
        mov     %si, %bx
        add     %cx, %bx                # BX the part's end
        mov     $partNameLength, %dx
1:      cmp     %bx, %si
        jae     .LpartWritten
        lodsb
        cmp     $'.', %al
        je      .LpartType
        or      %dx, %dx
        jz      1b
        stosb
        dec     %dx
        jmp     1b
.LpartType:
        cmp     %bx, %si
        jae     .LpartWritten
        stosb
        mov     $partTypeLength, %dx
2:      cmp     %bx, %si
        jae     .LpartWritten
        lodsb
        stosb
        dec     %dx
        jnz     2b
.LpartWritten:
        ret

        .section .rodata, "a"
deviceNames:                            # the rows of devices.def, deviceNameLength each
#define DEVICE(name, text) .ascii text; .if . - deviceNames - deviceNameLength * device##name; \
        .error "a name of inlconv/devices.def not of deviceNameLength characters"; .endif
#include "inlconv/devices.def"

        .bss
        .globl  dosPath
dosPath:                                # a name as DOS takes it
        .skip   longestUsedName + 1
        .equ    currentDirectoryBytes, 64
currentDirectory:
        .skip   currentDirectoryBytes
