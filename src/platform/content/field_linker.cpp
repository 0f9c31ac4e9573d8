/*
 * Turns the references and wired calls written in content fields into pointers to live objects.
 * `Resolve` takes an inline map as a new asset and a word as "none", "nearest", a name near the
 * object, or a content id. Names are searched outwards from `place`, so the closest match wins.
 * `Wire` builds on `Resolve` to find the target of each call, then checks the operation and its
 * argument.
 */
#include "platform/content/field_linker.h"

#include "platform/content/inheritance.h"
#include "platform/scene/scenes.h"

namespace varnokast {

Object* Content::FieldLinker::PartOfType(Object& object, std::string_view typeName) {
  if (object.Type()->Is(typeName)) return &object;
  if (const auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    // Components are tried in order, so of several that fit the first is taken.
    for (Component* component : sceneObject->Components()) {
      if (component->Type()->Is(typeName)) return component;
    }
  }
  return nullptr;
}

Object* Content::FieldLinker::Resolve(const Node& reference, std::string_view typeName) {
  if (reference.IsMap()) {
    Asset& asset = content.MakeAssetFrom(
        content.library->Expand(Merge(
            reference.Has("extends") ? Node()
                                     : Node::Map({{"asset", Node::Plain(std::string(typeName), reference.Where())}}),
            reference)),
        "");
    if (!asset.Type()->Is(typeName)) reference.Fail(fmt::format("a {} is needed here", typeName));
    return &asset;
  }

  const std::string& text = reference.Text();
  if (text == "none") return nullptr;
  if (text == "nearest") {
    Object* nearest = FindNearest([&](SceneObject& scope) {
      Object* part = nullptr;
      // The visitor returns false as soon as a part is found, which ends the visit with `part`
      // set.
      scope.Visit(Search::WithInactive, [&](SceneObject& object) { return !(part = PartOfType(object, typeName)); });
      return part;
    });
    if (!nearest) reference.Fail(fmt::format("there is no {} in this scene or template", typeName));
    return nearest;
  }

  SceneObject* named = FindNamed(text);
  // A nearby object wins over content of the same name, but only if it has the wanted type. An
  // object "door" without a matching component still lets the content id "door" be tried.
  if (Object* part = named ? PartOfType(*named, typeName) : nullptr) return part;
  if (const std::optional<std::string> id = content.library->Locate(reference)) {
    return &content.Load(reference, *id, typeName);
  }
  if (named) reference.Fail(fmt::format("'{}' has no {}", named->Path(), typeName));
  reference.Fail(fmt::format("'{}' names no object, template or asset", text));
}

Object* Content::FieldLinker::FindNearest(const std::function<Object*(SceneObject&)>& findWithin) const {
  // Widens step by step: the object, its parent, and so on up, and last the root of the scene. A
  // template that belongs to no scene ends at its topmost object.
  for (SceneObject* scope = place; scope; scope = scope->Parent().Get()) {
    if (Object* found = findWithin(*scope)) return found;
  }
  return place && place->GetScene() ? findWithin(place->GetScene()->Root()) : nullptr;
}

SceneObject* Content::FieldLinker::FindNamed(std::string_view path) const {
  // An asset has no place, so its references go straight to the library.
  if (!place || path == ".") return place;
  if (path == "..") return place->Parent().Get();
  return static_cast<SceneObject*>(FindNearest([&](SceneObject& scope) -> Object* {
    if (const Ref<SceneObject> below = scope.Find(path)) return below.Get();
    if (path == scope.name) return &scope;
    // Lets a path begin with the scope's own name: from inside "Tank", "Tank/Gun" is looked up as
    // "Gun" once the search reaches "Tank".
    return path.starts_with(scope.name + "/") ? scope.Find(path.substr(scope.name.size() + 1)).Get() : nullptr;
  }));
}

std::vector<WiredCall> Content::FieldLinker::Wire(const Node& calls, std::string_view payloadType) {
  std::vector<WiredCall> wired;
  for (const Node& call : calls.IsList() ? calls.Items() : std::span(&calls, 1)) {
    // The short form `Door.Open` is treated as a map with just `call`.
    wired.push_back(WireOne(call.IsScalar() ? Node::Map({{"call", call}}, call.Where()) : call, payloadType));
  }
  return wired;
}

WiredCall Content::FieldLinker::WireOne(const Node& call, std::string_view payloadType) {
  call.AllowOnly({"target", "call", "with"});
  const Node& name = call.Required("call");
  const size_t dot = name.Text().find('.');
  if (dot == std::string::npos) name.Fail("expected Class.Operation");

  // Without a target, `Door.Open` goes to the nearest `Door`.
  const Node reference = call["target"].IsNull() ? Node::Plain("nearest", name.Where()) : call["target"];
  Object* target = Resolve(reference, name.Text().substr(0, dot));
  if (!target) reference.Fail("a call needs a target");
  // Must stay a reference: the wired call keeps a pointer to the operation in the class's own
  // list, and a copy would be gone on return.
  const std::vector<Operation>& operations = target->Type()->operations;
  const auto operation = std::ranges::find(operations, name.Text().substr(dot + 1), &Operation::name);
  if (operation == operations.end()) name.Fail(fmt::format("{} is not an operation that can be wired", name.Text()));

  WiredCall wired{RefBase(target), &*operation};
  if (call.Has("with")) {
    if (!operation->parameterType) name.Fail(fmt::format("{} takes no argument", name.Text()));
    wired.argument = operation->makeArgument();
    operation->parameterType->read(call["with"], wired.argument.get(), {.linker = this});
  } else if (operation->parameterType && operation->parameterName != payloadType) {
    name.Fail(fmt::format("{} needs `with`: a {}", name.Text(), operation->parameterName));
  }
  return wired;
}

}  // namespace varnokast
