# vextral_add_tests(<name> SOURCES ... LIBS ... [QT])
# One GoogleTest executable per folder, discovered by CTest under the prefix "<name>.".
# QT: the executable gets the shared Qt test main (qt_test_main) and has no main() of its own.
function(vextral_add_tests name)
  if(NOT VEXTRAL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_tests ${ARG_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${name}_tests PRIVATE qt_test_main)
  else()
    target_link_libraries(${name}_tests PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name}_tests PRIVATE
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  # A hung test fails after two minutes instead of holding up the run.
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 120)
  gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()
