#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/base/describe.h"

namespace varnokast {

class Object;
struct TypeInfo;

/// What references to an object hold. It outlives the object, to tell them that it is gone. Anchors are handed out
/// densely from blocks of their own, so that those of the objects alive lie together and stay in cache.
struct Anchor {
  Object* object;  ///< null once destroyed
  uint32_t references = 1;

  /// One reference, the object's own. Any thread may make anchors and free them.
  static Anchor* Make(Object* object);
  static void Release(Anchor* anchor) {
    if (anchor && --anchor->references == 0) Free(anchor);
  }

 private:
  static void Free(Anchor* anchor);
};

/// Anything that a Ref can point at: scene objects, components, assets, and the services of a runtime.
class Object {
 public:
  using AuthoredSelf = Object;

  Object() : anchor(Anchor::Make(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects made with new take their anchors beside those of objects of their size, which are mostly of their kind.
  static void* operator new(size_t size);
  static void* operator new(size_t size, std::align_val_t alignment);
  static void operator delete(void* memory) noexcept { ::operator delete(memory); }
  static void operator delete(void* memory, std::align_val_t alignment) noexcept {
    ::operator delete(memory, alignment);
  }

  /// True from the end of its destruction. Only code that was already running inside it can see that.
  bool IsDestroyed() const { return !anchor->object; }
  /// Null for a class without AUTHORED.
  const TypeInfo* Type() const;

 private:
  friend class RefBase;
  friend class Pin;
  friend class World;

  Anchor* const anchor;
  mutable uint32_t pins = 0;
  mutable const TypeInfo* cachedType = nullptr;
};

/// Thrown on using an empty Ref. The runtime logs it and ends only the hook, handler or sequence at fault.
class EmptyReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

/// The part of Ref that needs no type.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : anchor(object ? object->anchor : nullptr) { Retain(); }
  RefBase(const RefBase& other) : anchor(other.anchor) { Retain(); }
  RefBase(RefBase&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(anchor, other.anchor);
    return *this;
  }
  ~RefBase() { Anchor::Release(anchor); }

  explicit operator bool() const { return Target() != nullptr; }
  Object* Target() const { return anchor ? anchor->object : nullptr; }
  /// Stays the same after the target is destroyed, so a Ref is a sound key. Null if it never had a target.
  const void* Identity() const { return anchor; }

 protected:
  [[noreturn]] static void FailEmpty(std::string_view typeName);

 private:
  void Retain() {
    if (anchor) ++anchor->references;
  }

  Anchor* anchor = nullptr;
};

/// A reference that reads as empty once its target is destroyed. It keeps nothing alive. T may be an interface that the
/// target implements, and may be incomplete until the Ref is used.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(AsObject(target)) {}
  template <class U>
    requires(!std::is_base_of_v<RefBase, U> && std::is_convertible_v<U*, T*>)
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : RefBase(other) {}

  /// Null when empty.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }

  T& operator*() const {
    if (!*this) FailEmpty(TypeName<T>());
    return *Get();
  }
  T* operator->() const { return &**this; }

  /// Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Identity() == other.Identity();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  static const Object* AsObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }
};

/// Keeps a destroyed object's memory from being freed, for code that is suspended inside it.
class Pin {
 public:
  Pin() = default;
  explicit Pin(const Object& object) : pinned(&object) { ++object.pins; }
  Pin(const Pin&) = delete;
  ~Pin() {
    if (pinned) --pinned->pins;
  }

 private:
  const Object* pinned = nullptr;
};

}  // namespace varnokast

template <class T>
struct std::hash<varnokast::Ref<T>> {
  size_t operator()(const varnokast::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
