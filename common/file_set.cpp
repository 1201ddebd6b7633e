// Writing files as one set, and finishing the sets a crash interrupted.
//
// A set is staged in temporary files first. Once every one is complete and synced, a marker
// naming the set (one line "temporary target" per file, then "end") is renamed into place
// and synced with the folder; from then on the set counts as written, and whoever finds the
// marker (the writer itself, or the next program to start) renames the temporaries that are
// still there over their targets in order and removes the marker.
#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "common/drive_folder.h"
#include "common/drives.h"

namespace tally {

namespace {

constexpr std::string_view kMarkerStem = "SAVESET";
constexpr std::string_view kMarkerEnd = "end";
constexpr std::size_t kMaxMarkerBytes = 1 << 16;

std::string marker_text(const std::vector<StagedFile>& staged) {
  std::string text;
  for (const StagedFile& file : staged) text += file.temp + " " + file.target + "\n";
  return text + std::string(kMarkerEnd) + "\n";
}

// The set a marker names, or nothing when it is not a marker this suite wrote whole.
std::optional<std::vector<StagedFile>> parse_marker(std::string_view text) {
  std::vector<StagedFile> staged;
  while (!text.empty()) {
    const auto line_end = text.find('\n');
    if (line_end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, line_end);
    text.remove_prefix(line_end + 1);
    if (line == kMarkerEnd) {
      if (text.empty()) return staged;
      return std::nullopt;
    }
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    StagedFile file{std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
    const auto temp = parse_hidden_name(file.temp);
    // A target is a name of the suite: no separator, no hidden name, nothing outside the folder.
    if (!temp || temp->is_marker || !parse_dos_name(file.target) ||
        file.target.find(':') != std::string::npos) {
      return std::nullopt;
    }
    staged.push_back(std::move(file));
  }
  return std::nullopt;
}

// The bytes of a small plain file of the folder; nothing for anything else, or when it is
// gone (another program finished it first).
std::optional<std::string> read_marker(Env& env, int dir_fd, const std::string& name) {
  const EnvFd fd(env, env.open_for_reading(dir_fd, name));
  if (!fd && errno == ENOENT) return std::nullopt;
  if (!fd) throw failure_from_errno(errno, name);
  struct stat info {};
  if (env.stat_open(fd.get(), info) != 0) throw failure_from_errno(errno, name);
  if (!S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > kMaxMarkerBytes) {
    return std::nullopt;
  }
  std::string bytes(kMaxMarkerBytes + 1, '\0');
  std::size_t size = 0;
  for (;;) {
    const ssize_t got = env.read(fd.get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure_from_errno(errno, name);
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
    if (size > kMaxMarkerBytes) return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

// Puts the rest of a marker's set in place and removes the marker. A temporary that is gone
// was renamed before the interruption. A marker that is not whole names no set: it goes.
void roll_forward(Env& env, int dir_fd, const std::string& marker) {
  const auto text = read_marker(env, dir_fd, marker);
  const auto staged = text ? parse_marker(*text) : std::nullopt;
  if (staged) {
    for (const StagedFile& file : *staged) {
      if (env.rename(dir_fd, file.temp, file.target) != 0 && errno != ENOENT) {
        throw failure_from_errno(errno, file.target);
      }
    }
    if (!synced(env, dir_fd)) throw failure_from_errno(errno, marker);
  }
  env.remove(dir_fd, marker);  // one left behind names only temporaries that are gone
}

// The marker's name for the temporary file it was written to: the same serial, its own suffix.
std::string marker_name(const std::string& temp) {
  return temp.substr(0, temp.size() - kTempSuffix.size()) + std::string(kMarkerSuffix);
}

}  // namespace

void finish_folder(Env& env, int dir_fd) {
  std::vector<std::string> entries;
  if (env.list_entries(dir_fd, entries) != 0) throw failure_from_errno(errno, "reading the folder");

  std::optional<Failure> first_failure;
  std::set<pid_t> unfinished;  // owners of markers that are still there
  for (const std::string& entry : entries) {
    const auto hidden = parse_hidden_name(entry);
    if (!hidden || !hidden->is_marker) continue;
    try {
      roll_forward(env, dir_fd, entry);
    } catch (const Failure& failure) {
      if (!first_failure) first_failure = failure;
      unfinished.insert(hidden->owner);
    }
  }

  const pid_t self = env.process_id();
  for (const std::string& entry : entries) {
    const auto hidden = parse_hidden_name(entry);
    if (!hidden || hidden->is_marker || unfinished.count(hidden->owner) != 0) continue;
    if (hidden->owner != self && env.process_alive(hidden->owner)) continue;
    env.remove(dir_fd, entry);
  }
  if (first_failure) throw *first_failure;
}

void Drives::write_file_set(const std::vector<FileInSet>& files, int& location) const {
  if (files.empty()) return;
  std::vector<DosName> names;
  for (const FileInSet& file : files) {
    location = file.location;
    names.push_back(parse_or_fail(file.dos_name));
    if (!same_ignoring_case(names.back().drive, names.front().drive)) {
      throw Failure(kBadFileName, "a set on more than one drive: " + file.dos_name);
    }
  }
  Env& env = *env_;
  const std::string& what = files.front().dos_name;
  location = files.front().location;
  const OpenDrive drive = open_drive(env, start_dir_, names.front().drive);
  const int dir_fd = drive.fd.get();
  finish_folder(env, dir_fd);

  std::vector<StagedFile> staged;
  const auto discard_staged = [&] {
    for (const StagedFile& file : staged) env.remove(dir_fd, file.temp);
  };
  try {
    for (std::size_t i = 0; i < files.size(); ++i) {
      location = files[i].location;
      staged.push_back(stage_file(env, dir_fd, names[i].name, files[i].bytes, files[i].dos_name));
    }
  } catch (...) {
    discard_staged();
    throw;
  }

  // A single rename is whole by itself; a set needs the marker.
  const bool needs_marker = staged.size() > 1;
  std::string marker;
  if (needs_marker) {
    location = files.front().location;
    try {
      // The temporaries' entries are made durable before a marker can name them.
      if (!synced(env, dir_fd)) throw failure_from_errno(errno, what);
      const std::string temp =
          write_temp(env, dir_fd, std::string(kMarkerStem), marker_text(staged), {}, what);
      marker = marker_name(temp);
      if (env.rename(dir_fd, temp, marker) != 0) {
        const int error_number = errno;
        env.remove(dir_fd, temp);
        throw failure_from_errno(error_number, what);
      }
    } catch (...) {
      discard_staged();
      throw;
    }
    if (!synced(env, dir_fd)) {
      const int error_number = errno;
      // Without its marker the set is given up whole; if the marker stays, so does the set,
      // and it is put in place later.
      if (env.remove(dir_fd, marker) == 0) discard_staged();
      throw failure_from_errno(error_number, what);
    }
  }

  for (std::size_t i = 0; i < staged.size(); ++i) {
    location = files[i].location;
    if (env.rename(dir_fd, staged[i].temp, staged[i].target) != 0) {
      const int error_number = errno;
      if (!needs_marker) env.remove(dir_fd, staged[i].temp);
      throw failure_from_errno(error_number, files[i].dos_name);
    }
  }
  // The new files are in place. The marker goes once that is durable; until then it stays,
  // harmless, as it names only temporaries that are gone.
  if (synced(env, dir_fd) && needs_marker) env.remove(dir_fd, marker);
}

void Drives::finish_interrupted_saves() const noexcept {
  const auto finish = [this](const std::filesystem::path& folder) {
    try {
      const EnvFd fd(*env_, env_->open_folder(folder));
      if (fd) finish_folder(*env_, fd.get());
    } catch (...) {
      // Left for the next save into this folder to report.
    }
  };
  finish(start_dir_);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    finish(start_dir_ / std::string(1, letter));
    finish(start_dir_ / std::string(1, static_cast<char>(letter - 'A' + 'a')));
  }
}

}  // namespace tally
