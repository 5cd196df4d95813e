# The console on the PC's display. In a text mode the cells are written straight into the
# display memory of the active page (B000h where the BIOS has the monochrome adapter's CRTC,
# B800h otherwise), light grey on black, and only the text window scrolls: the lines above the
# last one (lines 1 to 24 of 25, 1 to 42 of 43, 1 to 49 of 50, as the BIOS counts them); the
# last line is never moved, so output that starts there keeps its first line there and goes
# on on the line above it. In a graphics mode the BIOS draws the characters, the whole screen
# scrolls and a line scrolled in is blank (colour 0). The cursor is the BIOS's: hidden by its
# shape's bits while cells are written, then placed and shown in the shape in force. The
# mode, W, the page and the cursor are taken as found at start. On an EGA- or VGA-class
# display the palette gets the BIOS's default values for the mode at start and again at the
# end. In the 80-column colour text modes every write to the display memory may wait for the
# horizontal retrace (snowWait), so that a plain colour graphics adapter shows no snow.
        .code16
        .arch i8086
        .include "runtime.inc"

# setUpConsole: the screen mode, W, the active page, the cursor's place and shape as found;
# the display's class; whether the mode is a text mode (on a VGA its graphics controller says
# so, as for a card's own text modes; other adapters have the BIOS's standard modes alone,
# text 0 to 3 and 7); the lines (on an EGA or VGA the BIOS data's rows byte, else 25: the
# last one outside the text window in a text mode); whether writes wait for the retrace
# (snowChoice, from the environment: 0 as the display needs, 1 always, 2 never; only in an
# 80-column colour text mode); the default palette for the mode, then set. Changes AX, BX,
# CX, DX, DI.
        .section .text.setUpConsole, "ax"
        .globl  setUpConsole
setUpConsole:
        mov     $videoModeQuery, %ah
        int     $videoCall              # AL the mode, AH W, BH the active page
        and     $0x7F, %al              # without the flag of a mode set without clearing
        mov     %ax, screenMode         # and W into columns, which follows it
        mov     %bh, displayPage
        push    %ds
        xor     %dx, %dx                # the BIOS data, from segment 0
        mov     %dx, %ds
        mov     biosData * 16 + biosRows, %cl
        mov     biosData * 16 + biosCrtcPort, %di
        mov     biosData * 16 + biosPageStart, %dx
        pop     %ds
        mov     %cl, scrollBottom       # the last line for now
        mov     $4, %cl                 # the page's start, in paragraphs
        shr     %cl, %dx
        add     $monochromeMemory, %dx  # the monochrome memory where the CRTC is the
        cmp     $monochromeCrtc, %di    # monochrome adapter's
        je      2f
        add     $(colourMemory - monochromeMemory) >> 8, %dh
2:      mov     $displaySegment, %di    # and then the cursor, cursorShape and startShape
        xchg    %ax, %dx
        stosw
        mov     $videoReadCursor, %ah
        int     $videoCall              # DH, DL the line and column; CX the shape
        xchg    %ax, %dx
        stosw
        xchg    %ax, %cx
        stosw
        stosw

        # The display's class: EGA and VGA BIOSes answer the EGA information call (BL not 10h
        # back), and keep the rows byte; a plain colour graphics adapter or a monochrome one
        # has 25 lines.
        mov     $videoEgaInfo, %ah
        mov     $videoEgaInfoQuery, %bl
        int     $videoCall
        cmp     $videoEgaInfoQuery, %bl
        jne     4f
        decb    egaVgaDisplay           # 1 in the image
        movb    $screenLines - 1, scrollBottom

        # Text or graphics: a VGA's graphics controller tells (its miscellaneous register's
        # bit 0), which holds for the card's own modes too; the other adapters have the BIOS's
        # standard modes alone.
4:      mov     $videoDisplayCombination, %ax
        int     $videoCall              # AL 1Ah back from a VGA BIOS alone
        cmp     $videoDisplayCombination >> 8, %al
        mov     screenMode, %al
        jne     5f
        mov     $vgaGraphicsPort, %dx
        mov     $vgaGraphicsMiscellaneous, %al
        out     %al, %dx
        inc     %dx
        in      %dx, %al
        test    $vgaGraphicsBit, %al
        jnz     9f
                                        # on into the text mode's settings

        # A text mode: the last line stays, the new line of the window is light grey; the
        # retrace wait in modes 2 and 3, the 80-column colour text modes.
6:      decb    scrollBottom            # (scrollFill is light grey in the image)
        mov     screenMode, %al
        sub     $2, %al
        cmp     $1, %al
        ja      8f
        mov     snowChoice, %al         # 1 waits, 2 never, 0 on a plain one alone
        dec     %al
        jz      7f
        jns     8f
        cmpb    $0, egaVgaDisplay
        jne     8f
7:      incb    snowWait
        jmp     8f
5:      cmp     $monochromeMode, %al
        je      6b
        cmp     $lastColourTextMode, %al
        jbe     6b
                                        # on into the graphics mode's settings
9:      movb    $0, scrollFill          # a graphics mode: the whole screen scrolls, and
                                        # the new line is blank (colour 0); the BIOS draws
                                        # the characters, and on
8:      jmp     setDefaultPalette

# giveConsoleBack: the cursor placed where the output ended, in the shape found at start, and
# the default palette; nothing before setUpConsole has read the cursor (a break that comes
# in between). Changes AX, BX, CX, DX.
        .globl  giveConsoleBack
giveConsoleBack:
        cmpb    $0, columns             # 0 (cleared) until setUpConsole has read the console
        je      2f
        call    placeCursor
        mov     startShape, %cx
        call    setShape
                                        # on into setDefaultPalette
# setDefaultPalette: on an EGA- or VGA-class display, the palette registers and the border
# as the BIOS sets them for the screen mode: its own for the standard modes, as in the colour
# text modes for the cards' own text modes; a card's own graphics mode, whose defaults differ
# from card to card (256 colours want others than 16), is left as it is. Changes AX, BX, DX.
setDefaultPalette:
        cmpb    $0, egaVgaDisplay
        je      2f
        mov     $paletteColour, %dx
        mov     $paletteOfMode, %bx
        mov     screenMode, %al
        cmp     $lastPaletteMode, %al
        ja      3f
        xlat
        cbw
        add     $paletteTables, %ax
        xchg    %ax, %dx
1:      mov     $videoSetAllPalette, %ax  # ES:DX 16 registers, then the border
        int     $videoCall
2:      ret
3:      cmpb    $0, scrollFill          # a card's own mode: a text mode's palette is the
        jne     1b                      # colour text modes'
        ret

# printText: SI the text, CX its length. The fit test counts the columns already used on the
# cursor's line; an item that ends exactly in column W fits; there is no exception for column
# 1, so an item longer than W starts one line down. An empty text always fits (the cursor's
# column is below W), and writeWrapped writes nothing of it.
        .section .text.writeWrapped, "ax"
printCounted:
        lodsb
        cbw
        xchg    %ax, %cx
printText:
        mov     cursorColumn, %al
        xor     %ah, %ah
        add     %cx, %ax
        cmp     columns, %ax
        jbe     writeWrapped
        call    endLine

# writeWrapped: SI the bytes, CX how many; see runtime.inc. Keeps BX, DI, BP.
writeWrapped:
        jcxz    3f
        push    %bx
        push    %di
        push    %es
        push    %cx
        call    hideCursor
        pop     %cx
        mov     displaySegment, %es
1:      lodsb
        cmp     $13, %al
        je      4f
        cmp     $10, %al
        je      4f
        call    writeCell
        incb    cursorColumn
        mov     cursorColumn, %al
        cmp     columns, %al
        jb      2f
4:      call    nextLine
2:      loop    1b
        pop     %es
        pop     %di
        pop     %bx
                                        # on into showCursor
# showCursor, hideCursor: the shape in force as it is, or with its hidden bit; showCursor
# places the cursor first. showCursor changes AX, CX and DX, hideCursor AX and CX. setShape:
# CX the shape, set; changes AX.
showCursor:
        call    placeCursor
        xor     %al, %al
        jmp     1f
hideCursor:
        mov     $cursorHidden >> 8, %al
1:      mov     cursorShape, %cx
        or      %al, %ch
setShape:
        mov     $videoCursorShape, %ah
        int     $videoCall
3:      ret

# eraseBack: the cursor one place back (to column W of the line above from column 1;
# on line 1 the line stays), a blank written there and the cursor left on it.
        .section .text.eraseBack, "ax"
eraseBack:
        mov     cursorColumn, %al
        or      %al, %al
        jnz     1f
        mov     columns, %al
        cmpb    $0, cursorLine
        je      1f
        decb    cursorLine
1:      dec     %ax
        mov     %al, cursorColumn
        push    %bx
        push    %di
        push    %es
        call    hideCursor
        mov     displaySegment, %es
        mov     $' ', %al
        call    writeCell
        pop     %es
        pop     %di
        pop     %bx
        jmp     showCursor

# writeCell: AL into the cell at the cursor, light grey on black; ES the display memory (in a
# text mode). The cursor does not move. Changes AX, BX, DX, DI; keeps CX, SI.
        .section .text.writeCell, "ax"
writeCell:
        cmpb    $0, scrollFill          # a graphics mode fills with colour 0
        je      1f
        push    %ax
        mov     cursorLine, %al
        mulb    columns
        add     cursorColumn, %al
        adc     $0, %ah
        shl     %ax
        xchg    %ax, %di
        pop     %ax
        mov     $lightGrey, %ah
        cmpb    $0, snowWait
        je      5f
        xchg    %ax, %bx
        mov     $cgaStatusPort, %dx
3:      in      %dx, %al                # out of the retrace that may be under way,
        test    $cgaRetraceBit, %al
        jnz     3b
        cli                             # then into the next one at its start
4:      in      %dx, %al
        test    $cgaRetraceBit, %al
        jz      4b
        xchg    %ax, %bx
5:      stosw
        sti                             # (interrupts are on in every run-time routine)
        ret
1:      push    %cx                     # in a graphics mode the BIOS draws it at the cursor
        call    placeCursor
        mov     $videoWriteCharacter, %ah
        mov     displayPage, %bh
        mov     $lightGrey, %bl
        mov     $1, %cx
        int     $videoCall
        pop     %cx
        ret

# nextLine: the cursor (in the state only) to column 1 of the next line, scrolling the window
# at its bottom; from line 25 the window scrolls and the cursor goes to line 24. Changes AX
# and DX; keeps BX, CX, SI, DI, BP.
        .section .text.nextLine, "ax"
nextLine:
        push    %bx
        mov     scrollBottom, %bx       # BL the last line that scrolls, BH the new line's fill
        mov     cursorLine, %al
        cmp     %bl, %al
        jb      1f
        push    %cx                     # lines 2 to 24 (to 25 in a graphics mode) up one,
        push    %bp                     # the new line blank: light grey on black in a text
                                        # mode, colour 0 in a graphics mode (some BIOSes
                                        # lose BP here; SI and DI every BIOS keeps)
        mov     %bl, %dh
        mov     $videoScrollUp << 8 | 1, %ax
        xor     %cx, %cx
        mov     columns, %dl
        dec     %dx
        int     $videoCall
        pop     %bp
        pop     %cx
        xchg    %ax, %bx                # the cursor on the last line (BX comes back from
        dec     %ax                     # the stack)
1:      inc     %ax
        mov     %al, %ah
        mov     $0, %al
        mov     %ax, cursor
        pop     %bx
        ret

# endLine: see runtime.inc. Then placeCursor: the BIOS cursor to the cursor's place; changes
# DX, keeps every other register.
endLine:
        call    nextLine
placeCursor:
        push    %ax
        push    %bx
        mov     $videoPlaceCursor, %ah
        mov     displayPage, %bh
        mov     cursor, %dx
        int     $videoCall
        pop     %bx
        pop     %ax
        ret

# cursorForTyping: the shape found at start without the bits that hide it, in force from now.
        .section .text.cursorForTyping, "ax"
cursorForTyping:
        mov     startShape, %ax
        and     $~cursorHiddenBits, %ax
        jmp     1f
# cursorAsFound: the shape found at start in force again.
cursorAsFound:
        mov     startShape, %ax
1:      mov     %ax, cursorShape
        jmp     showCursor

        .section .rodata.palettes, "a"
# The palettes as the BIOS sets them for a mode: each the 16 registers; the border's value (0)
# is the next one's first byte.
paletteTables:
paletteColour:                          # colour text, 10h, 12h and the cards' own modes
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07
        .byte   0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F
paletteMonochrome:                      # monochrome text
        .byte   0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08
        .byte   0x10, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18
paletteFourColours:                     # 4 and 5
        .byte   0x00, 0x13, 0x15, 0x17, 0x02, 0x04, 0x06, 0x07
        .byte   0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17
paletteTwoColours:                      # 6
        .byte   0x00, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17
        .byte   0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17
paletteSixteen200:                      # 0Dh and 0Eh
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07
        .byte   0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17
paletteMonochromeGraphics:              # 0Fh
        .byte   0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00
        .byte   0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00
paletteTwoColours480:                   # 11h
        .byte   0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F
        .byte   0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F
paletteIdentity:                        # 13h
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07
        .byte   0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F
        .byte   0x00
# paletteOfMode: the palette of each standard mode, from paletteTables.
        .equ    lastPaletteMode, 0x13
paletteOfMode:
        .fill   4, 1, paletteColour - paletteTables                 # 0 to 3
        .byte   paletteFourColours - paletteTables, paletteFourColours - paletteTables
        .byte   paletteTwoColours - paletteTables, paletteMonochrome - paletteTables
        .fill   5, 1, paletteColour - paletteTables                 # 8 to 0Ch: none such
        .byte   paletteSixteen200 - paletteTables, paletteSixteen200 - paletteTables
        .byte   paletteMonochromeGraphics - paletteTables, paletteColour - paletteTables
        .byte   paletteTwoColours480 - paletteTables, paletteColour - paletteTables
        .byte   paletteIdentity - paletteTables
        .if     . - paletteOfMode != lastPaletteMode + 1
        .error  "paletteOfMode: one entry a mode"
        .endif

# The console's state. A start-up failure writes its message before the cleared data is
# cleared: what setUpConsole reads before it writes it is in the image, the rest is written
# by setUpConsole first, right after the image (the linker puts .bss.first there, and DOS
# gives every program room for a stack above its image).
        .data
        .globl  snowChoice
snowWait:
        .byte   0
snowChoice:
        .byte   0
egaVgaDisplay:                          # until setUpConsole has asked the BIOS
        .byte   1
scrollBottom:                           # the last line that scrolls, and the fill of the new
        .byte   0                       # line (setUpConsole sets both; the fill 0 tells a
scrollFill:                             # graphics mode)
        .byte   lightGrey

        .section .bss.first, "aw", @nobits
displayPage:
        .skip   1
screenMode:
        .skip   1
columns:                                # W: its low byte set together with screenMode, the
        .skip   2                       # high byte 0 from the clearing (the fit test's
                                        # word; a start-up refusal writes without it)
displaySegment:                         # right before the cursor's fields (setUpConsole)
        .skip   2
cursor:                                 # the line in the high byte, the column in the low
cursorColumn:
        .skip   1
cursorLine:
        .skip   1
cursorShape:
        .skip   2
startShape:
        .skip   2

