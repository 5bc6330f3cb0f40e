# What every target shares: language, warnings, output folder and the precompiled header.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_library(zo_options INTERFACE)
target_include_directories(zo_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(zo_options INTERFACE UNICODE _UNICODE)
target_compile_options(zo_options INTERFACE -Wall -Wextra -Wshadow=local -Wsuggest-override -Werror)
# Linked statically, a module imports Windows' own libraries only and unloads cleanly.
target_link_options(zo_options INTERFACE -static)
target_link_libraries(zo_options INTERFACE advapi32 gdi32 imm32 ole32 oleaut32 shell32 user32)
if(ZO_CHECKED)
    target_compile_definitions(zo_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_compile_options(zo_options INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

# zo_sources(<variable> <folder>...): the source files in and below the folders.
function(zo_sources variable)
    list(TRANSFORM ARGN REPLACE ".+" "${PROJECT_SOURCE_DIR}/\\0/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} "${PROJECT_BINARY_DIR}/Empty.cpp" PARENT_SCOPE)
endfunction()

# zo_precompile(<name> <header>...): a target that does nothing but precompile the headers for others to reuse.
file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
function(zo_precompile name)
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/Empty.cpp")
    target_link_libraries(${name} PRIVATE zo_options)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Only headers that never change are precompiled, so that editing ours rebuilds just their users.
set(ZO_STABLE_HEADERS
    "${PROJECT_SOURCE_DIR}/core/Win32.h"
    <algorithm> <array> <atomic> <cmath> <functional> <memory> <optional> <ranges> <span> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <vector>)
zo_precompile(zo_precompiled ${ZO_STABLE_HEADERS})

# zo_configure(<target> <library>...): gives the target the shared options and header, and links it.
function(zo_configure target)
    target_link_libraries(${target} PUBLIC zo_options ${ARGN})
    target_precompile_headers(${target} REUSE_FROM zo_precompiled)
endfunction()

# zo_add_dll(<name> <source>...): a DLL for LoadLibrary, named without the "lib" prefix.
function(zo_add_dll name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL "")
endfunction()
