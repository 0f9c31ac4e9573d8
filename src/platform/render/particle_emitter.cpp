/*
 * Simulates particles on the processor and queues each as a mesh. Restart sets up a play, and each
 * late update then emits what is due, moves and ages all particles, drops the expired and draws
 * the rest. Play, Stop and IsAlive act on the whole tree of emitters beneath the object.
 */
#include "platform/render/particle_emitter.h"

#include "platform/content/content.h"
#include "platform/model/model.h"
#include "platform/render/draw_queue.h"

namespace varnokast {

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& emitter : GetObject().GetComponentsInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& emitter : GetObject().GetComponentsInChildren<ParticleEmitter>())
    emitter->emitting = false;
}

bool ParticleEmitter::IsAlive() const {
  return std::ranges::any_of(
      GetObject().GetComponentsInChildren<ParticleEmitter>(),
      [](const Ref<ParticleEmitter>& emitter) { return emitter->emitting || !emitter->particles.empty(); });
}

void ParticleEmitter::OnEnable() {
  if (playsOnEnable) Restart();
}

// Unlike Stop, this removes the particles that are out at once.
void ParticleEmitter::OnDisable() {
  emitting = false;
  particles.clear();
}

// The seed is a count of plays in this runtime, so plays differ from each other yet repeat when
// they start in the same order. Particles of an earlier play stay out.
void ParticleEmitter::Restart() {
  static PerRuntime<uint64_t> plays;
  random.Seed(++*plays);
  emitting = true;
  playedFor = 0;
  owed = burst;
}

void ParticleEmitter::OnLateUpdate() {
  const float delta = Time::Delta();
  if (emitting) {
    // The last frame counts only up to the duration: with 0.95 of 1 second played and a delta of
    // 0.1, emission is owed for 0.05 seconds.
    owed += rate * std::clamp(loops ? delta : duration - playedFor, 0.0f, delta);
    // The fraction is carried over, so low rates work at any frame rate: 2.7 owed emits 2 and
    // leaves 0.7.
    const int count = FloorToInt(owed);
    owed -= count;
    Emit(count);
    playedFor += delta;
    emitting = loops || playedFor < duration;
  }
  for (Particle& particle : particles) {
    // Without the clamp a long frame would reverse the motion: a drag of 3 over 0.5 seconds gives
    // -0.5, held to 0.
    particle.velocity = (particle.velocity + acceleration * delta) * Clamp01(1 - drag * delta);
    particle.position += particle.velocity * delta;
    particle.age += delta;
  }
  // Done before drawing, so Draw divides by a lifetime above 0 and gets a share of life below 1.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (visible && !particles.empty() && DrawQueue::Find()) Draw();
}

void ParticleEmitter::Emit(int count) {
  const SceneObject& object = GetObject();
  const float scale = object.WorldScale().x;
  const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
  for (int made = 0; made < count; ++made) {
    const Vec3 start{within({-area.x, area.x}), within({-area.y, area.y}), within({-area.z, area.z})};
    // The root spreads directions evenly over the cone instead of crowding its middle: a draw of
    // 0.25 tilts by half the spread.
    const Quat heading = Euler({spread * std::sqrt(random.Value()), within({0, 360}), 0});
    particles.push_back({object.ToWorld(start), object.Rotation() * heading * kUp * (within(speed) * scale),
                         random.InsideUnitSphere() * spin, within(size) * scale, within(lifetime)});
  }
}

void ParticleEmitter::Draw() const {
  const Model& shape = model ? *model : Content::Current().Load<Model>("models/card");
  const Material& look = material ? *material : Material::Named(model ? "lit" : "particle");
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    // A model's rotation builds on the object's present one, so particles already out turn with
    // the object though they do not move with it.
    const Quat rotation = model ? GetObject().Rotation() * Euler(particle.turn * particle.age) : Quat();
    DrawQueue::Add(shape, look, Compose(particle.position, rotation, Vec3(particle.size * sizeOverLife.Evaluate(life))),
                   GetObject().GetLayer(), colorOverLife.Evaluate(life));
  }
}

}  // namespace varnokast
