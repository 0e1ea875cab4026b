# With CMAKE_CXX_CLANG_TIDY set, as the tidy preset does, each file is checked as it is compiled,
# and Ninja checks again only the files that changed or whose headers or flags did. clang-tidy reads
# .clang-tidy out of Ninja's sight: its checksum, in every command line, makes a change of the checks
# a change of every file.
if(CMAKE_CXX_CLANG_TIDY)
  set(checks ${PROJECT_SOURCE_DIR}/.clang-tidy)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${checks})
  file(SHA256 ${checks} checksum)
  list(APPEND CMAKE_CXX_CLANG_TIDY --extra-arg=-DZINTRA_CLANG_TIDY_CHECKS=${checksum})
endif()
