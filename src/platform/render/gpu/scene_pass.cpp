/*
 * Turns what a camera sees into batched draw calls. Visible renderers and queued instances are
 * added to batches that share a model, a material and whether they are posed; the batches are then
 * ordered, and drawn opaque first and translucent after. Both ways of drawing use the same batches
 * and order, so each begins by clearing them, and the ordering must follow the last addition and
 * precede the first draw. The shader globals are shared too: a scene overwrites them, while a lone
 * model puts them back.
 */
#include "platform/render/gpu/scene_pass.h"

#include <glm/matrix.hpp>
#include <numeric>

#include "platform/base/copies.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace varnokast::gpu {
namespace {

// Six planes whose normals have unit length and point inwards, so that the dot product with a
// point is its signed distance from the plane.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
      // Sides 0 and 1 are x >= -w and x <= w in clip space; 2 and 3 do the same for y, 4 and 5 for
      // z.
      const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.0f : -1.0f);
      planes[side] = plane / Length(Vec3(plane));
    }
  }

  // Tests a sphere around the bounds, so something just outside a corner may pass. The longest
  // axis sets the scale: axes of length 1, 2 and 1 with extents (3, 4, 0) give sqrt(4 * 25), a
  // radius of 10.
  bool Sees(const Model& model, const Mat4& placement) const {
    // A pose may reach beyond the bounds at rest.
    const float reach = model.skeleton ? 1.5f : 1;
    const Bounds& bounds = model.GetMesh().bounds;
    const float scale = std::max(
        {LengthSquared(Vec3(placement[0])), LengthSquared(Vec3(placement[1])), LengthSquared(Vec3(placement[2]))});
    const float radius = std::sqrt(scale * LengthSquared(bounds.extents)) * reach;
    const Vec4 center = placement * Vec4(bounds.center, 1);
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, center) >= -radius; });
  }

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace

void ScenePass::Draw(Camera& camera, RenderTarget& target) {
  // What the draws need besides the batches, in one place so that it can be set again after the
  // handlers. Clearing is not part of it, as the second call would wipe the opaque picture.
  const auto prepare = [&] {
    target.Bind();
    device.viewProjection = camera.ViewProjection();
    PropertyBlock& globals = ShaderGlobals::Current().values;
    globals["cameraPosition"] = camera.Position();
    globals["cameraRight"] = camera.GetObject().Right();
    globals["cameraUp"] = camera.GetObject().Up();
    globals["time"] = Time::Now();
    SetLighting(SceneLighting::Current());
  };
  prepare();
  device.Clear(camera.background);
  Gather(camera);
  DrawBatches(Blend::Opaque);
  // Handlers run while the translucent batches still wait, so they must not call DrawAlone on this
  // same pass, which would replace them.
  camera.onAfterOpaque.Raise(target);
  // The pass may have drawn elsewhere.
  prepare();
  DrawBatches(Blend::Translucent);
  camera.onAfterTranslucent.Raise(target);
}

// The caller binds and clears the target first. The globals are emptied, not just overwritten, so
// that no value of the scene that the lighting does not set reaches the shader.
void ScenePass::DrawAlone(const Model& model, Color teamColor, const Mat4& viewProjection) {
  const ShaderGlobals sceneGlobals = std::exchange(ShaderGlobals::Current(), {});
  SetLighting({.sunAngles = {35, 185, 0}});
  device.viewProjection = viewProjection;
  ClearBatches();
  const PropertyBlock properties{{"_TeamColor", teamColor}};
  Add({.model = &model, .material = &Material::Named("lit"), .properties = &properties}, {});
  Order();
  DrawBatches(Blend::Opaque);
  ShaderGlobals::Current() = sceneGlobals;
}

void ScenePass::SetLighting(const Lighting& lighting) {
  PropertyBlock& globals = ShaderGlobals::Current().values;
  globals["sunDirection"] = Euler(lighting.sunAngles) * -kForward;
  globals["sunColor"] = lighting.sunColor;
  globals["skyColor"] = lighting.skyColor;
  globals["groundColor"] = lighting.groundColor;
  // Exposure counts in stops: 1 doubles the filter's colour, -1 halves it.
  globals["grading"] = lighting.colorFilter * std::exp2(lighting.exposure);
  globals["hazeColor"] = lighting.fogColor;
  globals["hazeRange"] = Vec3(lighting.fogStart, lighting.fogEnd, 0);
}

void ScenePass::ClearBatches() {
  for (Batch& batch : batches) {
    // Batches of loose triangles have no list worth keeping.
    if (batch.instances.capacity() == 0) continue;
    batch.instances.clear();
    spareInstances.push_back(std::move(batch.instances));
  }
  batches.clear();
  // Makes every entry of the recent table stale without touching it. Counting starts at 1 and
  // entries at 0, so an unused entry never matches.
  ++batchings;
}

// The view must be set on the device beforehand, since the frustum is taken from it.
void ScenePass::Gather(const Camera& camera) {
  ClearBatches();
  joints.clear();
  const Frustum frustum(device.viewProjection);
  const Material& lit = Material::Named("lit");

  // The renderers and their objects lie apart in memory, so each is asked for a few turns before it is read.
  constexpr size_t kRenderersAhead = 8;
  constexpr size_t kPartsAhead = 4;
  const std::vector<MeshRenderer*>& renderers = MeshRenderer::All();
  for (size_t index = 0; index < renderers.size(); ++index) {
    if (index + kRenderersAhead < renderers.size()) renderers[index + kRenderersAhead]->Prefetch();
    if (index + kPartsAhead < renderers.size()) renderers[index + kPartsAhead]->PrefetchParts();
    MeshRenderer* renderer = renderers[index];
    const SceneObject& object = renderer->GetObject();
    const Model* model = renderer->model.Get();
    if (!model || !camera.layers.Contains(object.GetLayer()) || !frustum.Sees(*model, object.LocalToWorld())) continue;
    renderer->NoteSeen();
    PoseSource* source = model->skeleton ? renderer->CurrentPoseSource() : nullptr;
    // Without a pose the span is empty, and the model is drawn at rest by the still program.
    Add({model,
         renderer->material ? renderer->material.Get() : &lit,
         object.LocalToWorld(),
         {},
         {},
         &renderer->properties},
        source ? source->Pose(*model) : std::span<const AffineRows>());
  }

  const DrawQueue& queue = *DrawQueue::Find();
  for (const DrawQueue::Instance& instance : queue.instances) {
    if (camera.layers.Contains(instance.layer) && frustum.Sees(*instance.model, instance.placement)) Add(instance, {});
  }
  for (const auto& [material, layer, corners] : queue.triangles) {
    // Each list gets a batch of its own and is not tested against the frustum. The batch only
    // views the corners, so their owner must keep them until the translucent draw is done.
    if (camera.layers.Contains(layer)) batches.push_back({.material = material, .corners = corners});
  }

  Order();
  // Only now is the list complete, and each instance's first joint counts from its start.
  device.SetJoints(joints);
}

// The reference holds only until the next batch is begun, which may move them all.
ScenePass::Batch& ScenePass::BatchOf(const Model* model, const Material* material, bool posed) {
  const Kind kind{model, material, posed};
  const uint64_t bits =
      (reinterpret_cast<uintptr_t>(model) ^ reinterpret_cast<uintptr_t>(material) * 3 ^ posed) * 0x9E3779B97F4A7C15ULL;
  // The top six bits pick one of 64 entries. Two kinds that share an entry only push each other
  // out, which costs a search but never gives a wrong batch.
  Recent& seen = recent[bits >> (64 - kRecentBits)];
  if (seen.batching == batchings && seen.kind == kind) return batches[seen.index];
  // Else this batching's batches are searched, and one begun if none is of the kind.
  const size_t index =
      std::ranges::find_if(batches,
                           [&](const Batch& batch) {
                             return batch.model == model && batch.material == material && batch.posed == posed;
                           }) -
      batches.begin();
  // For a new kind the index equals the number of batches, which is just where the new one lands
  // below.
  seen = {kind, batchings, index};
  if (index < batches.size()) return batches[index];
  Batch& batch = batches.emplace_back(model, material, posed);
  // Each frame has much the same batches as the last, so their lists keep their room.
  if (!spareInstances.empty()) {
    batch.instances = std::move(spareInstances.back());
    spareInstances.pop_back();
  }
  batch.names = &device.ProgramOf(*material, posed).instanceProperties;
  // The material's values are what each instance starts from; a name it lacks stays zero.
  for (size_t property = 0; property < batch.names->size(); ++property) {
    const PropertyBlock& own = material->properties;
    if (const auto found = own.find((*batch.names)[property]); found != own.end()) {
      batch.properties[property] = found->second;
    }
  }
  return batch;
}

// Later values win: the material's, then the instance's own, then its tint.
void ScenePass::Add(const DrawQueue::Instance& instance, std::span<const AffineRows> pose) {
  Batch& batch = BatchOf(instance.model, instance.material, !pose.empty());
  // The joints are counted before the pose is appended: with 40 in the list this instance starts
  // at 40, and after a pose of 20 the next starts at 60.
  InstanceData& data =
      batch.instances.emplace_back(RowsOf(instance.placement), batch.properties, static_cast<float>(joints.size()));
  AppendCopies(joints, pose);
  const Mat4& placement = instance.placement;
  const float scale = std::max(
      {LengthSquared(Vec3(placement[0])), LengthSquared(Vec3(placement[1])), LengthSquared(Vec3(placement[2]))});
  batch.reach = std::max(batch.reach, scale * LengthSquared(instance.model->GetMesh().bounds.extents));
  const std::array<std::string, Program::kPropertyAttributes>& names = *batch.names;
  // A block has a value or two, so it is walked once rather than searched for each name.
  if (instance.properties) {
    for (const auto& [name, value] : *instance.properties) {
      for (size_t property = 0; property < names.size(); ++property) {
        if (name == names[property]) data.properties[property] = value;
      }
    }
  }
  if (instance.tint) {
    for (size_t property = 0; property < names.size(); ++property) {
      if (names[property] == "_Tint") data.properties[property] = ShaderValue(*instance.tint);
    }
  }
}

void ScenePass::Order() {
  // By the materials' order, and as they came among equals.
  order.resize(batches.size());
  std::iota(order.begin(), order.end(), 0);
  // The index as second key keeps equals in the order they came, though this sort is not stable
  // itself.
  std::ranges::sort(order, {}, [&](size_t index) { return std::pair(batches[index].material->order, index); });

  // Opaque models that test depth show the nearest of them at each pixel whatever order they come in. Among those of
  // one order the small are drawn before the large, such as the ground, so that the depth test turns away the part of
  // the large that they hide before it is shaded.
  const auto hides = [&](size_t index) {
    const Batch& batch = batches[index];
    return batch.model && batch.material->blend == Blend::Opaque && batch.material->depthTest;
  };
  // Sorts each unbroken run by itself, so nothing crosses a batch that must keep its turn. With
  // one material order and reaches of 900, 3, a translucent batch, then 20, the result is 3, 900,
  // the translucent one, 20.
  for (auto begin = order.begin(); begin != order.end();) {
    if (!hides(*begin)) {
      ++begin;
      continue;
    }
    const int materialOrder = batches[*begin].material->order;
    const auto end = std::find_if(begin, order.end(), [&](size_t index) {
      return !hides(index) || batches[index].material->order != materialOrder;
    });
    std::stable_sort(begin, end, [&](size_t one, size_t other) { return batches[one].reach < batches[other].reach; });
    // The run holds at least its first batch, so the loop always moves on.
    begin = end;
  }
}

// Runs through the whole order each time and skips the other blend, so both calls share one
// ordering.
void ScenePass::DrawBatches(Blend blend) {
  for (const size_t index : order) {
    const Batch& batch = batches[index];
    if (batch.material->blend != blend) continue;
    if (batch.model) {
      device.DrawInstances(*batch.model, *batch.material, batch.posed, batch.instances);
    } else {
      device.DrawLoose(*batch.material, batch.corners);
    }
  }
}

}  // namespace varnokast::gpu
