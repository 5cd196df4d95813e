# Writes the README.txt of the Windows zip: the head text, then both manual pages rendered
# as plain text, every line ended by CR LF as the system's own editors expect.
# Usage: cmake -DGROFF=... -DHEAD=... -DMAN_DIR=... -DOUTPUT=... -P windows-readme.cmake
file(READ ${HEAD} text)
foreach(page inlconv procprobe)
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
