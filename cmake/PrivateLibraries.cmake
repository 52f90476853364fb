# The package's private shared libraries (libliterak-data.so, the prepared
# data that the programs share) live in a folder of their own,
# LITERAK_PRIVATE_LIBDIR below the prefix (lib/literak): not on the system
# linker's path, so that nothing else links them, and found by each program
# through its RUNPATH, relative to the program's own folder ($ORIGIN).
include(GNUInstallDirs)
set(LITERAK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/literak)

# In the build tree the programs (build/bin, build/tests) find the library in
# build/${LITERAK_PRIVATE_LIBDIR} through $ORIGIN as well: no path into the
# build folder is written into any program, and the tree can move.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# An installed program that links a private library: a RUNPATH (searched
# after LD_LIBRARY_PATH, unlike the old RPATH) of $ORIGIN and the way from
# the program's folder to the private one, and nothing else.
function(literak_finds_private_libraries target)
  cmake_path(RELATIVE_PATH LITERAK_PRIVATE_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
    OUTPUT_VARIABLE way)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${way}")
  target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
endfunction()
