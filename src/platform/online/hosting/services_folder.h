#pragma once

#include <string>

namespace varnokast {

/// An advisory lock on a file. The system lets go of it when its holder ends, however that happens.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;

  void TakeShared();
  void TakeExclusive();
  bool TryExclusive();
  void Release();

 private:
  int descriptor;
};

/// The files in the services' data folder through which they and the games of the same machine find each other.
class ServicesFolder {
 public:
  /// Makes the folder, for its user's eyes only.
  explicit ServicesFolder(std::string path);

  std::string File(const std::string& name) const { return path + "/" + name; }
  /// Holds the address that the services last listened on.
  std::string UrlFile() const { return File("url"); }

  const std::string path;
  FileLock serving;  ///< the running services hold it
  FileLock playing;  ///< every game that relies on them shares it
};

/// Where the services keep their data unless told otherwise.
std::string DefaultServicesFolder();

}  // namespace varnokast
