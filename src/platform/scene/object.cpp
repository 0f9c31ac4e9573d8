#include "platform/scene/object.h"

#include <fmt/core.h>

#include "platform/scene/authored.h"

namespace varnokast {

Object::~Object() {
  anchor->object = nullptr;
  Anchor::Release(anchor);
}

const TypeInfo* Object::Type() const {
  if (!cachedType) cachedType = FindType(typeid(*this));
  return cachedType;
}

void RefBase::FailEmpty(std::string_view typeName) {
  throw EmptyReference(fmt::format("used an empty reference to {}", typeName));
}

}  // namespace varnokast
