-- The emulator's side of the DOS stand-in (tests/dos/standin-rom.S): puts a case in place once
-- the ROM is ready, holds the display memory (B0000h-BFFFFh) through memory taps, counts the
-- reads of the colour display's status port (3DAh), and once the run has ended writes what the
-- program left: the files the case asks for, the screen, and "standin ..." lines on stdout.
--
-- STANDIN_CASE names the cases, their files separated by ":", run one after the other: once a
-- run has ended and been reported, the ROM starts again for the next case. A case file holds
-- a line each:
--   program HOSTFILE            the .COM image          name DOSNAME   its name in the environment
--   tail TEXT                   the command tail        env NAME=VALUE an environment entry
--   version MAJOR MINOR         display cga|ega|vga|mono   mode N      cursor LINE COLUMN
--   shape HEX                   the cursor's shape      printer HEX    INT 17h's status
--   bios OFFSET HEX             a word of the BIOS data area
--   file DOSNAME HOSTFILE [ATTRIBUTES]   a file on drive C:
--   keys KEY...                 BIOS key words in hex, or Enter, Backspace, Left, Right, Esc,
--                               each with an optional /SHIFT (the shift state, hex)
--   type TEXT                   the characters of TEXT as keys
--   fault FUNCTION ORDER error CODE                    the ORDERth call of the DOS function
--   fault FUNCTION ORDER device CODE FLAGS [RETRIES]   (hex) fails with the error CODE, or
--                               meets the device fault CODE (both decimal) with INT 24h's AH
--                               FLAGS (hex), again on each retry, as often as RETRIES says
--   fault FUNCTION ORDER break  DOS notices a Ctrl-Break as that call begins (INT 23h)
--   breakflag 0|1               DOS's Ctrl-Break checking (function 33h) at start
--   palette REGISTER HEX        a palette register (0 to 15, 16 the border) left changed
--   save DOSNAME HOSTFILE       the file's bytes after the run ("missing" when there is none)
--   screen HOSTFILE             the 25 lines of characters after the run
--   colours HOSTFILE            the 25 lines of attributes (two hex digits a cell)
--   out HOSTFILE                where the "standin ..." lines go (default stdout)
--   seconds N                   the emulated seconds the run may take (default 20)
local cpu = manager.machine.devices[os.getenv("MAME_CPU")]
local memory = cpu.spaces["program"]
local ports = cpu.spaces["io"]

-- The names of the memory map, the control block and the BIOS data: tests/dos/standin.def's rows,
-- which the ROM assembles too, and console/dos/services.inc's .equ lines. STANDIN_NAMES gives
-- the two files' paths, separated by ":"; a name that neither holds stops the script.
local N = setmetatable({}, { __index = function(_, name) error("standin: no name " .. name) end })
for path in os.getenv("STANDIN_NAMES"):gmatch("[^:]+") do
  for line in io.lines(path) do
    local name, value = line:match("^STANDIN%((%w+),%s*(%w+)%)")
    if not name then name, value = line:match("^%s*%.equ%s+(%w+),%s*(%w+)") end
    if name then rawset(N, name, tonumber(value)) end
  end
end
local control, bios = N.control * 16, N.biosData * 16

local function u8(a) return memory:read_u8(a) end
local function u16(a) return memory:read_u8(a) | (memory:read_u8(a + 1) << 8) end
local function put8(a, v) memory:write_u8(a, v & 0xFF) end
local function put16(a, v) put8(a, v); put8(a + 1, v >> 8) end
local function putBytes(a, s) for i = 1, #s do put8(a + i - 1, s:byte(i)) end end

-- The display memory: a byte each, blank in light grey where nothing was written; the
-- characters written are counted (the bytes at even addresses), and so are those written
-- outside a horizontal retrace (see the status port below).
local display, cellsWritten, cellsOutside = {}, 0, 0
local inRetrace = false
local function cell(address)
  return display[address] or ((address % 2 == 0) and 0x20 or 0x07)
end
-- onBytes(SPACE, OFFSET, MASK, EACH): EACH(address, lane) for every byte of the bus access.
local function onBytes(space, offset, mask, each)
  local lanes = space.data_width // 8
  local base = offset - offset % lanes
  for lane = 0, lanes - 1 do
    if (mask >> (8 * lane)) & 0xFF ~= 0 then each(base + lane, lane) end
  end
end
displayWrites = memory:install_write_tap(0xB0000, 0xBFFFF, "display", function(offset, data, mask)
  onBytes(memory, offset, mask, function(address, lane)
    display[address] = (data >> (8 * lane)) & 0xFF
    if address % 2 == 0 then
      cellsWritten = cellsWritten + 1
      if not inRetrace then cellsOutside = cellsOutside + 1 end
      inRetrace = false
    end
  end)
end)
displayReads = memory:install_read_tap(0xB0000, 0xBFFFF, "display", function(offset, data, mask)
  local value = data
  onBytes(memory, offset, mask, function(address, lane)
    value = (value & ~(0xFF << (8 * lane))) | (cell(address) << (8 * lane))
  end)
  return value
end)

-- The status port: each read counted. Bit 0 (the horizontal retrace) is set in two reads of
-- every five and bit 3 (the vertical retrace) in three of every seven, each at its own times,
-- so that a wait for either and for its end always ends. A character is written in a
-- horizontal retrace when the last read of the port reported one and no other character was
-- written since: a retrace has room for one.
local statusReads = 0
local portLanes = ports.data_width // 8
statusTap = ports:install_read_tap(N.cgaStatusPort - N.cgaStatusPort % portLanes,
  (N.cgaStatusPort + 1) | (portLanes - 1), "status",
  function(offset, data, mask)
  local value = data
  onBytes(ports, offset, mask, function(address, lane)
    if address == N.cgaStatusPort then
      statusReads = statusReads + 1
      local retrace = (statusReads % 5 >= 3 and 0x01 or 0) | (statusReads % 7 < 3 and 0x08 or 0)
      inRetrace = retrace & 0x01 ~= 0
      value = (value & ~(0xFF << (8 * lane))) | (retrace << (8 * lane))
    end
  end)
  return value
end)

-- A VGA's graphics controller (3CEh the index, 3CFh the data), on the case's VGA alone: its
-- miscellaneous register (6) as the VGA's BIOS sets it for the mode in the BIOS data: bit 0
-- for a graphics mode, the memory at B0000h in mode 7, at B8000h in the other text modes.
local graphicsIndex, vgaDisplay = 0, false
local graphicsFirst = N.vgaGraphicsPort - N.vgaGraphicsPort % portLanes
local graphicsLast = (N.vgaGraphicsPort + 1) | (portLanes - 1)
graphicsWrites = ports:install_write_tap(graphicsFirst, graphicsLast, "graphics", function(offset, data, mask)
  onBytes(ports, offset, mask, function(address, lane)
    if address == N.vgaGraphicsPort then graphicsIndex = (data >> (8 * lane)) & 0xFF end
  end)
end)
graphicsReads = ports:install_read_tap(graphicsFirst, graphicsLast, "graphics", function(offset, data, mask)
  local value = data
  onBytes(ports, offset, mask, function(address, lane)
    if address == N.vgaGraphicsPort + 1 and vgaDisplay
      and graphicsIndex == N.vgaGraphicsMiscellaneous then
      local mode = memory:read_u8(bios + N.bMode)
      local misc = mode == 7 and 0x0A or (mode <= 3 and 0x0E or 0x05)
      value = (value & ~(0xFF << (8 * lane))) | (misc << (8 * lane))
    end
  end)
  return value
end)

-- ---- The case -------------------------------------------------------------------------------
local function readHost(path)
  local f = assert(io.open(path, "rb"), "cannot read " .. path)
  local data = f:read("a")
  f:close()
  return data
end

local function directoryForm(name)
  local base, ext = name:upper():match("^([^.]*)%.?(.*)$")
  return (base .. "        "):sub(1, 8) .. (ext .. "   "):sub(1, 3)
end

local namedKeys = { Enter = 0x1C0D, Backspace = 0x0E08, Left = 0x4B00, Right = 0x4D00,
  Esc = 0x011B, Tab = 0x0F09, F1 = 0x3B00, Home = 0x4700, End = 0x4F00, Delete = 0x5300 }

local displays = { cga = 0, ega = 1, vga = 2, mono = 3 }
local case
local function readCase(path)
case = { env = {}, files = {}, keys = {}, faults = {}, saves = {}, bios = {},
  version = { 3, 30 }, display = 0, mode = 3, line = 1, column = 1, shape = 0x0607,
  printer = 0x90, tail = "", name = "C:\\PROGRAM.COM", breakflag = 0, seconds = 20 }
for line in io.lines(path) do
  local word, rest = line:match("^(%S+)%s?(.*)$")
  local args = {}
  for a in (rest or ""):gmatch("%S+") do args[#args + 1] = a end
  if word == "program" then case.image = readHost(rest)
  elseif word == "name" then case.name = rest
  elseif word == "tail" then case.tail = rest
  elseif word == "env" then case.env[#case.env + 1] = rest
  elseif word == "version" then case.version = { tonumber(args[1]), tonumber(args[2]) }
  elseif word == "display" then case.display = displays[args[1]]
  elseif word == "mode" then case.mode = tonumber(args[1])
  elseif word == "cursor" then case.line, case.column = tonumber(args[1]), tonumber(args[2])
  elseif word == "shape" then case.shape = tonumber(args[1], 16)
  elseif word == "printer" then case.printer = tonumber(args[1], 16)
  elseif word == "breakflag" then case.breakflag = tonumber(args[1])
  elseif word == "palette" then case.preset = { tonumber(args[1]), tonumber(args[2], 16) }
  elseif word == "bios" then case.bios[#case.bios + 1] = { tonumber(args[1], 16), tonumber(args[2], 16) }
  elseif word == "file" then
    case.files[#case.files + 1] = { name = args[1], data = readHost(args[2]),
      attributes = tonumber(args[3] or "0", 16) }
  elseif word == "keys" then
    for _, k in ipairs(args) do
      local key, shift = k:match("^([^/]+)/?(%x*)$")
      case.keys[#case.keys + 1] = { namedKeys[key] or tonumber(key, 16),
        shift ~= "" and tonumber(shift, 16) or 0 }
    end
  elseif word == "type" then
    for i = 1, #rest do case.keys[#case.keys + 1] = { 0x3500 | rest:byte(i), 0 } end
  elseif word == "fault" then
    case.faults[#case.faults + 1] = { tonumber(args[1], 16), tonumber(args[2]), args[3],
      tonumber(args[4]), tonumber(args[5] or "0", 16), tonumber(args[6] or "0") }
  elseif word == "save" then case.saves[#case.saves + 1] = { args[1], args[2] }
  elseif word == "screen" then case.screen = rest
  elseif word == "colours" then case.colours = rest
  elseif word == "out" then case.out = rest
  elseif word == "seconds" then case.seconds = tonumber(args[1])
  end
end
end
local casePaths = {}
for path in os.getenv("STANDIN_CASE"):gmatch("[^:]+") do casePaths[#casePaths + 1] = path end
local caseNumber = 1
readCase(casePaths[1])

local vectorsAtStart

local function putCase()
  put16(control + N.cVersion, case.version[1] | (case.version[2] << 8))
  put8(control + N.cDisplay, case.display)
  put8(control + N.cMode, case.mode)
  put16(control + N.cCursor, ((case.line - 1) << 8) | (case.column - 1))
  put16(control + N.cShape, case.shape)
  put16(control + N.cKeyCount, #case.keys)
  put16(control + N.cFaultCount, #case.faults)
  put16(control + N.cPrinterStatus, case.printer)
  put8(control + N.cBreakFlag, case.breakflag)
  if case.preset then
    put8(control + N.cPresetRegister, case.preset[1] + 1)
    put8(control + N.cPresetValue, case.preset[2])
  end
  for i, key in ipairs(case.keys) do
    local at = control + N.cKeys + N.keySize * (i - 1)
    put16(at, key[1])
    put8(at + 2, key[2])
  end
  for i, f in ipairs(case.faults) do
    local at = control + N.cFaults + N.faultSize * (i - 1)
    put8(at + N.fFunction, f[1]); put8(at + N.fKind, ({ device = 1, ["break"] = 2 })[f[3]] or 0)
    put8(at + N.fCode, f[4] or 0); put8(at + N.fFlags, f[5]); put16(at + N.fOrder, f[2])
    put8(at + N.fRetries, f[6])
  end
  for i, f in ipairs(case.files) do
    local at = control + N.cFiles + N.fileEntrySize * (i - 1)
    put8(at + N.eUsed, 1); put8(at + N.eAttribute, f.attributes)
    put16(at + N.eSize, #f.data); put16(at + N.eSize + 2, 0)
    putBytes(at + N.eName, directoryForm(f.name))
    putBytes((N.fileSegments + N.fileSlot * (i - 1)) * 16, f.data)
  end
  local psp = N.pspSegment * 16
  local tail = case.tail
  put8(psp + N.pspTailLength, #tail)
  putBytes(psp + N.pspTail, tail .. "\r")
  putBytes(psp + 0x100, case.image)  -- where DOS loads a .COM image
  local environment = table.concat(case.env, "\0") .. "\0"
  putBytes(N.environmentSegment * 16, environment .. "\0\1\0" .. case.name .. "\0")
  for _, b in ipairs(case.bios) do put16(bios + b[1], b[2]) end
  -- The display as its BIOS leaves it: blank in light grey.
  vectorsAtStart = {}
  for v = 0, 255 do vectorsAtStart[v] = u16(4 * v) | (u16(4 * v + 2) << 16) end
  statusReads, cellsWritten, cellsOutside, inRetrace, display = 0, 0, 0, false, {}
  vgaDisplay = case.display == 2
  put16(control + N.cMark, N.markGo)
end

-- ---- What the run left ----------------------------------------------------------------------
-- fileName(AT): the name of the file entry at AT, in its directory form.
local function fileName(at)
  local name = {}
  for j = 0, 10 do name[#name + 1] = string.char(u8(at + N.eName + j)) end
  return table.concat(name)
end
local endNames = { [0] = "none", "int20", "exit", "abort", "keys", "question", "break" }
local reported, started = false, false
local output = io.stdout
local function print(line) output:write(line, "\n") end
local function report()
  if reported then return end
  reported = true
  output = case.out and assert(io.open(case.out, "w")) or io.stdout
  if not started then
    -- A case that never ran: the ROM never got ready, or the machine stopped before it.
    print("standin end none 0")
    if output ~= io.stdout then output:close() end
    return
  end
  local ended = u16(control + N.cState) == N.markEnded
  print(string.format("standin end %s %d", ended and endNames[u8(control + N.cEnd)] or "none",
    u8(control + N.cExitCode)))
  if not ended then
    -- A run that never ended: where the processor was, for the log.
    io.stderr:write(string.format("standin: no end; the processor at %04X:%04X\n",
      cpu.state["CS"].value, cpu.state["IP"].value))
  end
  print(string.format("standin unknown %d %02X %04X", u16(control + N.cUnknownCount),
    u8(control + N.cUnknownInt), u16(control + N.cUnknownFirst)))
  local cursor = u16(bios + N.bCursors)
  print(string.format("standin cursor %d %d", (cursor >> 8) + 1, (cursor & 0xFF) + 1))
  print(string.format("standin shape %04X %04X", case.shape, u16(bios + N.bShape)))
  local changed = {}
  if vectorsAtStart then
    for v = 0, 255 do
      if vectorsAtStart[v] ~= (u16(4 * v) | (u16(4 * v + 2) << 16)) then
        changed[#changed + 1] = string.format("%02X", v)
      end
    end
  end
  print("standin vectors " .. (#changed == 0 and "none" or table.concat(changed, " ")))
  print(string.format("standin snow %d", statusReads))
  print(string.format("standin cells %d", cellsWritten))
  print(string.format("standin outside %d", cellsOutside))
  local answers = {}
  for i = 0, math.min(u16(control + N.cAnswerCount), 128) - 1 do
    local answer = u8(control + N.cAnswers + i)
    answers[#answers + 1] = answer == 0xFF and "-" or tostring(answer)
  end
  print("standin answers " .. (#answers == 0 and "none" or table.concat(answers, " ")))
  print(string.format("standin keys %d of %d", u16(control + N.cKeysTaken), #case.keys))
  print(string.format("standin bells %d", u16(control + N.cBells)))
  print(string.format("standin breakflag %d %d", case.breakflag, u8(control + N.cBreakFlag)))
  local printed, count = {}, u16(control + N.cPrinted)
  for i = 0, math.min(count, 512) - 1 do
    printed[#printed + 1] = string.char(u8(control + N.cPrinterBytes + i))
  end
  print(string.format("standin printed %d %q", count, table.concat(printed)))
  local palette = {}
  for i = 0, 16 do palette[#palette + 1] = string.format("%02X", u8(control + N.cPalette + i)) end
  print("standin palette " .. table.concat(palette, " "))
  local calls = {}
  for f = 0, 255 do
    local n = u16(control + N.cCounts + 2 * f)
    if n > 0 then calls[#calls + 1] = string.format("%02X:%d", f, n) end
  end
  print("standin calls " .. table.concat(calls, " "))
  local traced = u16(control + N.cTraceCount)
  for i = math.max(0, traced - N.traceKept), traced - 1 do
    local at = control + N.cTrace + N.traceSize * (i % N.traceKept)
    print(string.format("standin trace %d %04X %04X %04X %04X -> %04X%s", i + 1, u16(at), u16(at + 2),
      u16(at + 4), u16(at + 6), u16(at + 8), u16(at + 10) ~= 0 and " CF" or ""))
  end
  for i = 0, N.fileCount - 1 do
    local at = control + N.cFiles + N.fileEntrySize * i
    if u8(at + N.eUsed) == 1 then
      print(string.format("standin file %s %d %02X", fileName(at), u16(at + N.eSize),
        u8(at + N.eAttribute)))
    end
  end
  for _, save in ipairs(case.saves) do
    local wanted, data = directoryForm(save[1]), nil
    for i = 0, N.fileCount - 1 do
      local at = control + N.cFiles + N.fileEntrySize * i
      if u8(at + N.eUsed) == 1 and fileName(at) == wanted then
        local bytes, base = {}, (N.fileSegments + N.fileSlot * i) * 16
        for j = 0, u16(at + N.eSize) - 1 do bytes[#bytes + 1] = string.char(u8(base + j)) end
        data = table.concat(bytes)
      end
    end
    local f = assert(io.open(save[2], "wb"))
    f:write(data or "missing")
    f:close()
  end
  local mode = u8(bios + N.bMode)
  local base = (mode == N.monochromeMode and N.monochromeMemory or N.colourMemory) * 16
    + u16(bios + N.biosPageStart)
  local width = u16(bios + N.bColumns)
  if width < 1 or width > 132 then width = 80 end
  local function lines(path, form)
    if not path then return end
    local f = assert(io.open(path, "wb"))
    for line = 0, 24 do
      local text = {}
      for column = 0, width - 1 do text[#text + 1] = form(base + 2 * (line * width + column)) end
      f:write(table.concat(text), "\n")
    end
    f:close()
  end
  lines(case.screen, function(a) return string.char(cell(a)) end)
  lines(case.colours, function(a) return string.format("%02X", cell(a + 1)) end)
  if output ~= io.stdout then output:close() end
  io.stdout:flush()
end

-- next: on to the next case, if there is one (true then): the ROM starts again once the
-- control block's mark is 5EEDh, and marks it ready again.
local function next()
  if caseNumber >= #casePaths then return false end
  caseNumber = caseNumber + 1
  readCase(casePaths[caseNumber])
  reported = false
  return true
end

local frames, startTime = 0, 0
local function now() return manager.machine.time:as_double() end
-- finish: the taps go before the machine does.
local function finish()
  displayWrites:remove()
  displayReads:remove()
  statusTap:remove()
  graphicsWrites:remove()
  graphicsReads:remove()
  manager.machine:exit()
end
local function look()
  frames = frames + 1
  if not started then
    if u16(control + N.cMark) == N.markReady then
      putCase()
      started, startTime = true, now()
    elseif frames > 200 then
      report()
      finish()
    end
    return
  end
  local ended = u16(control + N.cState) == N.markEnded
  if not ended and now() - startTime < case.seconds then return end
  report()
  if not next() then
    finish()
    return
  end
  started, frames = false, 0
  if ended then
    put16(control + N.cMark, N.markAgain)
  else
    -- A run that never ended: the processor back to the ROM's start.
    cpu.state["CS"].value = 0xF000
    cpu.state["IP"].value = 0xE000
  end
end
frameSubscription = (emu.add_machine_frame_notifier or emu.register_frame_done)(look)
stopSubscription = (emu.add_machine_stop_notifier or emu.register_stop)(function()
  report()
  while next() do report() end
end)
