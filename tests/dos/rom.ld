/* Every test ROM (tests/dos/*-rom.S, add_dos_rom): the last 8 KiB below 1 MiB as seen from
   segment F000h: the code from F000:E000h, the reset jump at F000:FFF0h, the rest FFh. */
OUTPUT_FORMAT(binary)
SECTIONS
{
  .rom 0xE000 : {
    *(.text.start) *(.text*)
    . = 0x1FF0;
    *(.reset)
    . = 0x2000;
  } =0xFF
  /DISCARD/ : { *(.data*) *(.bss*) *(.note*) }
}
