// The PC's machine operations for the C++ code (machine.h), in the 32-bit calling convention
// that g++ -m16 uses: arguments on the stack, 32-bit return addresses, EBX, ESI, EDI and EBP
// kept. The code, data and stack share one segment, so DS, ES and SS always hold it, and every
// routine that borrows ES gives it back.
#undef i386  // the compiler's own macro, not the processor's name below
	.code16gcc
	.arch i386

// void callInterrupt(uint8_t number, Registers* registers)
// The interrupt is called through its vector, as INT does it (the flags pushed, interrupts
// off), so that one routine serves every interrupt number.
	.section .text.callInterrupt,"ax",@progbits
	.globl callInterrupt
callInterrupt:
	pushl %ebp
	pushl %ebx
	pushl %esi
	pushl %edi
	movzbl 20(%esp), %ebx
	movl 24(%esp), %ebp
	shlw $2, %bx
	xorw %ax, %ax
	movw %ax, %es
	movw %es:(%bx), %ax
	movw %ax, vectorTarget
	movw %es:2(%bx), %ax
	movw %ax, vectorTarget+2
	pushl %ebp
	movw 12(%ebp), %es
	movw 2(%ebp), %bx
	movw 4(%ebp), %cx
	movw 6(%ebp), %dx
	movw 8(%ebp), %si
	movw 10(%ebp), %di
	movw 0(%ebp), %ax
	pushfw
	cli
	lcallw *%cs:vectorTarget
	// The flags as the interrupt left them are kept first; xchg and mov leave them alone.
	pushfw
	pushw %cs
	popw %ds
	xchgl %ebp, 2(%esp)
	movw %ax, 0(%ebp)
	movw %bx, 2(%ebp)
	movw %cx, 4(%ebp)
	movw %dx, 6(%ebp)
	movw %si, 8(%ebp)
	movw %di, 10(%ebp)
	movw %es, 12(%ebp)
	popw 14(%ebp)
	addl $4, %esp
	pushw %ds
	popw %es
	cld
	popl %edi
	popl %esi
	popl %ebx
	popl %ebp
	retl

// uint8_t peekByte(uint16_t segment, uint16_t offset)
	.section .text.peekByte,"ax",@progbits
	.globl peekByte
peekByte:
	movw 4(%esp), %es
	movzwl 8(%esp), %edx
	movzbl %es:(%edx), %eax
	pushw %ds
	popw %es
	retl

// uint16_t peekWord(uint16_t segment, uint16_t offset)
	.section .text.peekWord,"ax",@progbits
	.globl peekWord
peekWord:
	movw 4(%esp), %es
	movzwl 8(%esp), %edx
	movzwl %es:(%edx), %eax
	pushw %ds
	popw %es
	retl

// void pokeWord(uint16_t segment, uint16_t offset, uint16_t value)
	.section .text.pokeWord,"ax",@progbits
	.globl pokeWord
pokeWord:
	movw 4(%esp), %es
	movzwl 8(%esp), %edx
	movw 12(%esp), %ax
	movw %ax, %es:(%edx)
	pushw %ds
	popw %es
	retl

// void moveWords(uint16_t segment, uint16_t to, uint16_t from, uint16_t count)
	.section .text.moveWords,"ax",@progbits
	.globl moveWords
moveWords:
	pushl %esi
	pushl %edi
	movw 16(%esp), %di
	movw 20(%esp), %si
	movw 24(%esp), %cx
	movw 12(%esp), %ax
	pushw %ds
	movw %ax, %ds
	movw %ax, %es
	cld
	rep movsw
	popw %ds
	pushw %ds
	popw %es
	popl %edi
	popl %esi
	retl

// void fillWords(uint16_t segment, uint16_t to, uint16_t value, uint16_t count)
	.section .text.fillWords,"ax",@progbits
	.globl fillWords
fillWords:
	pushl %edi
	movw 8(%esp), %es
	movw 12(%esp), %di
	movw 16(%esp), %ax
	movw 20(%esp), %cx
	cld
	rep stosw
	pushw %ds
	popw %es
	popl %edi
	retl

// uint16_t programSegment()
	.section .text.programSegment,"ax",@progbits
	.globl programSegment
programSegment:
	xorl %eax, %eax
	movw %cs, %ax
	retl

// void terminateProcess(uint8_t code)
	.section .text.terminateProcess,"ax",@progbits
	.globl terminateProcess
terminateProcess:
	movb 4(%esp), %al
	movb $0x4c, %ah
	int $0x21
	// DOS does not come back from function 4Ch.
1:	hlt
	jmp 1b

	.section .bss.vectorTarget,"aw",@nobits
	.p2align 1
vectorTarget:
	.skip 4

// void setInterruptVector(uint8_t number, uint16_t segment, uint16_t offset)
// Through DOS function 25h, which takes the new vector in DS:DX.
	.section .text.setInterruptVector,"ax",@progbits
	.globl setInterruptVector
setInterruptVector:
	movb 4(%esp), %al
	movw 8(%esp), %cx
	movw 12(%esp), %dx
	movb $0x25, %ah
	pushw %ds
	movw %cx, %ds
	int $0x21
	popw %ds
	retl
