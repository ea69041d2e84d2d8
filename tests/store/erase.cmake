add_executable(erase_tests ${CMAKE_CURRENT_LIST_DIR}/EraseTest.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/EraseJournalTest.cpp)
target_include_directories(erase_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(erase_tests PRIVATE parlotine_core GTest::gtest_main)
gtest_discover_tests(erase_tests DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 60)
