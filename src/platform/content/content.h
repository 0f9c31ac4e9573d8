#pragma once

#include <set>

#include "platform/content/library.h"
#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Makes a runtime's scenes, templates and assets from a library. Each template and asset is made once, on first use,
/// with all that it refers to. Whatever is wrong with it is thrown as a DataError that names file and line.
class Content {
 public:
  /// Also gives the runtime its layers and the defaults of its settings.
  explicit Content(std::shared_ptr<ContentLibrary> library);
  static Content& Current() { return Runtime::Current().Get<Content>(); }

  ContentLibrary& Library() const { return *library; }

  /// An asset, a template (as a SceneObject), or a component of a template.
  template <class T>
  T& Load(const std::string& id) {
    return static_cast<T&>(Load(Node::Plain(id), id, TypeName<T>()));
  }

  /// A template from a definition that no file holds.
  SceneObject& MakeTemplate(const Node& definition);

  /// Empty, with no error, when the id names no template: for ids that come from outside.
  Ref<SceneObject> FindTemplate(const std::string& id);

  /// Makes everything that the library defines, and runs no hook. Gives the errors.
  std::vector<std::string> CheckEverything();
  /// The names of the classes that have been made from content.
  const std::set<std::string_view>& TypesMade() const { return typesMade; }

 private:
  class FieldLinker;
  class Loading;
  using Pending = std::vector<std::pair<Component*, Node>>;

  Object& Load(const Node& reference, const std::string& id, std::string_view typeName);
  Object& Make(const std::string& id);
  SceneObject& MakeTemplateFrom(const Node& definition, const std::string& id);
  Asset& MakeAssetFrom(const Node& definition, const std::string& id);
  std::vector<Ref<Object>> Populate(const std::string& fileId, SceneObject& root);
  void Shape(SceneObject& object, const Node& definition, Pending& pending);
  void ShapeChildren(SceneObject& parent, const Node& children, Pending& pending);
  void ReadComponents(const Pending& pending);
  void ReadFields(Object& object, const Node& fields, SceneObject* place);
  std::unique_ptr<Object> MakeOfType(const Node& where, std::string_view name, std::string_view kind);

  std::shared_ptr<ContentLibrary> library;
  std::unordered_map<std::string, Ref<Object>> made;
  std::set<std::string_view> typesMade;

  // Of the outermost load in progress.
  int depth = 0;
  std::vector<std::string> newIds;
  std::vector<Asset*> newAssets;
  /// Where the assets written inline in the scene being populated are listed; null while a template or asset with an
  /// id is made, since those are kept.
  std::vector<Ref<Object>>* sceneAssets = nullptr;
};

}  // namespace varnokast
