/*
 * Provides the folder of the local services and the file locks by which processes tell each other
 * what they are doing. The locks are those of flock, which belong to the opened file, so two
 * FileLocks on one path exclude each other even within one process.
 */
#include "platform/online/hosting/services_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/files.h"

namespace varnokast {
namespace {

std::string MakePrivateFolder(std::string path) {
  // Only a folder made just now is restricted to its owner; an existing one keeps its permissions.
  if (std::filesystem::create_directories(path)) std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

bool Lock(int descriptor, int operation) {
  while (flock(descriptor, operation) != 0) {
    // A signal may interrupt the wait, which is then resumed. With LOCK_NB, false usually means
    // that someone else holds the lock.
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

FileLock::FileLock(const std::string& path) : descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
}

// Closing the descriptor gives up the lock as well.
FileLock::~FileLock() { close(descriptor); }

void FileLock::TakeShared() { Lock(descriptor, LOCK_SH); }
void FileLock::TakeExclusive() { Lock(descriptor, LOCK_EX); }
bool FileLock::TryExclusive() { return Lock(descriptor, LOCK_EX | LOCK_NB); }
void FileLock::Release() { Lock(descriptor, LOCK_UN); }

ServicesFolder::ServicesFolder(std::string path)
    : path(MakePrivateFolder(std::move(path))), serving(File("serving.lock")), playing(File("playing.lock")) {}

std::string DefaultServicesFolder() { return UserDataFolder() + "/services"; }

}  // namespace varnokast
