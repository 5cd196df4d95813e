# The DOS zip as a package of the kind FreeDOS installs, inlconv.zip, made by the default
# build of the tree that includes this file. Every name is 8.3 and every entry marked as made
# on DOS; the texts are plain ASCII with CR LF line ends:
#   APPINFO/INLCONV.LSM      the package's description (packaging/INLCONV.LSM.in): the
#                            version is the project's, the date that of the latest entry of
#                            debian/changelog, the maintainers those of that entry
#   BIN/INLCONV.COM, BIN/PROCPROB.COM   the programs as built
#   DOC/INLCONV/README.TXT   the head in packaging/README-dos.txt.in, then both manual pages
#                            as plain text, rendered by groff
#   DOC/INLCONV/LICENSE.TXT  the licence
#   SOURCE/INLCONV/          the sources of the two programs and BUILD.TXT, how to build them
# The zip is the same bytes from every build of the same tree (cmake/zip-tree.cmake).
find_program(GROFF groff)
find_program(ZIP zip)
if(GROFF AND ZIP)
  set(package_name inlconv)
  set(package_tree ${CMAKE_BINARY_DIR}/package)
  set(package_texts ${CMAKE_BINARY_DIR}/package-texts)
  set(dos_zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
  set(readme_script ${PROJECT_SOURCE_DIR}/cmake/zip-texts.cmake)

  set(DOS_MAINTAINER ${RELEASE_MAINTAINER})
  set(DOS_ENTERED_DATE ${RELEASE_DATE})
  # The authors as the licence names them ("Copyright (c) YEAR AUTHORS").
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright ")
  string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" DOS_AUTHOR "${copyright}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

  configure_file(${PROJECT_SOURCE_DIR}/packaging/INLCONV.LSM.in ${package_texts}/INLCONV.LSM.in
                 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/README-dos.txt.in
                 ${package_texts}/README-head.txt @ONLY)
  add_custom_command(OUTPUT ${package_texts}/README.TXT
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DSYSTEM=DOS -DHEAD=${package_texts}/README-head.txt
            -DMAN_DIR=${PROJECT_SOURCE_DIR}/man -DOUTPUT=${package_texts}/README.TXT
            -P ${readme_script}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/inlconv.1 ${PROJECT_SOURCE_DIR}/man/procprobe.1
            ${package_texts}/README-head.txt ${readme_script}
    VERBATIM)
  # The licence and the LSM: the text alone, with CR LF line ends.
  crlf_text(${PROJECT_SOURCE_DIR}/LICENSE ${package_texts}/LICENSE.TXT)
  crlf_text(${package_texts}/INLCONV.LSM.in ${package_texts}/INLCONV.LSM)

  # The sources that build the two programs, in one folder (their names differ, and as finds
  # the include files beside them), 8.3 names in capitals as DOS shows them, the linker script
  # among them as DOSCOM.LD, with BUILD.TXT, which says how. Each .S file is taken as the
  # assembler reads it: through the C preprocessor, which fills in the tables of the facts that
  # the C++ programs share (steps, errors, devices, texts) and the converter's inlconv.inc, so
  # that the GNU assembler alone builds them on DOS; -P writes no line markers, which would
  # name this build's folders.
  set(dos_source_files)
  set(dos_source_copies)
  file(GLOB dos_tables ${PROJECT_SOURCE_DIR}/*/*.def)
  file(MAKE_DIRECTORY ${package_texts}/sources)
  foreach(source console/dos/display.S console/dos/keyboard.S console/dos/number.S
                 console/dos/start.S console/dos/runtime.inc console/dos/services.inc
                 inlconv/dos/main.S inlconv/dos/dialogue.S inlconv/dos/convert.S
                 inlconv/dos/files.S inlconv/dos/names.S procprobe/dos/procprob.S
                 procprobe/dos/probe.S cmake/dos-com.ld)
    get_filename_component(name ${source} NAME)
    string(REPLACE "-" "" name ${name})
    string(TOUPPER ${name} name)
    if(source MATCHES "[.]S$")
      get_filename_component(folder ${PROJECT_SOURCE_DIR}/${source} DIRECTORY)
      add_custom_command(OUTPUT ${package_texts}/sources/${name}
        COMMAND ${CMAKE_C_COMPILER} -E -P -undef -x assembler-with-cpp -I${folder}
                -I${PROJECT_SOURCE_DIR}/console/dos -I${PROJECT_SOURCE_DIR}
                ${PROJECT_SOURCE_DIR}/${source} -o ${package_texts}/sources/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${dos_tables}
                ${PROJECT_SOURCE_DIR}/inlconv/dos/inlconv.inc
        VERBATIM)
      list(APPEND dos_source_files ${package_texts}/sources/${name})
      list(APPEND dos_source_copies COMMAND ${CMAKE_COMMAND} -E copy
           ${package_texts}/sources/${name} ${package_tree}/SOURCE/INLCONV/${name})
    else()
      list(APPEND dos_source_files ${PROJECT_SOURCE_DIR}/${source})
      list(APPEND dos_source_copies COMMAND ${CMAKE_COMMAND} -E copy
           ${PROJECT_SOURCE_DIR}/${source} ${package_tree}/SOURCE/INLCONV/${name})
    endif()
  endforeach()
  crlf_text(${PROJECT_SOURCE_DIR}/packaging/BUILD-dos.txt ${package_texts}/BUILD.TXT)

  # The package's tree is laid out afresh for every zip, so that nothing stale gets in.
  set(zip_script ${PROJECT_SOURCE_DIR}/cmake/zip-tree.cmake)
  add_custom_command(OUTPUT ${dos_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dos_zip} ${package_tree}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_tree}/APPINFO ${package_tree}/BIN
            ${package_tree}/DOC/INLCONV ${package_tree}/SOURCE/INLCONV
    COMMAND ${CMAKE_COMMAND} -E copy ${package_texts}/INLCONV.LSM ${package_tree}/APPINFO/
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:inlconv_dos> $<TARGET_FILE:procprobe_dos>
            ${package_tree}/BIN/
    COMMAND ${CMAKE_COMMAND} -E copy ${package_texts}/README.TXT ${package_texts}/LICENSE.TXT
            ${package_tree}/DOC/INLCONV/
    ${dos_source_copies}
    COMMAND ${CMAKE_COMMAND} -E copy ${package_texts}/BUILD.TXT ${package_tree}/SOURCE/INLCONV/
    COMMAND ${CMAKE_COMMAND} -DZIP=${ZIP} -DTREE=${package_tree} -DOUTPUT=${dos_zip}
            -DEPOCH=${RELEASE_EPOCH} -DOPTIONS=-k -P ${zip_script}
    DEPENDS inlconv_dos procprobe_dos ${package_texts}/README.TXT ${package_texts}/LICENSE.TXT
            ${package_texts}/INLCONV.LSM ${package_texts}/BUILD.TXT ${dos_source_files}
            ${zip_script}
    VERBATIM)
  add_custom_target(dos_zip ALL DEPENDS ${dos_zip})
else()
  message(WARNING "groff or zip not found (Debian: groff-base, zip): the zip is not made")
endif()
