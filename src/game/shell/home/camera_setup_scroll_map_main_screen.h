#pragma once

#include "game/core/singleton.h"

namespace varnokast {

/// Puts the home scene's cameras and scenery on the campaign map, as the way back from a campaign battle does.
class CameraSetupScrollMapMainScreen : public Singleton<CameraSetupScrollMapMainScreen> {
 public:
  void SetupCameraScrollMap() { Show(*goCameraMainScreen, *goCameraScrollMap, true); }

  /// One view or the other: never both, never neither.
  static void Show(SceneObject& home, SceneObject& map, bool showMap) {
    home.SetActive(!showMap);
    map.SetActive(showMap);
  }

 private:
  Ref<SceneObject> goCameraMainScreen;
  Ref<SceneObject> goCameraScrollMap;

  AUTHORED(CameraSetupScrollMapMainScreen, Singleton, (goCameraMainScreen, goCameraScrollMap, SetupCameraScrollMap))
};

}  // namespace varnokast
