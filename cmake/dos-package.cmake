# The DOS zip as a package of the kind FreeDOS installs, inlconv.zip, made by the default
# build of the tree that includes this file. Every name is 8.3 and every entry marked as made
# on DOS; the texts are plain ASCII with CR LF line ends:
#   APPINFO/INLCONV.LSM      the package's description (packaging/INLCONV.LSM.in): the
#                            version is the project's, the date that of the latest entry of
#                            packaging/changelog, the maintainers those of that entry
#   BIN/INLCONV.COM, BIN/PROCPROB.COM   the programs as built
#   DOC/INLCONV/README.TXT   the head in packaging/README-dos.txt.in, then both manual pages
#                            as plain text, rendered by groff
#   DOC/INLCONV/LICENSE.TXT  the licence
find_program(GROFF groff)
find_program(ZIP zip)
if(GROFF AND ZIP)
  set(package_name inlconv)
  set(package_tree ${CMAKE_BINARY_DIR}/package)
  set(package_texts ${CMAKE_BINARY_DIR}/package-texts)
  set(dos_zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
  set(readme_script ${PROJECT_SOURCE_DIR}/cmake/windows-readme.cmake)
  set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)

  # The latest entry of the changelog, its trailer line " -- NAME <MAIL>  Day, DD Mon YYYY ...",
  # gives the date and the maintainers.
  file(STRINGS ${changelog} trailers REGEX "^ -- ")
  list(GET trailers 0 trailer)
  if(NOT trailer MATCHES "^ -- (.+>)  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
    message(FATAL_ERROR "packaging/changelog: no date in its latest entry's line '${trailer}'")
  endif()
  set(DOS_MAINTAINER ${CMAKE_MATCH_1})
  set(day ${CMAKE_MATCH_2})
  set(month_name ${CMAKE_MATCH_3})
  set(year ${CMAKE_MATCH_4})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${month_name} month)
  math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
  string(LENGTH ${day} day_digits)
  if(day_digits EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(DOS_ENTERED_DATE ${year}-${month}-${day})
  # The authors as the licence names them ("Copyright (c) YEAR AUTHORS").
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright ")
  string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" DOS_AUTHOR "${copyright}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog}
                                                                 ${PROJECT_SOURCE_DIR}/LICENSE)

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

  # The package's tree is laid out afresh for every zip, so that nothing stale gets in.
  add_custom_command(OUTPUT ${dos_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dos_zip} ${package_tree}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_tree}/APPINFO ${package_tree}/BIN
            ${package_tree}/DOC/INLCONV
    COMMAND ${CMAKE_COMMAND} -E copy ${package_texts}/INLCONV.LSM ${package_tree}/APPINFO/
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:inlconv_dos> $<TARGET_FILE:procprobe_dos>
            ${package_tree}/BIN/
    COMMAND ${CMAKE_COMMAND} -E copy ${package_texts}/README.TXT ${package_texts}/LICENSE.TXT
            ${package_tree}/DOC/INLCONV/
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_tree} ${ZIP} -q -9 -r -k -X ${dos_zip} APPINFO BIN DOC
    DEPENDS inlconv_dos procprobe_dos ${package_texts}/README.TXT ${package_texts}/LICENSE.TXT
            ${package_texts}/INLCONV.LSM
    VERBATIM)
  add_custom_target(dos_zip ALL DEPENDS ${dos_zip})
else()
  message(WARNING "groff or zip not found (Debian: groff-base, zip): the zip is not made")
endif()
