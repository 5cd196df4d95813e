# The install on Linux, laid out as a Debian package has it and as debian/rules takes it
# (dh's cmake build installs it into the package): the programs in bin/, the manual pages
# compressed in share/man/man1/, and in share/doc/inlconv-tools/ the changelog, compressed,
# and the copyright, both those of debian/ (which dh installs itself in the package). The
# compressed files carry no name or time stamp, so that every build gives the same bytes.
set(packaged ${CMAKE_BINARY_DIR}/packaged)
set(compressed)
foreach(source man/inlconv.1 man/procprobe.1 debian/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${packaged}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaged}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${packaged}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${packaged}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
# The folders an install makes are rwxr-xr-x whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS inlconv procprobe RUNTIME DESTINATION bin)
install(FILES ${packaged}/inlconv.1.gz ${packaged}/procprobe.1.gz DESTINATION share/man/man1)
install(FILES ${packaged}/changelog.gz debian/copyright DESTINATION share/doc/inlconv-tools)
