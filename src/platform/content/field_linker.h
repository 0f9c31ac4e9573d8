#pragma once

#include "platform/content/content.h"

namespace varnokast {

/// Resolves the references in the fields of one component or asset.
class Content::FieldLinker final : public Linker {
 public:
  /// `place` is the object from which names are looked up; null for an asset.
  FieldLinker(Content& content, SceneObject* place) : content(content), place(place) {}

  Object* Resolve(const Node& reference, std::string_view typeName) override;
  std::vector<WiredCall> Wire(const Node& calls, std::string_view payloadType) override;

  /// The object itself, or its first component, that is of a type. Null when there is none.
  static Object* PartOfType(Object& object, std::string_view typeName);

 private:
  Object* FindNearest(const std::function<Object*(SceneObject& scope)>& findWithin) const;
  SceneObject* FindNamed(std::string_view path) const;
  WiredCall WireOne(const Node& call, std::string_view payloadType);

  Content& content;
  SceneObject* place;
};

}  // namespace varnokast
