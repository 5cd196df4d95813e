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

# The zip, made by the default build: INLCONV.COM, PROCPROB.COM, README.TXT (the head in
# packaging/README-dos.txt.in, then both manual pages as plain text, rendered by groff) and
# LICENSE.TXT, both texts with CR LF line ends, every name 8.3 and marked as made on DOS.
find_program(GROFF groff)
find_program(ZIP zip)
if(GROFF AND ZIP)
  set(zip_texts ${CMAKE_BINARY_DIR}/zip)
  set(dos_zip ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-dos.zip)
  set(readme_script ${PROJECT_SOURCE_DIR}/cmake/windows-readme.cmake)
  configure_file(packaging/README-dos.txt.in ${CMAKE_BINARY_DIR}/README-head.txt @ONLY)
  add_custom_command(OUTPUT ${zip_texts}/README.TXT
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DSYSTEM=DOS -DHEAD=${CMAKE_BINARY_DIR}/README-head.txt
            -DMAN_DIR=${PROJECT_SOURCE_DIR}/man -DOUTPUT=${zip_texts}/README.TXT -P ${readme_script}
    DEPENDS man/inlconv.1 man/procprobe.1 ${CMAKE_BINARY_DIR}/README-head.txt ${readme_script}
    VERBATIM)
  add_custom_command(OUTPUT ${zip_texts}/LICENSE.TXT
    COMMAND ${CMAKE_COMMAND} -DHEAD=${PROJECT_SOURCE_DIR}/LICENSE -DPAGES=
            -DOUTPUT=${zip_texts}/LICENSE.TXT -P ${readme_script}
    DEPENDS LICENSE ${readme_script}
    VERBATIM)
  add_custom_command(OUTPUT ${dos_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${dos_zip}
    COMMAND ${ZIP} -q -j -k -X ${dos_zip} $<TARGET_FILE:inlconv> $<TARGET_FILE:procprobe>
            ${zip_texts}/README.TXT ${zip_texts}/LICENSE.TXT
    DEPENDS inlconv procprobe ${zip_texts}/README.TXT ${zip_texts}/LICENSE.TXT
    VERBATIM)
  add_custom_target(dos_zip ALL DEPENDS ${dos_zip})
else()
  message(WARNING "groff or zip not found (Debian: groff-base, zip): the zip is not made")
endif()
