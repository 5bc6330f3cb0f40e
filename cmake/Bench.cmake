# The benchmarks. They stand on the tests' fixtures, but are optimised like the product.
if(NOT ZO_CHECKED)
    # The JSON reader's peer. Like the stand-in's JSON library, its headers lie among the build machine's own.
    find_path(ZO_RAPIDJSON_DIR rapidjson/document.h PATHS /usr/include /usr/local/include NO_DEFAULT_PATH REQUIRED)
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/bench-include")
    file(CREATE_LINK "${ZO_RAPIDJSON_DIR}/rapidjson" "${PROJECT_BINARY_DIR}/bench-include/rapidjson" SYMBOLIC)

    zo_sources(bench_sources bench)
    add_executable(bench ${bench_sources})
    zo_configure(bench zo_plugin zo_report zo_host comctl32 psapi)
    add_dependencies(bench gal_lights)
    target_link_libraries(bench PRIVATE $<LINK_ONLY:zo_window_test_support>)
    target_include_directories(bench SYSTEM PRIVATE $<TARGET_PROPERTY:gmock,INTERFACE_INCLUDE_DIRECTORIES>
                                                    $<TARGET_PROPERTY:gtest,INTERFACE_INCLUDE_DIRECTORIES>
                                                    "${PROJECT_BINARY_DIR}/bench-include")
endif()
