#include "support/home_screen.h"

#include "game/shell/home/panel_home.h"
#include "game/shell/loading/panel_loading.h"
#include "support/test_services.h"

namespace varnokast {

Runtime& LaunchGame(Rig& rig, const std::string& name) {
  Runtime& phone = rig.Start(name);
  rig.Shared<TestServices>().Attach(phone);
  Scenes().LoadNow(Setting("firstScene"));
  return phone;
}

void WaitForHome(Rig& rig, std::source_location caller) {
  rig.RunUntil(
      [] {
        const Ref<PanelHome> home = PanelHome::FindInstanceInScene();
        return home && home->IsOpen() && !PanelLoading::Instance->GetObject().IsActive();
      },
      30, caller);
}

}  // namespace varnokast
