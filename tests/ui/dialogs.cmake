# Tests of the dialogs, on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(dialogs_tests
  ${PROJECT_SOURCE_DIR}/tests/support/OffscreenTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTesting.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm2Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm4Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm5Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm6Test.cpp
)
target_include_directories(dialogs_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(dialogs_tests PRIVATE parlotine_qt Qt6::Test GTest::gtest)
gtest_discover_tests(dialogs_tests DISCOVERY_TIMEOUT 30
                     PROPERTIES TIMEOUT 60)
