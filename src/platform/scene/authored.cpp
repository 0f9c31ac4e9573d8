/*
 * Keeps the registry of authored classes and handles references and wired calls without knowing
 * the types involved. RegisterType fills the registry, which is then searched by name or by type
 * id. After a clone, the relinking functions turn references to originals into references to their
 * copies.
 */
#include "platform/scene/authored.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <typeindex>

namespace varnokast {
namespace {

struct TypeRegistry {
  std::map<std::string_view, TypeInfo> byName;
  // Points into the nodes of `byName`, which stay in place as more types are added.
  std::unordered_map<std::type_index, const TypeInfo*> byId;
  std::set<std::string_view> madeByCode;
};

TypeRegistry& Types() {
  // Built on first use, because registration runs during static initialisation, whose order across
  // source files is not fixed.
  static TypeRegistry registry;
  return registry;
}

}  // namespace

Linker& Linker::Of(const Node& node, const Reading& reading) {
  if (!reading.linker) node.Fail("a reference cannot stand here");
  return *reading.linker;
}

// Holding the list by value keeps it alive if a call replaces the event's wiring. Each target is
// tested just before its call, since an earlier one may have destroyed it. An argument written in
// content wins over the payload.
void InvokeWired(std::shared_ptr<const std::vector<WiredCall>> calls, const void* payload) {
  for (const WiredCall& call : *calls) {
    if (call.target) call.operation->invoke(*call.target.Target(), call.argument ? call.argument.get() : payload);
  }
}

void RelinkRef(RefBase& ref, const CloneMap& clones) {
  // A target outside the cloned subtree is not in the map, so the reference stays as it is.
  if (const auto clone = clones.find(ref.Target()); clone != clones.end()) ref = RefBase(clone->second);
}

void RelinkWired(std::shared_ptr<const std::vector<WiredCall>>& calls, const CloneMap& clones) {
  if (!calls) return;
  // The original's event may share this list, so the changes go into a copy. Arguments are shared
  // pointers too, and each needs a new value of its own.
  std::vector<WiredCall> copies = *calls;
  for (WiredCall& call : copies) {
    RelinkRef(call.target, clones);
    if (const std::shared_ptr<void> original = call.argument) {
      call.argument = call.operation->makeArgument();
      call.operation->parameterType->copy(original.get(), call.argument.get(), clones);
    }
  }
  calls = std::make_shared<const std::vector<WiredCall>>(std::move(copies));
}

bool TypeInfo::Is(std::string_view typeName) const { return std::ranges::find(lineage, typeName) != lineage.end(); }

std::vector<Field> TypeInfo::FieldsOf(Object& object) const {
  std::vector<Field> fields;
  listFields(object, fields);
  return fields;
}

bool RegisterType(const std::type_info& id, TypeInfo type) {
  const std::string_view name = type.name;
  const auto [entry, isNew] = Types().byName.emplace(name, std::move(type));
  if (!isNew) throw std::logic_error(fmt::format("two authored classes are named {}", name));
  Types().byId[id] = &entry->second;
  return true;
}

const TypeInfo* FindType(const std::type_info& id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

const TypeInfo* FindType(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : &found->second;
}

std::vector<const TypeInfo*> AllTypes() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Types().byName) types.push_back(&type);
  return types;
}

bool NoteMadeByCode(std::string_view typeName) { return Types().madeByCode.insert(typeName).second; }
bool IsMadeByCode(std::string_view typeName) { return Types().madeByCode.contains(typeName); }

}  // namespace varnokast
