# INLCONV.COM's start-up on MAME's 8086, 8088, 80186 and 80286, which DOSBox cannot show: the
# start-up code (console/dos/crt0.S, linked with the program's linker script and a stand-in
# for main) runs from a test ROM (tests/dos_inlconv_start_rom.S) in place of each board's
# firmware, and a Lua script reads what it wrote. On each of them it must say "Requires an
# 80386" and end by INT 20h (exit code 0) before it asks DOS anything.
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
source_dir=$1
need gcc as ld perl
mame=$(command -v mame || echo /usr/games/mame)
[[ -x $mame ]] || { echo "skipped: mame is not installed" >&2; exit 77; }

# main and exit stand in for the C++ program, which an 8086 must never reach.
printf '.code16\n.globl main, exit\nmain:\nexit:\n1: hlt\njmp 1b\n' >"$scratch/main.S"
if ! gcc -m32 -c -o "$scratch/crt0.o" "$source_dir/console/dos/crt0.S" ||
  ! as --32 -o "$scratch/main.o" "$scratch/main.S" ||
  ! ld -m elf_i386 --gc-sections -T "$source_dir/console/dos/com.ld" -o "$scratch/START.COM" \
    "$scratch/crt0.o" "$scratch/main.o" ||
  ! as --32 -I "$scratch" -o "$scratch/rom.o" "$here/dos_inlconv_start_rom.S" ||
  ! ld -m elf_i386 -T "$here/dos/probe-rom.ld" -o "$scratch/rom.bin" "$scratch/rom.o"; then
  fail "the test ROM built"
  finish
fi

cat >"$scratch/start.lua" <<'LUA'
local memory = manager.machine.devices[os.getenv("START_CPU")].spaces["program"]
local frames = 0
local function look()
  frames = frames + 1
  if memory:read_u16(0x504) == 0x600D or frames > 100 then
    local count = memory:read_u16(0x500)
    local text = ""
    for i = 0, math.min(count, 64) - 1 do text = text .. string.char(memory:read_u8(0x510 + i)) end
    print(string.format("start %04X %d [%s]", memory:read_u16(0x504), memory:read_u16(0x502), text))
    manager.machine:exit()
  end
end
subscription = (emu.add_machine_frame_notifier or emu.register_frame_done)(look)
LUA

# rom_image SIZE: the test ROM at the top of a firmware image of SIZE bytes, FFh below it.
rom_image() {
  head -c $(($1 - $(stat -c %s "$scratch/rom.bin"))) /dev/zero | tr '\0' '\377'
  cat "$scratch/rom.bin"
}
# split_bytes IMAGE EVEN ODD: a 16-bit board's image as its two byte-wide ROMs.
split_bytes() {
  perl -e 'local $/; binmode STDIN; my $image = <STDIN>; my ($even, $odd) = ("", "");
    for my $i (0 .. length($image) / 2 - 1) {
      $even .= substr($image, 2 * $i, 1); $odd .= substr($image, 2 * $i + 1, 1) }
    open(my $e, ">:raw", $ARGV[0]) or die; print $e $even;
    open(my $o, ">:raw", $ARGV[1]) or die; print $o $odd' "$2" "$3" <"$1"
}

# The boards: the processor and the firmware files that the ROM replaces (one for the whole
# image, or the even and the odd bytes).
boards=(
  "isbc8605 8086  i8605mon.bin"
  "mbc16    8088  mbc16.bin"
  "tandy2k  80186 484a00.u48 474600.u47"
  "isbc286  80286 u36.bin u79.bin"
)
for entry in "${boards[@]}"; do
  read -r board processor even odd <<<"$entry"
  roms=$scratch/roms/$board
  mkdir -p "$roms" "$scratch/run-$board"
  cpu=$("$mame" -listxml "$board" 2>/dev/null | grep -m 1 '<chip type="cpu"')
  check_contains "$board has an $processor" "$cpu" "name=\"Intel $processor\""
  cpu=${cpu#*tag=\"}
  cpu=:${cpu%%\"*}
  while read -r name size _; do
    [[ $size =~ ^[0-9]+$ ]] && head -c "$size" /dev/zero >"$roms/$name"
  done < <("$mame" -listroms "$board" 2>/dev/null | grep -v 'NO GOOD DUMP KNOWN')
  size=$(stat -c %s "$roms/$even")
  if [[ -n $odd ]]; then
    rom_image $((2 * size)) >"$scratch/image.bin"
    split_bytes "$scratch/image.bin" "$roms/$even" "$roms/$odd"
  else
    rom_image "$size" >"$roms/$even"
  fi
  result=$(cd "$scratch/run-$board" && HOME=$scratch START_CPU=$cpu timeout 60 "$mame" "$board" \
    -rompath "$scratch/roms" -noreadconfig -skip_gameinfo -video none -sound none -nothrottle \
    -seconds_to_run 10 -autoboot_script "$scratch/start.lua" 2>"$scratch/mame.log" |
    grep '^start ')
  check_eq "$processor ($board): the message, then INT 20h, and DOS never called" "$result" \
    "start 600D 0 [Requires an 80386]"
  [[ -n $result ]] || tail -n 5 "$scratch/mame.log" >&2
done

finish
