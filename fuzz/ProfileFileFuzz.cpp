// Reads any bytes as PARLOTINE.INI, writes keys into them and checks that the written key reads
// back while every other key keeps its value.
//
// Input: the file's bytes, optionally followed by a NUL and the value to write (which may hold
// any byte). Without a NUL a few fixed values are written.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "store/ProfileFile.h"

namespace {

using parlotine::ProfileFile;

// A fallback no file can hold, so a missing key is told from any value.
const std::string kMissing("\n<missing>\n", 11);
constexpr std::size_t kMaxValue = 1023;
constexpr std::size_t kMaxNames = 4;

void Check(bool ok, const char* what) {
  if (ok) return;
  // About to abort: a message that cannot be written changes nothing.
  (void)std::fprintf(stderr, "profile file invariant broken: %s\n", what);
  std::abort();
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// A name the program could write and find again: it reads back as the same name on its own line.
bool Writable(std::string_view name, std::string_view forbidden) {
  if (name.empty() || name != Trim(name)) return false;
  if (name.front() == ';' || name.front() == '#' || name.front() == '[') return false;
  return name.find_first_of(forbidden) == std::string_view::npos &&
         name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void AddName(std::vector<std::string>& names, std::string_view name) {
  if (names.size() >= kMaxNames) return;
  for (const std::string& known : names) {
    if (SameName(known, name)) return;
  }
  names.emplace_back(name);
}

// Section and key names that appear in the file, roughly as a reader would see them, plus the
// program's own, so writes hit both existing and new sections and keys.
void CollectNames(std::string_view file, std::vector<std::string>& sections,
                  std::vector<std::string>& keys) {
  AddName(sections, "SETUP");
  AddName(sections, "DIRECTORY");
  AddName(keys, "HOTKEY");
  AddName(keys, "INSTALL");
  std::size_t pos = 0;
  while (pos < file.size()) {
    std::size_t lf = file.find('\n', pos);
    std::size_t end = lf == std::string_view::npos ? file.size() : lf;
    std::string_view line = Trim(file.substr(pos, end - pos));
    if (!line.empty() && line.back() == '\r') line = Trim(line.substr(0, line.size() - 1));
    if (!line.empty() && line.front() == '[') {
      std::size_t close = line.find(']');
      if (close != std::string_view::npos) {
        std::string_view name = Trim(line.substr(1, close - 1));
        if (Writable(name, "]")) AddName(sections, name);
      }
    } else if (std::size_t equals = line.find('='); equals != std::string_view::npos) {
      std::string_view name = Trim(line.substr(0, equals));
      if (Writable(name, "=")) AddName(keys, name);
    }
    pos = end + 1;
  }
}

// The value as it reads back: a line break inside it would split the line, so it is a blank.
std::string Expected(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value.substr(0, kMaxValue);
}

struct Probe {
  std::string section, key, value;
};

void CheckWrite(std::string_view file, const std::vector<Probe>& probes, const std::string& section,
                const std::string& key, const std::string& value) {
  const std::string after = ProfileFile::WriteInto(file, section, key, value);
  Check(ProfileFile::ReadFrom(after, section, key, kMissing) == Expected(value),
        "the written key does not read back as written");
  for (const Probe& probe : probes) {
    if (SameName(probe.section, section) && SameName(probe.key, key)) continue;
    Check(ProfileFile::ReadFrom(after, probe.section, probe.key, kMissing) == probe.value,
          "writing one key changed another");
  }
  // Writing the same value again changes nothing.
  Check(ProfileFile::WriteInto(after, section, key, value) == after,
        "writing the same value twice gives another file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // Reading never fails, and a value is never longer than the read buffer allows.
  for (const char* section : {"SETUP", "DIRECTORY", "setup"}) {
    for (const char* key : {"HOTKEY", "INSTALL", "hotkey"}) {
      std::string value = ProfileFile::ReadFrom(input, section, key, kMissing);
      Check(value == kMissing || value.size() <= kMaxValue, "a value is longer than 1,023 bytes");
    }
  }

  const std::size_t nul = input.find('\0');
  const std::string_view file = input.substr(0, nul);
  std::vector<std::string> values;
  if (nul == std::string_view::npos) {
    // An empty value comes with inputs that end in the NUL.
    values = {"F5", std::string(kMaxValue + 100, 'x')};
  } else {
    values = {std::string(input.substr(nul + 1))};
  }

  std::vector<std::string> sections, keys;
  CollectNames(file, sections, keys);
  std::vector<Probe> probes;
  for (const std::string& section : sections) {
    for (const std::string& key : keys)
      probes.push_back({section, key, ProfileFile::ReadFrom(file, section, key, kMissing)});
  }
  // The program's own two keys, and two more picked by the file's bytes, so that each input
  // stays cheap and the fuzzer still reaches every name over many inputs.
  std::vector<const Probe*> targets;
  for (const Probe& probe : probes) {
    if ((probe.section == "SETUP" && probe.key == "HOTKEY") ||
        (probe.section == "DIRECTORY" && probe.key == "INSTALL")) {
      targets.push_back(&probe);
    }
  }
  std::size_t pick = file.size();
  for (unsigned char c : file)
    pick = pick * 31 + c;
  targets.push_back(&probes[pick % probes.size()]);
  targets.push_back(&probes[(pick / probes.size()) % probes.size()]);
  for (const std::string& value : values) {
    for (const Probe* target : targets)
      CheckWrite(file, probes, target->section, target->key, value);
  }
  return 0;
}
