# The benchmarks. They stand on the tests' fixtures, but are optimised like the product.
if(NOT ZO_CHECKED)
    zo_sources(bench_sources bench)
    add_executable(bench ${bench_sources})
    zo_configure(bench zo_plugin zo_report zo_host comctl32 psapi)
    add_dependencies(bench gal_lights)
    target_link_libraries(bench PRIVATE $<LINK_ONLY:zo_window_test_support>)
    target_include_directories(bench SYSTEM PRIVATE $<TARGET_PROPERTY:gmock,INTERFACE_INCLUDE_DIRECTORIES>
                                                    $<TARGET_PROPERTY:gtest,INTERFACE_INCLUDE_DIRECTORIES>)
endif()
