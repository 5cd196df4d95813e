# The DOS zip, made by every build that makes the DOS programs (cmake/dos-programs.cmake),
# once both programs are there.
if(NOT TARGET inlconv_dos OR NOT TARGET procprobe_dos)
  return()
endif()

# The zip, made by the default build of this tree.
include(${CMAKE_CURRENT_LIST_DIR}/dos-package.cmake)
