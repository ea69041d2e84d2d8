/*
 * Creates a folder with a unique name under the system's temporary path and deletes it with all
 * its contents when the object goes. Names given to the members are taken relative to that folder,
 * while the static pair takes full paths.
 */
#pragma once
// A scratch folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace parlotine::testing {

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp writes the unique name over the X's, so it needs a buffer that can be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "parlotine-test.XXXXXX");
    path_ = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the first object still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    WriteTo(*this / name, bytes);
  }
  std::string Read(const std::string& name) const { return ReadFrom(*this / name); }
  static void WriteTo(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string; Has tells the two apart.
  static std::string ReadFrom(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(*this / name); }

 private:
  std::string path_;
};

}  // namespace parlotine::testing
