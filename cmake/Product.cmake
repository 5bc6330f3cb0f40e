# The class library, one static library a layer, and gal_lights.dll.
function(zo_add_layer name folder)
    zo_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    zo_configure(${name} ${ARGN})
endfunction()

zo_add_layer(zo_core core)
zo_add_layer(zo_window ui/window zo_core)
zo_add_layer(zo_controls ui/controls zo_window)
zo_add_layer(zo_edit ui/edit zo_controls)
zo_add_layer(zo_report ui/report zo_edit)

# Includes point one way, but two layers declare members whose bodies lie in the layer above: a control's tooltip and
# the edit control's suggestions.
target_link_libraries(zo_window INTERFACE zo_controls)
target_link_libraries(zo_edit INTERFACE zo_report)
set_target_properties(zo_window zo_edit PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)

# The plug-in's classes are a library too, so that tests can link them without the module's entry points.
zo_sources(plugin_sources plugin)
list(FILTER plugin_sources EXCLUDE REGEX "plugin/EntryPoints\\.cpp$")
add_library(zo_plugin STATIC ${plugin_sources})
zo_configure(zo_plugin zo_edit)

# Linking the objects instead of the archives puts every class into the DLL, used or not.
zo_add_dll(gal_lights plugin/EntryPoints.cpp)
foreach(layer IN ITEMS zo_core zo_window zo_controls zo_edit zo_report zo_plugin)
    target_sources(gal_lights PRIVATE $<TARGET_OBJECTS:${layer}>)
    add_dependencies(gal_lights ${layer})
endforeach()
zo_configure(gal_lights)
