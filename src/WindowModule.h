#pragma once
// The entry point of the program's windows (parlotine-window.so), which parlotine loads once it is
// to be the Parlotine: it starts the QApplication, takes the program's name or hands over to the
// one that took it first, and runs the program to its end; the exit status. refused, when not
// null, is why the running Parlotine did not take this launch's commands: it is said and the
// status is 1.

#include "app/Launch.h"

extern "C" {
using WindowMain = int(int* argc, char** argv, const parlotine::LaunchOptions* options,
                       const char* refused);
WindowMain ParlotineWindowMain;
}
