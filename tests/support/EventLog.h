#pragma once
// A view that keeps what the program tells it, as "memo 3 erased", for tests to compare.

#include <string>
#include <vector>

#include "app/ProgramEvents.h"

namespace parlotine {

class EventLog : public ProgramObserver {
 public:
  void Happened(const ProgramEvent& event) override { told.push_back(Describe(event)); }
  std::vector<std::string> told;
};

}  // namespace parlotine
