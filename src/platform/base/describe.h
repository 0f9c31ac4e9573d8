#pragma once

// One description of a type drives content, JSON and the wire.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <span>
#include <string_view>
#include <type_traits>

/// Lists the fields of a plain struct, as its last line: `RECORD(Cost, (wood, gold))`.
#define RECORD(Self, fields) BOOST_DESCRIBE_CLASS(Self, (), fields, (), ())

/// Lists the enumerators, after an enumeration at namespace scope: `DESCRIBE_ENUM(Stance, Attack, Defend)`.
#define DESCRIBE_ENUM(Enum, ...)                                                                          \
  [[maybe_unused]] BOOST_DESCRIBE_ENUM_BEGIN(Enum) VARNOKAST_RESCAN(VARNOKAST_ENTRIES(Enum, __VA_ARGS__)) \
      BOOST_DESCRIBE_ENUM_END(Enum)

/// As DESCRIBE_ENUM for a set of bits, which gains `|`, `&`, `~` and HasAny, and is written in content as a list.
#define DESCRIBE_FLAGS(Enum, ...)                                   \
  [[maybe_unused]] constexpr bool IsFlagSet(Enum*) { return true; } \
  DESCRIBE_ENUM(Enum, __VA_ARGS__)

// Boost's own list stops at 52 enumerators.
#define VARNOKAST_ENTRIES(Enum, first, ...) \
  BOOST_DESCRIBE_ENUM_ENTRY(Enum, first) __VA_OPT__(VARNOKAST_MORE_ENTRIES VARNOKAST_CALL(Enum, __VA_ARGS__))
#define VARNOKAST_MORE_ENTRIES() VARNOKAST_ENTRIES
#define VARNOKAST_CALL(...) ()(__VA_ARGS__)
#define VARNOKAST_RESCAN(...) VARNOKAST_RESCAN3(VARNOKAST_RESCAN3(VARNOKAST_RESCAN3(__VA_ARGS__)))
#define VARNOKAST_RESCAN3(...) VARNOKAST_RESCAN2(VARNOKAST_RESCAN2(VARNOKAST_RESCAN2(VARNOKAST_RESCAN2(__VA_ARGS__))))
#define VARNOKAST_RESCAN2(...) VARNOKAST_RESCAN1(VARNOKAST_RESCAN1(VARNOKAST_RESCAN1(VARNOKAST_RESCAN1(__VA_ARGS__))))
#define VARNOKAST_RESCAN1(...) VARNOKAST_SAME(VARNOKAST_SAME(VARNOKAST_SAME(__VA_ARGS__)))
#define VARNOKAST_SAME(...) __VA_ARGS__

namespace varnokast {

template <class T>
concept Record = requires(T** type) { boost_public_member_descriptor_fn(type); };

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T** type) { boost_enum_descriptor_fn(type); };

template <class T>
concept Flags = std::is_enum_v<T> && requires(T* type) { IsFlagSet(type); };

/// Calls `visit(name, pointer to member)` for each member that T lists, in order.
template <Record T, class Visit>
constexpr void ForEachMember(Visit&& visit) {
  [&]<template <class...> class List, class... Member>(List<Member...>) {
    (visit(std::string_view(Member::name), Member::pointer), ...);
  }(decltype(boost_public_member_descriptor_fn(static_cast<T**>(nullptr))){});
}

struct Enumerator {
  std::string_view name;
  long long value;
};

template <DescribedEnum T>
std::span<const Enumerator> EnumeratorsOf() {
  return []<template <class...> class List, class... Entry>(List<Entry...>) {
    static constexpr Enumerator kAll[] = {{Entry::name, static_cast<long long>(Entry::value)}...};
    return std::span<const Enumerator>(kAll);
  }(decltype(boost_enum_descriptor_fn(static_cast<T**>(nullptr))){});
}

/// Empty for a value that is no enumerator, which makes it the test for one that came from outside.
template <DescribedEnum T>
std::string_view EnumName(T value) {
  for (const Enumerator& entry : EnumeratorsOf<T>()) {
    if (entry.value == static_cast<long long>(value)) return entry.name;
  }
  return {};
}

template <class T>
  requires std::is_enum_v<T>
constexpr auto ToUnderlying(T value) {
  return static_cast<std::underlying_type_t<T>>(value);
}

template <Flags T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(ToUnderlying(a) | ToUnderlying(b));
}

template <Flags T>
constexpr T operator&(T a, T b) {
  return static_cast<T>(ToUnderlying(a) & ToUnderlying(b));
}

template <Flags T>
constexpr T operator~(T a) {
  return static_cast<T>(~ToUnderlying(a));
}

template <Flags T>
constexpr bool HasAny(T flags, T mask) {
  return ToUnderlying(flags & mask) != 0;
}

/// The name of a type as the source spells it, without our namespace in front. T may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  name = name.substr(name.find("T = ") + 4);
  name.remove_suffix(1);
  for (const std::string_view scope : {"varnokast::", "(anonymous namespace)::"}) {
    if (name.starts_with(scope)) name.remove_prefix(scope.size());
  }
  return name;
}

}  // namespace varnokast
