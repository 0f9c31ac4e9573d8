#pragma once

#include <string>

namespace varnokast {

/// Keeps where the program's arguments lie, for `SetProcessTitle`. Call it first thing in `main`.
void KeepProcessArguments(int count, char** words);

/// Makes the command line that tools such as ps and pgrep read of this process `title`, as far as the room of the
/// first arguments and environment goes, and the process's name its first 15 characters of `name`. The environment
/// stays readable: it is copied aside first.
void SetProcessTitle(const std::string& title, const std::string& name);

}  // namespace varnokast
