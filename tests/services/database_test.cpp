#include "services/storage/database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/rig.h"

namespace varnokast {
namespace {

using namespace std::chrono_literals;

class Logged : public testing::Test {
 protected:
  /// Writes `rows` rows of 4,000 characters, ten to a commit, each commit flushed as a call's answer would wait for.
  void Write(int rows) {
    for (int row = 0; row < rows; ++row) {
      database.Execute("INSERT INTO rows (body) VALUES (?)", {std::string(4000, static_cast<char>('a' + row % 26))});
      if (row % 10 == 9) database.Commit(), database.Sync();
      largestLog = std::max(largestLog, Size("-wal"));
    }
    database.Commit();
    database.Sync();
  }
  uintmax_t Size(const std::string& suffix) const {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path + suffix, error);
    return error ? 0 : size;
  }

  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/data.sqlite";
  Database database{path};
  uintmax_t largestLog = 0;
};

// A log of a thousand pages is copied into the file without a commit waiting for it.
TEST_F(Logged, IsCopiedIntoTheFileAsWritesGoOn) {
  database.Migrate("rows", {"CREATE TABLE rows (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"});
  const uintmax_t before = Size("");
  Write(1100);
  // Most of the first thousand pages, at least: the log may begin again after them, and the rest wait in it for the
  // next thousand.
  constexpr uintmax_t kCopied = 3 << 20;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (Size("") < before + kCopied && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_GE(Size(""), before + kCopied);
}

// Writes that never pause leave the log no longer than its limit, and nothing of them is lost.
TEST_F(Logged, BeginsAgainThoughWritesNeverPause) {
  database.Migrate("rows", {"CREATE TABLE rows (id INTEGER PRIMARY KEY, body TEXT NOT NULL)"});
  constexpr int kRows = 15000;  // some 60 MB
  Write(kRows);
  EXPECT_LT(largestLog, uintmax_t{24} << 20);
  Database reopened(path);
  EXPECT_EQ(reopened.Integer("SELECT count(*) FROM rows", {}), kRows);
  EXPECT_EQ(reopened.Text("PRAGMA integrity_check", {}), "ok");
}

}  // namespace
}  // namespace varnokast
