#pragma once
// The one instance the windows share: the program state and the parts the commands drive.

#include "app/Clock.h"
#include "app/DescriptionPrompt.h"
#include "app/MainView.h"
#include "app/MediaDevice.h"
#include "app/MessageBoxes.h"
#include "app/ProgramEvents.h"
#include "app/ProgramState.h"
#include "app/Trash.h"
#include "store/ProfileFile.h"

namespace parlotine {

struct Program {
  ProgramState state;
  MainView& view;
  MessageBoxes& boxes;
  MediaDevice& device;
  const Clock& clock;
  ProfileFile settings;
  // The description prompt is made after the main window, so it is set once it exists.
  DescriptionPrompt* prompt = nullptr;
  // Where erased memos go; without one they are kept in the data directory.
  Trash* trash = nullptr;
  // The views that follow the state: every change the commands make is told here.
  ProgramEvents events = {};
};

}  // namespace parlotine
