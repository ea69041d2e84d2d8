#pragma once
// The desktop's service that keeps one Parlotine per login: the first launch takes the
// program's name, later ones hand it their commands. The platform implements it.

#include <functional>
#include <vector>

#include "app/Launch.h"

namespace parlotine {

class ApplicationService {
 public:
  enum class Claim {
    kTaken,      // this launch holds the name now
    kHeld,       // another Parlotine holds it
    kNoService,  // no session bus: the program runs alone
  };

  virtual ~ApplicationService() = default;
  virtual Claim TakeName() = 0;
  // Gives the commands to the Parlotine that holds the name. Raises Failure when it does not
  // take them.
  virtual void HandOver(const std::vector<LaunchCommand>& commands) = 0;
  // From now on the commands of later launches reach run, on the window's thread, each after
  // the event that brought it; those that came before are run first.
  virtual void Serve(std::function<void(LaunchCommand)> run) = 0;
};

// The Parlotine that runs already, as a later launch reaches it before it starts anything of its
// own: no window, and the program's name left alone.
class RunningProgram {
 public:
  virtual ~RunningProgram() = default;
  // Whether a Parlotine holds the program's name now.
  virtual bool Runs() = 0;
  // As ApplicationService::HandOver.
  virtual void HandOver(const std::vector<LaunchCommand>& commands) = 0;
};

// The launch's very first step: true when it has handed its commands to the Parlotine that runs,
// and is done; false when none runs (or it ended meanwhile), and this launch goes on to
// TakeNameOrHandOver, which alone settles which of two launches at once is the Parlotine. Raises
// Failure when the running one does not take the commands.
bool HandOverToRunning(RunningProgram& running, const LaunchOptions& options);

// The launch's first step that may make it the Parlotine, before any window: true when this launch
// goes on to run the program, false when it has handed its commands to the one that runs. A
// Parlotine that ends meanwhile leaves the name to this launch. Raises Failure when the running one
// does not take the commands.
bool TakeNameOrHandOver(ApplicationService& service, const LaunchOptions& options);

}  // namespace parlotine
