# zintra_add_library(<name> SOURCES <file>... [USES <target>...])
#
# One folder's library. USES names everything that the folder may include and call.
function(zintra_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# zintra_add_test(<name> SOURCES <file>... [USES <target>...] [DESKTOP])
#
# A GoogleTest program. Natively each case is a CTest test; under Wine, where starting a process
# is slow, the whole program is one. DESKTOP marks programs that need the pointer and the keyboard
# focus to themselves.
function(zintra_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "DESKTOP" "" "SOURCES;USES")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  if(NOT WIN32)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # scripts/test counts the cases of these programs from their reports, and tells them by this
  # label from the tests that have none.
  set_tests_properties(${name} PROPERTIES LABELS GoogleTest)
  if(ARG_DESKTOP)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
