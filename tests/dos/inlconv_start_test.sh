# INLCONV.COM's start-up on MAME's 8086, 8088, 80186 and 80286, which DOSBox cannot show: the
# whole program runs from a test ROM (tests/dos/inlconv-start-rom.S) in place of each board's
# firmware, with an empty command tail, and a Lua script reads what it wrote. On each of them
# it must pass its start-up, write the help text and the first prompt, and wait for a key.
# Usage: inlconv_start_test.sh START_ROM (the test ROM as the build made it, INLCONV.COM in it)
# shellcheck source-path=SCRIPTDIR source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
rom=${1:?usage: inlconv_start_test.sh START_ROM}
need perl
need_dos_program "$rom"
need_mame

cat >"$scratch/start.lua" <<'LUA'
local memory = manager.machine.devices[os.getenv("MAME_CPU")].spaces["program"]
local frames = 0
local function look()
  frames = frames + 1
  local state = memory:read_u16(0x504)
  if state ~= 0 or frames > 300 then
    local count = memory:read_u16(0x500)
    local text = ""
    for i = 0, math.min(count, 1024) - 1 do text = text .. string.char(memory:read_u8(0x9000 + i)) end
    local calls = ""
    for i = 0, math.min(memory:read_u16(0x502), 64) - 1 do
      calls = calls .. string.format(" %02X", memory:read_u8(0x520 + i))
    end
    print(string.format("start %04X [%s]", state, text))
    print("dos" .. calls)
    -- MAME's own way out (machine:exit) crashes at random in its clean-up once a
    -- script has run; ending the process here, with the lines flushed, does not.
    io.stdout:flush()
    os.exit(0)
  end
end
subscription = (emu.add_machine_frame_notifier or emu.register_frame_done)(look)
LUA

# What a person sees first: the help text and the prompt, drawn character by character.
expected="start 4B1D [$(tr -d '\n' <<<"$help_text")$prompt_in ]"
for entry in "${dos_boards[@]}"; do
  dos_board "$entry" "$rom"
  result=$(run_board "$scratch/start.lua") ||
    fail "$processor ($board): MAME ended by the script, not by a crash or the time (status $?)"
  check_eq "$processor ($board): the start-up passed, the help text and the first prompt" \
    "$(grep '^start ' <<<"$result")" "$expected"
  grep -q '^start 4B1D' <<<"$result" ||
    { grep '^dos' <<<"$result"; tail -n 5 "$scratch/mame.log"; } >&2
done

finish
