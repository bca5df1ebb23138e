# morvik_library(<name> SOURCES ... [LIBS ...])
#   A static library whose include root is the repository top, so headers are
#   included as "platform/registry/Registry.h", "app/MainFrame.h" and so on.
function(morvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# morvik_test(<name> SOURCES ... [LIBS ...])
#   A GoogleTest executable registered with CTest. Tests run headless and with
#   a private settings folder, so they never touch the user's own settings.
function(morvik_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock morvik_test_main)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MORVIK_FIXTURES=${MORVIK_FIXTURES_DIR};MORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               TIMEOUT 300)
endfunction()
