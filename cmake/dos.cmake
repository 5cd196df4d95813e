# The DOS build (the "dos" preset): .COM programs for DOS, linked by the system's ld into
# flat images with cmake/dos-com.ld. The assembly files are GNU as with .code16, assembled
# into 32-bit objects; an .arch directive in each says which processor its code needs. The
# preset builds for size, as a .COM program has 64 KiB for everything.
enable_language(ASM)
add_compile_options($<$<COMPILE_LANGUAGE:ASM>:-m32>)
set(DOS_COM_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/dos-com.ld)
set(CMAKE_ASM_LINK_EXECUTABLE
    "<CMAKE_LINKER> -m elf_i386 --gc-sections -T ${DOS_COM_SCRIPT} <LINK_FLAGS> <OBJECTS> -o <TARGET>")

# add_dos_program(TARGET NAME SOURCE...): NAME.COM from the sources, in the binary folder of
# the calling directory.
function(add_dos_program target name)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} SUFFIX .COM
                                             LINK_DEPENDS ${DOS_COM_SCRIPT})
endfunction()

# The C++ programs link the same way, each with the linker script that it names.
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_LINKER> -m elf_i386 --gc-sections <LINK_FLAGS> <OBJECTS> -o <TARGET>")

# Each program's directory adds its own with add_dos_program under if(TARGET_DOS); the C++
# programs build on the run-time in console/dos.
add_subdirectory(console/dos)
add_subdirectory(inlconv)
add_subdirectory(procprobe)

# The zip, made by the default build of this tree.
include(${CMAKE_CURRENT_LIST_DIR}/dos-package.cmake)
