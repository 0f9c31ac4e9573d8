#pragma once

#include "platform/model/mesh.h"
#include "platform/model/part.h"
#include "platform/scene/asset.h"

namespace varnokast {

class Skeleton;

/// A shape written as text: see docs/models.md. Its triangles are made when they are first asked for.
class Model : public Asset {
 public:
  Ref<Skeleton> skeleton;  ///< empty for a model that does not bend
  std::vector<Part> parts;
  int level = 0;  ///< which generation or stage of the parts it has
  bool grounded = true;  ///< it stands on height 0, and is shaded there

  /// Throws a DataError for an unknown piece, colour or joint.
  const Mesh& GetMesh() const;
  /// Gives a model that code made its triangles. It must not have been drawn yet.
  void SetMesh(Mesh built) { mesh = std::move(built); }

  // Its own, or else the first among its kits. Null when there is none.
  const std::vector<Part>* FindPiece(const std::string& name) const { return Find(&Model::pieces, name); }
  const Swatch* FindColor(const std::string& name) const { return Find(&Model::colors, name); }

 private:
  template <class T>
  const T* Find(std::map<std::string, T> Model::* table, const std::string& name) const {
    if (const auto own = (this->*table).find(name); own != (this->*table).end()) return &own->second;
    for (const Ref<Model>& kit : kits) {
      if (const T* found = kit->Find(table, name)) return found;
    }
    return nullptr;
  }

  std::vector<Ref<Model>> kits;
  std::map<std::string, std::vector<Part>> pieces;
  std::map<std::string, Swatch> colors;
  mutable std::optional<Mesh> mesh;

  AUTHORED(Model, Asset, (skeleton, parts, level, grounded, kits, pieces, colors))
};

}  // namespace varnokast
