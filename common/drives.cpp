/*
 * Reads, writes and looks up files by drive-style names, and translates system error numbers into
 * the program's failure codes. Reading and the existence check parse the name, open the drive's
 * folder anew and work through that descriptor, so no open folder is kept between calls. Reading
 * also finishes interrupted saves in the folder before looking for the entry. Writing a single
 * file goes through the same path as writing a set.
 */
#include "common/drives.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/drive_folder.h"
#include "common/failure.h"

namespace tally {

// Only the address of env is kept, so it must outlive this object.
Drives::Drives(std::filesystem::path start_dir, Env& env)
    : start_dir_(std::move(start_dir)), env_(&env) {}

// Accepts "", "B" or "B:". The folder is opened to prove that it exists and to learn which letter
// case it has; the descriptor closes on return.
std::filesystem::path Drives::drive_folder(std::string_view drive) const {
  const bool letter_only = drive.size() == 1 && is_drive_letter(drive[0]);
  const bool with_colon = drive.size() == 2 && is_drive_letter(drive[0]) && drive[1] == ':';
  if (!drive.empty() && !letter_only && !with_colon) {
    throw Failure(kBadFileName, "bad drive: " + std::string(drive));
  }
  return open_drive(*env_, start_dir_, std::string(drive.substr(0, 1))).folder;
}

std::string Drives::read_file(std::string_view dos_name) const {
  const DosName parsed = parse_or_fail(dos_name);
  const OpenDrive drive = open_drive(*env_, start_dir_, parsed.drive);
  // A set a failed save left among its renames is put in place first: a file is never read
  // beside files of another save.
  finish_folder(*env_, drive.fd.get());
  const auto entry = find_entry(*env_, drive.fd.get(), parsed.name);
  const std::string what(dos_name);
  if (!entry) throw Failure(kFileNotFound, what + ": no such file");

  const EnvFd fd(*env_, env_->open_for_reading(drive.fd.get(), *entry));
  if (!fd) throw failure_from_errno(errno, what);
  struct stat info {};
  if (env_->stat_open(fd.get(), info) != 0) throw failure_from_errno(errno, what);
  // The check uses the open descriptor, so it concerns the very file that is read next, even if
  // the entry is replaced meanwhile.
  if (!S_ISREG(info.st_mode)) throw Failure(kFileNotFound, what + ": not a plain file");
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
    throw Failure(kDiskMediaError, what + ": too large for a file of the suite");
  }

  std::string bytes;
  std::string buffer(1 << 16, '\0');
  for (;;) {
    const ssize_t got = env_->read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure_from_errno(errno, what);
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    // The size is checked again while reading, because a file can grow after the stat. The text
    // held exceeds the limit by at most one buffer, 65536 bytes, before this throws.
    if (bytes.size() > kMaxFileBytes) {
      throw Failure(kDiskMediaError, what + ": too large for a file of the suite");
    }
  }
  return bytes;
}

void Drives::write_file(std::string_view dos_name, std::string_view bytes) const {
  // The call needs a location variable, but with a single file it tells the caller nothing and is
  // dropped.
  int location = 0;
  write_file_set({{std::string(dos_name), std::string(bytes)}}, location);
}

// A missing entry or a folder gives false, while a bad name or a missing drive throws. Unlike
// read_file, this looks at the folder as it stands and finishes no interrupted save.
bool Drives::file_exists(std::string_view dos_name) const {
  const DosName parsed = parse_or_fail(dos_name);
  const OpenDrive drive = open_drive(*env_, start_dir_, parsed.drive);
  const auto entry = find_entry(*env_, drive.fd.get(), parsed.name);
  struct stat info {};
  return entry && env_->stat_entry(drive.fd.get(), *entry, info) == 0 && S_ISREG(info.st_mode);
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
      {ENOEXEC, kFileNotFound},     // a program file that is no program
      {EINVAL, kBadFileMode},       // a file that can't be used the way it was opened
      {ENODATA, kReadPastEnd},      // a device with no data where more was asked for
  };
  for (const auto& mapping : kTable) {
    if (mapping.error_number == error_number) return mapping.code;
  }
  // Numbers absent from the table count as a device error, so each errno gets some code.
  return kDeviceIoError;
}

Failure failure_from_errno(int error_number, std::string_view what) {
  return Failure(failure_code_for_errno(error_number),
                 std::string(what) + ": " + std::strerror(error_number));
}

}  // namespace tally
