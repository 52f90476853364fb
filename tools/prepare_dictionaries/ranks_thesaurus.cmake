# The preparation of the commonness ranks and the thesaurus from their
# sources, a library of plain C++ (no ICU) that prepare-ranks-and-thesaurus
# (scripts/prepare-ranks-and-thesaurus), the tests and the fuzz build share:
# it is included from each, so its folder is named in full.
literak_library(ranks_thesaurus_preparation
  PUBLIC_HEADERS ${CMAKE_CURRENT_LIST_DIR}
  SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ranks_preparation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thesaurus_preparation.cpp
)
target_link_libraries(ranks_thesaurus_preparation PUBLIC literak::engine)
set_target_properties(ranks_thesaurus_preparation PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
