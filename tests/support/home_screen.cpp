/*
 * Brings phones on a rig to a known point: the tutorial, the home screen or a running duel. The
 * launchers start a runtime, which becomes the current one, then set up its preferences and its
 * services, and load the first scene last, so that the scene finds them in place. They step no
 * frame themselves; `WaitForHome` or the rig does that.
 */
#include "support/home_screen.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/tutorial/launcher_main_tutorial.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/loading/panel_loading.h"
#include "platform/localization/localization.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/web/curl_transport.h"
#include "platform/online/web/web.h"
#include "platform/scene/preferences.h"
#include "support/hand.h"
#include "support/pictures.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr char kMainTutorialFinished[] = "MainTutorialFinished";

}  // namespace

Runtime& LaunchNewGame(Rig& rig, const std::string& name) {
  Runtime& phone = rig.Start(name);
  rig.Shared<TestServices>().Attach(phone);
  Scenes().LoadNow(Setting("firstScene"));
  return phone;
}

Runtime& LaunchGame(Rig& rig, const std::string& name) {
  Runtime& phone = rig.Start(name);
  // A name that the rig has used before finds its old preferences, so the mark is written just
  // where it is missing.
  if (!Prefs().Has(kMainTutorialFinished)) LauncherMainTutorial::SetMainTutorialFinished(true);
  rig.Shared<TestServices>().Attach(phone);
  Scenes().LoadNow(Setting("firstScene"));
  return phone;
}

Runtime& LaunchGameOnline(Rig& rig, const std::string& servicesUrl, const std::string& name) {
  Runtime& phone = rig.Start(name);
  if (!Prefs().Has(kMainTutorialFinished)) LauncherMainTutorial::SetMainTutorialFinished(true);
  Web::Current().SetTransport(MakeCurlTransport());
  HostedServices::Current().locate = [servicesUrl] { return servicesUrl; };
  Scenes().LoadNow(Setting("firstScene"));
  return phone;
}

std::vector<Runtime*> PlayDuelOnline(Rig& rig, const std::string& servicesUrl,
                                     const std::array<const char*, 2>& names) {
  const auto began = std::chrono::steady_clock::now();
  // Each frame waits for the wall clock to catch up with the rig's: on a fresh rig, the 30th frame
  // of 1/30 s ends its wait one second after `began`. A moment already past does not wait, so slow
  // frames are made up for.
  rig.onFrame.Add(
      [&rig, began](float) { std::this_thread::sleep_until(began + std::chrono::duration<double>(rig.Now())); });
  std::vector<Runtime*> phones;
  for (const char* name : names) {
    phones.push_back(&LaunchGameOnline(rig, servicesUrl, name));
    // `IsHomeShown` looks at the current runtime, which is the newest, so this phone must be home
    // before the next one starts.
    WaitForHome(rig);
  }
  for (Runtime* phone : phones) {
    // The phone launched last is still current here, so each one is made current before its
    // buttons are pressed.
    On(*phone);
    Hand(rig).Press("Play");
    Hand(rig).Press("Battle1vs1");
  }
  rig.RunUntil(
      [&] {
        // The comma makes the phone current before the static question is asked of it. When the
        // wait succeeds, the last phone stays current.
        return std::ranges::all_of(phones,
                                   [](Runtime* phone) { return On(*phone), WaitingStartGame::BattleHasStarted(); });
      },
      90);
  return phones;
}

void MarkTutorialPlayed(const std::string& preferencesFile) {
  std::filesystem::create_directories(std::filesystem::path(preferencesFile).parent_path());
  Preferences preferences(preferencesFile);
  preferences.SetInt(kMainTutorialFinished, 1);
}

bool IsHomeShown() {
  const Ref<PanelHome> home = PanelHome::FindInstanceInScene();
  // Without a home panel in the scene this ends at the null check, before the loading panel is
  // touched.
  return home && home->IsOpen() && !PanelLoading::Instance->GetObject().IsActive();
}

void WaitForHome(Rig& rig, std::source_location caller) { rig.RunUntil(IsHomeShown, 30, caller); }

void ForEachScreenShape(const std::function<void(Rig& rig, const InspectScreen& inspect)>& look) {
  for (const auto& [locale, size] : {std::pair(0, Vec2i(1280, 720)), {1, Vec2i(1024, 768)}, {0, Vec2i(1680, 720)}}) {
    Rig rig;
    LaunchGame(rig);
    // Graphics go into the current runtime, so the phone has to be launched first.
    AddGraphics(size);
    Scenes().LoadNow("LobbyScene");
    Localization::Current().SetLocale(locale);
    look(rig, [&rig, width = size.x](const std::string& screen) {
      // The three widths differ, so the pictures of one screen get three names, such as
      // "shop-1280" and "shop-1024".
      Screenshot(rig, fmt::format("{}-{}", screen, width));
      EXPECT_THAT(LayoutFaults(), testing::IsEmpty()) << screen << " at " << width;
    });
  }
}

}  // namespace varnokast
