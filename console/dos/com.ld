/* A DOS .COM image: one segment, loaded at offset 100h after the PSP, the start-up code
   first. The cleared data, the heap and the stack follow the image in the same segment. */
OUTPUT_FORMAT(binary)
ENTRY(_start)

__stack_bytes = 8192;       /* the C++ code's stack, at the top of the segment */
__least_heap_bytes = 8192;  /* the least working storage a run needs */

SECTIONS
{
  . = 0x100;
  .text : {
    KEEP(*(.text.start))
    *(.text .text.*)
  }
  .rodata : { *(.rodata .rodata.*) }
  .init_array : {
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
  }
  .data : { *(.data .data.*) }
  .bss (NOLOAD) : {
    . = ALIGN(4);
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(16);
    __bss_end = .;
  }
  __heap_start = __bss_end;
  __needed_paragraphs = (__heap_start + __least_heap_bytes + __stack_bytes + 15) / 16;
  ASSERT(__needed_paragraphs <= 0x1000, "the program does not fit its 64 KiB segment")
  /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) }
}
