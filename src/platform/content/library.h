#pragma once

#include <map>
#include <optional>

#include "platform/base/node.h"

namespace varnokast {

/// The files of a content folder, parsed on demand. What it gives never changes, so runtimes on one thread share it.
///
/// A content id is a YAML file's path without ".yaml". An entry of a file's `assets` has the file's id, "/" and its
/// key.
class ContentLibrary {
 public:
  /// Throws a DataError when the folder is missing.
  explicit ContentLibrary(std::string folder);

  /// The ids of the YAML files under a folder, at any depth, in order of name.
  std::vector<std::string> Files(std::string_view folder = "") const;
  /// The paths of the files under a folder, at any depth, whose names end so, in order of name.
  std::vector<std::string> PathsEndingIn(std::string_view folder, std::string_view ending) const;
  /// The ids that a file defines: those of its `assets`, or else its own.
  std::vector<std::string> IdsIn(const std::string& file);
  /// A YAML file as it is written.
  const Node& Document(const std::string& id);
  /// Any file, by its path under the content folder.
  std::string ReadText(const std::string& path) const;
  bool HasFile(const std::string& path) const;

  bool Has(const std::string& id);
  /// What an id defines, with `extends` and parameters worked out.
  Node Definition(const std::string& id);
  /// The id that a reference names: looked for in its own file, then beside that file, then from the top.
  std::optional<std::string> Locate(const Node& reference);
  /// Works out the `extends` and parameters of one definition. Its children are left for their own turn.
  Node Expand(const Node& definition);

  /// A hash of every file: peers can only play together when theirs agree.
  uint64_t Version();

 private:
  std::optional<Node> FindWritten(const std::string& id);
  Node Inherit(const Node& definition, int depth);

  std::string folder;
  std::map<std::string, std::optional<Node>> documents;
  std::optional<uint64_t> version;
};

}  // namespace varnokast
