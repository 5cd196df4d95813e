# probeProcessor (procprobe/dos/probe.S, as PROCPROB.COM links it) on MAME's 8086, 8088,
# 80186 and 80286: each board's firmware is replaced by a test ROM (tests/dos/probe-rom.S)
# that calls the probe with known flags and registers, and a Lua script reads what it left
# in memory. MAME warns that the ROMs' checksums are wrong and runs them all the same.
# Usage: probe_test.sh PROBE_ROM (the test ROM as the build made it)
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
rom=${1:?usage: probe_test.sh PROBE_ROM}
need perl
need_dos_program "$rom"
need_mame

# The Lua script: once the ROM has left its mark, the results, then the end of the run.
cat >"$scratch/probe.lua" <<'EOF'
local memory = manager.machine.devices[os.getenv("MAME_CPU")].spaces["program"]
local frames = 0
local function look()
  frames = frames + 1
  if memory:read_u16(0x50A) == 0x600D or frames > 100 then
    print(string.format("probe %d %04X %04X %04X %04X %04X", memory:read_u16(0x500),
      memory:read_u16(0x502), memory:read_u16(0x504), memory:read_u16(0x506),
      memory:read_u16(0x508), memory:read_u16(0x50A)))
    -- MAME's own way out (machine:exit) crashes at random in its clean-up once a
    -- script has run; ending the process here, with the lines flushed, does not.
    io.stdout:flush()
    os.exit(0)
  end
end
subscription = (emu.add_machine_frame_notifier or emu.register_frame_done)(look)
EOF

# The code that the probe must give for each board's processor.
declare -A codes=([8086]=86 [8088]=86 [80186]=186 [80286]=286 [I386]=386)
for entry in "${dos_boards[@]}"; do
  dos_board "$entry" "$rom"
  code=${codes[$processor]}
  output=$(run_board "$scratch/probe.lua") ||
    fail "$board: MAME ended by the script, not by a crash or the time (status $?)"
  result=$(grep '^probe ' <<<"$output")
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
