// The main of the device tests: a scratch home for every run, the sound server the executable
// is built for, and a Qt event loop for the device's notices.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "SoundTestSupport.h"

#ifndef PARLOTINE_SOUND_MODE
#define PARLOTINE_SOUND_MODE 0
#endif
// 0: the test desktop's server; 1: no server at all; 2: a private server started here; 3: a
// private PipeWire without a session manager.

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Read only where a private server is started.
  [[maybe_unused]] bool listing = false;
  for (int i = 1; i < argc; ++i)
    listing |= std::strcmp(argv[i], "--gtest_list_tests") == 0;

  const char* tmp = getenv("TMPDIR");
  const std::string scratch =
      parlotine::test::MakeScratchDir(tmp && *tmp ? tmp : "/tmp", "parlotine-audio-test-");
  if (scratch.empty()) return 2;
  // No test touches the user's files.
  setenv("HOME", scratch.c_str(), 1);
  setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
  setenv("XDG_DATA_HOME", scratch.c_str(), 1);

#if PARLOTINE_SOUND_MODE == 1
  // A socket that is not there, and no server started in its place.
  setenv("PULSE_SERVER", ("unix:" + scratch + "/no-server.sock").c_str(), 1);
  const std::string conf = scratch + "/client.conf";
  std::ofstream(conf) << "autospawn = no\n";
  setenv("PULSE_CLIENTCONFIG", conf.c_str(), 1);
  unsetenv("PARLOTINE_TEST_MIC");
#elif PARLOTINE_SOUND_MODE == 2
  // The tests skip, saying why, when it does not start.
  if (!listing) parlotine::test::TheServer().Start(scratch);
#elif PARLOTINE_SOUND_MODE == 3
  if (!listing) parlotine::test::ThePipeWire().Start(scratch, PARLOTINE_PIPEWIRE_CONFIG);
#endif

  int rc;
  {
    QCoreApplication app(argc, argv);
    rc = RUN_ALL_TESTS();
  }
#if PARLOTINE_SOUND_MODE == 2
  parlotine::test::TheServer().Kill();
#elif PARLOTINE_SOUND_MODE == 3
  parlotine::test::ThePipeWire().Kill();
#endif
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return rc;
}
