#include "platform/engine/Files.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

AtomicFileWriter::AtomicFileWriter(fs::path target) : target_(std::move(target)) {
  std::error_code ec;
  if (target_.has_parent_path()) fs::create_directories(target_.parent_path(), ec);
  std::string pattern = target_.string() + ".tmp-XXXXXX";
  fd_ = ::mkstemp(pattern.data());
  if (fd_ < 0) {
    Fail("cannot create a temporary file beside " + target_.string() + ": " + std::strerror(errno));
    return;
  }
  temp_ = pattern;
  // Held until the rename (or the process's death): RemoveStaleTemporaries leaves a locked file be.
  ::flock(fd_, LOCK_EX);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
  }
}

void AtomicFileWriter::Fail(const std::string& what) {
  if (error_.empty()) error_ = what;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write " + temp_.string() + ": " + std::strerror(errno));
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!Ok()) return false;
  // Keep the mode an ordinary file would get (mkstemp creates 0600).
  ::fchmod(fd_, 0644);
  if (::fsync(fd_) != 0) {
    Fail("cannot flush " + temp_.string() + ": " + std::strerror(errno));
    return false;
  }
  // Renamed while still open, so the lock covers the temporary file for as long as it has that name.
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail("cannot rename " + temp_.string() + " to " + target_.string() + ": " + std::strerror(errno));
    return false;
  }
  temp_.clear();
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) Fail("cannot close " + target_.string() + ": " + std::strerror(errno));
  // Flush the folder entry too, so the rename itself survives a crash.
  int dir = ::open(target_.has_parent_path() ? target_.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return error_.empty();
}

std::optional<std::string> Files::ReadAllText(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(ss).str();
}

bool Files::WriteAllText(const fs::path& path, std::string_view text, std::string* error) {
  AtomicFileWriter writer(path);
  bool ok = writer.Write(text) && writer.Commit();
  if (!ok && error) *error = writer.Error();
  return ok;
}

bool Files::Delete(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !ec;
}

bool Files::Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix) {
  std::error_code ec;
  fs::path aside = path.string() + std::string(suffix);
  for (int i = 1; fs::exists(aside, ec); ++i) aside = path.string() + std::string(suffix) + "." + std::to_string(i);
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  return aside;
}

namespace {
// True for "<name>.tmp-XXXXXX", the names mkstemp gives AtomicFileWriter's temporary files.
bool IsTemporaryName(const std::string& name) {
  constexpr std::string_view kMark = ".tmp-";
  constexpr size_t kRandom = 6;
  if (name.size() < 1 + kMark.size() + kRandom) return false;
  const size_t mark = name.size() - kRandom - kMark.size();
  if (name.compare(mark, kMark.size(), kMark) != 0) return false;
  for (size_t i = name.size() - kRandom; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}
}  // namespace

int Files::RemoveStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || !IsTemporaryName(it->path().filename().string())) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // A live writer holds the lock; a killed one released it when it died.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0) ++removed;
    ::close(fd);
  }
  return removed;
}

bool Files::PrepareWritableFolder(const fs::path& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  if (!fs::is_directory(folder, ec)) {
    error = folder.string() + " is not a folder";
    return false;
  }
  // Named as a writer's temporary file, so that a probe cut short is cleaned up like one.
  std::string probe = (folder / ".write-test.tmp-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    error = "cannot write in " + folder.string() + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace engine
