# The Windows zip, inlconv-tools-VERSION-win64.zip in the build folder, made by the default
# build for Windows: one folder of that name holding the two programs, a README.txt (the
# head in packaging/README-windows.txt.in, where the sources are among it, then both manual
# pages as plain text written for Windows) and LICENSE.txt, both with CR LF line ends. The
# zip is the same bytes from every build of the same tree (cmake/zip-tree.cmake); the
# programs carry no time stamp of the link.
foreach(program inlconv procprobe)
  target_link_options(${program} PRIVATE -Wl,--no-insert-timestamp)
endforeach()
set(windows_texts ${CMAKE_BINARY_DIR}/windows-texts)
crlf_text(${PROJECT_SOURCE_DIR}/LICENSE ${windows_texts}/LICENSE.txt)
add_custom_target(windows_licence ALL DEPENDS ${windows_texts}/LICENSE.txt)
install(FILES ${windows_texts}/LICENSE.txt DESTINATION .)
install(TARGETS inlconv procprobe RUNTIME DESTINATION .)
find_program(GROFF groff)
find_program(ZIP zip)
if(NOT GROFF OR NOT ZIP)
  message(WARNING "groff or zip not found (Debian: groff-base, zip): the zip is not made")
  return()
endif()
set(readme_script ${PROJECT_SOURCE_DIR}/cmake/zip-texts.cmake)
configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt.in ${windows_texts}/README-head.txt
               @ONLY)
add_custom_command(OUTPUT ${windows_texts}/README.txt
  COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF} -DSYSTEM=Windows -DHEAD=${windows_texts}/README-head.txt
          -DMAN_DIR=${PROJECT_SOURCE_DIR}/man -DOUTPUT=${windows_texts}/README.txt -P ${readme_script}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/inlconv.1 ${PROJECT_SOURCE_DIR}/man/procprobe.1
          ${windows_texts}/README-head.txt ${readme_script}
  VERBATIM)
install(FILES ${windows_texts}/README.txt DESTINATION .)

set(windows_name ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(windows_tree ${CMAKE_BINARY_DIR}/windows-package)
set(windows_zip ${CMAKE_BINARY_DIR}/${windows_name}.zip)
set(zip_script ${PROJECT_SOURCE_DIR}/cmake/zip-tree.cmake)
# The tree is laid out afresh for every zip, so that nothing stale gets in.
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${windows_zip} ${windows_tree}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_tree}/${windows_name}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:inlconv> $<TARGET_FILE:procprobe>
          ${windows_texts}/README.txt ${windows_texts}/LICENSE.txt ${windows_tree}/${windows_name}/
  COMMAND ${CMAKE_COMMAND} -DZIP=${ZIP} -DTREE=${windows_tree} -DOUTPUT=${windows_zip}
          -DEPOCH=${RELEASE_EPOCH} "-DEXECUTABLES=inlconv.exe$<SEMICOLON>procprobe.exe"
          -P ${zip_script}
  DEPENDS inlconv procprobe ${windows_texts}/README.txt ${windows_texts}/LICENSE.txt ${zip_script}
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${windows_zip})
