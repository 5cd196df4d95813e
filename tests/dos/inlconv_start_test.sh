# INLCONV.COM's start-up on MAME's 8086, 8088, 80186 and 80286, which DOSBox cannot show: the
# start-up code (console/dos/crt0.S, linked with the program's linker script and a stand-in
# for main) runs from a test ROM (tests/dos/inlconv-start-rom.S) in place of each board's
# firmware, and a Lua script reads what it wrote. On each of them it must say "Requires an
# 80386" and end by INT 20h (exit code 0) before it asks DOS anything.
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need gcc as ld perl
need_mame

# main and exit stand in for the C++ program, which an 8086 must never reach.
printf '.code16\n.globl main, exit\nmain:\nexit:\n1: hlt\njmp 1b\n' >"$scratch/main.S"
if ! gcc -m32 -c -o "$scratch/crt0.o" "$dos_sources/console/dos/crt0.S" ||
  ! as --32 -o "$scratch/main.o" "$scratch/main.S" ||
  ! ld -m elf_i386 --gc-sections -T "$dos_sources/console/dos/com.ld" -o "$scratch/START.COM" \
    "$scratch/crt0.o" "$scratch/main.o" ||
  ! as --32 -I "$scratch" -o "$scratch/rom.o" "$dos_here/inlconv-start-rom.S" ||
  ! ld -m elf_i386 -T "$dos_here/probe-rom.ld" -o "$scratch/rom.bin" "$scratch/rom.o"; then
  fail "the test ROM built"
  finish
fi

cat >"$scratch/start.lua" <<'LUA'
local memory = manager.machine.devices[os.getenv("MAME_CPU")].spaces["program"]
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
  board_firmware "$board" "$processor" "$scratch/rom.bin" "$even" "$odd"
  result=$(run_board "$board" "$scratch/start.lua" | grep '^start ')
  check_eq "$processor ($board): the message, then INT 20h, and DOS never called" "$result" \
    "start 600D 0 [Requires an 80386]"
  [[ -n $result ]] || tail -n 5 "$scratch/mame.log" >&2
done

finish
