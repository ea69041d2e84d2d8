# The main window, its icons and the message boxes.
target_sources(parlotine_qt PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Icons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Icons.h
  ${CMAKE_CURRENT_LIST_DIR}/QtMessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QtMessageBoxes.h
  ${CMAKE_CURRENT_LIST_DIR}/TForm1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TForm1.h
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.h
  # The pictures, drawn by resources/draw_pictures.py.
  ${PROJECT_SOURCE_DIR}/resources/pictures.qrc
)
