# sirens_library(NAME [RECURSE] [SOURCES ...] [DEPS ...]) — one library target per source folder.
# Sources are every .cpp in the folder (and below it with RECURSE), except main.cpp and the files an
# earlier sirens_library of the folder took with SOURCES: that is how a folder's reader of outside
# data becomes a small library of its own, which the folder's library links and the fuzz targets
# link alone. Headers are included as "folder/File.h" from the repository root.
#
# In the fuzz build a source with coroutine bodies is compiled without the fuzzer's coverage
# instrumentation: clang 14 cannot emit the split coroutine frames with coverage on ("Cannot
# represent a difference across sections"). Such code is game logic, not a reader, and keeps its
# sanitizers.
function(sirens_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    set_property(DIRECTORY APPEND PROPERTY SIRENS_CLAIMED_SOURCES ${sources})
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT ARG_SOURCES)
    get_property(claimed DIRECTORY PROPERTY SIRENS_CLAIMED_SOURCES)
    if(claimed)
      list(REMOVE_ITEM sources ${claimed})
    endif()
  endif()
  if(SIRENS_BUILD_FUZZERS)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} coroutine REGEX "co_await|co_return|co_yield" LIMIT_COUNT 1)
      if(coroutine)
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fsanitize-coverage=0)
      endif()
    endforeach()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# sirens_test(NAME [LABELS LABEL] [DEPS ...]) — one GoogleTest executable from the .cpp files of the current folder.
function(sirens_test name)
  cmake_parse_arguments(ARG "" "LABELS" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} sirens_testsupport GTest::gtest_main GTest::gmock)
  add_dependencies(${name} sirens)
  # Baked navigation meshes are cached in the build tree, shared by the test processes.
  set(labels)
  if(ARG_LABELS)
    set(labels LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SIRENS_BINARY=$<TARGET_FILE:sirens>"
               ENVIRONMENT_MODIFICATION "SIRENS_CACHE_DIR=set:${PROJECT_BINARY_DIR}/test-cache"
               ${labels})
endfunction()
