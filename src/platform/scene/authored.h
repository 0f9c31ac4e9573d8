#pragma once

// What content needs to know of a class: how to make one, its fields, and the operations that events can be wired to.

#include <typeinfo>
#include <unordered_map>

#include "platform/base/codec.h"
#include "platform/scene/event.h"

/// The last line of a component or asset class. It lists the fields that content may set (and that a clone copies) and
/// the methods, with at most one parameter, that content may wire to events. Either may be private.
///
///     AUTHORED(HealingAura, Component, (radius, interval, Pulse))
#define AUTHORED(Self, Base, members)                                                            \
  BOOST_DESCRIBE_CLASS(Self, (), members, (), ())                                                \
  [[maybe_unused]] static void Enrol() {                                                         \
    (void)::varnokast::Enrolment<Self, ::varnokast::IsInBatch(__FILE__, VARNOKAST_BATCH)>::done; \
  }                                                                                              \
                                                                                                 \
 public:                                                                                         \
  using AuthoredBase = Base;                                                                     \
  using AuthoredSelf = Self;

// The build lists here the files of the batch being compiled, so that each class is registered by only one batch.
#ifndef VARNOKAST_BATCH
#define VARNOKAST_BATCH ""
#endif

namespace varnokast {

/// Resolves the references in content while it is loaded.
class Linker {
 public:
  virtual Object* Resolve(const Node& reference, std::string_view typeName) = 0;
  virtual std::vector<WiredCall> Wire(const Node& calls, std::string_view payloadType) = 0;

  /// Fails when the node is not being read as content.
  static Linker& Of(const Node& node, const Reading& reading);

 protected:
  ~Linker() = default;
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Node& node, Ref<T>& ref, const Reading& reading) {
    static_cast<RefBase&>(ref) = RefBase(Linker::Of(node, reading).Resolve(node, TypeName<std::remove_const_t<T>>()));
  }
};

template <class... Payload>
struct Codec<Event<Payload...>> {
  static void Read(const Node& node, Event<Payload...>& event, const Reading& reading) {
    constexpr std::string_view kTypes[] = {TypeName<std::remove_cvref_t<Payload>>()..., ""};
    event.wired = std::make_shared<const std::vector<WiredCall>>(Linker::Of(node, reading).Wire(node, kTypes[0]));
  }
};

/// From each object of a cloned subtree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

void RelinkRef(RefBase& ref, const CloneMap& clones);
void RelinkWired(std::shared_ptr<const std::vector<WiredCall>>& calls, const CloneMap& clones);

/// Points the references inside a copied value at the copies. Specialise it for a type that hides references.
template <class T>
struct Relinking {
  static void Apply(T& value, const CloneMap& clones) {
    if constexpr (std::is_base_of_v<RefBase, T>) {
      RelinkRef(value, clones);
    } else if constexpr (Record<T>) {
      ForEachMember<T>([&](std::string_view, auto member) { Relink(value.*member, clones); });
    } else if constexpr (MapLike<T>) {
      for (auto& [key, element] : value) Relink(element, clones);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) Relink(*value, clones);
    } else if constexpr (requires { requires std::is_class_v<std::remove_pointer_t<decltype(value.data())>>; }) {
      for (auto& element : value) Relink(element, clones);
    }
  }

  template <class Inner>
  static void Relink(Inner& inner, const CloneMap& clones) {
    Relinking<Inner>::Apply(inner, clones);
  }
};

template <class... Payload>
struct Relinking<Event<Payload...>> {
  static void Apply(Event<Payload...>& event, const CloneMap& clones) {
    event.Clear();
    RelinkWired(event.wired, clones);
  }
};

/// Reads and copies values of one type, for code that does not know the type.
struct ValueType {
  void (*read)(const Node& node, void* value, const Reading& reading);
  void (*copy)(const void* from, void* to, const CloneMap& clones);
};

template <class T>
inline constexpr ValueType kValueType{
    [](const Node& node, void* value, const Reading& reading) { Read(node, *static_cast<T*>(value), reading); },
    [](const void* from, void* to, const CloneMap& clones) {
      Relinking<T>::Apply(*static_cast<T*>(to) = *static_cast<const T*>(from), clones);
    }};

struct Field {
  std::string_view name;
  void* value;
  const ValueType* type;
};

struct Operation {
  std::string_view name;
  void (*invoke)(Object& target, const void* argument);

  // Set for an operation with a parameter.
  std::string_view parameterName;
  const ValueType* parameterType = nullptr;
  std::shared_ptr<void> (*makeArgument)() = nullptr;
};

struct TypeInfo {
  std::string_view name;
  std::vector<std::string_view> lineage;  ///< its own name and those of its bases
  std::vector<Operation> operations;  ///< its own before its bases'
  void (*listFields)(Object& object, std::vector<Field>& fields) = nullptr;
  Object* (*make)() = nullptr;  ///< null for an abstract class
  int creationOrder = 0;

  bool Is(std::string_view typeName) const;
  std::vector<Field> FieldsOf(Object& object) const;
};

// The registry is filled before main and never changes after that.
bool RegisterType(const std::type_info& id, TypeInfo type);
const TypeInfo* FindType(const std::type_info& id);
const TypeInfo* FindType(std::string_view name);
std::vector<const TypeInfo*> AllTypes();

/// Notes the classes that code creates, so that the content test can tell which ones nothing uses.
bool NoteMadeByCode(std::string_view typeName);
bool IsMadeByCode(std::string_view typeName);

template <class T>
inline const bool kMadeByCode = NoteMadeByCode(TypeName<T>());

namespace authoring {

template <class T, auto kMethod>
Operation DescribeOperation(std::string_view name) {
  if constexpr (std::is_invocable_v<decltype(kMethod), T&>) {
    return {name, [](Object& target, const void*) { (static_cast<T&>(target).*kMethod)(); }};
  } else {
    return [&]<class Result, class Owner, class Parameter>(Result (Owner::*)(Parameter)) -> Operation {
      using Value = std::remove_cvref_t<Parameter>;
      return {name,
              [](Object& target, const void* argument) {
                (static_cast<T&>(target).*kMethod)(*static_cast<const Value*>(argument));
              },
              TypeName<Value>(), &kValueType<Value>,
              []() -> std::shared_ptr<void> { return std::make_shared<Value>(); }};
    }(kMethod);
  }
}

template <class T, class Visit>
void ForEachDescriptor(Visit visit) {
  [&]<template <class...> class List, class... Member>(List<Member...>) {
    (visit(Member()), ...);
  }(decltype(boost_public_member_descriptor_fn(static_cast<T**>(nullptr))){});
}

template <class T>
void ListFields(Object& object, std::vector<Field>& fields) {
  if constexpr (!std::is_same_v<T, Object>) {
    ForEachMember<T>([&](std::string_view name, auto member) {
      if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
        auto& value = static_cast<T&>(object).*member;
        fields.push_back({name, &value, &kValueType<std::remove_reference_t<decltype(value)>>});
      }
    });
    ListFields<typename T::AuthoredBase::AuthoredSelf>(object, fields);
  }
}

template <class T>
void DescribeLineage(TypeInfo& type) {
  type.lineage.push_back(TypeName<T>());
  if constexpr (!std::is_same_v<T, typename T::AuthoredSelf>) {
    DescribeLineage<typename T::AuthoredSelf>(type);
  } else if constexpr (!std::is_same_v<T, Object>) {
    static_assert(std::is_base_of_v<typename T::AuthoredBase, T>, "AUTHORED names a base that is none");
    ForEachDescriptor<T>([&]<class Member>(Member) {
      if constexpr (std::is_member_function_pointer_v<decltype(Member::pointer)>) {
        type.operations.push_back(DescribeOperation<T, Member::pointer>(Member::name));
      }
    });
    DescribeLineage<typename T::AuthoredBase>(type);
  }
}

template <class T>
TypeInfo DescribeType() {
  TypeInfo type{.name = TypeName<T>(), .listFields = ListFields<T>};
  DescribeLineage<T>(type);
  if constexpr (std::is_default_constructible_v<T>) type.make = []() -> Object* { return new T; };
  if constexpr (requires { T::kCreationOrder; }) type.creationOrder = T::kCreationOrder;
  return type;
}

}  // namespace authoring

/// Whether a file is among those of a batch, each of which ends in ";". Without batches, every file is.
consteval bool IsInBatch(std::string_view file, std::string_view batch) {
  if (batch.empty()) return true;
  for (size_t end = 0; (end = batch.find(';')) != std::string_view::npos; batch.remove_prefix(end + 1)) {
    if (file.ends_with(batch.substr(0, end))) return true;
  }
  return false;
}

template <class T, bool kHere>
struct Enrolment {
  static constexpr bool done = false;
};

template <class T>
struct Enrolment<T, true> {
  static inline const bool done = RegisterType(typeid(T), authoring::DescribeType<T>());
};

}  // namespace varnokast
