/*
 * Builds one mesh from a model's tree of parts. `Place` walks the tree, handing frame, joint,
 * colours and cuts down by value, and `AddShape` turns each shape into a placed solid. Only when
 * all solids are known are their faces tested and emitted, since a face may be hidden by a solid
 * placed later. Vertices are shared between faces wherever everything but the normal agrees.
 */
#include "platform/model/assembler.h"

#include <bit>

#include "platform/model/model.h"
#include "platform/model/polyhedron.h"
#include "platform/model/skeleton.h"

namespace varnokast {
namespace {

constexpr int kMaxDepth = 32;
constexpr float kTouching = 0.002f;  ///< metres

/// What a part hands down to the parts within it.
struct Inheritance {
  // From the part's space to the model's, before the skeleton's scale.
  Mat4 frame;
  int joint = 0;
  Vec3 reflection{1};  ///< -1 on each axis that a mirror above has flipped
  // The nearest part, from this one upwards, that names colours or stripes. It replaces those
  // above it altogether.
  const Part* colored = nullptr;
  // From a colour name as written to the name to look up, with the paint of outer parts already
  // worked in.
  std::map<std::string, std::string> paint;
  float cutAbove = kInfinity;
  int depth = 0;
};

struct PlacedSolid {
  Polyhedron solid;
  int joint = 0;
  std::vector<const Swatch*> bands;
  // When there are any, the bands are not used.
  std::vector<const Swatch*> stripes;
  Bounds bounds;
  std::vector<Plane> planes;  ///< of its faces

  /// May say no for a face inside a concave solid, never yes for one outside.
  bool Buries(const Polyhedron::Face& face, Vec3 normal) const {
    for (const Vec3 corner : face.corners) {
      // The step outwards spares a face that merely lies in this solid's surface.
      const Vec3 point = corner + normal * (2 * kTouching);
      if (!bounds.Contains(point)) return false;
      for (const Plane& plane : planes) {
        // A corner 3 mm below this plane, stepped 4 mm outwards, ends 1 mm beyond it and still
        // counts as inside. One flush with the plane ends 4 mm beyond and does not.
        if (Dot(point, plane.normal) + plane.distance > kTouching) return false;
      }
    }
    return true;
  }
};

/// "armR" for "armL" and the other way round.
std::string OtherSide(std::string joint) {
  // A name with neither ending, such as "head", stays as it is.
  if (joint.ends_with('L') || joint.ends_with('R')) joint.back() = joint.back() == 'L' ? 'R' : 'L';
  return joint;
}

// Grain and brightness can take a share past 1, which would wrap round in a byte if it were not
// clamped.
uint8_t ToByte(float share) { return RoundToInt(Clamp01(share) * 255); }

class Assembler {
 public:
  explicit Assembler(const Model& model) : model(model), scale(model.skeleton ? model.skeleton->scale : 1) {}

  // Works once per assembler, as the mesh is moved out at the end.
  Mesh Run() {
    for (const Part& part : model.parts) Place(part, {});
    for (const PlacedSolid& placed : solids) {
      for (const Polyhedron::Face& face : placed.solid.faces) {
        if (CanBeSeen(face, placed)) Emit(face, placed);
      }
    }
    // The bounds start from a real vertex, or they would take in the origin too.
    if (!mesh.vertices.empty()) mesh.bounds.center = mesh.vertices.front().position;
    for (const MeshVertex& vertex : mesh.vertices) mesh.bounds.Enclose(vertex.position);
    return std::move(mesh);
  }

 private:
  // `inherited` is a copy, so what this part changes reaches the parts within it but not its
  // siblings.
  void Place(const Part& part, Inheritance inherited) {
    if (model.level < part.from || model.level > part.until) return;
    // A piece that uses itself would recurse without end, so nesting past 32 parts is taken for
    // that.
    if (++inherited.depth > kMaxDepth) part.source.Fail("this piece contains itself");
    if (!part.color.empty() || !part.stripes.empty()) inherited.colored = &part;
    // The lowest cut wins, so an inner part cannot undo one from above.
    if (part.cutAbove) inherited.cutAbove = std::min(inherited.cutAbove, *part.cutAbove);
    const auto outerPaint = inherited.paint;
    // If an outer part paints "body" as "red" and this one paints "trim" as "body", "trim" becomes
    // "red". Looking names up in the outer paint alone keeps this part's own entries from
    // affecting each other, so two names can be swapped.
    for (const auto& [from, to] : part.paint) inherited.paint[from] = outerPaint.contains(to) ? outerPaint.at(to) : to;

    const bool mirrorsX = part.mirror == MirrorAxis::X || part.mirror == MirrorAxis::XZ;
    const bool mirrorsZ = part.mirror == MirrorAxis::Z || part.mirror == MirrorAxis::XZ;
    // Without a mirror each loop runs once, with 1. A mirror adds a pass with -1, so XZ places
    // four copies.
    for (int x = 1; x >= (mirrorsX ? -1 : 1); x -= 2) {
      for (int z = 1; z >= (mirrorsZ ? -1 : 1); z -= 2) PlaceReflected(part, inherited, Vec3(x, 1, z));
    }
  }

  void PlaceReflected(const Part& part, Inheritance inherited, Vec3 reflection) {
    inherited.reflection *= reflection;
    // The frame already holds the reflections from above, so only this part's own is added.
    Mat4 parent = inherited.frame * Compose({}, {}, reflection);
    if (!part.joint.empty()) {
      // Under a mirror "armL" binds to "armR". Two flips along x cancel out, and the name stays as
      // written.
      inherited.joint = JointOf(part, inherited.reflection.x < 0 ? OtherSide(part.joint) : part.joint);
      // A joint drops the frame of the outer parts and starts from its pivot, so the whole
      // reflection has to be put back. `AddShape` scales everything later, hence the division
      // here.
      parent = Compose(model.skeleton->Pivot(inherited.joint) / scale, {}, inherited.reflection);
    }
    for (int copy = 0; copy < part.repeat; ++copy) {
      const float count = copy;
      // Step and spin act outside the part's own placement: copies with a spin go round the
      // parent's origin instead of turning on the spot. The first copy has neither.
      inherited.frame =
          parent * Compose(part.step * count, Euler(part.spin * count)) * Compose(part.at, part.turn, part.scale);
      AddShape(part, inherited);
      if (!part.use.empty()) {
        const std::vector<Part>* piece = model.FindPiece(part.use);
        if (!piece) part.source.Fail("no kit of this model has the piece '" + part.use + "'");
        for (const Part& inner : *piece) Place(inner, inherited);
      }
      for (const Part& inner : part.parts) Place(inner, inherited);
    }
  }

  int JointOf(const Part& part, const std::string& name) const {
    const std::optional<int> joint = model.skeleton ? model.skeleton->FindJoint(name) : std::nullopt;
    if (!joint) part.source.Fail("the model's skeleton has no joint '" + name + "'");
    return *joint;
  }

  std::vector<const Swatch*> SwatchesOf(const std::vector<std::string>& names, const Inheritance& inherited) const {
    std::vector<const Swatch*> swatches;
    for (const std::string& written : names) {
      const std::string& name = inherited.paint.contains(written) ? inherited.paint.at(written) : written;
      swatches.push_back(model.FindColor(name));
      // The part that named the colour gets the blame, which may be one further out than the
      // shape.
      if (!swatches.back()) inherited.colored->source.Fail("no kit of this model has the colour '" + name + "'");
    }
    return swatches;
  }

  void AddShape(const Part& part, const Inheritance& inherited) {
    PlacedSolid placed{MakePolyhedron(part.shape, solids.size()), inherited.joint};
    // Scaling comes before the cut, so the cut's height is in the model's final size.
    placed.solid.Transform(Compose({}, {}, Vec3(scale)) * inherited.frame);
    // Cuts differ a little, or the flat tops of overlapping shapes would flicker.
    if (inherited.cutAbove < kInfinity) placed.solid.CutAbove(inherited.cutAbove - solids.size() % 23 * 0.012f);
    // Leaving before the colour check lets a part that yields no faces do without a colour.
    if (placed.solid.faces.empty()) return;

    if (!inherited.colored) part.source.Fail("this shape has no colour");
    placed.bands = SwatchesOf(inherited.colored->color, inherited);
    placed.stripes = SwatchesOf(inherited.colored->stripes, inherited);
    placed.bounds.center = placed.solid.faces.front().corners.front();
    for (const Polyhedron::Face& face : placed.solid.faces) {
      for (const Vec3 corner : face.corners) placed.bounds.Enclose(corner);
      placed.planes.push_back(Plane::Through(face.corners.front(), face.Normal()));
    }
    // Without this margin the quick test of the bounds could refuse points that the tolerance of
    // the planes lets through.
    placed.bounds.Expand(Vec3(2 * kTouching));
    solids.push_back(std::move(placed));
  }

  bool CanBeSeen(const Polyhedron::Face& face, const PlacedSolid& owner) const {
    const Vec3 normal = face.Normal();
    // One corner is enough, since a face that points almost straight down is almost level.
    const bool onGround = std::abs(face.corners.front().y) < kTouching && normal.y < -0.99f;
    if (onGround && owner.joint == 0 && model.grounded) return false;
    // Only a closed solid on the same joint can hide a face: one on another joint may move away
    // and bare it.
    return std::ranges::none_of(solids, [&](const PlacedSolid& other) {
      return &other != &owner && other.solid.closed && other.joint == owner.joint && other.Buries(face, normal);
    });
  }

  /// Stands in for the light that crevices and the ground keep off a surface.
  float ShadeAt(Vec3 point, const PlacedSolid& owner) const {
    const float alongShape = InverseLerp(owner.bounds.Min().y - kTouching, owner.bounds.Max().y, point.y);
    // Solids about 0.25 high or more darken by the full 0.16 at the bottom, flatter ones by less.
    // At the foot of a tall solid on the ground this leaves about 0.84 * 0.8 = 0.67 of the light.
    const float depthOfShade = 0.16f * Clamp01(owner.bounds.Size().y * 4);
    const float nearGround = model.grounded ? Lerp(0.8f, 1.0f, point.y / 0.6f) : 1;
    return (1 - depthOfShade * (1 - alongShape)) * nearGround;
  }

  void Emit(const Polyhedron::Face& face, const PlacedSolid& owner) {
    // Lists shorter than the number of bands or sides repeat: with two colours, band 3 takes the
    // second.
    const Swatch& swatch = owner.stripes.empty() ? *owner.bands[face.band % owner.bands.size()]
                                                 : *owner.stripes[face.side % owner.stripes.size()];
    const Vec3 normal = face.Normal();
    const float grain = 1 + swatch.grain * Scatter(normal + owner.bounds.center, face.band);
    std::vector<uint32_t> corners;
    for (const Vec3 corner : face.corners) {
      // Glow lifts the shade: at 1 the surface ignores it, while grain and brightness still apply.
      const Color color = swatch.color * (grain * face.brightness * Lerp(ShadeAt(corner, owner), 1.0f, swatch.glow));
      corners.push_back(Share({.position = corner,
                               .color = {ToByte(color.r), ToByte(color.g), ToByte(color.b)},
                               .team = ToByte(swatch.team),
                               .glow = ToByte(swatch.glow),
                               .joint = static_cast<uint8_t>(owner.joint)}));
    }
    // Other corners may carry the normals of neighbouring faces, so each triangle ends with the
    // one that is sure to have this face's.
    const uint32_t last = CornerWithNormal(corners, normal);
    const size_t at = std::ranges::find(corners, last) - corners.begin();
    // With corners a, b, c, d and the normal on c, this gives c, d, a, b and the triangles d-a-c
    // and a-b-c, which keep the winding. A fresh copy is not in the list, but it lies where the
    // first corner does, so the fan fits without turning.
    if (at < corners.size()) std::ranges::rotate(corners, corners.begin() + at);
    for (size_t index = 2; index < corners.size(); ++index) {
      mesh.indices.insert(mesh.indices.end(), {corners[index - 1], corners[index], last});
    }
  }

  /// The index of a vertex alike in all but the normal to this one, added if there is none yet.
  uint32_t Share(const MeshVertex& vertex) {
    const auto [found, added] = shared.try_emplace(KeyOf(vertex), mesh.vertices.size());
    if (added) {
      mesh.vertices.push_back(vertex);
      speaks.push_back(false);
    }
    return found->second;
  }

  /// A vertex that carries the face's normal: one of its corners that already does or that carries none yet, or else a
  /// copy of the first.
  uint32_t CornerWithNormal(const std::vector<uint32_t>& corners, Vec3 normal) {
    // Corners that already fit are tried first, which leaves unclaimed ones to other faces.
    for (const uint32_t corner : corners) {
      if (speaks[corner] && mesh.vertices[corner].normal == normal) return corner;
    }
    for (const uint32_t corner : corners) {
      if (!speaks[corner]) {
        speaks[corner] = true;
        mesh.vertices[corner].normal = normal;
        return corner;
      }
    }
    // The copy is not entered in `shared`, whose keys go on naming the first vertex. `speaks` has
    // to grow along with the vertices.
    mesh.vertices.push_back(mesh.vertices[corners.front()]);
    mesh.vertices.back().normal = normal;
    speaks.push_back(true);
    return mesh.vertices.size() - 1;
  }

  /// Everything of a vertex but its normal, to the bit.
  using VertexKey = std::array<uint32_t, 5>;

  // The joint is part of the key, so solids on different joints share no vertices even where they
  // meet. Comparing bits keeps 0 and -0 apart.
  static VertexKey KeyOf(const MeshVertex& vertex) {
    const auto& [red, green, blue] = vertex.color;
    return {std::bit_cast<uint32_t>(vertex.position.x), std::bit_cast<uint32_t>(vertex.position.y),
            std::bit_cast<uint32_t>(vertex.position.z),
            uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16 | uint32_t{vertex.team} << 24,
            uint32_t{vertex.glow} | uint32_t{vertex.joint} << 8};
  }

  const Model& model;
  const float scale;
  std::vector<PlacedSolid> solids;
  std::map<VertexKey, uint32_t> shared;  ///< by everything but the normal
  std::vector<bool> speaks;  ///< whether each vertex's normal is a face's yet
  Mesh mesh;
};

}  // namespace

Mesh Assemble(const Model& model) { return Assembler(model).Run(); }

}  // namespace varnokast
