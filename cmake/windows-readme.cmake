# Writes a plain text of a zip, every line ended by CR LF as the system's own editors expect:
# the head text, then the manual pages in PAGES (inlconv and procprobe unless given) rendered
# as plain text. The Windows zip's README.txt and the DOS zip's README.TXT are made by it, and
# the DOS zip's LICENSE.TXT, from the licence with no pages.
# Usage: cmake -DGROFF=... -DHEAD=... -DMAN_DIR=... -DOUTPUT=... [-DPAGES=...] -P windows-readme.cmake
if(NOT DEFINED PAGES)
  set(PAGES inlconv procprobe)
endif()
file(READ ${HEAD} text)
foreach(page ${PAGES})
  # Plain characters only: no escape sequences, no overstriking; one page, no page breaks.
  execute_process(COMMAND ${GROFF} -t -man -Tascii -P-cbou -rcR=1 ${MAN_DIR}/${page}.1
                  OUTPUT_VARIABLE rendered RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "groff could not render ${page}.1: ${errors}")
  endif()
  string(STRIP "${rendered}" rendered)
  string(APPEND text "\n\n${rendered}\n")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
