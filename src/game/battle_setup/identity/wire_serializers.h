#pragma once

#include "game/battle_setup/connection/player_authentication.h"
#include "game/buildings/market/trade_type.h"
#include "game/units/behaviours/unit_behaviours.h"
#include "game/world/nature/nature_resource_type.h"
#include "game/world/weather/nature_cycles.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast {

/// The wire forms of the game's own types that travel in a battle, which every peer reads as the others write them.
/// The networking layer finds a form by type when the program is compiled, so none has to be registered when it
/// starts; these name the forms, and a null array or string is the length -1. So an array of strings may hold null
/// strings, and gives each back as it was written.
struct WireSerializers {
  using UInt16Array = std::optional<std::vector<uint16_t>>;
  using Vector2IntArray = std::optional<std::vector<Vec2i>>;
  using StringArray = std::optional<std::vector<std::optional<std::string>>>;

  static void WritePlayerDataAthentication(WireWriter& writer, const PlayerDataAthentication& value) {
    writer.Write(value);
  }
  static void WriteUnitBehaviours(WireWriter& writer, UnitBehaviours value) { writer.Write(value); }
  static void WriteUnitAttackState(WireWriter& writer, UnitAttackState value) { writer.Write(value); }
  static void WriteNatureResourceType(WireWriter& writer, NatureResourceType value) { writer.Write(value); }
  static void WriteUInt16Array(WireWriter& writer, const UInt16Array& value) { writer.Write(value); }
  static void WriteVector2IntArray(WireWriter& writer, const Vector2IntArray& value) { writer.Write(value); }
  static void WriteCicleType(WireWriter& writer, CicleType value) { writer.Write(value); }
  static void WriteStringArray(WireWriter& writer, const StringArray& value) { writer.Write(value); }
  static void WriteTradeType(WireWriter& writer, TradeType value) { writer.Write(value); }

  static PlayerDataAthentication ReadPlayerDataAthentication(WireReader& reader) {
    return reader.Read<PlayerDataAthentication>();
  }
  static UnitBehaviours ReadUnitBehaviours(WireReader& reader) { return reader.Read<UnitBehaviours>(); }
  static UnitAttackState ReadUnitAttackState(WireReader& reader) { return reader.Read<UnitAttackState>(); }
  static NatureResourceType ReadNatureResourceType(WireReader& reader) { return reader.Read<NatureResourceType>(); }
  static UInt16Array ReadUInt16Array(WireReader& reader) { return reader.Read<UInt16Array>(); }
  static Vector2IntArray ReadVector2IntArray(WireReader& reader) { return reader.Read<Vector2IntArray>(); }
  static CicleType ReadCicleType(WireReader& reader) { return reader.Read<CicleType>(); }
  static StringArray ReadStringArray(WireReader& reader) { return reader.Read<StringArray>(); }
  static TradeType ReadTradeType(WireReader& reader) { return reader.Read<TradeType>(); }
};

}  // namespace varnokast
