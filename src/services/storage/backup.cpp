/*
 * Copies a live database into a partial file beside the backup and renames it into place, so a
 * failure midway leaves an earlier backup untouched.
 */
#include "services/storage/backup.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

namespace varnokast {

void BackUpDatabase(const std::string& database, const std::string& backup) {
  if (!std::filesystem::exists(database)) throw std::runtime_error("there is no database at " + database);
  const std::string partial = backup + ".partial";
  // VACUUM INTO fails if its target already holds data, as one left by a broken-off copy would.
  std::filesystem::remove(partial);
  {
    SQLite::Database source(database, SQLite::OPEN_READONLY);
    constexpr int kPatienceMilliseconds = 10000;
    source.setBusyTimeout(kPatienceMilliseconds);
    SQLite::Statement copy(source, "VACUUM INTO ?");
    copy.bind(1, partial);
    copy.exec();
  }
  std::filesystem::permissions(partial, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::rename(partial, backup);
}

}  // namespace varnokast
