#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace varnokast {

/// A callback that knows whose it is, and does nothing once that object is destroyed.
///
///     {this, &Hud::OnGoldChanged}         a method, which may leave the payload out
///     {this, [this](int gold) { ... }}    a lambda that ends with its owner
///     [](int gold) { ... }                a lambda that belongs to nobody
template <class... Payload>
class Listener {
 public:
  Listener() = default;
  Listener(std::nullptr_t) {}

  template <class Function>
    requires(!std::is_same_v<Function, Listener> && std::is_invocable_v<Function&, Payload...>)
  Listener(Function function) : call(std::move(function)) {}

  template <class T, class Function>
  Listener(T* target, Function function) : owner(static_cast<const Object*>(target)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::memcpy(method.data(), &function, sizeof function);
      call = [target, function](Payload... payload) {
        if constexpr (std::is_invocable_v<Function, T*, Payload...>) {
          (target->*function)(payload...);
        } else {
          ((void)payload, ..., (target->*function)());
        }
      };
    } else {
      call = std::move(function);
    }
  }

  template <class T, class Function>
  Listener(const Ref<T>& target, Function function) : Listener(&*target, std::move(function)) {}

  /// Whether a call would reach anything.
  explicit operator bool() const { return call && (owner || !owner.Identity()); }

  void operator()(Payload... payload) const {
    if (*this) call(payload...);
  }

  /// The same target and method. All lambdas of one owner count as one method.
  bool operator==(const Listener& other) const {
    return owner.Identity() && owner.Identity() == other.owner.Identity() && method == other.method;
  }

  bool BelongsTo(const Object* object) const { return owner.Target() == object; }

 private:
  RefBase owner;
  std::array<uintptr_t, 2> method{};
  std::function<void(Payload...)> call;
};

/// An operation that content wired to an event.
struct WiredCall {
  RefBase target;
  const struct Operation* operation = nullptr;
  std::shared_ptr<void> argument;  ///< null when the operation takes the event's payload, or nothing
};

/// Calls each whose target still exists.
void InvokeWired(std::shared_ptr<const std::vector<WiredCall>> calls, const void* payload);

/// A list of listeners. Those wired in content run first, then the others in the order in which they were added. A
/// raise walks the list as it was when the raise began; a listener's failure reaches the raiser.
template <class... Payload>
class Event {
 public:
  void Add(Listener<Payload...> listener) {
    List& list = Editable();
    std::erase_if(list, [](const Listener<Payload...>& old) { return !old; });
    if (listener) list.push_back(std::move(listener));
  }

  /// Removes every registration of that target and method.
  void Remove(const Listener<Payload...>& listener) {
    if (listeners) std::erase(Editable(), listener);
  }

  void RemoveAllOf(const Object* owner) {
    if (listeners) std::erase_if(Editable(), [&](const Listener<Payload...>& old) { return old.BelongsTo(owner); });
  }

  /// Wired listeners stay.
  void Clear() { listeners = nullptr; }

  void Raise(Payload... payload) const {
    const std::shared_ptr<const List> snapshot = listeners;
    if (wired) InvokeWired(wired, std::array<const void*, sizeof...(Payload) + 1>{std::addressof(payload)...}[0]);
    if (!snapshot) return;
    for (const Listener<Payload...>& listener : *snapshot) listener(payload...);
  }

 private:
  template <class>
  friend struct Codec;
  template <class>
  friend struct Relinking;

  using List = std::vector<Listener<Payload...>>;

  List& Editable() {
    if (listeners.use_count() != 1)
      listeners = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
    return *listeners;
  }

  std::shared_ptr<const std::vector<WiredCall>> wired;
  std::shared_ptr<List> listeners;
};

}  // namespace varnokast
