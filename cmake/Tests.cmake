# One GoogleTest program a group. CTest runs every test in a process of its own, under a time limit.
enable_testing()
include(GoogleTest)

find_path(ZO_GTEST_DIR googletest/CMakeLists.txt PATHS /usr/src/googletest REQUIRED)
set(INSTALL_GTEST OFF)
add_subdirectory("${ZO_GTEST_DIR}" googletest EXCLUDE_FROM_ALL SYSTEM)
# The framework's own speed and line numbers are of no interest; its build time is.
target_compile_options(gtest PRIVATE -O0 -g0)
target_compile_options(gmock PRIVATE -O0 -g0)

# Tests compile without optimisation in either preset: they are many, and the code under test is in the libraries.
add_library(zo_test_options INTERFACE)
target_compile_options(zo_test_options INTERFACE -O0 -Wa,-mbig-obj)
target_link_libraries(zo_test_options INTERFACE zo_options gmock gdiplus ws2_32 z)

zo_precompile(zo_test_precompiled ${ZO_STABLE_HEADERS} <gmock/gmock.h> <gtest/gtest.h> tests/support/Printers.h)
target_link_libraries(zo_test_precompiled PRIVATE zo_test_options)

function(zo_configure_test target)
    target_link_libraries(${target} PUBLIC ${ARGN} zo_test_options)
    target_precompile_headers(${target} REUSE_FROM zo_test_precompiled)
endfunction()

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(zo_test_support STATIC ${support_sources})
zo_configure_test(zo_test_support zo_core zo_server)
add_dependencies(zo_test_support ZoTools ZoReader)

zo_sources(window_support_sources tests/support/window)
add_library(zo_window_test_support STATIC ${window_support_sources})
zo_configure_test(zo_window_test_support zo_test_support zo_controls)
add_dependencies(zo_window_test_support ZoImage)

zo_add_dll(ProbeLibrary tests/support/probe/ProbeLibrary.cpp)
zo_configure(ProbeLibrary)

# The test programs' operator new, which a test can make fail (tests/support/heap/HeapFailure.h); the checked one also
# gives every block pages of its own.
if(ZO_CHECKED)
    add_library(zo_test_heap OBJECT tests/support/heap/GuardedHeap.cpp)
else()
    add_library(zo_test_heap OBJECT tests/support/heap/PlainHeap.cpp)
endif()
zo_configure(zo_test_heap)

# zo_add_tests(<group> <folder> [HEADLESS] LIBRARIES <library>...)
# Cursor, focus and clipboard belong to the display, so only a headless group runs its tests side by side. A window that
# a headless test shows would take the focus from a window test beside it, so a suite whose name ends in "OnScreen"
# takes its turn on the display even in a headless group.
function(zo_add_tests group folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "HEADLESS" "" "LIBRARIES")
    zo_sources(sources ${folder})
    add_executable(${group}_tests ${sources})
    zo_configure_test(${group}_tests ${arg_LIBRARIES})
    target_link_libraries(${group}_tests PRIVATE zo_test_heap)

    set(properties LABELS ${group} TIMEOUT 90)
    set(on_screen_properties ${properties} RESOURCE_LOCK display)
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(arg_HEADLESS)
        set(on_screen_suites "*OnScreen.*")
        gtest_discover_tests(${group}_tests ${discovery} TEST_FILTER "-${on_screen_suites}" PROPERTIES ${properties})
        gtest_discover_tests(${group}_tests ${discovery} TEST_FILTER "${on_screen_suites}"
            PROPERTIES ${on_screen_properties})
    else()
        gtest_discover_tests(${group}_tests ${discovery} PROPERTIES ${on_screen_properties})
    endif()
endfunction()

zo_add_tests(core tests/core HEADLESS LIBRARIES zo_test_support)
zo_add_tests(standin tests/standin LIBRARIES zo_window_test_support)
# The message box's arithmetic is tested on its own, apart from the library that shows the box.
target_sources(standin_tests PRIVATE standin/tools/MessageBoxGeometry.cpp)
zo_add_tests(window tests/ui/window LIBRARIES zo_window_test_support)
zo_add_tests(controls tests/ui/controls LIBRARIES zo_window_test_support)
zo_add_tests(edit tests/ui/edit LIBRARIES zo_window_test_support zo_edit)
zo_add_tests(report tests/ui/report LIBRARIES zo_window_test_support zo_report)
zo_add_tests(plugin tests/plugin LIBRARIES zo_window_test_support zo_plugin zo_host)
add_dependencies(core_tests ProbeLibrary)
add_dependencies(plugin_tests gallerion_host)

include(cmake/MsvcAbi.cmake)
# Both sides of the boundary in the host's ABI: host services that the product calls, and a host that loads the DLL.
# The services' weak window pointers are the framework's, with the part that a library without a framework of its own
# supplies, as the host's tools library has them.
set(runtime_sources tests/abi/runtime/FreestandingRuntime.cpp)
zo_add_msvc_module(SampleHostServices LIBRARY ENTRY SampleHostServicesEntry
    SOURCES tests/abi/services/SampleHostServices.cpp ui/window/ZoWndPtr.cpp standin/tools/window/WndPtrWrappers.cpp
        ${runtime_sources}
    IMPORTS kernel32 ntdll oleaut32)
add_dependencies(window_tests SampleHostServices)
zo_add_msvc_module(SampleHost EXECUTABLE ENTRY SampleHostMain
    SOURCES tests/abi/host/SampleHost.cpp tests/abi/host/SampleList.cpp tests/abi/runtime/ConsoleLine.cpp
        ${runtime_sources}
    IMPORTS kernel32 ntdll oleaut32 shell32)
add_dependencies(plugin_tests SampleHost)

# A host whose window services and image library are its own, built in the host's ABI: it opens the configure dialog
# and works it. It runs from a folder of its own, an installation beside which the product finds this image library.
set(uihost_folder "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/uihost")
zo_add_msvc_module(SampleUIImage LIBRARY ENTRY SampleImageLibraryEntry FOLDER uihost OUTPUT_NAME ZoImage.dll
    SOURCES tests/abi/uihost/SampleImageLibrary.cpp ${runtime_sources}
    IMPORTS kernel32 ntdll gdi32)
zo_add_msvc_module(SampleUIHost EXECUTABLE ENTRY SampleUIHostMain FOLDER uihost
    SOURCES tests/abi/uihost/SampleUIHost.cpp tests/abi/uihost/SampleUIContext.cpp
        tests/abi/uihost/SampleFocusTracker.cpp tests/abi/uihost/HostWndPtr.cpp tests/abi/uihost/ArgumentStacks.cpp
        tests/abi/runtime/ConsoleLine.cpp ${runtime_sources}
    IMPORTS kernel32 ntdll oleaut32 shell32 user32 gdi32)
add_custom_target(SampleUIHostFolder ALL
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${uihost_folder}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different $<TARGET_FILE:gal_lights> $<TARGET_FILE:ZoTools>
        $<TARGET_FILE:ZoReader> "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Portable.dat" "${uihost_folder}"
    DEPENDS gal_lights ZoTools ZoReader VERBATIM)
add_dependencies(plugin_tests SampleUIImage SampleUIHost SampleUIHostFolder)
