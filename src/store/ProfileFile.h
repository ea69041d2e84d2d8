#pragma once
// A profile (INI) file read and written one value at a time, as the profile-string functions do.

#include <string>
#include <string_view>
#include <utility>

namespace parlotine {

inline constexpr const char* kSettingsFileName = "PARLOTINE.INI";

class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  // The key's value (cut to 1,023 bytes) when the file, section and key exist, even when empty;
  // otherwise the default. Section and key names match without regard to case. Never fails.
  std::string Read(const std::string& section, const std::string& key,
                   const std::string& fallback) const;
  // Replaces or adds the key (and the section), keeping the rest of the file as it was. Creates
  // the file and its folder when missing. Raises Failure "Unable to write to PARLOTINE.INI".
  void Write(const std::string& section, const std::string& key, const std::string& value) const;

  const std::string& Path() const { return path_; }

  // Read and Write on the file's bytes, without touching a file.
  static std::string ReadFrom(std::string_view bytes, const std::string& section,
                              const std::string& key, const std::string& fallback);
  static std::string WriteInto(std::string_view bytes, const std::string& section,
                               const std::string& key, const std::string& value);

 private:
  std::string path_;
};

}  // namespace parlotine
