#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnokast {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file durably and in one step, so that a crash leaves either the old text or the new. Only its user can
/// read it. Makes the folders it needs. Throws a std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view text);

/// The folder that holds the running program.
std::string ProgramFolder();

/// Our folders under the user's XDG base folders. They may not exist yet.
std::string UserDataFolder();
std::string UserConfigFolder();

}  // namespace varnokast
