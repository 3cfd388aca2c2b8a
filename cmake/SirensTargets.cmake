# sirens_library(NAME [RECURSE] [DEPS ...]) — one library target per source folder.
# Sources are every .cpp in the folder (and below it with RECURSE), except main.cpp;
# headers are included as "folder/File.h" from the repository root.
function(sirens_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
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
