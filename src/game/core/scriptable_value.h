/*
 * Holds one value in an asset that several components can refer to, so that they share state
 * without knowing one another. A write goes through SetValue, which stores the value, notifies if
 * that is switched on, and then logs; reads go through Value or the implicit conversion. The
 * concrete classes further down just fix T, which gives each kind of value a class of its own.
 */
#pragma once

#include <compare>

#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

namespace varnokast {

/// A value that components share as an asset, and can watch. It keeps its value from scene to scene.
template <class T>
class ScriptableValue : public Asset {
 public:
  bool debug = false;  ///< logs every set
  // While this is off, sets leave previusValue alone, so the first set after turning it on is
  // compared with an older value.
  bool notifyValueChanged = false;
  /// Raised when a set differs from the value last notified. Listeners read `Value()`.
  Event<> OnValueChanged;

  const T& Value() const { return value; }

  void SetValue(T newValue) {
    // Stored before the raise, because listeners read the new value back through Value.
    value = std::move(newValue);
    if (notifyValueChanged && !Same(value, previusValue)) {
      // Updated before the raise, so a listener that sets the same value again causes no second
      // raise. For an int that starts at 0, setting 0 raises nothing, setting 5 raises, and
      // setting 5 again does not.
      previusValue = value;
      OnValueChanged.Raise();
    }
    if (debug) Log("Scriptable Value {} : {}", Name(), ValueText());
  }

  operator const T&() const { return value; }

  /// Two numeric values compare by what they hold.
  auto operator<=>(const ScriptableValue& other) const
    requires std::is_arithmetic_v<T>
  {
    return value <=> other.value;
  }
  bool operator==(const ScriptableValue& other) const
    requires std::is_arithmetic_v<T>
  {
    return value == other.value;
  }

 private:
  static bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      // NaN is unequal to itself, so without this case a value that stays NaN would notify on each
      // set.
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }

  std::string ValueText() const {
    if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
      return value ? value->name : "";
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else {
      return ToJson(value);
    }
  }

  T value{};
  T previusValue{};

  AUTHORED(ScriptableValue, Asset, (debug, notifyValueChanged, OnValueChanged, value, previusValue, SetValue))
};

class ScriptableValueBool : public ScriptableValue<bool> {
  AUTHORED(ScriptableValueBool, ScriptableValue, ())
};

class ScriptableValueByte : public ScriptableValue<uint8_t> {
  AUTHORED(ScriptableValueByte, ScriptableValue, ())
};

class ScriptableValueFloat : public ScriptableValue<float> {
  AUTHORED(ScriptableValueFloat, ScriptableValue, ())
};

class ScriptableValueInt : public ScriptableValue<int> {
  AUTHORED(ScriptableValueInt, ScriptableValue, ())
};

class ScriptableValueShort : public ScriptableValue<int16_t> {
  AUTHORED(ScriptableValueShort, ScriptableValue, ())
};

class ScriptableValueString : public ScriptableValue<std::string> {
  AUTHORED(ScriptableValueString, ScriptableValue, ())
};

class ScriptableValueTransform : public ScriptableValue<Ref<SceneObject>> {
  AUTHORED(ScriptableValueTransform, ScriptableValue, ())
};

class ScriptableValueUShort : public ScriptableValue<uint16_t> {
  AUTHORED(ScriptableValueUShort, ScriptableValue, ())
};

class ScriptableValueVector2 : public ScriptableValue<Vec2> {
  AUTHORED(ScriptableValueVector2, ScriptableValue, ())
};

class ScriptableValueVector3 : public ScriptableValue<Vec3> {
  AUTHORED(ScriptableValueVector3, ScriptableValue, ())
};

/// A value of kind V that no file defines.
template <class V, class T>
V& MakeScriptableValue(T value) {
  V& asset = MakeAsset<V>();
  asset.SetValue(std::move(value));
  return asset;
}

}  // namespace varnokast
