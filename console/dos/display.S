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
#include "runtime.inc"

# setUpConsole: the screen mode, W, the active page, the cursor's place and shape as found;
# the display's class; whether the mode is a text mode (on a VGA its graphics controller says
# so, as for a card's own text modes; other adapters have the BIOS's standard modes alone,
# text 0 to 3 and 7); the lines (on an EGA or VGA the BIOS data's rows byte, else 25: the
# last one outside the text window in a text mode); whether writes wait for the retrace
# (snowChoice, from the environment: choiceNone as the display needs, choiceYes always,
# choiceNo never; only in an 80-column colour text mode); the default palette for the mode,
# then set. Changes AX, BX, CX, DX, DI.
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
        mov     $paragraphShift, %cl    # the page's start, in paragraphs
        shr     %cl, %dx
        add     $monochromeMemory, %dx  # the monochrome memory where the CRTC is the
        cmp     $monochromeCrtc, %di    # monochrome adapter's
        je      .LsegmentKnown
        add     $(colourMemory - monochromeMemory) >> 8, %dh
.LsegmentKnown:
        mov     $displaySegment, %di    # and then the cursor, cursorShape and startShape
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
        jne     .LclassKnown
        decb    egaVgaDisplay           # 1 in the image
        movb    $screenLines - 1, scrollBottom

        # Text or graphics: a VGA's graphics controller tells (its miscellaneous register's
        # bit 0), which holds for the card's own modes too; the other adapters have the BIOS's
        # standard modes alone.
.LclassKnown:
        mov     $videoDisplayCombination, %ax
        int     $videoCall              # AL 1Ah back from a VGA BIOS alone
        cmp     $videoDisplayCombination >> 8, %al
        mov     screenMode, %al
        jne     .LnotVga
        mov     $vgaGraphicsPort, %dx
        mov     $vgaGraphicsMiscellaneous, %al
        out     %al, %dx
        inc     %dx
        in      %dx, %al
        test    $vgaGraphicsBit, %al
        jnz     .LgraphicsMode
        # falls into .LtextMode

        # A text mode: the last line stays, the new line of the window is light grey; the
        # retrace wait in modes 2 and 3, the 80-column colour text modes.
.LtextMode:
        decb    scrollBottom            # (scrollFill is light grey in the image)
        mov     screenMode, %al
        sub     $firstColour80Mode, %al
        cmp     $lastColourTextMode - firstColour80Mode, %al
        ja      .LconsoleRead
        .if     choiceNone != 0 || choiceYes != 1 || choiceNo != 2
        .error  "setUpConsole tells snowChoice's answers apart as 0, 1 and 2"
        .endif
        mov     snowChoice, %al         # choiceYes waits, choiceNo never, choiceNone on a
        dec     %al                     # plain one alone
        jz      .LsnowWait
        jns     .LconsoleRead
        cmpb    $0, egaVgaDisplay
        jne     .LconsoleRead
.LsnowWait:
        incb    snowWait
        jmp     .LconsoleRead
.LnotVga:
        cmp     $monochromeMode, %al
        je      .LtextMode
        cmp     $lastColourTextMode, %al
        jbe     .LtextMode
        # falls into .LgraphicsMode
.LgraphicsMode:
        movb    $0, scrollFill          # a graphics mode: the whole screen scrolls, and
                                        # the new line is blank (colour 0); the BIOS draws
                                        # the characters, and on
.LconsoleRead:
        jmp     setDefaultPalette

# giveConsoleBack: the cursor placed where the output ended, in the shape found at start, and
# the default palette; nothing before setUpConsole has read the cursor (a break that comes
# in between). Changes AX, BX, CX, DX.
        .globl  giveConsoleBack
giveConsoleBack:
        cmpb    $0, columns             # 0 (cleared) until setUpConsole has read the console
        je      .LpaletteSet            # (setDefaultPalette's return)
        call    placeCursor
        mov     startShape, %cx
        call    setShape
        # falls into setDefaultPalette

# setDefaultPalette: on an EGA- or VGA-class display, the palette registers and the border
# as the BIOS sets them for the screen mode: its own for the standard modes, as in the colour
# text modes for the cards' own text modes; a card's own graphics mode, whose defaults differ
# from card to card (256 colours want others than 16), is left as it is. Changes AX, BX, DX.
setDefaultPalette:
        cmpb    $0, egaVgaDisplay
        je      .LpaletteSet
        mov     $paletteColour, %dx
        mov     $paletteOfMode, %bx
        mov     screenMode, %al
        cmp     $lastPaletteMode, %al
        ja      .LcardsOwnMode
        xlat
        cbw
        add     $paletteTables, %ax
        xchg    %ax, %dx
.LsetPalette:
        mov     $videoSetAllPalette, %ax  # ES:DX 16 registers, then the border
        int     $videoCall
.LpaletteSet:
        ret
.LcardsOwnMode:
        cmpb    $0, scrollFill          # a card's own mode: a text mode's palette is the
        jne     .LsetPalette            # colour text modes'
        ret

# printCounted: SI a counted text: a length byte (0 to 127), then the text. Printed as
# printText prints it; SI comes back past the text, on whatever follows it.
        .section .text.writeWrapped, "ax"
printCounted:
        lodsb
        cbw
        xchg    %ax, %cx
        # falls into printText

# printText: SI the text, CX its length (0 prints nothing). The fit test first: when the used
# columns of the cursor's line plus CX exceed W, a line end as endLine; then the bytes as
# writeWrapped writes them. An item that ends exactly in column W fits; there is no exception
# for column 1, so an item longer than W starts one line down. An empty text always fits (the
# cursor's column is below W), and writeWrapped writes nothing of it.
printText:
        mov     cursorColumn, %al
        xor     %ah, %ah
        add     %cx, %ax
        cmp     columns, %ax
        jbe     writeWrapped
        call    endLine
        # falls into writeWrapped

# writeWrapped: SI the bytes, CX how many (0 writes nothing); no fit test. Each byte fills the
# cell at the cursor in light grey on black and the cursor moves right; a byte written into
# column W takes the cursor to column 1 of the next line at once (as endLine). The line end's
# bytes (controlCarriageReturn, controlLineFeed) act as endLine. The cursor is hidden while
# the bytes are written, then placed and shown in the shape in force (cursorShape). Keeps BX,
# DI, BP.
writeWrapped:
        jcxz    .LshapeSet              # nothing to write (setShape's return)
        push    %bx
        push    %di
        push    %es
        push    %cx
        call    hideCursor
        pop     %cx
        mov     displaySegment, %es
1:      lodsb
        cmp     $controlCarriageReturn, %al
        je      .LlineEnd
        cmp     $controlLineFeed, %al
        je      .LlineEnd
        call    writeCell
        incb    cursorColumn
        mov     cursorColumn, %al
        cmp     columns, %al
        jb      .LnextByte
.LlineEnd:
        call    nextLine
.LnextByte:
        loop    1b
        pop     %es
        pop     %di
        pop     %bx
        # falls into showCursor

# showCursor, hideCursor: the shape in force as it is, or with its hidden bit; showCursor
# places the cursor first, and ends as hideCursor does. showCursor changes AX, CX and DX,
# hideCursor AX and CX.
showCursor:
        call    placeCursor
        xor     %al, %al
        jmp     .LshapeBits             # (hideCursor's end)
hideCursor:
        mov     $cursorHidden >> 8, %al
.LshapeBits:
        mov     cursorShape, %cx
        or      %al, %ch
        # falls into setShape

# setShape: CX the shape, set. Changes AX.
setShape:
        mov     $videoCursorShape, %ah
        int     $videoCall
.LshapeSet:
        ret

# eraseBack: the line reader's erasing of the last character typed: the cursor one place
# back (to column W of the line above when it stands in column 1, and on the first line it
# stays on that line), a blank written there, the cursor left on that blank. No scrolling,
# no wrap.
        .section .text.eraseBack, "ax"
eraseBack:
        mov     cursorColumn, %al
        or      %al, %al
        jnz     .LcolumnBack
        mov     columns, %al
        cmpb    $0, cursorLine
        je      .LcolumnBack
        decb    cursorLine
.LcolumnBack:
        dec     %ax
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
        je      .LbiosDraws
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
        je      .LstoreCell
        xchg    %ax, %bx
        mov     $cgaStatusPort, %dx
1:      in      %dx, %al                # out of the retrace that may be under way,
        test    $cgaRetraceBit, %al
        jnz     1b
        cli                             # then into the next one at its start
2:      in      %dx, %al
        test    $cgaRetraceBit, %al
        jz      2b
        xchg    %ax, %bx
.LstoreCell:
        stosw
        sti                             # (interrupts are on in every run-time routine)
        ret
.LbiosDraws:
        push    %cx                     # in a graphics mode the BIOS draws it at the cursor
        call    placeCursor
        mov     $videoWriteCharacter, %ah
        mov     displayPage, %bh
        mov     $lightGrey, %bl
        mov     $1, %cx
        int     $videoCall
        pop     %cx
        ret

# nextLine: the cursor (in the state only) to column 1 of the next line, scrolling the window
# at its bottom (scrollBottom); from the last line, below the window in a text mode, the
# window scrolls and the cursor goes to the window's last line. Changes AX and DX; keeps BX,
# CX, SI, DI, BP.
        .section .text.nextLine, "ax"
nextLine:
        push    %bx
        mov     scrollBottom, %bx       # BL the last line that scrolls, BH the new line's fill
        mov     cursorLine, %al
        cmp     %bl, %al
        jb      .LlineInWindow
        push    %cx                     # the window's lines but its first up one, the new
        push    %bp                     # line blank: light grey on black in a text mode,
                                        # colour 0 in a graphics mode (some BIOSes lose BP
                                        # here; SI and DI every BIOS keeps)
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
.LlineInWindow:
        inc     %ax
        mov     %al, %ah
        mov     $0, %al
        mov     %ax, cursor
        pop     %bx
        ret

# endLine: the cursor to column 1 of the next line: nextLine, and the BIOS's cursor placed
# there. From the window's last line the window (the whole screen in a graphics mode)
# scrolls up one line, its new line blank in light grey on black (colour 0 in a graphics
# mode); from the screen's last line the window scrolls and the cursor goes to the window's
# last line. Changes DX.
endLine:
        call    nextLine
        # falls into placeCursor

# placeCursor: the BIOS's cursor to the cursor's place. Changes DX, keeps every other
# register.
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

# cursorForTyping: the line reader's cursor, shown at the cursor's place even when the shape
# found at start was a hidden one: cursorShape becomes the start shape without its hidden
# bits (2607h gives 0607h), and is set. Every write from here on shows it again afterwards.
# Ends as cursorAsFound does.
        .section .text.cursorForTyping, "ax"
cursorForTyping:
        mov     startShape, %ax
        and     $~cursorHiddenBits, %ax
        jmp     .LshapeInForce          # (cursorAsFound's end)

# cursorAsFound: cursorShape back to the shape found at start, and set (after typing).
cursorAsFound:
        mov     startShape, %ax
.LshapeInForce:
        mov     %ax, cursorShape
        jmp     showCursor

# paletteTable NAME: NAME's table of paletteRegisters bytes begins here, right after the one
# before it, so that the table before it ends in this one's first byte, its border (0).
        .equ    paletteRegisters, 16
        .macro  paletteTable name
        .if     (. - paletteTables) % paletteRegisters
        .error  "a palette not of paletteRegisters bytes: the border is the next one's first"
        .endif
\name:
        .endm

        .section .rodata.palettes, "a"
# The palettes as the BIOS sets them for a mode: each the 16 registers; the border's value (0)
# is the next one's first byte.
paletteTables:
        paletteTable paletteColour      # colour text, 10h, 12h and the cards' own modes
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07
        .byte   0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F
        paletteTable paletteMonochrome  # monochrome text
        .byte   0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08
        .byte   0x10, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18
        paletteTable paletteFourColours  # 4 and 5
        .byte   0x00, 0x13, 0x15, 0x17, 0x02, 0x04, 0x06, 0x07
        .byte   0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17
        paletteTable paletteTwoColours  # 6
        .byte   0x00, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17
        .byte   0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17, 0x17
        paletteTable paletteSixteen200  # 0Dh and 0Eh
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07
        .byte   0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17
        paletteTable paletteMonochromeGraphics  # 0Fh
        .byte   0x00, 0x08, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00
        .byte   0x00, 0x08, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00
        paletteTable paletteTwoColours480  # 11h
        .byte   0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F
        .byte   0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F
        paletteTable paletteIdentity    # 13h
        .byte   0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07
        .byte   0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F
        paletteTable paletteLastBorder  # the last one's border
        .byte   0x00
        .if     paletteIdentity - paletteTables > 0x7F
        .error  "a palette beyond what paletteOfMode's byte reaches (setDefaultPalette's cbw)"
        .endif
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
        .if     scrollFill - scrollBottom - 1
        .error  "scrollFill must follow scrollBottom: nextLine reads both as one word"
        .endif
        .byte   lightGrey

        .section .bss.first, "aw", @nobits
displayPage:
        .skip   1
screenMode:
        .skip   1
columns:                                # W: its low byte set together with screenMode, the
        .if     columns - screenMode - 1
        .error  "columns must follow screenMode: setUpConsole writes the mode and W as a word"
        .endif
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
        .if     cursor - displaySegment - 2 || cursorShape - cursor - 2 \
                || startShape - cursorShape - 2
        .error  "setUpConsole's stosw chain: displaySegment, the cursor, cursorShape, startShape"
        .endif
        .if     cursorColumn - cursor || cursorLine - cursor - 1
        .error  "the cursor's word: the column, then the line (the BIOS's DL and DH)"
        .endif
