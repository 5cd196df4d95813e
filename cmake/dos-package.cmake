# The DOS zip, made by the default build of the tree that includes this file: INLCONV.COM,
# PROCPROB.COM, README.TXT (the head in packaging/README-dos.txt.in, then both manual pages
# as plain text, rendered by groff) and LICENSE.TXT, both texts with CR LF line ends, every name 8.3 and marked as made on DOS.
find_program(GROFF groff)
find_program(ZIP zip)
if(GROFF AND ZIP)
  set(zip_texts ${CMAKE_BINARY_DIR}/zip)
  set(dos_zip ${CMAKE_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-dos.zip)
  set(readme_script ${PROJECT_SOURCE_DIR}/cmake/windows-readme.cmake)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/README-dos.txt.in ${CMAKE_BINARY_DIR}/README-head.txt @ONLY)
  add_custom_command(OUTPUT ${zip_texts}/README.TXT
    COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DSYSTEM=DOS -DHEAD=${CMAKE_BINARY_DIR}/README-head.txt
            -DMAN_DIR=${PROJECT_SOURCE_DIR}/man -DOUTPUT=${zip_texts}/README.TXT -P ${readme_script}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/inlconv.1 ${PROJECT_SOURCE_DIR}/man/procprobe.1
            ${CMAKE_BINARY_DIR}/README-head.txt ${readme_script}
    VERBATIM)
  add_custom_command(OUTPUT ${zip_texts}/LICENSE.TXT
    COMMAND ${CMAKE_COMMAND} -DHEAD=${PROJECT_SOURCE_DIR}/LICENSE -DPAGES=
            -DOUTPUT=${zip_texts}/LICENSE.TXT -P ${readme_script}
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${readme_script}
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
