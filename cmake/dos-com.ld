/* A DOS .COM program: one flat image that DOS loads at offset 100h of its segment, right
   after the PSP, and starts at its first byte. The uninitialised data and the stack follow
   the image without being part of the file; paragraphsNeeded is what the whole program needs
   of its memory block, the PSP included, for the start-up check. */
OUTPUT_FORMAT(binary)
ENTRY(start)
SECTIONS
{
  . = 0x100;
  .text : { KEEP(*(.text.entry)) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  .bss (NOLOAD) : { *(.bss .bss.*) *(COMMON) }
  programEnd = .;
  paragraphsNeeded = (programEnd + 15) / 16;
  /DISCARD/ : { *(.note*) *(.comment) *(.eh_frame*) }
}
