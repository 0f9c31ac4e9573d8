#pragma once

#include <string>

namespace varnokast {

/// Copies the services' database to `backup` as one consistent picture of it, also while they run and write: what is
/// still only in their write-ahead log is in the copy too. The copy holds the keys, so only its owner may read it.
/// It appears whole or not at all. Throws.
void BackUpDatabase(const std::string& database, const std::string& backup);

}  // namespace varnokast
