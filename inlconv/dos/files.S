# The converter's two files on DOS, through DOS's handle functions with nothing buffered: for
# each input byte one seek (42h) and a read of one byte (3Fh), for each item one write (40h).
# A DOS function fails when it reports an error (carry) or when the device-fault handler
# recorded a fault during it; the fault then decides the error number through the first table
# below, whatever the function returned, and otherwise DOS's code through the second. The
# devices: SCRN: the console, NULL: accepts and drops, KYBD: cannot be written, LPT1: to LPT3:
# the BIOS printers (INT 17h) a byte at a time, COM1: and COM2: never opened (68 when the BIOS
# knows no such port, else 64: their settings would hold a ".").
#
# The steps that run once (opening, the length, creating, closing) stop at the position that
# their caller put into stepPosition; the per-byte routines (readInputByte and the writers)
# find theirs from their return address in the table of call sites (the "at" macro).
        .code16
        .arch i8086
#include "runtime.inc"
#include "inlconv.inc"

        .text

# ---- Failures ------------------------------------------------------------------------------

# stepDosFailed: AX what the failed DOS function returned. Stops at stepPosition.
        .globl  stepDosFailed
stepDosFailed:
        call    fileError
        # falls into failStep

# failStep: AX an error number. Stops at stepPosition.
        .globl  failStep
failStep:
        mov     stepPosition, %dx
        jmp     runtimeErrorStop

# siteDosFailed: AX what the failed DOS function returned, [SP] the return address into the
# call site. Stops at the site's position.
siteDosFailed:
        call    fileError
        # falls into siteFailed

# siteFailed: AX an error number, [SP] the return address into the call site. Stops at the
# position of the site's row in the table of call sites (sites to sitesEnd); a return
# address without a row, a call that no "at" follows, stops at stepPosition.
siteFailed:
        pop     %bx
        mov     $sites - siteRowSize, %si
1:      add     $siteRowSize, %si
        cmp     $sitesEnd, %si
        jae     failStep
        cmp     siteReturn(%si), %bx
        jne     1b
        mov     sitePosition(%si), %dx
        jmp     runtimeErrorStop

# fileError: AX what a failed DOS function returned. Gives AX the error number: the device
# fault's when one was recorded, else that of DOS's error code.
fileError:
        mov     deviceFault, %bx
        cmp     $noDeviceFault, %bx
        je      .LnoFault
        xor     %bh, %bh                # the fault's code, without DI's high byte
        mov     $otherDeviceFault, %al
        cmp     $deviceFaultCount, %bx
        jae     .LerrorFound
        mov     deviceFaultErrors(%bx), %al
.LerrorFound:
        xor     %ah, %ah
        ret
.LnoFault:
        mov     %ax, %bx
        mov     $otherOperationError, %al
        cmp     $operationErrorCount, %bx
        jae     .LerrorFound
        mov     operationErrors(%bx), %al
        jmp     .LerrorFound

# ---- The input file ------------------------------------------------------------------------

# openInputFile: SI the name, CX its length. Opens it for reading and writing; a file that is
# not found is created empty, with no attributes. A device is only noted (inputLength refuses
# it), a serial port refused. A read-only file stops with 75 before anything is opened.
        .globl  openInputFile
openInputFile:
        call    usedName
        mov     %al, inputDevice
        cmp     $deviceSerial1, %al
        jae     refuseSerialPort
        cmp     $deviceDisk, %al
        jne     .LinputNoted
        call    refuseReadOnly
        mov     $dosOpen << 8 | openReadWrite, %ax
        mov     $dosPath, %dx
        checkedDosCall stepDosFailed, .LinputNotOpened
.LinputOpened:
        mov     %ax, inputHandle
        mov     $dosPath, %si           # for the same-file guard
        mov     $resolvedInput, %di
        jmp     resolveName
.LinputNotOpened:
        cmp     $dosFileNotFound, %ax
        jne     stepDosFailed
        mov     $dosCreate, %ah         # not found: created empty, and it is the input
        xor     %cx, %cx
        call    stepDosCall
        jmp     .LinputOpened
.LinputNoted:
        ret

# inputLength: the input's length as DOS reports it now, its reading position kept. Gives
# DX:AX. A device stops with 5.
        .globl  inputLength
inputLength:
        cmpb    $deviceDisk, inputDevice
        je      .LdiskInput
        mov     $errorDeviceIsInput, %ax
        jmp     failStep
.LdiskInput:
        mov     $dosSeek << 8 | seekFromHere, %ax  # where it reads now
        call    seekInput
        push    %dx
        push    %ax
        mov     $dosSeek << 8 | seekFromEnd, %ax
        call    seekInput
        mov     %ax, %si
        mov     %dx, %di
        pop     %dx
        pop     %cx
        mov     $dosSeek << 8 | seekFromStart, %ax  # and back
        call    seekAgain
        mov     %si, %ax
        mov     %di, %dx
        ret

# seekInput: AX the seek function (42xxh). Moves the input's position by 0; gives DX:AX.
seekInput:
        xor     %cx, %cx
        xor     %dx, %dx
        # falls into seekAgain

# seekAgain: the same with CX:DX the distance.
seekAgain:
        mov     inputHandle, %bx
        # falls into stepDosCall

# stepDosCall: the DOS function in AH; its failure, or a device fault recorded meanwhile,
# stops at stepPosition. Gives AX as DOS does.
stepDosCall:
        checkedDosCall stepDosFailed
        ret

# readInputByte: SI the byte's number k (from 1). Sets byteValue to byte k of the input, read
# by its position: 0 when the input ends before it. Keeps SI, DI, BP. Called with "at".
        .globl  readInputByte
readInputByte:
        movb    $0, byteValue           # what a read of nothing leaves
        mov     inputHandle, %bx
        mov     $dosSeek << 8 | seekFromStart, %ax
        xor     %cx, %cx
        lea     -1(%si), %dx
        checkedDosCall siteDosFailed
        mov     $dosRead, %ah
        mov     $1, %cx
        mov     $byteValue, %dx
        checkedDosCall siteDosFailed
        ret

# ---- The include file ----------------------------------------------------------------------

# createIncludeFile: SI the name, CX its length. Creates the disk file, or empties an existing
# one, with no attributes; or takes the device it names. Nothing is emptied when the name is
# the input's as DOS resolves it (55) or a read-only file (75). Sets the writers.
        .globl  createIncludeFile
createIncludeFile:
        call    usedName
        mov     %al, %bl
        xor     %bh, %bh
        cmp     $deviceSerial1, %al
        jae     refuseSerialPort
        shl     %bx
        mov     writers(%bx), %dx
        mov     %dx, itemWriter
        cmp     $deviceKeyboard, %al
        jne     .LwritersSet
        mov     %dx, emptyItemWriter    # the keyboard fails at the first write, even of ""
.LwritersSet:
        cmp     $devicePrinter1, %al
        jb      .LnotPrinter
        sub     $devicePrinter1, %al    # a printer: one that the BIOS does not know cannot
        cbw                             # be had
        mov     %ax, printerUnit
        mov     %ax, %bx
        shl     %bx
        mov     $errorPrinterTimeOut, %ax
        push    %ds
        mov     $biosData, %dx
        mov     %dx, %ds
        mov     biosPrinterPorts(%bx), %dx
        pop     %ds
        or      %dx, %dx
        jz      failStep
.LincludeTaken:
        ret
.LnotPrinter:
        cmp     $deviceDisk, %al
        jne     .LincludeTaken
        mov     $dosPath, %si           # the same-file guard (the input is a disk file)
        mov     $resolvedInclude, %di
        call    resolveName
        mov     $resolvedInput, %si
        mov     $resolvedInclude, %di
1:      lodsb
        scasb
        jne     .LnotSameFile
        or      %al, %al
        jnz     1b
        mov     $errorSameFile, %ax
        jmp     failStep
.LnotSameFile:
        call    refuseReadOnly
        mov     $dosCreate, %ah
        xor     %cx, %cx
        mov     $dosPath, %dx
        call    stepDosCall
        mov     %ax, includeHandle
        ret

# refuseReadOnly: an existing dosPath with the read-only attribute stops with 75. A name that
# DOS does not find passes: opening or creating it reports what is wrong with it.
refuseReadOnly:
        mov     $dosAttributes << 8 | readAttributes, %ax
        mov     $dosPath, %dx
        checkedDosCall stepDosFailed, .LnotReadOnly
        test    $readOnlyAttribute, %cl
        jz      .LnotReadOnly
        mov     $errorAccessDenied, %ax
        jmp     failStep
.LnotReadOnly:
        ret

# refuseSerialPort: AL the serial port's device. Stops: 68 when the BIOS knows no such
# port, else 64.
refuseSerialPort:
        sub     $deviceSerial1, %al
        cbw
        shl     %ax
        mov     %ax, %bx
        push    %ds
        mov     $biosData, %ax
        mov     %ax, %ds
        mov     biosSerialPorts(%bx), %dx
        pop     %ds
        mov     $errorNoSerialPort, %ax
        or      %dx, %dx
        jz      failStep
        mov     $errorSerialSettings, %ax
        jmp     failStep

# The writers: DX the bytes, CX how many (not 0), handed over as one item. Each keeps SI,
# DI and BP, and is called with "at" through itemWriter (emptyItemWriter for the empty item).

# writeToDisk: one write at the end of the file; fewer bytes taken than given stop with 61,
# and what DOS took stays in the file.
writeToDisk:
        mov     includeHandle, %bx
        mov     $dosWrite, %ah
        checkedDosCall siteDosFailed
        cmp     %cx, %ax
        jne     .LdiskFull
        ret
.LdiskFull:
        mov     $errorDiskFull, %ax
        jmp     siteFailed

# writeToScreen: the item printed, or the line end as the console's line end.
writeToScreen:
        push    %si
        cmp     $lineEnd, %dx
        je      .LscreenLineEnd
        mov     %dx, %si
        call    printText
        jmp     .LscreenWritten
.LscreenLineEnd:
        call    endLine
.LscreenWritten:
        pop     %si
        # falls into writeNothing, whose return is writeToScreen's

# writeNothing: NULL:'s writer, and the empty item's on every device but the keyboard.
writeNothing:
        ret

# writeToKeyboard: the keyboard cannot be written: 54.
writeToKeyboard:
        mov     $errorKeyboardWritten, %ax
        jmp     siteFailed

# writeToPrinter: one byte at a time to the BIOS printer; its status after each stops the
# run with 27 when it is out of paper, else 57 for an input/output error, else 24 for a
# time-out.
writeToPrinter:
        push    %si
        mov     %dx, %si
1:      lodsb
        xor     %ah, %ah
        mov     printerUnit, %dx
        int     $printerCall
        mov     $errorPrinterOutOfPaper, %al
        test    $printerOutOfPaper, %ah
        jnz     .LprinterFailed
        mov     $errorPrinterFault, %al
        test    $printerFault, %ah
        jnz     .LprinterFailed
        mov     $errorPrinterTimeOut, %al
        test    $printerTimeOut, %ah
        jnz     .LprinterFailed
        loop    1b
        pop     %si
        ret
.LprinterFailed:
        xor     %ah, %ah
        pop     %si
        jmp     siteFailed

# closeFiles: closes the input and then the include file, each at most once; a failure
# stops at stepPosition.
        .globl  closeFiles
closeFiles:
        mov     $inputHandle, %si
        call    closeHandle
        mov     $includeHandle, %si
        # falls into closeHandle

# closeHandle: SI the handle's word: the handle closed unless it is noHandle, the word noHandle.
closeHandle:
        mov     (%si), %bx
        cmp     $noHandle, %bx
        je      .LhandleClosed
        movw    $noHandle, (%si)
        mov     $dosClose, %ah
        jmp     stepDosCall
.LhandleClosed:
        ret

        .section .rodata, "a"
# The error number of each device fault code from 0, and of every DOS function's error code
# from 0: dense byte tables of the rows of console/file_errors.def, every code without a row
# (and every code beyond the last) getting its table's "every other code".
#define OTHER_DEVICE_FAULT(error) .equ otherDeviceFault, error
#define OTHER_OPERATION_ERROR(error) .equ otherOperationError, error
#include "console/file_errors.def"

# tableRow TABLE, CODE, ERROR, OTHER: the byte ERROR for CODE in the dense table at TABLE,
# after the byte OTHER for each code without a row before it.
        .macro  tableRow table, code, error, other
        .if     \code < . - \table
        .error  "the rows of console/file_errors.def out of ascending order"
        .endif
        .fill   \code - (. - \table), 1, \other
        .byte   \error
        .endm

deviceFaultErrors:
#define DEVICE_FAULT(name, code, error) tableRow deviceFaultErrors, code, error, otherDeviceFault
#include "console/file_errors.def"
        .equ    deviceFaultCount, . - deviceFaultErrors
operationErrors:
#define OPERATION_ERROR(name, code, error) \
        tableRow operationErrors, code, error, otherOperationError
#include "console/file_errors.def"
        .equ    operationErrorCount, . - operationErrors

# writer DEVICE, WRITER: the row of writers for DEVICE, checked to stand at its number.
        .macro  writer device, routine
        .if     . - writers - 2 * \device
        .error  "a row of writers out of its device's place"
        .endif
        .word   \routine
        .endm
# The writer of each device, in the order of the device numbers; the serial ports have none,
# as they are never opened.
writers:
        writer  deviceDisk, writeToDisk
        writer  deviceScreen, writeToScreen
        writer  deviceNull, writeNothing
        writer  deviceKeyboard, writeToKeyboard
        writer  devicePrinter1, writeToPrinter
        writer  devicePrinter2, writeToPrinter
        writer  devicePrinter3, writeToPrinter
        .if     . - writers - 2 * deviceSerial1
        .error  "a device before the serial ports without its writer"
        .endif
        .globl  lineEnd
lineEnd:
        .byte   controlCarriageReturn, controlLineFeed
        .if     . - lineEnd - lineEndLength
        .error  "the line end not of lineEndLength bytes"
        .endif

        .data
        .globl  stepPosition, itemWriter, emptyItemWriter
stepPosition:                           # the position of the step that runs once
        .word   0
itemWriter:
        .word   writeNothing
emptyItemWriter:
        .word   writeNothing
inputDevice:
        .byte   deviceDisk

        .equ    inputHandle, openFiles  # the run-time's slots, which its end closes
        .equ    includeHandle, openFiles + 2
        .if     openFileSlots < 2
        .error  "the run-time's openFiles without a slot for each of the two files"
        .endif

        .bss
printerUnit:                            # 0 to 2 for LPT1: to LPT3:
        .skip   2
        .globl  byteValue
byteValue:                              # the byte just read
        .skip   1
resolvedInput:
        .skip   resolvedBytes
resolvedInclude:
        .skip   resolvedBytes
