/* A DOS .COM program: one flat image that DOS loads at offset 100h of its segment, right
   after the PSP, and starts at its first byte (the run-time's start). The link makes an ELF
   file, so that --gc-sections drops every routine that nothing calls; objcopy -O binary then
   takes the image out of it. The cleared data and the stack follow the image without being
   part of the file: bssStart to bssEnd (bssWords words) is cleared at start, .bss.first
   first (a start-up failure writes it without the clearing, so it lies right after the
   image), and the stack pieces of every file lie above it, up to stackTop.
   paragraphsNeeded is what the whole program needs of its memory block, the PSP included,
   for the start-up check. */
ENTRY(start)
/* endProgram's first step: the program's endStep where it sets one, else nothing. */
PROVIDE(endStep = noEndStep);
/* The most bytes of the image: the program's own budget where it states one (imageLimit),
   else what a .COM program can be at all (64 KiB less the PSP and a stack's word). */
PROVIDE(imageLimit = 0x10000 - 0x100 - 2);
SECTIONS
{
  . = 0x100;
  .text : { KEEP(*(.text.entry)) *(.text .text.*) }
  /* The table of call sites (INLCONV.COM's "at" rows, .rodata.sites in any file): one piece
     from sites to sitesEnd, which bound the search for a failing call's row; kept whole, as
     nothing refers to a row by name. */
  .rodata : {
    PROVIDE(sites = .);
    KEEP(*(.rodata.sites))
    PROVIDE(sitesEnd = .);
    *(.rodata .rodata.*)
  }
  .data : { *(.data .data.*) }
  imageBytes = . - 0x100;
  ASSERT(imageBytes <= imageLimit, "the image is larger than the program's imageLimit")
  .bss (NOLOAD) : {
    . = ALIGN(2);
    PROVIDE(bssStart = .);
    *(.bss.first) *(.bss .bss.*) *(COMMON)
    . = ALIGN(2);
    PROVIDE(bssEnd = .);
  }
  bssWords = (bssEnd - bssStart) / 2;
  .stack (NOLOAD) : { KEEP(*(.stack)) . = ALIGN(2); PROVIDE(stackTop = .); }
  programEnd = .;
  paragraphsNeeded = (programEnd + 15) / 16;
  /DISCARD/ : { *(.note*) *(.comment) *(.eh_frame*) }
}
