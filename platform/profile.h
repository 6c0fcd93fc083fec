// INI profile files, read and written as the Windows profile-string functions
// do (see ini_text.h), in GBK with CR LF lines. Texts cross this interface in
// UTF-8. Every implementation is safe for concurrent use.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace platform {

class Profile {
 public:
  virtual ~Profile() = default;

  // The value of `key` in `section` of the file at `path`, cut to at most
  // `max_bytes` - 1 bytes of GBK (never inside a character); `fallback` when
  // the file, the section or the key is missing.
  std::string Read(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& fallback, size_t max_bytes);

  // Sets one value, creating the file and the section when missing; false
  // when the file could not be written (nothing else happens then).
  bool Write(const std::string& path, const std::string& section, const std::string& key,
             const std::string& value);

  // Whether a file that can be read is at `path`.
  bool Exists(const std::string& path);

  // Makes the file at `to` a byte-for-byte copy of the file at `from`; false
  // when there is nothing to copy or `to` could not be written.
  bool Copy(const std::string& from, const std::string& to);

 protected:
  // The file's bytes, or nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> Load(const std::string& path) = 0;
  virtual bool Store(const std::string& path, const std::string& bytes) = 0;

 private:
  std::mutex io_;  // a write reads, changes and stores the whole file
};

// Profile files on the disk. A write goes to a new file that then replaces
// the old one, so a failed write never leaves half a file; the file keeps its
// mode and owner, and a symbolic link is written through to the file it
// names. A file without write permission, or one the user may not read or
// write, is refused (the write fails and the file stays as it is); so is
// anything that is not a plain file. Nothing here throws: a path that cannot
// be read reads as no file.
class DiskProfile : public Profile {
 protected:
  std::optional<std::string> Load(const std::string& path) override;
  bool Store(const std::string& path, const std::string& bytes) override;
};

}  // namespace platform
