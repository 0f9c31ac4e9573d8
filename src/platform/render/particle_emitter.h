#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace varnokast {

class Material;
class Model;

/// Throws out small things that fade: soft discs that face the camera, or copies of a model. They leave along its
/// object's Y, take its scale, and then live in the world. Pairs of numbers are the ends of a random range.
class ParticleEmitter : public Component {
 public:
  Ref<Model> model;  ///< empty for soft discs
  Ref<Material> material;  ///< empty for the one that suits the model
  bool visible = true;  ///< a hidden emitter runs on unseen
  bool playsOnEnable = true;
  bool loops = false;
  float duration = 1;  ///< seconds of emitting
  int burst = 0;  ///< at the start
  float rate = 0;  ///< a second

  Vec3 area;  ///< half the size of the box that they start in
  float spread = 0;  ///< degrees from straight up
  Vec2 speed;  ///< metres a second
  Vec2 lifetime{1};  ///< seconds
  Vec2 size{0.3f};  ///< metres
  Vec3 acceleration;
  float drag = 0;  ///< the share of its speed that one loses a second
  float spin = 0;  ///< the most degrees a second that a model turns
  Gradient colorOverLife;
  Curve sizeOverLife = Curve::Constant(1);

  /// Starts it from the beginning, and the emitters beneath it too.
  void Play();
  /// Those that are out live on.
  void Stop();
  /// It, or an emitter beneath it, is emitting or has particles out.
  bool IsAlive() const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 turn;  ///< degrees a second
    float size;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Restart();
  void Emit(int count);
  void Draw() const;

  std::vector<Particle> particles;
  Random random;  ///< its own, so that what is only seen never shifts the game's draws
  bool emitting = false;
  float playedFor = 0;
  float owed = 0;

  AUTHORED(ParticleEmitter, Component,
           (model, material, playsOnEnable, loops, duration, burst, rate, area, spread, speed, lifetime, size,
            acceleration, drag, spin, colorOverLife, sizeOverLife, Play, Stop))
};

}  // namespace varnokast
