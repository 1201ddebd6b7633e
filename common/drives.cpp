#include "common/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/failure.h"

namespace tally {

namespace {

// Characters a name may not hold besides control bytes: path separators, the drive colon,
// wildcards and the characters the PC's file system refuses. A blank is refused too.
constexpr std::string_view kForbiddenNameChars = "\"*+,/:;<=>?[\\]| ";

constexpr std::size_t kMaxBaseLength = 8;
constexpr std::size_t kMaxExtensionLength = 3;

struct DosName {
  std::string drive;  // "" (start directory) or one letter
  std::string name;   // base name, optionally "." and an extension
};

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ascii_upper(x) == ascii_upper(y);
         });
}

bool is_name_char(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte != 0x7f && kForbiddenNameChars.find(c) == std::string_view::npos;
}

std::optional<DosName> parse_dos_name(std::string_view text) {
  DosName parsed;
  if (text.size() >= 2 && text[1] == ':') {
    if (!is_ascii_letter(text[0])) return std::nullopt;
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

Failure failure_from_errno(int error_number, std::string_view what) {
  return Failure(failure_code_for_errno(error_number),
                 std::string(what) + ": " + std::strerror(error_number));
}

class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

bool means_no_folder(int error_number) {
  return error_number == ENOENT || error_number == ENOTDIR || error_number == ELOOP;
}

struct OpenDrive {
  UniqueFd fd;
  std::filesystem::path folder;
};

// Opens the folder of a drive ("" is the start directory). The folder itself may be a
// symlink: that is how a stick or a share is mounted as a drive.
OpenDrive open_drive(const std::filesystem::path& start_dir, const std::string& letter) {
  std::vector<std::filesystem::path> candidates{start_dir};
  if (!letter.empty()) {
    candidates = {start_dir / std::string(1, ascii_upper(letter[0])),
                  start_dir / std::string(1, ascii_lower(letter[0]))};
  }
  for (const auto& folder : candidates) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) return {std::move(fd), folder};
    if (!means_no_folder(errno)) throw failure_from_errno(errno, folder.string());
  }
  throw Failure(kPathNotFound, "drive " + letter + ": has no folder in " + start_dir.string());
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The entry that names the file: the exact name if present, else the first (in byte order)
// that matches without regard to case.
std::optional<std::string> find_entry(int dir_fd, std::string_view name) {
  UniqueFd scan_fd(::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!scan_fd) throw failure_from_errno(errno, "reading the folder");
  std::unique_ptr<DIR, DirCloser> dir(::fdopendir(scan_fd.get()));
  if (!dir) throw failure_from_errno(errno, "reading the folder");
  scan_fd.release();

  std::optional<std::string> best;
  errno = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view entry_name = entry->d_name;
    if (entry_name == name) return std::string(entry_name);
    if (same_ignoring_case(entry_name, name) && (!best || entry_name < *best)) {
      best = std::string(entry_name);
    }
  }
  if (errno != 0) throw failure_from_errno(errno, "reading the folder");
  return best;
}

void write_all(int fd, std::string_view bytes, std::string_view what) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw failure_from_errno(errno, what);
    if (written == 0) throw failure_from_errno(ENOSPC, what);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// fsync, where the file system can't sync (EINVAL) counting as done.
void sync_or_fail(int fd, std::string_view what) {
  if (::fsync(fd) != 0 && errno != EINVAL) throw failure_from_errno(errno, what);
}

struct TempFile {
  UniqueFd fd;
  std::string name;
};

// A new file beside the target. Its name begins with "." and is longer than any valid name,
// so no lookup ever takes it for a file of the suite.
TempFile create_temp(int dir_fd, const std::string& target) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    TempFile temp;
    temp.name =
        "." + target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    temp.fd = UniqueFd(::openat(dir_fd, temp.name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (temp.fd) return temp;
    if (errno != EEXIST) throw failure_from_errno(errno, "creating " + target);
  }
  throw Failure(kDeviceIoError, "no temporary file name left for " + target);
}

}  // namespace

Drives::Drives(std::filesystem::path start_dir) : start_dir_(std::move(start_dir)) {}

std::filesystem::path Drives::drive_folder(std::string_view drive) const {
  const bool letter_only = drive.size() == 1 && is_ascii_letter(drive[0]);
  const bool with_colon = drive.size() == 2 && is_ascii_letter(drive[0]) && drive[1] == ':';
  if (!drive.empty() && !letter_only && !with_colon) {
    throw Failure(kBadFileName, "bad drive: " + std::string(drive));
  }
  return open_drive(start_dir_, std::string(drive.substr(0, 1))).folder;
}

std::string Drives::read_file(std::string_view dos_name) const {
  const DosName parsed = parse_or_fail(dos_name);
  const OpenDrive drive = open_drive(start_dir_, parsed.drive);
  const auto entry = find_entry(drive.fd.get(), parsed.name);
  const std::string what(dos_name);
  if (!entry) throw Failure(kFileNotFound, what + ": no such file");

  UniqueFd fd(::openat(drive.fd.get(), entry->c_str(),
                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) throw failure_from_errno(errno, what);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) throw failure_from_errno(errno, what);
  if (!S_ISREG(info.st_mode)) throw Failure(kFileNotFound, what + ": not a plain file");
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
    throw Failure(kDiskMediaError, what + ": too large for a file of the suite");
  }

  std::string bytes;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure_from_errno(errno, what);
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (bytes.size() > kMaxFileBytes) {
      throw Failure(kDiskMediaError, what + ": too large for a file of the suite");
    }
  }
  return bytes;
}

void Drives::write_file(std::string_view dos_name, std::string_view bytes) const {
  const DosName parsed = parse_or_fail(dos_name);
  const OpenDrive drive = open_drive(start_dir_, parsed.drive);
  const int dir_fd = drive.fd.get();
  const std::string target = find_entry(dir_fd, parsed.name).value_or(parsed.name);
  const std::string what(dos_name);

  struct stat old {};
  const bool replaces_file =
      ::fstatat(dir_fd, target.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  TempFile temp = create_temp(dir_fd, target);
  try {
    // Keep a private file private. A file system without permission bits refuses; no matter.
    if (replaces_file) (void)::fchmod(temp.fd.get(), old.st_mode & 07777);
    write_all(temp.fd.get(), bytes, what);
    sync_or_fail(temp.fd.get(), what);
    if (::close(temp.fd.release()) != 0) throw failure_from_errno(errno, what);
    if (::renameat(dir_fd, temp.name.c_str(), dir_fd, target.c_str()) != 0) {
      throw failure_from_errno(errno, what);
    }
  } catch (...) {
    ::unlinkat(dir_fd, temp.name.c_str(), 0);
    throw;
  }
  // The new version is in place; syncing the folder only makes the rename durable sooner.
  (void)::fsync(dir_fd);
}

bool Drives::file_exists(std::string_view dos_name) const {
  const DosName parsed = parse_or_fail(dos_name);
  const OpenDrive drive = open_drive(start_dir_, parsed.drive);
  const auto entry = find_entry(drive.fd.get(), parsed.name);
  struct stat info {};
  return entry && ::fstatat(drive.fd.get(), entry->c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode);
}

bool is_valid_dos_name(std::string_view dos_name) { return parse_dos_name(dos_name).has_value(); }

int failure_code_for_errno(int error_number) {
  struct Mapping {
    int error_number;
    int code;
  };
  static constexpr Mapping kTable[] = {
      {ENOENT, kFileNotFound},      {ELOOP, kFileNotFound},  // a symlinked entry
      {ENOTDIR, kPathNotFound},     {EACCES, kWriteProtected},
      {EPERM, kWriteProtected},     {EROFS, kWriteProtected},
      {ETXTBSY, kWriteProtected},   {EISDIR, kWriteProtected},
      {ENOSPC, kDiskFull},          {EDQUOT, kDiskFull},
      {EFBIG, kDiskFull},           {EIO, kDeviceIoError},
      {ENXIO, kDiskNotReady},       {ENODEV, kDiskNotReady},
      {ENOMEDIUM, kDiskNotReady},   {EMEDIUMTYPE, kDiskMediaError},
      {ENAMETOOLONG, kBadFileName}, {EILSEQ, kBadFileName},
      {EBADF, kBadFileNumber},      {ENOMEM, kOutOfMemory},
      {ENOEXEC, kFileNotFound},  // a program file that is no program
  };
  for (const auto& mapping : kTable) {
    if (mapping.error_number == error_number) return mapping.code;
  }
  return kDeviceIoError;
}

}  // namespace tally
