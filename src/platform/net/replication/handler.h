#pragma once

#include <bit>
#include <tuple>

#include "platform/scene/component.h"

namespace varnokast::net {

/// A method of a component, or nothing. The method may leave out trailing parameters that it has no use for.
template <class... Parameters>
class Handler {
 public:
  Handler() = default;

  template <class Target, class... Taken>
  Handler(void (Target::*method)(Taken...))
      : method(std::bit_cast<AnyMethod>(method)), invoke(&Invoke<Target, Taken...>) {
    static_assert(sizeof...(Taken) <= sizeof...(Parameters), "the handler takes too many parameters");
  }

  explicit operator bool() const { return invoke; }

  /// An exception ends the handler and nothing else.
  void operator()(Component& target, const Parameters&... values) const {
    if (invoke) Guarded("a network handler", &target, [&] { invoke(target, method, values...); });
  }

 private:
  using AnyMethod = void (Handler::*)();

  template <class Target, class... Taken>
  static void Invoke(Component& target, AnyMethod method, const Parameters&... values) {
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>, const auto& all) {
      (static_cast<Target&>(target).*std::bit_cast<void (Target::*)(Taken...)>(method))(std::get<kIndex>(all)...);
    }(std::index_sequence_for<Taken...>(), std::tie(values...));
  }

  AnyMethod method = nullptr;
  void (*invoke)(Component&, AnyMethod, const Parameters&...) = nullptr;
};

}  // namespace varnokast::net
