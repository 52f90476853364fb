# Declares one of the project's static libraries the way every folder does:
#   literak_library(NAME [ALIAS alias] [PUBLIC_HEADERS dir] [PRIVATE_HEADERS dir] SOURCES ...)
# with the alias literak::alias (literak::NAME when none is given), the
# folder of headers its users include (the library's own folder when none is
# given), and the project's warnings. PRIVATE_HEADERS is seen by the library
# alone: a test that needs a module's internals names the folder itself.
function(literak_library name)
  cmake_parse_arguments(ARG "" "ALIAS;PUBLIC_HEADERS;PRIVATE_HEADERS" "SOURCES" ${ARGN})
  if(NOT ARG_ALIAS)
    set(ARG_ALIAS ${name})
  endif()
  if(NOT ARG_PUBLIC_HEADERS)
    set(ARG_PUBLIC_HEADERS .)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(literak::${ARG_ALIAS} ALIAS ${name})
  cmake_path(ABSOLUTE_PATH ARG_PUBLIC_HEADERS NORMALIZE)
  target_include_directories(${name} PUBLIC ${ARG_PUBLIC_HEADERS})
  if(ARG_PRIVATE_HEADERS)
    cmake_path(ABSOLUTE_PATH ARG_PRIVATE_HEADERS NORMALIZE)
    target_include_directories(${name} PRIVATE ${ARG_PRIVATE_HEADERS})
  endif()
  literak_warnings(${name})
endfunction()
