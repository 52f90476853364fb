# The package's private shared libraries (libliterak-data.so, the prepared
# data that the programs share) live in a folder of their own,
# LITERAK_PRIVATE_LIBDIR below the prefix: not on the system linker's path,
# so that nothing else links them, and found by each program through its
# RUNPATH, relative to the program's own folder ($ORIGIN).
#
# On Debian it is the multiarch private folder, lib/x86_64-linux-gnu/literak
# (Debian's policy allows it and lib/literak): cpack takes a library in a
# folder right below lib/ for a public one and has the package run
# ldconfig for it.
include(GNUInstallDirs)
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(LITERAK_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/literak)
else()
  set(LITERAK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/literak)
endif()

# The way from the programs' folder to the private one, for their RUNPATH;
# it is relative, so both folders must be.
foreach(dir CMAKE_INSTALL_BINDIR LITERAK_PRIVATE_LIBDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix, not ${${dir}}")
  endif()
endforeach()
cmake_path(RELATIVE_PATH LITERAK_PRIVATE_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
  OUTPUT_VARIABLE literak_private_way)

# The build tree has the same layout beside build/bin, so that a program is
# linked once with its RUNPATH and runs from the build tree as installed.
# The test programs (build/tests) find the library through $ORIGIN as well:
# no path into the build folder is written into any program.
cmake_path(APPEND CMAKE_RUNTIME_OUTPUT_DIRECTORY ${literak_private_way}
  OUTPUT_VARIABLE LITERAK_PRIVATE_LIBRARY_OUTPUT_DIRECTORY)
cmake_path(NORMAL_PATH LITERAK_PRIVATE_LIBRARY_OUTPUT_DIRECTORY)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# A program that links a private library: a RUNPATH (searched after
# LD_LIBRARY_PATH, unlike the old RPATH) of $ORIGIN and the way from the
# program's folder to the private one, and nothing else, in the build tree
# as installed.
function(literak_finds_private_libraries target)
  set_target_properties(${target} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${literak_private_way}"
    BUILD_WITH_INSTALL_RPATH ON)
  target_link_options(${target} PRIVATE -Wl,--enable-new-dtags)
endfunction()
