# Modules in Microsoft's x64 C++ ABI, the one in which the host's compiler lays out classes, built by clang without a
# run-time. They meet the product's boundary from the host's side. Each imports only Windows' own libraries, through
# import libraries made here from the lists in tests/abi/imports.

find_program(ZO_MSVC_CLANG clang++-14 REQUIRED)
find_program(ZO_MSVC_LINKER lld-link-14 REQUIRED)
find_program(ZO_MSVC_DLLTOOL llvm-dlltool-14 REQUIRED)

# The cross compiler's C++ library and Windows headers serve here too: only the ABI differs.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=include
    OUTPUT_VARIABLE ZO_GCC_INCLUDE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
find_path(ZO_MINGW_INCLUDE windows.h
    HINTS "${ZO_GCC_INCLUDE}/../../../../../x86_64-w64-mingw32/include" /usr/share/mingw-w64/include NO_DEFAULT_PATH
    REQUIRED)

set(ZO_MSVC_FLAGS
    --target=x86_64-pc-windows-msvc -fgnuc-version=12 -std=gnu++20 -D__declspec=__declspec
    # Without a run-time there are no exceptions, no type information and no guarded statics.
    -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -DUNICODE -D_UNICODE -Wall -Wextra -Werror
    -I "${PROJECT_SOURCE_DIR}" -isystem "${ZO_GCC_INCLUDE}/c++" -isystem "${ZO_GCC_INCLUDE}/c++/x86_64-w64-mingw32"
    -isystem "${ZO_MINGW_INCLUDE}")
if(ZO_CHECKED)
    # The traps need no run-time either.
    list(APPEND ZO_MSVC_FLAGS -O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error)
else()
    list(APPEND ZO_MSVC_FLAGS -O2 -DNDEBUG)
endif()

set(ZO_MSVC_DIR "${PROJECT_BINARY_DIR}/msvc")

# One import library for each list.
file(GLOB import_lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/abi/imports/*.def")
foreach(list IN LISTS import_lists)
    get_filename_component(library "${list}" NAME_WE)
    add_custom_command(OUTPUT "${ZO_MSVC_DIR}/${library}.lib"
        COMMAND "${ZO_MSVC_DLLTOOL}" -m i386:x86-64 -d "${list}" -l "${ZO_MSVC_DIR}/${library}.lib"
        DEPENDS "${list}" VERBATIM)
endforeach()

# zo_add_msvc_module(<name> EXECUTABLE|LIBRARY ENTRY <function> [FOLDER <folder>] [OUTPUT_NAME <file name>]
#                    SOURCES <file>... IMPORTS <library>...)
# Builds bin/<name>.exe or bin/<name>.dll, or that file name in a folder under bin. Sources are relative to the
# project's root.
function(zo_add_msvc_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "EXECUTABLE;LIBRARY" "ENTRY;FOLDER;OUTPUT_NAME" "SOURCES;IMPORTS")
    set(folder "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    if(arg_FOLDER)
        string(APPEND folder "/${arg_FOLDER}")
    endif()
    if(arg_LIBRARY)
        set(output "${folder}/${name}.dll")
        # The import library stays out of the output folder: the tests load the library by name.
        set(kind /dll "/implib:${ZO_MSVC_DIR}/${name}.lib")
    else()
        set(output "${folder}/${name}.exe")
        set(kind /subsystem:console)
    endif()
    if(arg_OUTPUT_NAME)
        set(output "${folder}/${arg_OUTPUT_NAME}")
    endif()

    set(objects)
    foreach(source IN LISTS arg_SOURCES)
        set(object "${ZO_MSVC_DIR}/${name}/${source}.obj")
        add_custom_command(OUTPUT "${object}"
            COMMAND "${ZO_MSVC_CLANG}" ${ZO_MSVC_FLAGS} -MD -MF "${object}.d" -c "${PROJECT_SOURCE_DIR}/${source}"
                -o "${object}"
            DEPENDS "${PROJECT_SOURCE_DIR}/${source}" DEPFILE "${object}.d" COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND objects "${object}")
    endforeach()

    list(TRANSFORM arg_IMPORTS REPLACE ".+" "${ZO_MSVC_DIR}/\\0.lib" OUTPUT_VARIABLE libraries)
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND "${ZO_MSVC_LINKER}" /nologo /nodefaultlib /entry:${arg_ENTRY} ${kind} "/out:${output}" ${objects}
            ${libraries}
        DEPENDS ${objects} ${libraries} VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${output}")
endfunction()
