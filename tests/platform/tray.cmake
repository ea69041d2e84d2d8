
# The real tray, taskbar and keyboard, under the test desktop; they skip without an X display.
# They move the mouse, press keys and take the focus: nothing else that does may run meanwhile.
# Qt's X11 platform loads its keymap through libxkbcommon-x11, which hands strndup names that are
# not zero-terminated (legal: strndup stops at the length); strict string checks take that for an
# overflow, so they are turned off for these tests.
set(xcb_sanitizer_env "ASAN_OPTIONS=string_append::strict_string_checks=0")
# Qt's StatusNotifier icon keeps a few objects to the end (scripts/lsan.supp names them): the
# suppressions hold also when ctest runs without the test command.
set(qt_dbus_leaks_env
    "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0")
find_package(Qt6 REQUIRED COMPONENTS Test)
add_library(tray_desktop_support STATIC ${CMAKE_CURRENT_LIST_DIR}/DesktopSupport.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/DesktopTestMain.cpp)
target_include_directories(tray_desktop_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(tray_desktop_support PUBLIC parlotine_ui Qt6::Test GTest::gtest X11::X11)
set_target_properties(tray_desktop_support PROPERTIES AUTOMOC OFF)

add_executable(tray_desktop_tests ${CMAKE_CURRENT_LIST_DIR}/TrayDesktopTest.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/X11KeySourceTest.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/QtFolderOpenerTest.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/HotkeyDesktopTest.cpp
                                  ${CMAKE_CURRENT_LIST_DIR}/PortalKeySourceTest.cpp)
target_link_libraries(tray_desktop_tests PRIVATE tray_desktop_support)
gtest_discover_tests(tray_desktop_tests DISCOVERY_TIMEOUT 30
                     PROPERTIES TIMEOUT 60 RESOURCE_LOCK test_input
                                ENVIRONMENT_MODIFICATION "${xcb_sanitizer_env}")

# A desktop of its own with no tray: the nested test desktop is started for it.
add_executable(tray_no_tray_tests ${CMAKE_CURRENT_LIST_DIR}/NoTrayTest.cpp)
target_link_libraries(tray_no_tray_tests PRIVATE tray_desktop_support)
add_test(NAME tray_no_tray
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-test-desktop --no-tray --no-sound --
                 $<TARGET_FILE:tray_no_tray_tests>)
set_tests_properties(tray_no_tray PROPERTIES TIMEOUT 60
                                 ENVIRONMENT_MODIFICATION "${xcb_sanitizer_env}")

# Notification areas that start after the program: each test on a desktop of its own that has
# none at first, and in a process of its own, since Qt looks for a StatusNotifier host only once.
add_executable(tray_late_tray_tests ${CMAKE_CURRENT_LIST_DIR}/LateTrayTest.cpp)
target_link_libraries(tray_late_tray_tests PRIVATE tray_desktop_support)
foreach(case AnXEmbedTrayStartedLaterTakesTheMinimizedWindow
             AStatusNotifierHostStartedLaterGetsTheIconAndItsActivate
             WithoutMinimizeTheIconIsThereWhileATrayIsAndActivateShowsTheWindow
             TheMenuOverTheBusOffersAndRunsWhatTheStateAllows)
  add_test(NAME LateTray.${case}
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-test-desktop --no-tray --no-sound --
                   $<TARGET_FILE:tray_late_tray_tests> --gtest_filter=LateTray.${case})
  set_tests_properties(LateTray.${case} PROPERTIES TIMEOUT 90
                       ENVIRONMENT_MODIFICATION "${xcb_sanitizer_env};${qt_dbus_leaks_env}")
endforeach()

# KDE's global shortcuts service for real: a desktop of its own that runs kglobalaccel5.
add_executable(kglobalaccel_tests ${CMAKE_CURRENT_LIST_DIR}/KGlobalAccelKeySourceTest.cpp)
target_link_libraries(kglobalaccel_tests PRIVATE tray_desktop_support)
add_test(NAME kglobalaccel_key_source
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-test-desktop --kglobalaccel --no-tray --no-sound --
                 $<TARGET_FILE:kglobalaccel_tests>)
set_tests_properties(kglobalaccel_key_source PROPERTIES TIMEOUT 120
                     ENVIRONMENT_MODIFICATION "${xcb_sanitizer_env};${qt_dbus_leaks_env}")

# The portal key source against the real xdg-desktop-portal with our test backend, one desktop
# for each way the backend binds.
add_executable(portal_binding_tests ${CMAKE_CURRENT_LIST_DIR}/PortalBindingTest.cpp)
target_link_libraries(portal_binding_tests PRIVATE tray_desktop_support)
# Each mode with the one test for it.
foreach(mode_case bind:AnAnswerThatListsTheShortcutWithItsTriggerIsABinding
                  empty:ASuccessThatBindsNothingIsToldOnce
                  remember:AShortcutTheDesktopKeptIsNotBoundAgain)
  string(REPLACE ":" ";" mode_case ${mode_case})
  list(GET mode_case 0 mode)
  list(GET mode_case 1 case)
  add_test(NAME PortalBinding.${case}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/portal-desktop.sh ${mode}
                   $<TARGET_FILE:portal_binding_tests> --gtest_filter=PortalBinding.${case})
  set_tests_properties(PortalBinding.${case} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
                       ENVIRONMENT_MODIFICATION "${xcb_sanitizer_env};${qt_dbus_leaks_env}")
endforeach()
