/*
 * Chooses at compile time how a type is written and read. Composite forms call Write and Read
 * again for their parts, down to the primitive ones, which each name a pair of WireWriter and
 * WireReader functions. These forms put no type or field names on the wire, so a reader has to ask
 * for the same types in the same order as they were written.
 */
#pragma once

// The wire forms of the built-in types, enumerations, vectors, arrays and every RECORD. Specialise WireFormat for
// anything else.

#include <optional>

#include "platform/base/color.h"
#include "platform/base/describe.h"
#include "platform/base/math.h"
#include "platform/net/wire/wire_reader.h"

namespace varnokast {

template <class T, auto kWrite, auto kRead>
struct PrimitiveWireFormat {
  static void Write(WireWriter& writer, const T& value) { (writer.*kWrite)(value); }
  static T Read(WireReader& reader) { return static_cast<T>((reader.*kRead)()); }
};

// clang-format off
template <> struct WireFormat<bool> : PrimitiveWireFormat<bool, &WireWriter::WriteByte, &WireReader::ReadBool> {};
template <> struct WireFormat<uint8_t> : PrimitiveWireFormat<uint8_t, &WireWriter::WriteByte, &WireReader::ReadByte> {};
// Travels as unsigned: -2 is written as 65534, and the cast in Read turns it back into -2.
template <> struct WireFormat<int16_t> : PrimitiveWireFormat<int16_t, &WireWriter::WriteUInt16, &WireReader::ReadUInt16> {};
template <> struct WireFormat<uint16_t> : PrimitiveWireFormat<uint16_t, &WireWriter::WriteUInt16, &WireReader::ReadUInt16> {};
template <> struct WireFormat<int32_t> : PrimitiveWireFormat<int32_t, &WireWriter::WriteSigned, &WireReader::ReadInt32> {};
template <> struct WireFormat<uint32_t> : PrimitiveWireFormat<uint32_t, &WireWriter::WriteUnsigned, &WireReader::ReadUInt32> {};
template <> struct WireFormat<float> : PrimitiveWireFormat<float, &WireWriter::WriteFloat, &WireReader::ReadFloat> {};
template <> struct WireFormat<std::string> : PrimitiveWireFormat<std::string, &WireWriter::WriteString, &WireReader::ReadString> {};
// clang-format on

/// Travels as its underlying type. What arrives may be any value of that type, not only an enumerator.
template <class T>
  requires std::is_enum_v<T>
struct WireFormat<T> {
  // An enumeration over uint8_t uses the form of uint8_t, so a new underlying type changes the
  // wire form.
  static void Write(WireWriter& writer, T value) { writer.Write(ToUnderlying(value)); }
  static T Read(WireReader& reader) { return static_cast<T>(reader.Read<std::underlying_type_t<T>>()); }
};

template <int N, class T>
struct WireFormat<glm::vec<N, T>> {
  static void Write(WireWriter& writer, const glm::vec<N, T>& value) {
    for (int axis = 0; axis < N; ++axis) writer.Write(value[axis]);
  }
  static glm::vec<N, T> Read(WireReader& reader) {
    glm::vec<N, T> value;
    // No count precedes the components, since N is part of the type on both sides.
    for (int axis = 0; axis < N; ++axis) value[axis] = reader.Read<T>();
    return value;
  }
};

template <>
struct WireFormat<Color> {
  static void Write(WireWriter& writer, Color color) { writer.Write(color.r, color.g, color.b, color.a); }
  static Color Read(WireReader& reader) {
    // The braces matter: they make the four reads run from left to right, which the arguments of
    // an ordinary call do not promise.
    return {reader.ReadFloat(), reader.ReadFloat(), reader.ReadFloat(), reader.ReadFloat()};
  }
};

template <class T>
struct WireFormat<std::vector<T>> {
  static void Write(WireWriter& writer, const std::vector<T>& items) {
    // Signed because the length -1 stands for null in the optional form below.
    writer.WriteSigned(std::ssize(items));
    for (const T& item : items) writer.Write(item);
  }
  static std::vector<T> Read(WireReader& reader) {
    std::vector<T> items;
    // The vector grows as elements are read instead of reserving the length that the sender
    // claims.
    for (size_t left = reader.ReadLength(); left > 0; --left) items.push_back(reader.Read<T>());
    return items;
  }
};

/// A string or array that may be null, which travels as the length -1. A plain one reads null as empty.
template <class T>
  requires requires(T sequence) { sequence.size(); }
struct WireFormat<std::optional<T>> {
  static void Write(WireWriter& writer, const std::optional<T>& value) {
    // No flag precedes a present value: an empty array starts with the length 0, which keeps it
    // apart from null.
    value ? writer.Write(*value) : writer.WriteSigned(-1);
  }
  static std::optional<T> Read(WireReader& reader) {
    // When SkipNull returns false the length must still be unread, because Read starts with it.
    return reader.SkipNull() ? std::nullopt : std::optional(reader.Read<T>());
  }
};

/// The listed fields, in order.
template <Record T>
struct WireFormat<T> {
  static void Write(WireWriter& writer, const T& record) {
    // Reading walks the same member list, so adding, removing or moving a listed field changes the
    // wire form, and both peers need the same list.
    ForEachMember<T>([&](std::string_view, auto member) { writer.Write(record.*member); });
  }
  static T Read(WireReader& reader) {
    // The braces give members that are not listed their default or zero value.
    T record{};
    ForEachMember<T>([&](std::string_view, auto member) {
      // The decltype of this expression is a reference, such as uint16_t&, which has to be
      // stripped to find the form of uint16_t.
      record.*member = reader.Read<std::remove_reference_t<decltype(record.*member)>>();
    });
    return record;
  }
};

}  // namespace varnokast
