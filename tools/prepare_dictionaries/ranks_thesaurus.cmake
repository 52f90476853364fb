# prepare-ranks-and-thesaurus: the commonness ranks and the thesaurus from
# their sources (scripts/prepare-ranks-and-thesaurus). Plain C++, no ICU.
literak_library(ranks_thesaurus_preparation
  SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ranks_preparation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thesaurus_preparation.cpp
)
target_link_libraries(ranks_thesaurus_preparation PUBLIC literak::engine)
add_executable(prepare-ranks-and-thesaurus ${CMAKE_CURRENT_LIST_DIR}/ranks_thesaurus_main.cpp)
target_link_libraries(prepare-ranks-and-thesaurus
  PRIVATE literak::ranks_thesaurus_preparation literak::atomic_file)
literak_warnings(prepare-ranks-and-thesaurus)
set_target_properties(ranks_thesaurus_preparation prepare-ranks-and-thesaurus PROPERTIES
  AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
