# The DOS programs: .COM programs in 8086 assembly (GNU as, .code16 and .arch i8086 in every
# file) on the DOS console run-time in console/dos, built by every build on an x86 host, since
# as and ld come with the compiler. Each program is linked by ld with cmake/dos-com.ld into an
# ELF file (so that only the routines it calls stay), from which objcopy takes the flat image;
# a map file NAME.COM.map beside NAME.COM (the same name with every generator) says what went
# where, paragraphsNeeded among it.
enable_language(ASM-ATT)
find_program(DOS_OBJCOPY NAMES objcopy REQUIRED)
# GNU ld by name: the link script and the options are its own, and a clang build's linker
# (ld.lld) takes neither.
find_program(DOS_LINKER NAMES ld.bfd ld REQUIRED)
set(DOS_COM_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/dos-com.ld)
set(DOS_RUNTIME_DIR ${PROJECT_SOURCE_DIR}/console/dos)
# The rule takes no <LINK_FLAGS>: they hold the host's linker flags (LDFLAGS, as the Debian
# package's build sets them for g++), which ld itself does not take.
set(CMAKE_ASM-ATT_LINK_EXECUTABLE
    "${DOS_LINKER} -m elf_i386 --gc-sections --no-warn-rwx-segments -T ${DOS_COM_SCRIPT} -Map=<TARGET>.map <OBJECTS> -o <TARGET>.elf"
    "${DOS_OBJCOPY} -O binary <TARGET>.elf <TARGET>")

# Each source goes through the C preprocessor (the C compiler's, with no macro predefined)
# before as assembles what it wrote: so the .S files #include the .def tables that the C++
# reads too, each row turned into the .equ, .byte or text lines of the macro they define for
# it. (A comment line must then not read as a directive: no "# if", "# else", "# line 1".)
set(CMAKE_ASM-ATT_COMPILE_OBJECT
    "${CMAKE_C_COMPILER} -E -undef -x assembler-with-cpp <DEFINES> <INCLUDES> <SOURCE> -o <OBJECT>.s"
    "<CMAKE_ASM-ATT_COMPILER> <INCLUDES> <FLAGS> -o <OBJECT> <OBJECT>.s")

# The tables, which any source may include: neither as's .include nor the preprocessor's
# #include is a dependency that CMake finds itself, so every source depends on each.
file(GLOB DOS_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/*/*.def)

# The run-time, assembled once for every program.
add_library(dos_runtime OBJECT
  ${DOS_RUNTIME_DIR}/display.S
  ${DOS_RUNTIME_DIR}/keyboard.S
  ${DOS_RUNTIME_DIR}/number.S
  ${DOS_RUNTIME_DIR}/start.S
)

# dos_assemble(TARGET): TARGET's .S sources assembled by as for 16-bit code in 32-bit objects,
# with the run-time's interface (runtime.inc) and the source tree (the tables, as
# "inlconv/steps.def") on the include path.
function(dos_assemble target)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES LANGUAGE ASM-ATT)
  target_include_directories(${target} PRIVATE ${DOS_RUNTIME_DIR} ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE --32)
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE ASM-ATT)
endfunction()
dos_assemble(dos_runtime)
# as's .include is no dependency that CMake finds itself: each source names its include files.
set_property(SOURCE ${DOS_RUNTIME_DIR}/display.S ${DOS_RUNTIME_DIR}/keyboard.S
             ${DOS_RUNTIME_DIR}/number.S ${DOS_RUNTIME_DIR}/start.S
             APPEND PROPERTY OBJECT_DEPENDS ${DOS_RUNTIME_DIR}/runtime.inc
                                          ${DOS_RUNTIME_DIR}/services.inc ${DOS_TABLES})

# add_dos_program(TARGET NAME SOURCE...): NAME.COM (and NAME.COM.map) from the sources and the
# run-time, in the binary folder of the calling directory. The program provides main.
function(add_dos_program target name)
  add_executable(${target} ${ARGN} $<TARGET_OBJECTS:dos_runtime>)
  dos_assemble(${target})
  set_property(SOURCE ${ARGN} APPEND PROPERTY OBJECT_DEPENDS ${DOS_RUNTIME_DIR}/runtime.inc
                                                            ${DOS_RUNTIME_DIR}/services.inc
                                                            ${DOS_TABLES})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .COM
                                             LINK_DEPENDS ${DOS_COM_SCRIPT})
endfunction()

# add_dos_tool(TARGET NAME SOURCE...): NAME.COM (and NAME.COM.map) from the sources alone,
# without the run-time, in the binary folder of the calling directory: a program of the tests
# or the benchmark, which has its own start (in .text.entry) and takes the DOS and BIOS numbers
# from services.inc. Linked as the programs are (the same rule), so that it is what DOS runs.
function(add_dos_tool target name)
  add_executable(${target} ${ARGN})
  dos_assemble(${target})
  set_property(SOURCE ${ARGN} APPEND PROPERTY OBJECT_DEPENDS ${DOS_RUNTIME_DIR}/services.inc)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .COM
                                             LINK_DEPENDS ${DOS_COM_SCRIPT})
endfunction()

# add_dos_rom(TARGET NAME SOURCES SOURCE... [DEPENDS FILE...] [IMAGES PROGRAM...]): a test ROM
# NAME, 8 KiB at the top of a board's first megabyte (tests/dos/rom.ld draws it), from the
# sources in the binary folder of the calling directory; its path is TARGET's DOS_ROM_FILE
# ($<TARGET_PROPERTY:TARGET,DOS_ROM_FILE>), as a custom target has no TARGET_FILE. Each
# source's folder is on the include path (for its .include and #include files, which DEPENDS
# names, as CMake finds neither), and so is the folder of each DOS program of IMAGES, which a
# source takes in whole (.incbin "INLCONV.COM"), rebuilding the ROM when the program changes.
set(DOS_ROM_SCRIPT ${PROJECT_SOURCE_DIR}/tests/dos/rom.ld)
function(add_dos_rom target name)
  cmake_parse_arguments(PARSE_ARGV 2 rom "" "" "SOURCES;DEPENDS;IMAGES")
  add_library(${target}_objects OBJECT ${rom_SOURCES})
  dos_assemble(${target}_objects)
  set(depends ${DOS_RUNTIME_DIR}/services.inc ${DOS_TABLES} ${rom_DEPENDS})
  foreach(source IN LISTS rom_SOURCES)
    get_filename_component(folder ${source} DIRECTORY BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    target_include_directories(${target}_objects PRIVATE ${folder})
  endforeach()
  foreach(image IN LISTS rom_IMAGES)
    # OBJECT_DEPENDS takes no generator expression: the program's path as add_dos_program
    # makes it.
    get_target_property(folder ${image} BINARY_DIR)
    get_target_property(file ${image} OUTPUT_NAME)
    target_include_directories(${target}_objects PRIVATE ${folder})
    list(APPEND depends ${folder}/${file}.COM)
    add_dependencies(${target}_objects ${image})
  endforeach()
  set_property(SOURCE ${rom_SOURCES} APPEND PROPERTY OBJECT_DEPENDS ${depends})
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${DOS_LINKER} -m elf_i386 -T ${DOS_ROM_SCRIPT} -o ${file}
            $<TARGET_OBJECTS:${target}_objects>
    DEPENDS ${target}_objects $<TARGET_OBJECTS:${target}_objects> ${DOS_ROM_SCRIPT}
    COMMENT "Linking the test ROM ${name}" COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file})
  set_target_properties(${target} PROPERTIES DOS_ROM_FILE ${file})
endfunction()
