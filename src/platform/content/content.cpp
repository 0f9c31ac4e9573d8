/*
 * Turns definitions from the library into live templates, assets and scene objects. A load looks
 * in `made` first, and otherwise makes the object, registers it under its id and only then reads
 * its fields, so that circular references find it. Objects and components are built before
 * component fields are read, since those may refer to anything in the tree. `Loading` ties nested
 * loads together: the outermost one either completes them or forgets the ids they registered.
 */
#include "platform/content/content.h"

#include "platform/content/field_linker.h"
#include "platform/content/inheritance.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace varnokast {
namespace {

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so "orc" stays "orc" while
// "units/orc" also gives "orc".
std::string LastWordOf(const std::string& id) { return id.substr(id.rfind('/') + 1); }

void CollectBases(ContentLibrary& library, const Node& node, std::set<std::string>& bases) {
  if (node.IsList()) {
    for (const Node& item : node.Items()) CollectBases(library, item, bases);
  }
  if (!node.IsMap()) return;
  const Node& extends = node["extends"];
  for (const Node& base : extends.IsScalar() ? std::span(&extends, 1) : extends.Items()) {
    // A base that cannot be found is passed over here; expanding the definition reports it.
    if (const std::optional<std::string> id = library.Locate(base)) bases.insert(*id);
  }
  for (const Node::Entry& entry : node.Entries()) CollectBases(library, entry.value, bases);
}

/// Gives a variable another value until the end of the scope.
template <class T>
class Swapped {
 public:
  Swapped(T& place, T value) : place(place), old(std::exchange(place, value)) {}
  ~Swapped() { place = old; }
  Swapped(const Swapped&) = delete;

 private:
  T& place;
  T old;
};

}  // namespace

/// Loads nest, and may refer to each other in circles. Assets are told when the outermost is complete; if it fails,
/// nothing that it half made is handed out later.
class Content::Loading {
 public:
  explicit Loading(Content& content) : content(content) { ++content.depth; }

  ~Loading() {
    // Nested loads leave the lists to the outermost one. After `Complete` has run there, `newIds`
    // is empty and nothing is erased; after an exception the ids made on the way are taken out of
    // `made`.
    if (--content.depth > 0) return;
    for (const std::string& id : std::exchange(content.newIds, {})) content.made.erase(id);
    content.newAssets.clear();
  }

  void Complete() {
    if (content.depth > 1) return;
    // Goes by index because an `OnLoaded` that loads more content appends to this vector; the loop
    // then reaches those assets too. The ids are cleared only afterwards, so a hook that throws
    // still undoes the load.
    for (size_t index = 0; index < content.newAssets.size(); ++index) content.newAssets[index]->OnLoaded();
    content.newIds.clear();
  }

 private:
  Content& content;
};

Content::Content(std::shared_ptr<ContentLibrary> sharedLibrary) : library(std::move(sharedLibrary)) {
  Runtime& runtime = Runtime::Current();
  if (library->Has("layers")) {
    const Node& layers = library->Document("layers");
    if (layers.Items().size() > Layer::kLimit) layers.Fail("too many layers");
    Read(layers, runtime.Get<LayerNames>().names);
  }
  if (library->Has("settings")) {
    for (const auto& [name, value] : library->Document("settings").Entries()) {
      runtime.options.settings.insert(name, ReadAs<std::string>(value));
    }
  }
  // The callback holds `this`, so it must not be called once this object is gone. The scene
  // "arena" is read from the id "scenes/arena".
  Scenes().populate = [this](const std::string& name, SceneObject& root) { return Populate("scenes/" + name, root); };
}

Object& Content::Load(const Node& reference, const std::string& id, std::string_view typeName) {
  Loading loading(*this);
  const auto known = made.find(id);
  // A known object may still be half read when loads refer to each other in a circle. A wrong
  // class fails before `Complete`, so an outermost load then drops what it has just made.
  Object* part = FieldLinker::PartOfType(known == made.end() ? Make(id) : *known->second, typeName);
  if (!part) reference.Fail(fmt::format("'{}' is no {}", id, typeName));
  loading.Complete();
  return *part;
}

Ref<SceneObject> Content::FindTemplate(const std::string& id) {
  if (const auto known = made.find(id); known != made.end()) return known->second.As<SceneObject>();
  if (!library->Has(id)) return {};
  try {
    return Load<SceneObject>(id);
  } catch (const DataError&) {
    return {};
  }
}

Object& Content::Make(const std::string& id) {
  // The old list comes back when this returns, so inline assets that follow in the scene are
  // listed again.
  const Swapped<std::vector<Ref<Object>>*> keptApart(sceneAssets, nullptr);
  const Node definition = library->Definition(id);
  if (definition.Has("asset")) return MakeAssetFrom(definition, id);
  return MakeTemplateFrom(definition, id);
}

SceneObject& Content::MakeTemplate(const Node& definition) {
  Loading loading(*this);
  // With an empty id the template is not entered in `made`, so each call builds another one.
  SceneObject& root = MakeTemplateFrom(library->Expand(definition), "");
  loading.Complete();
  return root;
}

SceneObject& Content::MakeTemplateFrom(const Node& definition, const std::string& id) {
  SceneObject& root = World::Current().MakeTemplate(LastWordOf(id), id);
  if (!id.empty()) {
    // Must come before the fields are read: a component that refers to its own template would
    // otherwise start making it again, without end.
    made[id] = root;
    newIds.push_back(id);
  }
  Pending pending;
  Shape(root, definition, pending);
  // Waits until the whole tree stands, so a field can name an object that is written further down.
  ReadComponents(pending);
  return root;
}

Asset& Content::MakeAssetFrom(const Node& definition, const std::string& id) {
  const Node& type = definition.Required("asset");
  auto& asset = static_cast<Asset&>(World::Current().Keep(MakeOfType(type, type.Text(), "Asset")));
  asset.origin = {id, LastWordOf(id), definition.Where()};
  // The last word of the id is the name unless the definition writes one.
  Read(definition["name"], asset.origin.name);
  if (!id.empty()) {
    made[id] = asset;
    newIds.push_back(id);
  }
  ReadFields(asset, definition, nullptr);
  // Added after its fields are read, so a new asset that this one refers to comes first and has
  // its `OnLoaded` called earlier. In a circle that order cannot hold for all of them.
  newAssets.push_back(&asset);
  if (id.empty() && sceneAssets) sceneAssets->emplace_back(asset);
  return asset;
}

std::vector<Ref<Object>> Content::Populate(const std::string& fileId, SceneObject& root) {
  Loading loading(*this);
  std::vector<Ref<Object>> own;
  // Declared after `own`, so that the pointer is put back before the list it points to goes away.
  const Swapped listing(sceneAssets, &own);
  const Node scene = library->Definition(fileId);
  scene.AllowOnly({"objects"});
  Pending pending;
  ShapeChildren(root, scene["objects"], pending);
  ReadComponents(pending);
  loading.Complete();
  return own;
}

void Content::Shape(SceneObject& object, const Node& definition, Pending& pending) {
  definition.AllowOnly({"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
  const auto valueOr = [&]<class T>(std::string_view key, T value) { return Read(definition[key], value), value; };
  Read(definition["name"], object.name);
  Read(definition["tag"], object.tag);
  // An object without a layer takes its parent's, which is already set because parents are shaped
  // before their children.
  object.SetLayer(valueOr("layer", object.Parent() ? object.Parent()->GetLayer() : Layer()));
  object.SetActive(valueOr("active", true));
  object.SetLocalPosition(valueOr("position", Vec3()));
  object.SetLocalRotation(valueOr("rotation", Quat()));
  object.SetLocalScale(valueOr("scale", Vec3(1)));

  for (const auto& [key, fields] : definition["components"].Entries()) {
    // This is how a definition drops an inherited component: merging puts the word "none" in place
    // of the base's map.
    if (fields.IsScalar() && fields.Text() == "none") continue;
    // "Class#label" lets an object have several of one class.
    std::unique_ptr<Object> component = MakeOfType(fields, std::string_view(key).substr(0, key.find('#')), "Component");
    pending.emplace_back(&World::Current().AddComponent(
                             object, std::unique_ptr<Component>(static_cast<Component*>(component.release()))),
                         fields);
  }
  ShapeChildren(object, definition["children"], pending);
}

void Content::ShapeChildren(SceneObject& parent, const Node& children, Pending& pending) {
  constexpr size_t kLongestPath = 2000;
  // Each child is expanded on its own, so the depth limit for `extends` does not catch a template
  // that is its own child. The path grows with every level and stops that recursion here.
  if (parent.Path().size() > kLongestPath) children.Fail("this contains itself");
  for (const Node& child : children.Items()) {
    // Children merge by name, so a derived definition removes an inherited child by repeating its
    // name with `remove: true`.
    if (ReadAs<bool>(child["remove"])) continue;
    // Must look at the child as written, since expanding it drops `extends`.
    const std::string fallbackName = child["extends"].IsScalar() ? LastWordOf(child["extends"].Text()) : "Object";
    Shape(World::Current().MakeObject(fallbackName, parent), library->Expand(child), pending);
  }
}

void Content::ReadComponents(const Pending& pending) {
  for (const auto& [component, fields] : pending) {
    if (!fields["enabled"].IsNull()) component->SetEnabled(fields["enabled"].Bool());
    ReadFields(*component, fields, &component->GetObject());
  }
}

void Content::ReadFields(Object& object, const Node& written, SceneObject* place) {
  FieldLinker linker(*this, place);
  const std::vector<Field> fields = object.Type()->FieldsOf(object);
  for (const Node::Entry& entry : written.Entries()) {
    if (const auto field = std::ranges::find(fields, entry.key, &Field::name); field != fields.end()) {
      field->type->read(entry.value, field->value, {.linker = &linker});
    } else if (place ? entry.key != "enabled" : entry.key != "asset" && entry.key != "name") {
      FailUnknownField(entry, object.Type()->name);
    }
  }
}

std::unique_ptr<Object> Content::MakeOfType(const Node& where, std::string_view name, std::string_view kind) {
  const TypeInfo* type = FindType(name);
  if (!type || !type->Is(kind)) where.Fail(fmt::format("there is no {} class {}", kind, name));
  if (!type->make) where.Fail(fmt::format("{} is abstract", name));
  typesMade.insert(type->name);
  return std::unique_ptr<Object>(type->make());
}

std::vector<std::string> Content::CheckEverything() {
  // An error met by way of several ids is kept once.
  OrderedSet<std::string> errors;
  const auto attempt = [&](const auto& load) {
    try {
      load();
    } catch (const DataError& error) {
      errors.insert(error.what());
    }
  };

  // What others extend need not stand on its own: it is checked as a part of them.
  std::set<std::string> bases;
  std::vector<std::string> ids;
  for (const std::string& file : library->Files()) {
    // A file that fails adds its error and the loop goes on with the next.
    attempt([&] {
      CollectBases(*library, library->Document(file), bases);
      std::ranges::copy(library->IdsIn(file), std::back_inserter(ids));
    });
  }

  for (const std::string& id : ids) {
    attempt([&] {
      if (id.starts_with("scenes/")) {
        Scene scene;
        SceneObject& root = World::Current().MakeSceneRoot(scene);
        // Has its own `attempt` so that the temporary scene root is destroyed even when populating
        // it fails.
        attempt([&] { Populate(id, root); });
        World::Current().DestroyNow(root);
      } else if (!bases.contains(id)) {
        const Node definition = library->Definition(id);
        // Documents with none of these keys, such as plain settings, describe nothing that can be
        // made.
        if (definition.Has("asset") || definition.Has("components") || definition.Has("children")) Load<Object>(id);
      }
    });
  }
  return errors.Values();
}

}  // namespace varnokast
