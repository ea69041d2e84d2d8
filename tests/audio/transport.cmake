add_executable(transport_tests ${CMAKE_CURRENT_LIST_DIR}/TransportTest.cpp)
target_include_directories(transport_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(transport_tests PRIVATE parlotine_core GTest::gtest_main)
gtest_discover_tests(transport_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 60)
