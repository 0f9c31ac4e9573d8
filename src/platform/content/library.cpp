/*
 * Finds definitions in a folder of YAML files by id and works out what they inherit. The
 * constructor only lists the files; `Document` parses each on first use and keeps the result. An
 * id names either a whole file or one entry under a file's `assets`, and `FindWritten` tells these
 * apart. `Definition` then expands what was written, merging the bases first and replacing
 * parameters last.
 */
#include "platform/content/library.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "platform/base/files.h"
#include "platform/content/inheritance.h"

namespace varnokast {
namespace {

constexpr std::string_view kShownFolder = "content/";
constexpr std::string_view kYaml = ".yaml";

std::set<std::string> PathsUnder(const std::string& folder) {
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Cuts the folder and one slash, so `folder` must not end in a slash itself: under "data",
    // "data/units/orc.yaml" becomes "units/orc.yaml". The set sorts the paths, so their order does
    // not depend on the file system.
    if (entry.is_regular_file()) paths.insert(entry.path().string().substr(folder.size() + 1));
  }
  return paths;
}

}  // namespace

ContentLibrary::ContentLibrary(std::string folder) : folder(std::move(folder)) {
  if (!std::filesystem::is_directory(this->folder)) throw DataError("there is no content at " + this->folder);
  for (const std::string& path : PathsUnder(this->folder)) {
    // Only makes an empty slot. A YAML file that appears later has none and is not found as a
    // document.
    if (path.ends_with(kYaml)) documents[path.substr(0, path.size() - kYaml.size())];
  }
}

std::vector<std::string> ContentLibrary::Files(std::string_view under) const {
  // The slash keeps "units" from matching "units2/orc".
  const std::string prefix = under.empty() ? "" : fmt::format("{}/", under);
  std::vector<std::string> ids;
  for (const auto& [id, document] : documents) {
    if (id.starts_with(prefix)) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> ContentLibrary::PathsEndingIn(std::string_view under, std::string_view ending) const {
  const std::string top = fmt::format("{}/{}", folder, under);
  std::vector<std::string> paths;
  if (!std::filesystem::is_directory(top)) return paths;
  for (const std::string& path : PathsUnder(top)) {
    if (path.ends_with(ending)) paths.push_back(fmt::format("{}/{}", under, path));
  }
  return paths;
}

std::vector<std::string> ContentLibrary::IdsIn(const std::string& file) {
  if (!Document(file).Has("assets")) return {file};
  std::vector<std::string> ids;
  for (const Node::Entry& entry : Document(file)["assets"].Entries()) ids.push_back(file + "/" + entry.key);
  return ids;
}

const Node& ContentLibrary::Document(const std::string& id) {
  const std::string path = fmt::format("{}{}", id, kYaml);
  const auto found = documents.find(id);
  if (found == documents.end()) throw DataError(fmt::format("{}{} does not exist", kShownFolder, path));
  // If parsing throws, the slot stays empty and the next call tries again.
  if (!found->second) found->second = ParseYaml(ReadText(path), fmt::format("{}{}", kShownFolder, path));
  return *found->second;
}

std::string ContentLibrary::ReadText(const std::string& path) const {
  if (std::optional<std::string> text = ReadFile(folder + "/" + path)) return std::move(*text);
  throw DataError(fmt::format("{}{} cannot be read", kShownFolder, path));
}

bool ContentLibrary::HasFile(const std::string& path) const { return std::filesystem::exists(folder + "/" + path); }

std::optional<Node> ContentLibrary::FindWritten(const std::string& id) {
  // A file with `assets` is only a holder for its entries and is no definition itself.
  if (documents.contains(id)) return Document(id).Has("assets") ? std::nullopt : std::optional(Document(id));
  const size_t slash = id.rfind('/');
  if (slash == std::string::npos || !documents.contains(id.substr(0, slash))) return std::nullopt;
  const Node& file = Document(id.substr(0, slash));
  const std::string key = id.substr(slash + 1);
  if (!file.Has("assets") || !file["assets"].Has(key)) return std::nullopt;

  // What stands beside `assets` is shared by the entries, except those that extend something else.
  const Node& entry = file["assets"][key];
  if (entry.Has("extends")) return entry;
  // An empty entry becomes an empty map, so that the result carries the entry's line; merging null
  // would return the shared part with the file's.
  return Merge(Without(file, "assets"), entry.IsNull() ? Node::Map({}, entry.Where()) : entry);
}

bool ContentLibrary::Has(const std::string& id) { return FindWritten(id).has_value(); }

Node ContentLibrary::Definition(const std::string& id) {
  if (const std::optional<Node> written = FindWritten(id)) return Expand(*written);
  throw DataError(fmt::format("the content has no '{}'", id));
}

std::optional<std::string> ContentLibrary::Locate(const Node& reference) {
  if (const std::shared_ptr<const std::string>& path = reference.Where().file;
      path && path->starts_with(kShownFolder)) {
    const std::string file = path->substr(kShownFolder.size(), path->size() - kShownFolder.size() - kYaml.size());
    // Searches from the inside out. In "content/units/orc.yaml" the word "sword" is tried as
    // "units/orc/sword", then "units/sword", and below as "sword". Normalizing lets
    // "../items/sword" reach "items/sword".
    for (const std::string& scope : {file + "/", file.substr(0, file.rfind('/') + 1)}) {
      std::string id = std::filesystem::path(scope + reference.Text()).lexically_normal();
      if (Has(id)) return id;
    }
  }
  // A reference that comes from code has no file, so its text must be the full id.
  return Has(reference.Text()) ? std::optional(reference.Text()) : std::nullopt;
}

// Parameters come last so that a derived definition can still change the values its bases use.
Node ContentLibrary::Expand(const Node& definition) { return ApplyParameters(Inherit(definition, 0)); }

Node ContentLibrary::Inherit(const Node& definition, int depth) {
  constexpr int kDeepest = 24;
  if (!definition.Has("extends")) return definition;
  const Node& extends = definition["extends"];
  // The limit ends definitions that extend each other in a circle, which would otherwise recurse
  // forever.
  if (depth == kDeepest) extends.Fail("this extends itself");

  Node merged;
  for (const Node& base : extends.IsScalar() ? std::span(&extends, 1) : extends.Items()) {
    const std::optional<std::string> id = Locate(base);
    if (!id) base.Fail(fmt::format("there is no '{}' to extend", base.Text()));
    // Later bases are laid over earlier ones, and the definition itself over all of them. The
    // result of `FindWritten` can be used unchecked because `Locate` returns only ids that it
    // finds.
    merged = Merge(merged, Inherit(*FindWritten(*id), depth + 1));
  }
  return Merge(merged, Without(definition, "extends"));
}

uint64_t ContentLibrary::Version() {
  if (!version) {
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    // Covers every file in the folder, not just YAML, in sorted order so that equal content gives
    // an equal number.
    for (const std::string& path : PathsUnder(folder)) {
      // The path is hashed too, so a renamed file changes the version. The zero byte parts path
      // from text: without it "a" with "bc" would hash like "ab" with "c".
      for (const unsigned char byte : path + '\0' + ReadText(path)) hash = (hash ^ byte) * 1099511628211u;
    }
    // Kept from the first call on, so later changes on disk do not show.
    version = hash;
  }
  return *version;
}

}  // namespace varnokast
