/*
 * Runs short animations as shared states that one Tweener advances in the animation phase. Animate
 * and Swing first kill a rival on the same property, then hand Start a function that sets the
 * value for a given progress. Callers hold only a weak reference, so a Tween reads as ended once
 * Advance has dropped its state.
 */
#include "platform/tween/tween.h"

#include "platform/scene/scene_object.h"

namespace varnokast {

struct Tween::State {
  void Kill() {
    // Clearing `running` first makes onKill run at most once, and not after a natural end or once
    // the object is gone.
    if (std::exchange(running, false) && object && onKill) onKill();
  }

  Ref<SceneObject> object;
  TweenedProperty property;
  float seconds;
  std::function<void(float)> apply;  ///< with a progress that is not eased
  std::function<void()> onKill;
  float elapsed = 0;
  bool running = true;
};

namespace {

// Fast at first, then slowing: 0.5 gives 0.75, while 0 and 1 stay exact.
float EaseOut(float progress) { return progress * (2 - progress); }

class Tweener : public Object {
 public:
  Tweener() { Runtime::Current().On(Phase::Animation, {this, &Tweener::Advance}); }
  static Tweener& Current() { return Runtime::Current().Get<Tweener>(); }

  Tween Start(Tween::State state) {
    return Tween(tweens.emplace_back(std::make_shared<Tween::State>(std::move(state))));
  }

  void Kill(const SceneObject& object, std::optional<TweenedProperty> property) {
    // Walks a copy, since onKill may start or kill tweens. Killed ones stay listed until Advance
    // erases them.
    for (const auto& tween : std::vector(tweens)) {
      if (tween->object == &object && property.value_or(tween->property) == tween->property) tween->Kill();
    }
  }

  Random random{1};  ///< its own, so that what is merely shown never changes the course of a seeded run

 private:
  void Advance() {
    for (const auto& tween : std::vector(tweens)) {
      if (!tween->object) tween->running = false;
      if (!tween->running) continue;
      tween->elapsed += Time::Delta();
      tween->running = tween->elapsed < tween->seconds;
      // The last step gets exactly 1 however far the frame overshot. A duration of 0 ends at the
      // first step, without a division.
      const float progress = tween->running ? tween->elapsed / tween->seconds : 1;
      if (!Guarded("a tween", tween->object.Get(), [&] { tween->apply(progress); })) tween->running = false;
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->running; });
  }

  std::vector<std::shared_ptr<Tween::State>> tweens;
};

/// Leads a scale or a position from its rest through `offsets` and back to it.
Tween Swing(SceneObject& object, TweenedProperty property, float seconds, std::vector<Vec3> offsets) {
  const bool scales = property == TweenedProperty::Scale;
  const auto read = [&object, scales] { return scales ? object.LocalScale() : object.LocalPosition(); };
  const auto write = [&object, scales](Vec3 value) {
    scales ? object.SetLocalScale(value) : object.SetLocalPosition(value);
  };

  // Must come before `rest` is read: killing a punch or shake under way puts the value back, so
  // the new one does not take a swung value for its rest.
  Tweener::Current().Kill(object, property);
  offsets.insert(offsets.begin(), Vec3());
  offsets.emplace_back();
  const Vec3 rest = read();
  // Shared, so that `settle` sees the last value that `apply` wrote.
  const auto written = std::make_shared<Vec3>(rest);
  const auto apply = [=](float progress) {
    const float along = progress * static_cast<float>(offsets.size() - 1);
    // The cap matters at progress 1. With one swing there are 3 offsets, so `along` is 2 but `leg`
    // stays 1, and the value lands on the closing zero offset.
    const size_t leg = std::min<size_t>(FloorToInt(along), offsets.size() - 2);
    write(*written = rest + Lerp(offsets[leg], offsets[leg + 1], EaseOut(along - static_cast<float>(leg))));
  };
  // A value that somebody else has set since the last step is theirs to keep.
  const auto settle = [=] {
    if (read() == *written) write(rest);
  };
  return Tweener::Current().Start({object, property, seconds, apply, settle});
}

}  // namespace

bool Tween::Running() const {
  const std::shared_ptr<State> tween = state.lock();
  return tween && tween->running;
}

void Tween::Kill() const {
  if (const std::shared_ptr<State> tween = state.lock()) tween->Kill();
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.Running(); });
}

Tween Animate(SceneObject& object, TweenedProperty property, float seconds, std::function<void(float)> apply) {
  if (property != TweenedProperty::Other) Tweener::Current().Kill(object, property);
  return Tweener::Current().Start(
      {object, property, seconds, [apply = std::move(apply)](float progress) { apply(EaseOut(progress)); }});
}

Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds) {
  // Animate kills too, but only after its arguments are built, when `from` would already hold a
  // mid-punch scale.
  Tweener::Current().Kill(object, TweenedProperty::Scale);
  return Animate(object, TweenedProperty::Scale, seconds, [&object, from = object.LocalScale(), scale](float progress) {
    object.SetLocalScale(progress == 1 ? scale : Lerp(from, scale, progress));
  });
}

Tween PunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
  // One less than the legs, as the return to rest takes a leg too. A vibrato of 10 over 0.5
  // seconds gives 4 swings, sized 1, 0.75, 0.5 and 0.25, with every second one reversed and scaled
  // by the elasticity.
  const int swings = std::max(1, FloorToInt(vibrato * seconds) - 1);
  std::vector<Vec3> offsets;
  for (int swing = 0; swing < swings; ++swing) {
    const float side = swing % 2 == 0 ? 1 : -Clamp01(elasticity);
    offsets.push_back(amount * side * (1 - static_cast<float>(swing) / swings));
  }
  return Swing(object, TweenedProperty::Scale, seconds, std::move(offsets));
}

Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomness) {
  Random& random = Tweener::Current().random;
  const int jolts = std::max(2, FloorToInt(vibrato * seconds));
  std::vector<Vec3> offsets;
  float heading = random.Range(0.0f, 360.0f);
  for (int jolt = 0; jolt < jolts; ++jolt) {
    // Half a turn sends each jolt back across the rest. With a randomness of 90 it turns by 180 to
    // 270 degrees and tilts by up to 45 either way.
    heading += 180 + random.Range(0.0f, randomness);
    const Quat direction = Euler({0, random.Range(-randomness, randomness) / 2, heading});
    offsets.push_back(direction * kRight * strength * (1 - static_cast<float>(jolt) / jolts));
  }
  return Swing(object, TweenedProperty::Position, seconds, std::move(offsets));
}

}  // namespace varnokast
