# A folder is a target, made of the sources that lie in it and named after its path:
# src/editing/traces is `editing_traces`, tests/editing is `editing_test`.

function(_etchwork_folder root name_variable sources_variable)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/${root} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${name_variable} ${name} PARENT_SCOPE)
  set(${sources_variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(etchwork_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# etchwork_library(<dependency>...): this folder of src/, less its main.cpp, as a library.
function(etchwork_library)
  _etchwork_folder(src name sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${scope} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ETCHWORK_LIBRARIES ${name})
endfunction()

# etchwork_test(<dependency>...): this folder of tests/ as one test program.
function(etchwork_test)
  _etchwork_folder(tests name sources)
  add_executable(${name}_test ${sources})
  target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_test PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
