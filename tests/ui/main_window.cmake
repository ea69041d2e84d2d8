# Tests of TForm1, the message boxes, the text conversion and the pictures, on Qt's offscreen
# platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(main_window_tests
  ${PROJECT_SOURCE_DIR}/tests/support/OffscreenTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtMessageBoxesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm1Test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTest.cpp
)
target_include_directories(main_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(main_window_tests PRIVATE parlotine_qt Qt6::Test GTest::gtest)
gtest_discover_tests(main_window_tests DISCOVERY_TIMEOUT 30
                     PROPERTIES TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
