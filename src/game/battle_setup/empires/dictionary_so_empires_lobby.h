#pragma once

#include "game/battle_setup/empires/so_empire.h"
#include "game/core/persistent.h"

namespace varnokast {

/// The playable empires outside battles, in the same order as in them.
class DictionarySOEmpiresLobby : public Persistent<DictionarySOEmpiresLobby> {
 public:
  Empires arraySOEmpires;

  /// Empty for an id that no empire has.
  Ref<SOEmpire> operator[](size_t empireId) const {
    return empireId < arraySOEmpires.size() ? arraySOEmpires[empireId] : nullptr;
  }

 private:
  void OnKept() override { NumberEmpires(arraySOEmpires); }

  AUTHORED(DictionarySOEmpiresLobby, Persistent, (arraySOEmpires))
};

}  // namespace varnokast
