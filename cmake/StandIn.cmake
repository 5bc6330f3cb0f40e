# The stand-in host: its three service libraries, the simulated Ambrel server and the program.

# The JSON library's headers lie among the build machine's own, which must stay off the cross compiler's path.
find_path(ZO_JSON_DIR json.hpp PATHS /usr/include/nlohmann /usr/local/include/nlohmann REQUIRED)
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/include")
file(CREATE_LINK "${ZO_JSON_DIR}" "${PROJECT_BINARY_DIR}/include/nlohmann" SYMBOLIC)
add_library(zo_json INTERFACE)
target_include_directories(zo_json SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/include")

# Makes the output folder an installation of the host.
file(CONFIGURE OUTPUT bin/Portable.dat CONTENT "")

function(zo_add_service name folder)
    zo_sources(sources ${folder})
    zo_add_dll(${name} ${sources})
    zo_configure(${name} ${ARGN})
endfunction()

zo_add_service(ZoTools standin/tools zo_core z)
# The weak window pointer crosses to the host, and reaches the framework by virtual calls alone. The placement
# arithmetic is functions of rectangles, with no state of the framework.
target_sources(ZoTools PRIVATE ui/window/ZoWndPtr.cpp ui/window/ZoPlacement.cpp)
zo_add_service(ZoReader standin/reader zo_core winhttp ws2_32)
zo_add_service(ZoImage standin/image zo_core)
# A font descriptor comes by value, so the library destroys its copy, and the descriptor is a class with a table.
target_sources(ZoImage PRIVATE ui/window/ZoFontDescriptor.cpp)
# Its pixel loops are worth vectorising.
target_compile_options(ZoImage PRIVATE $<$<CONFIG:Release>:-fvect-cost-model=dynamic>)

zo_sources(server_sources standin/server)
add_library(zo_server STATIC ${server_sources})
zo_configure(zo_server zo_json ws2_32)

zo_sources(host_sources standin/app)
list(FILTER host_sources EXCLUDE REGEX "/HostMain\\.cpp$")
add_library(zo_host STATIC ${host_sources})
zo_configure(zo_host zo_server)

add_executable(gallerion_host standin/app/HostMain.cpp)
zo_configure(gallerion_host zo_host)
target_link_options(gallerion_host PRIVATE -municode)
add_dependencies(gallerion_host gal_lights ZoTools ZoReader ZoImage)
