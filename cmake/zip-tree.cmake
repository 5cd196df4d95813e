# Zips the whole of a folder the same way every time, so that two builds of one tree give the
# same bytes whoever builds it, wherever, whenever and under whatever umask: the entries in
# sorted order, folders before what they hold; every folder rwxr-xr-x and every file rw-r--r--
# (or rwxr-xr-x for the names in EXECUTABLES); every time that of SOURCE_DATE_EPOCH as the
# environment gives it, else EPOCH, read in UTC; no extra fields (owners, Unix times).
# Usage: cmake -DZIP=zip -DTREE=... -DOUTPUT=... -DEPOCH=... [-DOPTIONS=-k]
#              [-DEXECUTABLES=a.exe;b.exe] -P zip-tree.cmake
cmake_minimum_required(VERSION 3.25)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
if(NOT EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no time for the zip's entries: SOURCE_DATE_EPOCH or EPOCH")
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${TREE} ${TREE}/*)
list(SORT entries)
foreach(entry ${entries})
  get_filename_component(name ${entry} NAME)
  if(IS_DIRECTORY ${TREE}/${entry} OR name IN_LIST EXECUTABLES)
    file(CHMOD ${TREE}/${entry} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${TREE}/${entry} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
execute_process(COMMAND touch -h -d @${EPOCH} ${entries} WORKING_DIRECTORY ${TREE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "touch could not set the entries' time")
endif()
file(REMOVE ${OUTPUT})
# zip reads the time in the zone of TZ: UTC, whatever zone the builder lives in.
set(ENV{TZ} UTC0)
execute_process(COMMAND ${ZIP} -q -9 -X ${OPTIONS} ${OUTPUT} ${entries}
                WORKING_DIRECTORY ${TREE} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zip could not make ${OUTPUT}")
endif()
