/*
 * Pins the exact bytes that game types take on the wire, so that a changed layout fails even when
 * writing and reading still agree with each other. Each case goes through ExpectForm, which checks
 * both directions against one literal byte list.
 */
#include "game/battle_setup/identity/wire_serializers.h"

#include <gmock/gmock.h>

namespace varnokast {
namespace {

using Serializers = WireSerializers;

// Must stand before ExpectForm: argument-dependent lookup does not reach into an unnamed
// namespace, so the template finds this only if it is already declared.
bool operator==(const PlayerDataAthentication& one, const PlayerDataAthentication& other) {
  return one.playerIdLootLocker == other.playerIdLootLocker && one.playerName == other.playerName;
}

/// Writes the value, compares the bytes, and reads them back to the value, consuming them all.
template <class T, class Write, class Read>
void ExpectForm(Write write, Read read, const T& value, const Bytes& bytes) {
  SCOPED_TRACE(testing::PrintToString(bytes));
  WireWriter writer;
  write(writer, value);
  EXPECT_THAT(writer.View(), testing::ElementsAreArray(bytes));
  WireReader reader(bytes);
  EXPECT_TRUE(read(reader) == value);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(WireSerializers, GiveEachGameTypeItsAgreedBytes) {
  // A string's prefix is twice its length in bytes, not characters: "ñ" is two bytes in UTF-8, so
  // its prefix is 4.
  ExpectForm(&Serializers::WritePlayerDataAthentication, &Serializers::ReadPlayerDataAthentication,
             PlayerDataAthentication{"ab", "ñ"}, {4, 'a', 'b', 4, 0xC3, 0xB1});
  ExpectForm(&Serializers::WriteUnitBehaviours, &Serializers::ReadUnitBehaviours, UnitBehaviours::Creating,
             {0x00, 0x08});
  ExpectForm(&Serializers::WriteUnitAttackState, &Serializers::ReadUnitAttackState, UnitAttackState::Defend, {1});
  ExpectForm(&Serializers::WriteNatureResourceType, &Serializers::ReadNatureResourceType, NatureResourceType::Gold,
             {7});
  ExpectForm(&Serializers::WriteCicleType, &Serializers::ReadCicleType, CicleType::Night, {2});
  ExpectForm(&Serializers::WriteTradeType, &Serializers::ReadTradeType, TradeType::WoodByGold, {8});

  using Ids = Serializers::UInt16Array;
  // An absent array and an empty one are different values and must stay so: 0x01 stands for
  // absent, 0x00 for empty.
  ExpectForm(&Serializers::WriteUInt16Array, &Serializers::ReadUInt16Array, Ids(), {0x01});
  ExpectForm(&Serializers::WriteUInt16Array, &Serializers::ReadUInt16Array, Ids(std::in_place), {0x00});
  // Two elements give the prefix 4, then each number takes two bytes with the low one first, so
  // 256 is 0, 1.
  ExpectForm(&Serializers::WriteUInt16Array, &Serializers::ReadUInt16Array, Ids({1, 256}), {4, 1, 0, 0, 1});
  // Coordinates are zigzag varints: -1 becomes 1, and 64 becomes 128, which needs the two bytes
  // 0x80, 0x01.
  ExpectForm(&Serializers::WriteVector2IntArray, &Serializers::ReadVector2IntArray,
             Serializers::Vector2IntArray({Vec2i(-1, 64)}), {2, 0x01, 0x80, 0x01});
  using Names = Serializers::StringArray;
  ExpectForm(&Serializers::WriteStringArray, &Serializers::ReadStringArray, Names(), {0x01});
  // Three entries give 6, the six bytes of "ñññ" give 12, the absent entry is 0x01 and the empty
  // one 0.
  ExpectForm(&Serializers::WriteStringArray, &Serializers::ReadStringArray, Names({"ñññ", std::nullopt, ""}),
             {6, 12, 0xC3, 0xB1, 0xC3, 0xB1, 0xC3, 0xB1, 0x01, 0});
}

}  // namespace
}  // namespace varnokast
