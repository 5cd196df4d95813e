# Writes a plain text of a zip, every line ended by CR LF as the system's own editors expect:
# the head text, then the manual pages in PAGES (inlconv and procprobe unless given) rendered
# as plain text for SYSTEM (Windows or DOS), whose parts of the pages alone they then hold.
# The Windows zip's README.txt and LICENSE.txt and the DOS zip's README.TXT and LICENSE.TXT
# are made by it, the licences from the licence with no pages.
# Usage: cmake -DGROFF=... -DSYSTEM=Windows|DOS -DHEAD=... -DMAN_DIR=... -DOUTPUT=...
#              [-DPAGES=...] -P zip-texts.cmake
if(NOT DEFINED PAGES)
  set(PAGES inlconv procprobe)
endif()
file(READ ${HEAD} text)
if(PAGES)
  if(NOT SYSTEM MATCHES "^(Windows|DOS)$")
    message(FATAL_ERROR "SYSTEM is Windows or DOS, not '${SYSTEM}'")
  endif()
  # One page long enough for the whole text from the start, so that no table of the pages
  # meets the end of a page, where tbl would leave a blank line in it.
  set(long_page ${OUTPUT}.long-page)
  file(WRITE ${long_page} ".pl 100000v\n")
endif()
foreach(page ${PAGES})
  # Plain characters only: no escape sequences, no overstriking, no hyphenation; one page,
  # no page breaks.
  execute_process(COMMAND ${GROFF} -t -man -Tascii -P-cbou -rcR=1 -rHY=0 -r${SYSTEM}=1
                          ${long_page} ${MAN_DIR}/${page}.1
                  OUTPUT_VARIABLE rendered RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    file(REMOVE ${long_page})
    message(FATAL_ERROR "groff could not render ${page}.1: ${errors}")
  endif()
  string(STRIP "${rendered}" rendered)
  string(APPEND text "\n\n${rendered}\n")
endforeach()
if(PAGES)
  file(REMOVE ${long_page})
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
