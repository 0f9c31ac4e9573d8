/*
 * Reads whole files, replaces files by way of a draft that is renamed over them, and works out the
 * folders of the program and its user. Each descriptor opened here is held by an OpenFile, which
 * closes it on every way out, exceptions included.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace varnokast {
namespace {

class OpenFile {
 public:
  const int descriptor;

  explicit OpenFile(int descriptor) : descriptor(descriptor) {}
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
};

// One write may take only part of the text or be interrupted by a signal, so this goes on with
// what is left until nothing is. On false, errno still tells the reason.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written);
  }
  return true;
}

std::string XdgFolder(const char* variable, const char* underHome) {
  const char* base = std::getenv(variable);
  // A variable that is unset or not an absolute path is passed over for the folder under HOME, and
  // without HOME for one under the current folder.
  if (base && *base == '/') return std::filesystem::path(base) / "varnokast";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / underHome / "varnokast";
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.descriptor < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
    // An interrupted read is tried again; after any other error the part already read is dropped,
    // so a caller never gets half a file.
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) text.append(buffer, count);
  }
  return text;
}

void WriteFileAtomically(const std::string& path, std::string_view text) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);

  // The draft lies beside its target because a rename replaces in one step only within one file
  // system. mkostemp writes the chosen name into `draftPath`.
  std::string draftPath = path + ".XXXXXX";
  const OpenFile draft(mkostemp(draftPath.data(), O_CLOEXEC));
  // The order matters: the text must be on disk before the rename, or a crash could leave the new
  // name on an incomplete file.
  if (draft.descriptor < 0 || !WriteAll(draft.descriptor, text) || fsync(draft.descriptor) != 0 ||
      rename(draftPath.c_str(), path.c_str()) != 0) {
    // Kept first, since unlink may change errno.
    const int reason = errno;
    if (draft.descriptor >= 0) unlink(draftPath.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + path);
  }
  // The new name is durable only once its folder is.
  fsync(OpenFile(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).descriptor);
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace varnokast
