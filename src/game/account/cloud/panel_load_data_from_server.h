#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

/// The busy panel: it takes every touch while the game waits for the services.
class PanelLoadDataFromServer : public PanelUI<PanelLoadDataFromServer> {
 public:
  // These do nothing in a scene without one, since a wait may outlast the home screen.
  static void Open();
  static void Close();

 private:
  void OnUpdate() override;

  Ref<SceneObject> imageLoadingData;

  AUTHORED(PanelLoadDataFromServer, PanelUI, (imageLoadingData))
};

}  // namespace varnokast
