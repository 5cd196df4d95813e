// The start of a .COM program built by g++ -m16. DOS enters it at offset 100h with CS, DS, ES
// and SS all holding the PSP's segment. The checks that may refuse the run are 8086 code, so
// that even an 8086 shows why the program does not run:
//   the processor: the C++ code needs an 80386 ("Requires an 80386");
//   the system's version: 2 or later ("Requires DOS #2.XX/3.XX");
//   the memory: the program's block (its end is in the PSP at offset 2) must hold the image,
//   the cleared data, the least working storage and the stack ("Program too big to fit in
//   memory").
// A refusal writes its message at the cursor through the BIOS, light grey on black, with no
// line end, and ends with exit code 0. Otherwise the stack goes to the top of the block (of
// the 64 KiB segment at most), the storage between the data and the stack becomes the heap,
// the cleared data is cleared, the constructors run and main is called; what main returns is
// the exit code.
#undef i386  // the compiler's own macro, not the processor's name below
	.code16
	.arch i8086

	.section .text.start,"ax",@progbits
	.globl _start
_start:
	cld
	// The processor. The 8086 and the 80186 keep flags 12 to 15 set; the 80286 in real mode
	// keeps them clear; the 80386 lets 12 to 14 be set.
	pushf
	pop %bx
	mov %bx, %ax
	and $0x0fff, %ax
	push %ax
	popf
	pushf
	pop %ax
	and $0xf000, %ax
	cmp $0xf000, %ax
	je notA386
	mov %bx, %ax
	or $0x7000, %ax
	push %ax
	popf
	pushf
	pop %ax
	test $0x7000, %ax
	jz notA386
	push %bx
	popf

	// The system's version: DOS 1 gives 0 in AL.
	mov $0x30, %ah
	int $0x21
	cmp $2, %al
	jb dosTooOld

	// The memory, in paragraphs from the PSP on.
	mov 2, %ax
	mov %cs, %dx
	sub %dx, %ax
	cmp $__needed_paragraphs, %ax
	jb tooBig
	// The top of the stack: the end of the block, or of the segment when the block is larger.
	mov $0xfffc, %dx
	cmp $0x1000, %ax
	jae 1f
	mov $4, %cl
	shl %cl, %ax
	mov %ax, %dx
1:	mov %dx, %sp

	// The cleared data.
	mov $__bss_start, %di
	mov $__bss_end, %cx
	sub %di, %cx
	xor %al, %al
	rep stosb

	// From here on the code is the 80386's.
	.arch i386
	movzwl %sp, %esp
	movzwl %dx, %edx
	movl %edx, dosStackTop
	subl $__stack_bytes, %edx
	movl %edx, dosHeapEnd
	movl $__init_array_start, %ebx
2:	cmpl $__init_array_end, %ebx
	jae 3f
	calll *(%ebx)
	addl $4, %ebx
	jmp 2b
3:	pushl $noArguments
	pushl $0
	calll main
	pushl %eax
	calll exit

	.arch i8086
notA386:
	push %bx
	popf
	mov $needs386, %si
	jmp refuse
dosTooOld:
	mov $needsDos2, %si
	jmp refuse
tooBig:
	mov $needsMemory, %si
// Writes the message at SI (ended by a 0 byte) at the cursor and ends the process. Each
// character is written with its colour first, then written again by the teletype service,
// which moves the cursor on.
refuse:
	push %ds
	mov $0x40, %ax
	mov %ax, %ds
	mov 0x62, %bh
	pop %ds
4:	lodsb
	or %al, %al
	jz 5f
	push %ax
	mov $9, %ah
	mov $7, %bl
	mov $1, %cx
	int $0x10
	pop %ax
	mov $0x0e, %ah
	int $0x10
	jmp 4b
	// INT 20h ends the process with exit code 0 on every version of the system.
5:	int $0x20

	.section .rodata.startMessages,"a",@progbits
needs386:
	.asciz "Requires an 80386"
needsDos2:
	.asciz "Requires DOS #2.XX/3.XX"
needsMemory:
	.asciz "Program too big to fit in memory"
	.p2align 2
// main's argv: no words; the command tail is read from the PSP.
noArguments:
	.long 0

	.section .data.dosHeapEnd,"aw",@progbits
	.p2align 2
	.globl dosHeapEnd
// The end of the heap: the bottom of the stack.
dosHeapEnd:
	.long 0
	.globl dosStackTop
// The top of the stack, where the handlers that end the run start afresh.
dosStackTop:
	.long 0
