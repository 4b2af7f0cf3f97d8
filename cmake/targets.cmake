set(SOURCE_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(PACKED_ASSETS ${PROJECT_BINARY_DIR}/assets)

set(SHRINK_PICTURES ${CMAKE_CURRENT_LIST_DIR}/shrink_pictures.cmake)

option(OSTREL_JOIN_FOLDERS "Compile the files of each folder together" ON)

# Everything under PACKED_ASSETS. Each packing step makes itself a dependency of this target.
add_custom_target(assets ALL)

# The standard and maths headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to the C++ sources below `folder`, leaving out any main.cpp.
function(ostrel_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH group)
    cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${group} group)
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the files of each folder as one unit, since most of a file's cost is in its headers.
# Names in unnamed namespaces must therefore differ within a folder.
function(ostrel_join_folders target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${OSTREL_JOIN_FOLDERS} UNITY_BUILD_MODE GROUP)
endfunction()

# ostrel_library(<name> <folder> [<library>...]): a static library of a folder's sources.
function(ostrel_library name folder)
  ostrel_sources(sources ${folder})
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/common_headers.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} REUSE_FROM common_headers)
  ostrel_join_folders(${name})
endfunction()

# ostrel_tool(<name> [<library>...]): the program in the current folder of tools/. All but its
# main.cpp forms the library <name>_lib, which the tests link.
function(ostrel_tool name)
  ostrel_library(${name}_lib ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
endfunction()

# Copies the JSON files of a folder of assets/ into the build as they are.
function(ostrel_copy_assets folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${SOURCE_ASSETS}
       ${SOURCE_ASSETS}/${folder}/*.json)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${PACKED_ASSETS}/${file} DEPENDS ${SOURCE_ASSETS}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE_ASSETS}/${file} ${PACKED_ASSETS}/${file})
  endforeach()
  list(TRANSFORM files PREPEND ${PACKED_ASSETS}/)
  add_custom_target(${folder}_assets DEPENDS ${files})
  add_dependencies(assets ${folder}_assets)
endfunction()
