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
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MORVIK_FIXTURES=${MORVIK_FIXTURES_DIR};MORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               TIMEOUT 300)
endfunction()

# morvik_desktop_tests(<target> FILTER <gtest filter> LAYOUTS <layout>...)
#   The tests of <target> that match FILTER run once more on each desktop
#   layout of tests/fixtures/screens (the file name without ".json"), on
#   the offscreen platform's screens, with the suffix ".on" and the layout.
function(morvik_desktop_tests target)
  cmake_parse_arguments(ARG "" "FILTER" "LAYOUTS" ${ARGN})
  foreach(layout IN LISTS ARG_LAYOUTS)
    gtest_discover_tests(${target}
      TEST_SUFFIX ".on${layout}"
      TEST_FILTER "${ARG_FILTER}"
      DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${MORVIK_FIXTURES_DIR}/screens/${layout}.json"
        TIMEOUT 300)
  endforeach()
endfunction()

# The desktops of two screens in tests/fixtures/screens: side by side with
# either one the primary, a small primary beside a large screen, a large
# primary beside a laptop's screen, and one above the other either way.
set(MORVIK_TWO_SCREEN_LAYOUTS
  1024x600-beside-1920x1080
  1920x1080-beside-1920x1080-primary-left
  1920x1080-beside-1920x1080-primary-right
  2560x1440-beside-1366x768
  1920x1080-above-1920x1080-primary-above
  1920x1080-above-1920x1080-primary-below)

# morvik_existing_libs(<out> <lib>...)
#   The libraries named that exist (targets defined so far, or imported
#   targets such as Qt6::Core): folders may name neighbours not built yet.
function(morvik_existing_libs out)
  set(_found)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib} OR lib MATCHES "::")
      list(APPEND _found ${lib})
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# morvik_folder_library(<folder> [LIBS ...])
#   The library morvik_<folder> made of every .cpp and .h directly in
#   <folder>/ (main.cpp excepted), plus the folder's .ui and .qrc files.
#   Links the libraries named in LIBS that exist.
function(morvik_folder_library folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
       ${PROJECT_SOURCE_DIR}/${folder}/*.ui ${PROJECT_SOURCE_DIR}/${folder}/*.qrc)
  list(FILTER _sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _sources)
    return()
  endif()
  morvik_existing_libs(_libs ${ARG_LIBS})
  morvik_library(morvik_${folder} SOURCES ${_sources} LIBS ${_libs})
endfunction()

# morvik_folder_tests(<folder> [LIBS ...])
#   The test executable test_<folder> made of every .cpp in tests/<folder>/.
function(morvik_folder_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/tests/${folder}/*.h)
  if(NOT _sources)
    return()
  endif()
  morvik_existing_libs(_libs ${ARG_LIBS})
  string(REPLACE "/" "_" _name "test_${folder}")
  morvik_test(${_name} SOURCES ${_sources} LIBS ${_libs})
endfunction()

# Every library of the platform layer, for folders that may use any of them.
set(MORVIK_PLATFORM_LIBS
  platform_registry platform_text platform_shell platform_ui platform_gdi
  platform_print platform_archive platform_net
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
