// The C library's memory and string routines that the C++ code and its library headers call,
// in the 32-bit calling convention of g++ -m16 (see machine.S). Every address lies inside the
// program's one segment, so the string instructions work on SI, DI and CX, with DS = ES.
#undef i386  // the compiler's own macro, not the processor's name below
	.code16gcc
	.arch i386

// void* memcpy(void* to, const void* from, size_t count)
	.section .text.memcpy,"ax",@progbits
	.globl memcpy
memcpy:
	pushl %esi
	pushl %edi
	movl 12(%esp), %edi
	movl 16(%esp), %esi
	movl 20(%esp), %ecx
	movl %edi, %eax
	cld
	rep movsb
	popl %edi
	popl %esi
	retl

// void* memmove(void* to, const void* from, size_t count): copies back to front when the
// target lies above an overlapping source.
	.section .text.memmove,"ax",@progbits
	.globl memmove
memmove:
	pushl %esi
	pushl %edi
	movl 12(%esp), %edi
	movl 16(%esp), %esi
	movl 20(%esp), %ecx
	movl %edi, %eax
	cmpl %esi, %edi
	jbe 1f
	leal -1(%esi,%ecx), %esi
	leal -1(%edi,%ecx), %edi
	std
	rep movsb
	cld
	jmp 2f
1:	cld
	rep movsb
2:	popl %edi
	popl %esi
	retl

// void* memset(void* to, int value, size_t count)
	.section .text.memset,"ax",@progbits
	.globl memset
memset:
	pushl %edi
	movl 8(%esp), %edi
	movl 12(%esp), %eax
	movl 16(%esp), %ecx
	cld
	rep stosb
	movl 8(%esp), %eax
	popl %edi
	retl

// int memcmp(const void* a, const void* b, size_t count)
	.section .text.memcmp,"ax",@progbits
	.globl memcmp
memcmp:
	pushl %esi
	pushl %edi
	movl 12(%esp), %esi
	movl 16(%esp), %edi
	movl 20(%esp), %ecx
	xorl %eax, %eax
	jcxz 1f
	cld
	repe cmpsb
	je 1f
	movzbl -1(%esi), %eax
	movzbl -1(%edi), %edx
	subl %edx, %eax
1:	popl %edi
	popl %esi
	retl

// void* memchr(const void* in, int value, size_t count)
	.section .text.memchr,"ax",@progbits
	.globl memchr
memchr:
	pushl %edi
	movl 8(%esp), %edi
	movl 12(%esp), %eax
	movl 16(%esp), %ecx
	jcxz 1f
	cld
	repne scasb
	jne 1f
	leal -1(%edi), %eax
	popl %edi
	retl
1:	xorl %eax, %eax
	popl %edi
	retl

// size_t strlen(const char* text)
	.section .text.strlen,"ax",@progbits
	.globl strlen
strlen:
	pushl %edi
	movl 8(%esp), %edi
	movl %edi, %edx
	xorl %eax, %eax
	movw $0xffff, %cx
	cld
	repne scasb
	leal -1(%edi), %eax
	subl %edx, %eax
	popl %edi
	retl
