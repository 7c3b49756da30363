# add_subsystem(<target> SOURCES <files...> [DEPENDS <targets...>] [PRIVATE_DEPENDS <targets...>])
# One folder, one static library. Public headers are included as "folder/file.h"
# from the repository root, so every target exposes the root as include path.
function(add_subsystem name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  if(ARG_PRIVATE_DEPENDS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# add_skorv_test(<name> SOURCES <files...> DEPENDS <targets...> [DATABASE] [GUI])
# One executable per test folder. Database programs run as one process with one
# cloned database; pure programs are discovered case by case.
function(add_skorv_test name)
  cmake_parse_arguments(ARG "DATABASE;GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} test_support GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/qt_printers.h)
  target_compile_definitions(${name} PRIVATE
    SKORV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    SKORV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(env "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(ARG_DATABASE OR ARG_GUI)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
    if(ARG_DATABASE)
      set_tests_properties(${name} PROPERTIES LABELS database)
    endif()
  else()
    gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${env}" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
