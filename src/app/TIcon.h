#pragma once
// An icon as the core sees it: a handle naming one image; copies share that image.

#include <string>

namespace parlotine {

class TIcon {
 public:
  TIcon() = default;
  explicit TIcon(std::string name) : name_(std::move(name)) {}

  // The image's name ("main", "recording"); the windows map it to a picture. Empty: no image.
  const std::string& Handle() const { return name_; }
  bool Empty() const { return name_.empty(); }

  friend bool operator==(const TIcon&, const TIcon&) = default;

 private:
  std::string name_;
};

}  // namespace parlotine
