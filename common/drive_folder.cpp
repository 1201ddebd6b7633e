/*
 * Checks file names, finds folders and entries, and writes new bytes to temporary files for the
 * drive code. A save runs through stage_file, which settles the target entry and its permission
 * bits, then write_temp, which creates, fills, syncs and closes the temporary file. Nothing here
 * renames it over the target; the caller gets both names for that. Hidden names carry the process
 * id, which parse_hidden_name recovers so that a leftover can be traced to its owner.
 */
#include "common/drive_folder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <vector>

#include "common/drives.h"
#include "common/text.h"

namespace tally {

namespace {

// Characters a name may not hold besides control bytes: path separators, the drive colon,
// wildcards and the characters the PC's file system refuses. A blank is refused too.
constexpr std::string_view kForbiddenNameChars = "\"*+,/:;<=>?[\\]| ";

constexpr std::size_t kMaxBaseLength = 8;
constexpr std::size_t kMaxExtensionLength = 3;

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool is_name_char(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte != 0x7f && kForbiddenNameChars.find(c) == std::string_view::npos;
}

bool means_no_folder(int error_number) {
  return error_number == ENOENT || error_number == ENOTDIR || error_number == ELOOP;
}

// A write may take only part of the bytes, so the loop drops what was taken and offers the rest.
// An interrupted call is repeated; one that takes nothing is reported as a full disk, since
// repeating it might never end.
void write_all(Env& env, int fd, std::string_view bytes, std::string_view what) {
  while (!bytes.empty()) {
    const ssize_t written = env.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw failure_from_errno(errno, what);
    if (written == 0) throw failure_from_errno(ENOSPC, what);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

struct TempFile {
  EnvFd fd;
  std::string name;
};

// Each attempt draws a fresh name, because the counter in new_hidden_name moves on. Only a name
// already in use leads to another try; other errors end the search at once.
TempFile create_temp(Env& env, int dir_fd, const std::string& target, std::string_view what) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    TempFile temp{EnvFd(env, -1), new_hidden_name(env, target, kTempSuffix)};
    temp.fd = EnvFd(env, env.create_exclusive(dir_fd, temp.name));
    if (temp.fd) return temp;
    if (errno != EEXIST) throw failure_from_errno(errno, what);
  }
  throw Failure(kDeviceIoError, "no temporary file name left for " + target);
}

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

}  // namespace

// Splits off an optional drive, then checks the rest as a base of 1 to 8 characters and an
// extension of up to 3. "b:NOTES.TXT" gives drive "b" and name "NOTES.TXT"; "A.B.C" fails on its
// second dot. A leading dot leaves the base empty and is refused, which keeps hidden names out of
// reach.
std::optional<DosName> parse_dos_name(std::string_view text) {
  DosName parsed;
  if (text.size() >= 2 && text[1] == ':') {
    if (!is_drive_letter(text[0])) return std::nullopt;
    parsed.drive = std::string(1, text[0]);
    text.remove_prefix(2);
  }
  if (!std::all_of(text.begin(), text.end(), is_name_char)) return std::nullopt;
  const auto dot = text.find('.');
  const auto base = text.substr(0, dot);
  const auto extension = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  if (base.empty() || base.size() > kMaxBaseLength || extension.size() > kMaxExtensionLength ||
      extension.find('.') != std::string_view::npos) {
    return std::nullopt;
  }
  // "NAME." is the same file as "NAME", as on the PC.
  parsed.name = std::string(extension.empty() ? base : text);
  return parsed;
}

DosName parse_or_fail(std::string_view dos_name) {
  auto parsed = parse_dos_name(dos_name);
  if (!parsed) throw Failure(kBadFileName, "bad file name: " + std::string(dos_name));
  return *parsed;
}

bool is_drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_upper(x) == ascii_upper(y);
         });
}

// The folder itself may be a symlink: that is how a stick or a share is mounted as a drive.
OpenDrive open_drive(Env& env, const std::filesystem::path& start_dir, const std::string& letter) {
  std::vector<std::filesystem::path> candidates{start_dir};
  if (!letter.empty()) {
    candidates = {start_dir / std::string(1, ascii_upper(letter[0])),
                  start_dir / std::string(1, ascii_lower(letter[0]))};
  }
  for (const auto& folder : candidates) {
    EnvFd fd(env, env.open_folder(folder));
    if (fd) return {std::move(fd), folder};
    // Only a missing folder moves on to the lower-case candidate. Another error, such as denied
    // access, is reported as it is and not as a missing drive.
    if (!means_no_folder(errno)) throw failure_from_errno(errno, folder.string());
  }
  throw Failure(kPathNotFound, "drive " + letter + ": has no folder in " + start_dir.string());
}

std::optional<std::string> find_entry(Env& env, int dir_fd, std::string_view name) {
  std::vector<std::string> entries;
  if (env.list_entries(dir_fd, entries) != 0) throw failure_from_errno(errno, "reading the folder");
  std::optional<std::string> best;
  for (const std::string& entry : entries) {
    if (entry == name) return entry;
    // The folder may list its entries in any order, so the smallest match is kept to make the
    // choice repeatable. The loop still runs on, as an exact match may come later.
    if (same_ignoring_case(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

bool synced(Env& env, int fd) { return env.sync(fd) == 0 || errno == EINVAL; }

std::string write_temp(Env& env, int dir_fd, const std::string& stem, std::string_view bytes,
                       std::optional<mode_t> mode, std::string_view what) {
  TempFile temp = create_temp(env, dir_fd, stem, what);
  try {
    // Keep a private file private. A file system without permission bits refuses; no matter.
    if (mode) (void)env.change_mode(temp.fd.get(), *mode);
    write_all(env, temp.fd.get(), bytes, what);
    if (!synced(env, temp.fd.get())) throw failure_from_errno(errno, what);
    // The descriptor is released before the close, so a failing close is not followed by a second
    // one in the handler. The result matters because some file systems report a write error only
    // here.
    if (env.close(temp.fd.release()) != 0) throw failure_from_errno(errno, what);
  } catch (...) {
    temp.fd.reset();
    env.remove(dir_fd, temp.name);
    throw;
  }
  return temp.name;
}

StagedFile stage_file(Env& env, int dir_fd, const std::string& name, std::string_view bytes,
                      std::string_view what) {
  StagedFile staged;
  // An existing entry keeps its spelling: saving "NOTES" beside "notes" targets "notes" and does
  // not create a second file.
  staged.target = find_entry(env, dir_fd, name).value_or(name);
  struct stat old {};
  std::optional<mode_t> mode;
  // A failed stat, as for a new file, leaves the mode unset, and write_temp then changes no
  // permission bits.
  if (env.stat_entry(dir_fd, staged.target, old) == 0) {
    if (S_ISDIR(old.st_mode)) throw failure_from_errno(EISDIR, what);
    if (S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
  }
  staged.temp = write_temp(env, dir_fd, staged.target, bytes, mode, what);
  return staged;
}

std::string new_hidden_name(Env& env, const std::string& stem, std::string_view suffix) {
  // The process id keeps names of running processes apart, the counter those within one process;
  // being atomic, it gives two threads different numbers.
  static std::atomic<unsigned> counter{0};
  return "." + stem + "." + std::to_string(env.process_id()) + "-" +
         std::to_string(counter++) + std::string(suffix);
}

std::optional<HiddenName> parse_hidden_name(std::string_view name) {
  const bool is_marker = name.ends_with(kMarkerSuffix);
  if (!name.starts_with('.') || !(is_marker || name.ends_with(kTempSuffix))) return std::nullopt;
  // One remove_suffix call serves both endings, which holds only while they are equally long.
  static_assert(kTempSuffix.size() == kMarkerSuffix.size());
  name.remove_suffix(kTempSuffix.size());
  // The last dot is sought because the stem may hold one itself. ".NOTES.TXT.123-4.tmp" loses its
  // suffix, splits before "123-4" and yields owner 123. A dot at position 0 means there is no
  // stem.
  const auto dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  const std::string_view serial = name.substr(dot + 1);  // "<pid>-<n>"
  const auto dash = serial.find('-');
  if (dash == std::string_view::npos || !all_digits(serial.substr(0, dash)) ||
      !all_digits(serial.substr(dash + 1))) {
    return std::nullopt;
  }
  pid_t owner = 0;
  // Digits alone are not enough: a number too large for pid_t, or 0, is refused as well.
  if (std::from_chars(serial.data(), serial.data() + dash, owner).ec != std::errc{} ||
      owner <= 0) {
    return std::nullopt;
  }
  return HiddenName{owner, is_marker};
}

}  // namespace tally
