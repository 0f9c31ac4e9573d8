/*
 * Pins the byte layout of the wire format and checks that malformed input is refused. Types are
 * checked in both directions against literal bytes, so a change of layout fails even if writer and
 * reader still agree with each other. The last test packs a large batch of values into packets and
 * unpacks each by itself.
 */
#include <gmock/gmock.h>

#include "platform/net/replication/value_batch.h"
#include "platform/net/wire/wire_format.h"

namespace varnokast {
namespace {

// The underlying type decides an enum's form: this one takes two fixed bytes, low byte first,
// while the 32-bit one below has a variable length.
enum class WideFlags : uint16_t { High = 2048 };
enum class Season : int32_t { Late = 1 };

struct Greeting {
  std::string id;
  std::string name;
  bool operator==(const Greeting&) const = default;
  RECORD(Greeting, (id, name))
};

template <class T>
void ExpectWireForm(const T& value, const Bytes& bytes) {
  SCOPED_TRACE(testing::PrintToString(bytes));
  WireWriter writer;
  writer.Write(value);
  EXPECT_THAT(writer.View(), testing::ElementsAreArray(bytes));
  WireReader reader(bytes);
  EXPECT_TRUE(reader.Read<T>() == value && reader.AtEnd());
}

// Only a WireError counts as a refusal; any other exception escapes and fails the test.
template <class T>
bool IsRefused(const Bytes& bytes) {
  try {
    WireReader(bytes).Read<T>();
    return false;
  } catch (const WireError&) {
    return true;
  }
}

TEST(Wire, EachTypeHasItsAgreedBytes) {
  using Ids = std::vector<uint16_t>;
  ExpectWireForm(true, {1});
  ExpectWireForm(int16_t{-2}, {0xFE, 0xFF});
  ExpectWireForm(WideFlags::High, {0x00, 0x08});
  ExpectWireForm(Season::Late, {2});
  ExpectWireForm(-2, {3});
  // Signed numbers are folded so that small ones stay short: n becomes 2n, or -2n-1 when negative.
  // Thus -2 is 3, and the minimum becomes 0xFFFFFFFF, which needs five bytes of seven bits each.
  ExpectWireForm(std::numeric_limits<int32_t>::min(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
  ExpectWireForm(Vec2i(-1, 64), {0x01, 0x80, 0x01});
  ExpectWireForm(Vec2(1, -2), {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0});
  // The length counts bytes, not letters: six bytes, folded to 12.
  ExpectWireForm(std::string("ñññ"), {12, 0xC3, 0xB1, 0xC3, 0xB1, 0xC3, 0xB1});
  ExpectWireForm(Ids{1, 256}, {4, 1, 0, 0, 1});
  // An absent list or string is length -1, folded to 1, which keeps it apart from an empty one.
  ExpectWireForm(std::optional<Ids>(), {0x01});
  ExpectWireForm(std::optional(Ids()), {0x00});
  ExpectWireForm(std::optional<std::string>(), {0x01});
  ExpectWireForm(Greeting{"a", ""}, {2, 'a', 0});
}

TEST(Wire, WhatNoWriterWritesIsRefused) {
  EXPECT_TRUE(IsRefused<bool>({2}));
  EXPECT_TRUE(IsRefused<uint16_t>({1}));
  // The fifth byte starts at bit 28, so 0x10 would set bit 32, one past the end.
  EXPECT_TRUE(IsRefused<int32_t>({0x80, 0x80, 0x80, 0x80, 0x10})) << "too large";
  EXPECT_TRUE(IsRefused<int32_t>(Bytes(11, 0x80))) << "endless";
  EXPECT_TRUE(IsRefused<float>({0, 0, 0xC0, 0x7F})) << "NaN";
  EXPECT_TRUE(IsRefused<std::string>({4, 'a'})) << "longer than what remains";
  EXPECT_TRUE(IsRefused<std::string>({3})) << "length -2";
  // Announces 2147483647 elements with no bytes behind them.
  EXPECT_TRUE(IsRefused<std::vector<Vec2>>({0xFE, 0xFF, 0xFF, 0xFF, 0x0F}));
}

TEST(Wire, EachPacketOfALargeBatchFitsADatagramAndStandsAlone) {
  const Bytes bytes{1, 2, 3, 4, 5};
  net::ValueBatch batch{.stamp = 300};
  for (uint32_t index = 0; index < 900; ++index) {
    // Neighbouring entries share an object: indices 0 and 1 are slots 0 and 1 of object 1, and 2
    // and 3 belong to object 71. Values are three to five bytes long and only views, so the bytes
    // must outlive the batch.
    batch.entries.push_back({1 + index / 2 * 70, index % 2, ByteView(bytes).first(3 + index / 4 % 3)});
  }

  // Runs on across packets, so an entry that is lost, repeated or out of order shows up as a
  // mismatch.
  auto expected = batch.entries.begin();
  for (const WireWriter& packet : batch.Pack()) {
    EXPECT_LE(packet.Size(), 1280u);
    const net::ValueBatch part = net::ValueBatch::Unpack(packet.View());
    EXPECT_EQ(part.stamp, 300u);
    for (const net::BatchEntry& entry : part.entries) {
      ASSERT_TRUE(entry.object == expected->object && entry.slot == expected->slot &&
                  std::ranges::equal(entry.value, expected->value));
      ++expected;
    }
  }
  EXPECT_EQ(expected, batch.entries.end());
}

}  // namespace
}  // namespace varnokast
