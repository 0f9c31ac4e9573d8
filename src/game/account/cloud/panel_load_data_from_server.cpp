/*
 * Finds the scene's busy panel to open or close it, and turns its image by elapsed time, so that a
 * full turn takes 3.6 seconds at any frame rate.
 */
#include "game/account/cloud/panel_load_data_from_server.h"

namespace varnokast {

void PanelLoadDataFromServer::Open() {
  if (const Ref<PanelLoadDataFromServer> panel = FindInstanceInScene()) panel->OpenPanel();
}

void PanelLoadDataFromServer::Close() {
  if (const Ref<PanelLoadDataFromServer> panel = FindInstanceInScene()) panel->ClosePanel();
}

void PanelLoadDataFromServer::OnUpdate() {
  constexpr float kDegreesPerSecond = 100;
  imageLoadingData->SetLocalRotation(imageLoadingData->LocalRotation() *
                                     AngleAxis(kDegreesPerSecond * Time::Delta(), kForward));
}

}  // namespace varnokast
