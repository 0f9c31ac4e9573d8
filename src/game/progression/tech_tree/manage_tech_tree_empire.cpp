#include "game/progression/tech_tree/manage_tech_tree_empire.h"

#include "game/account/start_up/login_player.h"
#include "game/account/start_up/player_data_from_cloud_save.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "platform/base/codec.h"
#include "platform/online/client/cloud.h"
#include "platform/scene/preferences.h"

namespace varnokast {
namespace {

const char* ScriptOf(CurrencyType currency) {
  return currency == CurrencyType::HardCurrency ? "BuyTechTreeItemIdWithHardCurrency"
                                                : "BuyTechTreeItemIdWithSoftCurrency";
}

int PriceOf(const SOTechTreeItem& item, CurrencyType currency) {
  return currency == CurrencyType::HardCurrency ? item.priceHardCurrency : item.priceSoftCurrency;
}

}  // namespace

std::string ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(int empireId) {
  return fmt::format("TechTreeEmpireId{}", empireId);
}

void ManageTechTreeEmpire::OnEnable() {
  sePlayerDataFromServerLoaded->Subscribe({this, &ManageTechTreeEmpire::OnPlayerDataFromServerLoaded});
}

void ManageTechTreeEmpire::OnDisable() {
  sePlayerDataFromServerLoaded->Unsubscribe({this, &ManageTechTreeEmpire::OnPlayerDataFromServerLoaded});
}

void ManageTechTreeEmpire::OnPlayerDataFromServerLoaded() { CloudCodeLoadTechTreeEmpireById(); }

void ManageTechTreeEmpire::SetSOTechTreeEmpireToManage(SOEmpire& empire) {
  soEmpireSelected = empire;
  soTechTreeEmpireSelected = empire.soTechTreeEmpire;
  onTechTreeChanged.Raise();
}

void ManageTechTreeEmpire::Apply(const WraperTechTreeEmpire& state, SOTechTreeEmpire& tree) {
  for (const WraperTechTreeItem& entry : state.arrayTechTreeItems) {
    if (SOTechTreeItem* item = tree.Find(entry.techTreeItemId)) item->researched = entry.researched;
  }
}

Task<> ManageTechTreeEmpire::CloudCodeLoadTechTreeEmpireById() {
  const Ref<ManageTechTreeEmpire> self = this;
  const int version = PlayerDataFromCloudSave::Instance->GameVersion();
  if (Prefs().GetInt(kLocalActualGameVersion, -1) == version && !LoginPlayer::Instance->IsNewPlayer() &&
      LoadValuesAllTechTreeFromPlayerPrefCache()) {
    co_return;
  }
  // Whatever happens below, the cache is not that version's until every tree has been stored again.
  Prefs().SetInt(kLocalActualGameVersion, -1);
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    Node arguments = CallArguments({Named("argEmpireId", empire->empireId)});
    const auto state = co_await CallCloudScript<WraperTechTreeEmpire>("GetTechTreeEmpireById", arguments);
    if (empire->soTechTreeEmpire) Apply(state, *empire->soTechTreeEmpire);
    const std::string json = ToJson(state);
    Prefs().SetString(KeyForPlayerPrefsTechTreeEmpire(empire->empireId), json);
    Log("tmpJSONTechTree tmpSoEmpire.EmpireId = {}", json);
  }
  Prefs().SetInt(kLocalActualGameVersion, version);
  if (self) self->onTechTreeChanged.Raise();
}

bool ManageTechTreeEmpire::LoadValuesAllTechTreeFromPlayerPrefCache() {
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    const std::string key = KeyForPlayerPrefsTechTreeEmpire(empire->empireId);
    const std::optional<WraperTechTreeEmpire> state = FromJson<WraperTechTreeEmpire>(Prefs().GetString(key));
    if (!state) {
      LogWarning("tmpKeyForPlayerPrefsTechTreeEmpire {} Not found", key);
      return false;
    }
    if (empire->soTechTreeEmpire) Apply(*state, *empire->soTechTreeEmpire);
  }
  onTechTreeChanged.Raise();
  return true;
}

void ManageTechTreeEmpire::SaveCurrentTechTree() {
  if (soEmpireSelected) SaveTechTree(*soEmpireSelected);
}

void ManageTechTreeEmpire::SaveTechTree(const SOEmpire& empire) {
  if (!empire.soTechTreeEmpire) return;
  WraperTechTreeEmpire state;
  for (const Ref<SOTechTreeItem>& item : empire.soTechTreeEmpire->ArrayTechTreeItems()) {
    WraperTechTreeItem& entry = state.arrayTechTreeItems.emplace_back(WraperTechTreeItem{
        .techTreeItemId = item->id,
        .initiallyResearched = item->initiallyResearched,
        .researched = item->researched,
        .priceSoftCurrency = item->priceSoftCurrency,
        .priceHardCurrency = item->priceHardCurrency,
    });
    for (const Ref<SOTechTreeItem>& prerequisite : item->arrayItemsResearchedRequired) {
      entry.arrayTechTreeIdRequeriment.push_back(prerequisite->id);
    }
  }
  Prefs().SetString(KeyForPlayerPrefsTechTreeEmpire(empire.empireId), ToJson(state));
  onTechTreeChanged.Raise();
}

bool ManageTechTreeEmpire::BuyTechTreeItem(SOTechTreeItem& item, CurrencyType currency) {
  if (!soEmpireSelected || item.AvaibleInBattle() || !item.PrerequisitesResearched()) return false;
  EconomyManager& economy = *EconomyManager::Instance;
  if (!economy.Consume(currency, PriceOf(item, currency))) return false;
  item.researched = true;
  CloudCodeBuyTechTreeItem(soEmpireSelected, item, currency);
  onTechTreeChanged.Raise();
  return true;
}

Task<> ManageTechTreeEmpire::CloudCodeBuyTechTreeItem(Ref<SOEmpire> empire, Ref<SOTechTreeItem> item,
                                                      CurrencyType currency) {
  const Ref<ManageTechTreeEmpire> self = this;
  Node arguments = CallArguments({Named("argEmpireId", empire->empireId), Named("argTechTreeItemId", item->id)});
  std::string refusal;
  try {
    const auto reply = co_await CallCloudScript<BuyTechTreeItemByIdResponse>(ScriptOf(currency), arguments);
    if (reply.response == tech_tree_replies::kGoodBuy) {
      // The empire bought from, which need not be the one shown by now.
      if (self && empire) self->SaveTechTree(*empire);
      co_return;
    }
    refusal = reply.response;
  } catch (const ServiceError& error) {
    LogWarning("CloudCode{} {}", ScriptOf(currency), error.what());
  }
  if (!self || !item) co_return;
  self->GiveBack(*item, currency);
  if (!refusal.empty()) {
    const char* script =
        currency == CurrencyType::HardCurrency ? "BuyTechTreeItemWithHardCurrency" : "BuyTechTreeItemWithSoftCurrency";
    PanelInformation::Instance->ShowInformation(self->localizedStringBuyRefused.Format(script, refusal));
  }
}

void ManageTechTreeEmpire::GiveBack(SOTechTreeItem& item, CurrencyType currency) const {
  item.researched = false;
  EconomyManager::Instance->Add(currency, PriceOf(item, currency));
  onTechTreeChanged.Raise();
}

}  // namespace varnokast
