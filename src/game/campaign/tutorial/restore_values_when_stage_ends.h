#pragma once

#include "game/core/scriptable_value.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Values that a tutorial switches off outlast its battle, since they are assets. This puts them back as they stood
/// when the stage's scene came, however the stage ends.
class RestoreValuesWhenStageEnds : public Component {
 public:
  std::vector<Ref<ScriptableValueBool>> arraySvToRestore;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<bool> valuesAtStart;

  AUTHORED(RestoreValuesWhenStageEnds, Component, (arraySvToRestore))
};

}  // namespace varnokast
