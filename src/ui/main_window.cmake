# The main window, its icons and the message boxes.
target_sources(parlotine_qt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/QtMessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
)
