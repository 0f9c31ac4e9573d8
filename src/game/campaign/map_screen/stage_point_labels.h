#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class StagePointScrollMap;
class UiText;

/// Names each stage of the campaign map over its point, so that a player knows which is which before he taps one.
class StagePointLabels : public Component {
 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  /// The map's points come and go with the map: they are looked for again now and then.
  void FindPoints();

  Ref<UiText> prefabLabel;
  float heightAbovePoint = 0.06f;  ///< metres of the map, which is about a metre across
  float secondsBetweenSearches = 0.5f;

  struct Label {
    Ref<StagePointScrollMap> point;
    Ref<UiText> text;
  };
  std::vector<Label> labels;
  float untilSearch = 0;

  AUTHORED(StagePointLabels, Component, (prefabLabel, heightAbovePoint, secondsBetweenSearches))
};

}  // namespace varnokast
