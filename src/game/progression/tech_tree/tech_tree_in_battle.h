#pragma once

#include <string>

namespace varnokast {

class SOTechnology;

/// Whether a battle offers a player a technology: one that an item of his empire's tree unlocks only once he owns it.
/// A dedicated server knows what each player owns from the services; where the phone hosts, its own copy is the
/// player's.
bool PlayerMayResearchTechnology(const std::string& playerIdLogin, const SOTechnology& technology);

}  // namespace varnokast
