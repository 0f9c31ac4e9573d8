#pragma once

#include <memory>
#include <span>

#include "platform/scene/object.h"

namespace varnokast {

class DictionaryTechnologiesPlayer;
class SOTechnology;

/// Subscriptions to a player's research that all end together.
class TechnologySubscriptions {
 public:
  /// Calls `apply` with the value of each listed technology: now if it is researched, and otherwise when it is.
  void Add(DictionaryTechnologiesPlayer& research, std::span<const Ref<SOTechnology>> technologies,
           const std::function<void(float)>& apply);
  void Clear() { owner = nullptr; }

 private:
  std::unique_ptr<Object> owner;  ///< of the listeners, which end with it
};

}  // namespace varnokast
