// The handlers that the DOS build takes over for the run (process-dos.cc installs them and
// gives the system's back at every end):
//   INT 24h, a device fault: its code is recorded for the file layer, and the system's
//     question is answered without being shown: "fail" where DOS 3 or later allows it, else
//     "ignore" (DOS 2 knows no "fail"); the file layer then stops with the fault's number.
//   INT 23h, Ctrl-Break or Ctrl-C seen by DOS: the run ends with everything given back.
//   INT 0 (division), INT 4 (overflow) and INT 75h (the numeric coprocessor): the run stops.
// The handlers that end the run do not return: they take the program's segment and the top
// of its stack afresh and call the C++ side.
#undef i386  // the compiler's own macro, not the processor's name below
	.code16gcc
	.arch i386

	.section .text.criticalErrorEntry,"ax",@progbits
	.globl criticalErrorEntry
criticalErrorEntry:
	pushw %di
	andw $0x00ff, %di
	movw %di, %cs:dosDeviceFault
	popw %di
	cmpb $3, %cs:dosMajorVersion
	jb 2f
	testb $0x08, %ah
	jnz 1f
	testb $0x20, %ah
	jnz 2f
1:	movb $3, %al
	iretw
2:	movb $0, %al
	iretw

	.section .text.breakEntry,"ax",@progbits
	.globl breakEntry
breakEntry:
	call takeOwnStack
	calll onBreak

	.section .text.divideFaultEntry,"ax",@progbits
	.globl divideFaultEntry
divideFaultEntry:
	call takeOwnStack
	pushl $0x00
	calll onProcessorFault

	.section .text.overflowEntry,"ax",@progbits
	.globl overflowEntry
overflowEntry:
	call takeOwnStack
	pushl $0x04
	calll onProcessorFault

	.section .text.coprocessorEntry,"ax",@progbits
	.globl coprocessorEntry
coprocessorEntry:
	// The coprocessor's interrupt request is acknowledged first (both interrupt controllers,
	// and the coprocessor's busy latch), so that the keyboard and the timer go on.
	pushw %ax
	movb $0x20, %al
	outb %al, $0xa0
	outb %al, $0x20
	xorb %al, %al
	outb %al, $0xf0
	popw %ax
	call takeOwnStack
	pushl $0x75
	calll onProcessorFault

// The program's segment in every segment register, the top of its stack, interrupts on and
// the direction upwards, as the C++ code expects them; returns on the new stack.
	.section .text.takeOwnStack,"ax",@progbits
takeOwnStack:
	popl %edx
	movw %cs, %ax
	movw %ax, %ds
	movw %ax, %es
	movw %ax, %ss
	movl dosStackTop, %esp
	cld
	sti
	jmpl *%edx

	.section .data.dosDeviceFault,"aw",@progbits
	.p2align 1
	.globl dosDeviceFault
// The code of the last device fault, or FFFFh for none since the file layer last looked.
dosDeviceFault:
	.word 0xffff
	.globl dosMajorVersion
// The system's major version, set when the handlers are taken over.
dosMajorVersion:
	.byte 0
