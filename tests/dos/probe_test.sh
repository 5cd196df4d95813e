# probeProcessor (procprobe/probe-8086.S, as PROCPROB.COM links it) on MAME's 8086, 8088,
# 80186 and 80286: each board's firmware is replaced by a test ROM (tests/dos/probe-rom.S)
# that calls the probe with known flags and registers, and a Lua script reads what it left
# in memory. MAME warns that the ROMs' checksums are wrong and runs them all the same.
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
dos_here=$(cd "$(dirname "$0")" && pwd)
need as ld perl
mame=$(command -v mame || echo /usr/games/mame)
[[ -x $mame ]] || { echo "skipped: mame is not installed" >&2; exit 77; }

if ! as --32 -o "$scratch/rom.o" "$dos_here/probe-rom.S" ||
  ! as --32 -o "$scratch/probe.o" "$dos_here/../../procprobe/probe-8086.S" ||
  ! ld -m elf_i386 -T "$dos_here/probe-rom.ld" -o "$scratch/rom.bin" "$scratch/rom.o" \
    "$scratch/probe.o"; then
  fail "the test ROM built"
  finish
fi

# The Lua script: once the ROM has left its mark, the results, then the end of the run.
cat >"$scratch/probe.lua" <<'EOF'
local memory = manager.machine.devices[os.getenv("PROBE_CPU")].spaces["program"]
local frames = 0
local function look()
  frames = frames + 1
  if memory:read_u16(0x50A) == 0x600D or frames > 100 then
    print(string.format("probe %d %04X %04X %04X %04X %04X", memory:read_u16(0x500),
      memory:read_u16(0x502), memory:read_u16(0x504), memory:read_u16(0x506),
      memory:read_u16(0x508), memory:read_u16(0x50A)))
    manager.machine:exit()
  end
end
subscription = (emu.add_machine_frame_notifier or emu.register_frame_done)(look)
EOF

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

# The boards: the processor, the code it must give, and the firmware files that the ROM
# replaces (one for the whole image, or the even and the odd bytes).
boards=(
  "isbc8605 8086  86  i8605mon.bin"
  "mbc16    8088  86  mbc16.bin"
  "tandy2k  80186 186 484a00.u48 474600.u47"
  "isbc286  80286 286 u36.bin u79.bin"
)
for entry in "${boards[@]}"; do
  read -r board processor code even odd <<<"$entry"
  roms=$scratch/roms/$board
  mkdir -p "$roms" "$scratch/run-$board"
  cpu=$("$mame" -listxml "$board" 2>/dev/null | grep -m 1 '<chip type="cpu"')
  check_contains "$board has an $processor" "$cpu" "name=\"Intel $processor\""
  cpu=${cpu#*tag=\"}
  cpu=:${cpu%%\"*}
  # Every file the board needs, each the size MAME lists; all but the firmware left empty.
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
  result=$(cd "$scratch/run-$board" && HOME=$scratch PROBE_CPU=$cpu timeout 60 "$mame" "$board" \
    -rompath "$scratch/roms" -noreadconfig -skip_gameinfo -video none -sound none -nothrottle \
    -seconds_to_run 10 -autoboot_script "$scratch/probe.lua" 2>"$scratch/mame.log" |
    grep '^probe ')
  read -r _ found before after ax cx mark <<<"$result"
  if [[ $mark != 600D ]]; then
    fail "$board: the ROM ran to its end"
    tail -n 5 "$scratch/mame.log" >&2
    continue
  fi
  check_eq "$board: the code" "$found" "$code"
  check_eq "$board: the flags written before the call read back" \
    "$(printf '%04X' $((0x$before & 0x0ED5)))" "0ED5"
  check_eq "$board: the flags given back but the direction flag" "$after" \
    "$(printf '%04X' $((0x$before & ~0x0400)))"
  check_eq "$board: AX and CX kept" "$ax $cx" "1234 5678"
done

finish
