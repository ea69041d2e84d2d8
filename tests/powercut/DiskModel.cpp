/*
 * Replays traced file operations on an in-memory tree and works out what folder contents a power
 * cut at that point could leave behind. Files and folders are numbered nodes with 0 as the root,
 * and each node holds its live content, its last flushed content and the changes made since. Apply
 * alters the live side and logs the change, and a sync event copies live to flushed and clears the
 * log. AfterCut starts from the flushed side and adds as much of the logs as the chosen mode
 * allows. ReadFolder and WriteFolder carry a DiskState from and to a real directory.
 */
#include "powercut/DiskModel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace parlotine::testing {

namespace {

// A torn write is cut at a multiple of this many bytes, counted from the start of the file.
constexpr std::uint64_t kSector = 512;

std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

// Names within a file go first, since files are then ordered by their name lists. Equal trees thus
// come out equal whatever order they were walked in, and a folder precedes what lies in it ("a"
// before "a/b").
void Sort(DiskState& state) {
  std::sort(state.folders.begin(), state.folders.end());
  for (DiskState::File& file : state.files)
    std::sort(file.names.begin(), file.names.end());
  std::sort(state.files.begin(), state.files.end(),
            [](const DiskState::File& a, const DiskState::File& b) { return a.names < b.names; });
}

}  // namespace

// Two sorted states share a key exactly when they are equal. Paths cannot contain a NUL, so it
// ends each one, and the length before the bytes keeps file content from passing for further
// entries.
std::string DiskState::Key() const {
  std::string key;
  for (const std::string& folder : folders)
    key += "d " + folder + '\0';
  for (const File& file : files) {
    for (const std::string& name : file.names)
      key += "n " + name + '\0';
    key += std::to_string(file.bytes.size()) + ":" + file.bytes;
  }
  return key;
}

// Everything in the state counts as flushed, so a cut straight afterwards gives it back unchanged.
// Parents must come before their subfolders, as Sort leaves them, or Parent throws.
DiskModel DiskModel::FromState(const DiskState& state) {
  DiskModel model;
  model.NewNode(true);
  for (const std::string& folder : state.folders) {
    const auto [parent, name] = model.Parent(folder);
    const int node = model.NewNode(true);
    model.nodes_[parent].names[name] = model.nodes_[parent].flushed_names[name] = node;
  }
  for (const DiskState::File& file : state.files) {
    const int node = model.NewNode(false);
    model.nodes_[node].bytes = model.nodes_[node].flushed_bytes = file.bytes;
    // Several paths to one node make hard links: a write through one name shows under the others.
    for (const std::string& path : file.names) {
      const auto [parent, name] = model.Parent(path);
      model.nodes_[parent].names[name] = model.nodes_[parent].flushed_names[name] = node;
    }
  }
  return model;
}

int DiskModel::NewNode(bool folder) {
  nodes_.emplace_back();
  nodes_.back().folder = folder;
  return static_cast<int>(nodes_.size()) - 1;
}

// Walks the live names, not the flushed ones. The empty path gives the root, and -1 means that a
// part is missing or that something other than a folder stands in the middle.
int DiskModel::Lookup(const std::string& path) const {
  int node = 0;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t slash = path.find('/', at);
    if (slash == std::string::npos) slash = path.size();
    const auto& names = nodes_[node].names;
    const auto found = names.find(path.substr(at, slash - at));
    if (!nodes_[node].folder || found == names.end()) return -1;
    node = found->second;
    at = slash + 1;
  }
  return node;
}

std::pair<int, std::string> DiskModel::Parent(const std::string& path) const {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const int node = Lookup(folder);
  if (node < 0 || !nodes_[node].folder) throw std::runtime_error("no folder for " + path);
  return {node, slash == std::string::npos ? path : path.substr(slash + 1)};
}

// A node of -1 removes the name. The whole change is logged as one entry, so a cut keeps or loses
// its parts together.
void DiskModel::ChangeNames(int folder, NameChange change) {
  for (const auto& [name, node] : change.names) {
    if (node < 0) {
      nodes_[folder].names.erase(name);
    } else {
      nodes_[folder].names[name] = node;
    }
  }
  nodes_[folder].unflushed_names.push_back(std::move(change));
}

// Truncating can also lengthen, with zeros. A write past the end fills the gap likewise: 2 bytes
// at offset 5 of a 3-byte file give 7 bytes, with zeros at 3 and 4.
void DiskModel::ApplyData(std::string& bytes, const DataChange& change) {
  if (change.truncate) {
    bytes.resize(change.offset);
    return;
  }
  if (bytes.size() < change.offset + change.data.size())
    bytes.resize(change.offset + change.data.size());
  bytes.replace(change.offset, change.data.size(), change.data);
}

void DiskModel::Apply(const FileEvent& event) {
  const auto node_of = [&](int fd) {
    const auto found = fds_.find(fd);
    if (found == fds_.end()) throw std::runtime_error("untraced descriptor: " + Describe(event));
    return found->second;
  };
  const auto existing = [&](const std::string& path) {
    const int node = Lookup(path);
    if (node < 0) throw std::runtime_error("no such name: " + Describe(event));
    return node;
  };
  const auto change_data = [&](int node, DataChange change) {
    ApplyData(nodes_[node].bytes, change);
    nodes_[node].unflushed_data.push_back(std::move(change));
  };
  switch (event.kind) {
    case FileEvent::Kind::kOpen: {
      int node = Lookup(event.path);
      if (node < 0) {
        if (!event.create) throw std::runtime_error("no such name: " + Describe(event));
        const auto [parent, name] = Parent(event.path);
        node = NewNode(false);
        // The new name is logged in the parent folder, so syncing the file alone does not secure
        // it; the folder needs its own sync.
        ChangeNames(parent, NameChange{{{name, node}}});
      } else if (event.truncate && !nodes_[node].folder) {
        // Emptying an existing file is an unflushed change like a write, so a cut may bring the
        // old content back.
        change_data(node, DataChange{true, 0, {}});
      }
      fds_[event.fd] = node;
      break;
    }
    case FileEvent::Kind::kWrite:
      change_data(node_of(event.fd), DataChange{false, event.offset, event.data});
      break;
    case FileEvent::Kind::kTruncate:
      change_data(node_of(event.fd), DataChange{true, event.offset, {}});
      break;
    // Flushes this one node: a file's bytes or a folder's names, never the content of the files
    // named in it.
    case FileEvent::Kind::kSync: {
      Node& node = nodes_[node_of(event.fd)];
      node.flushed_bytes = node.bytes;
      node.unflushed_data.clear();
      node.flushed_names = node.names;
      node.unflushed_names.clear();
      break;
    }
    case FileEvent::Kind::kClose:
      // Closing flushes nothing; the node's logs stay as they are.
      fds_.erase(event.fd);
      break;
    case FileEvent::Kind::kRename: {
      const int node = existing(event.path);
      const auto [from, from_name] = Parent(event.path);
      const auto [to, to_name] = Parent(event.to);
      if (Lookup(event.to) == node) break;  // two names of one file: nothing happens
      if (from == to) {
        // Within one folder both halves form one entry, so after a cut the file has its old name
        // or its new one. A node that the new name replaced is still there if the rename is lost.
        ChangeNames(from, NameChange{{{from_name, -1}, {to_name, node}}});
      } else {
        // Across folders each one logs its own half, so a random cut can leave the file under both
        // names or under neither.
        ChangeNames(from, NameChange{{{from_name, -1}}});
        ChangeNames(to, NameChange{{{to_name, node}}});
      }
      break;
    }
    case FileEvent::Kind::kLink: {
      const int node = existing(event.path);
      const auto [to, to_name] = Parent(event.to);
      ChangeNames(to, NameChange{{{to_name, node}}});
      break;
    }
    case FileEvent::Kind::kUnlink: {
      existing(event.path);
      const auto [folder, name] = Parent(event.path);
      // The node itself stays, so open descriptors go on working and a lost unlink can bring the
      // file back.
      ChangeNames(folder, NameChange{{{name, -1}}});
      break;
    }
    case FileEvent::Kind::kMkdir: {
      const auto [parent, name] = Parent(event.path);
      ChangeNames(parent, NameChange{{{name, NewNode(true)}}});
      break;
    }
  }
}

bool DiskModel::HasUnflushed() const {
  return std::any_of(nodes_.begin(), nodes_.end(), [](const Node& node) {
    return !node.unflushed_data.empty() || !node.unflushed_names.empty();
  });
}

// In the random mode each logged change meets its own fate, so a later write may survive an
// earlier one that was lost. Names differ: AfterCut keeps them in order.
std::string DiskModel::CutBytes(const Node& node, CutKeeps keeps, std::mt19937& random) const {
  std::string bytes = node.flushed_bytes;
  if (keeps == CutKeeps::kFlushedOnly || keeps == CutKeeps::kNamesNotData) return bytes;
  if (keeps != CutKeeps::kRandomPart) return node.bytes;
  for (const DataChange& change : node.unflushed_data) {
    switch (random() % 4) {
      case 0:  // reached the disk
        ApplyData(bytes, change);
        break;
      case 1:  // lost
        break;
      case 2: {  // torn: the sectors before some boundary inside it reached the disk
        if (change.truncate) break;
        // For 600 bytes at offset 500, first is 1 and last is 2, so the cut falls at 512 or 1024
        // and 12 or 524 bytes survive. A write with no boundary inside it has first above last and
        // is lost whole.
        const std::uint64_t first = change.offset / kSector + 1;
        const std::uint64_t end = change.offset + change.data.size();
        const std::uint64_t last = (end - 1) / kSector;
        if (first > last) break;
        const std::uint64_t cut = (first + random() % (last - first + 1)) * kSector;
        ApplyData(bytes,
                  DataChange{false, change.offset, change.data.substr(0, cut - change.offset)});
        break;
      }
      default:  // the file grew, but the bytes never came: what the disk held there instead
        if (change.truncate) {
          ApplyData(bytes, change);
        } else {
          ApplyData(bytes, DataChange{false, change.offset, std::string(change.data.size(), '\0')});
        }
        break;
    }
  }
  return bytes;
}

DiskState DiskModel::Current() const {
  std::mt19937 unused;  // NOLINT(cert-msc51-cpp): nothing random is drawn for everything
  return AfterCut(CutKeeps::kEverything, unused);
}

// Walks down from the root through the names that survive, so whatever hangs under a lost name is
// gone too. The walk order is fixed, so an equally seeded generator gives the same result.
DiskState DiskModel::AfterCut(CutKeeps keeps, std::mt19937& random) const {
  DiskState state;
  std::map<int, std::size_t> files;  // node -> index in state.files
  std::vector<std::pair<int, std::string>> folders{{0, ""}};
  while (!folders.empty()) {
    const auto [folder, path] = folders.back();
    folders.pop_back();
    const Node& node = nodes_[folder];
    std::map<std::string, int> names = node.flushed_names;
    std::size_t kept = 0;
    if (keeps == CutKeeps::kNamesNotData || keeps == CutKeeps::kEverything) {
      kept = node.unflushed_names.size();
    } else if (keeps == CutKeeps::kRandomPart) {
      // From none up to the whole log, as a prefix: a later name change in a folder never survives
      // without the earlier ones.
      kept = random() % (node.unflushed_names.size() + 1);
    }
    for (std::size_t i = 0; i < kept; ++i) {
      for (const auto& [name, child] : node.unflushed_names[i].names) {
        if (child < 0) {
          names.erase(name);
        } else {
          names[name] = child;
        }
      }
    }
    for (const auto& [name, child] : names) {
      const std::string child_path = Join(path, name);
      if (nodes_[child].folder) {
        state.folders.push_back(child_path);
        folders.emplace_back(child, child_path);
        continue;
      }
      // A file's bytes are drawn once, at its first name; drawing again for another hard link
      // could give one file two contents.
      auto [at, added] = files.try_emplace(child, state.files.size());
      if (added) state.files.push_back({{}, CutBytes(nodes_[child], keeps, random)});
      state.files[at->second].names.push_back(child_path);
    }
  }
  Sort(state);
  return state;
}

// Names with the same inode number become one file, which is how hard links are recognised. The
// root must be given without a trailing slash, since one character after it is cut off.
DiskState ReadFolder(const std::string& root) {
  DiskState state;
  std::map<ino_t, std::size_t> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = entry.path().string().substr(root.size() + 1);
    struct stat st;
    if (lstat(entry.path().c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      state.folders.push_back(path);
      continue;
    }
    auto [at, added] = files.try_emplace(st.st_ino, state.files.size());
    if (added) {
      std::ifstream in(entry.path(), std::ios::binary);
      state.files.push_back({{}, {std::istreambuf_iterator<char>(in), {}}});
    }
    state.files[at->second].names.push_back(path);
  }
  Sort(state);
  return state;
}

// The root must exist already; its old content is removed. Each file needs at least one name: the
// first is written and closed, then the others are linked to it, so ReadFolder finds them as one
// file again.
void WriteFolder(const std::string& root, const DiskState& state) {
  for (const auto& entry : std::filesystem::directory_iterator(root))
    std::filesystem::remove_all(entry.path());
  for (const std::string& folder : state.folders)
    std::filesystem::create_directories(root + "/" + folder);
  for (const DiskState::File& file : state.files) {
    const std::string first = root + "/" + file.names.front();
    std::ofstream(first, std::ios::binary) << file.bytes;
    for (std::size_t i = 1; i < file.names.size(); ++i)
      std::filesystem::create_hard_link(first, root + "/" + file.names[i]);
  }
}

}  // namespace parlotine::testing
