#pragma once

#include "support/rig.h"

namespace varnokast {

/// Ends a stage's opening conversation as a player does: with the skip button, or by reading it line by line. It
/// fails the test unless the stage hears that the opening has ended.
void EndOpeningConversation(Rig& rig, bool skip);

}  // namespace varnokast
