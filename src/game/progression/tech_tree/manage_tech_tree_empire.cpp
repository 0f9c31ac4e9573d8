/*
 * Builds the canvas of one empire's tree and keeps ownership in step between the services, the
 * items in memory and a copy in the preferences. Once the player's data has loaded, the trees come
 * from that copy if its stored version matches the game's, otherwise from one script call per
 * empire. A purchase drops the stored version to -1 until the services have answered, then either
 * saves the tree or gives the price back. The list of purchases awaiting an answer is shared with
 * saving, which leaves those items out.
 */
#include "game/progression/tech_tree/manage_tech_tree_empire.h"

#include "game/account/start_up/login_player.h"
#include "game/account/start_up/player_data_from_cloud_save.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/currencies/economy_manager.h"
#include "game/progression/tech_tree/button_tech_tree_item.h"
#include "game/progression/tech_tree/draw_line_connection.h"
#include "game/progression/tech_tree/so_tech_tree_empire.h"
#include "platform/base/codec.h"
#include "platform/online/client/cloud.h"
#include "platform/scene/preferences.h"
#include "platform/ui/ui_rect.h"

namespace varnokast {
namespace {

// The script's name contains "Id" where OperationOf's does not, so the two cannot be swapped: this
// one goes to CallCloudScript, the other into the log and the refusal message.
const char* ScriptOf(CurrencyType currency) {
  return currency == CurrencyType::HardCurrency ? "BuyTechTreeItemIdWithHardCurrency"
                                                : "BuyTechTreeItemIdWithSoftCurrency";
}

/// How the phone's operation is named in what it writes.
const char* OperationOf(CurrencyType currency) {
  return currency == CurrencyType::HardCurrency ? "BuyTechTreeItemWithHardCurrency" : "BuyTechTreeItemWithSoftCurrency";
}

// Reads the same price fields as BuyTechnology, so a refund matches what was taken.
int PriceOf(const SOTechTreeItem& item, CurrencyType currency) {
  return currency == CurrencyType::HardCurrency ? item.priceHardCurrency : item.priceSoftCurrency;
}

}  // namespace

// Fetching, saving and reading the cache must agree on this key; empire 3 gives
// "TechTreeEmpireId3". Changing the format would leave the stored trees unfound.
std::string ManageTechTreeEmpire::KeyForPlayerPrefsTechTreeEmpire(int empireId) {
  return fmt::format("TechTreeEmpireId{}", empireId);
}

void ManageTechTreeEmpire::OnEnable() {
  sePlayerDataFromServerLoaded->Subscribe({this, &ManageTechTreeEmpire::OnPlayerDataFromServerLoaded});
}

// Must name the same object and method as OnEnable, or the subscription would outlast the enabled
// state.
void ManageTechTreeEmpire::OnDisable() {
  sePlayerDataFromServerLoaded->Unsubscribe({this, &ManageTechTreeEmpire::OnPlayerDataFromServerLoaded});
}

void ManageTechTreeEmpire::OnPlayerDataFromServerLoaded() { CloudCodeLoadTechTreeEmpireById(); }

// An empire without a tree is accepted: the old canvas is cleared and nothing is built.
void ManageTechTreeEmpire::SetSOTechTreeEmpireToManage(SOEmpire& empire) {
  soEmpireSelected = empire;
  soTechTreeEmpireSelected = empire.soTechTreeEmpire;
  CreateAllTechTreeItems();
}

void ManageTechTreeEmpire::CreateAllTechTreeItems() {
  dictionaryIndexTechTreeItem.clear();
  // The children are destroyed immediately because the loop below waits for the list to run empty;
  // a deferred destruction would never let it end.
  SceneObject& container = transformContainerTechTreeItems->GetObject();
  while (!container.Children().empty()) DestroyImmediate(container.Child(0));
  if (!soTechTreeEmpireSelected) return;
  // Both corners start at the origin, so the box includes it even when the items all lie to one
  // side.
  Vec2 least(0);
  Vec2 most(0);
  for (const Ref<SOTechTreeItem>& item : soTechTreeEmpireSelected->ArrayTechTreeItems()) {
    const Ref<ButtonTechTreeItem>& prefab = item.As<SOTechTreeItemBuilding>()     ? prefabButtonTechTreeItemBuilding
                                            : item.As<SOTechTreeItemUnit>()       ? prefabButtonTechTreeItemUnit
                                            : item.As<SOTechTreeItemTechnology>() ? prefabButtonTechTreeItemTechnology
                                                                                  : Ref<ButtonTechTreeItem>();
    // Ids index the registry, so an item of no known kind keeps its place without a button.
    dictionaryIndexTechTreeItem.emplace_back();
    if (!prefab) continue;
    ButtonTechTreeItem& button = Instantiate(prefab, {.parent = container});
    button.GetObject().name = "Button" + item->Name();
    button.SetupTechTreeItem(*item);
    dictionaryIndexTechTreeItem.back() = button;
    least = glm::min(least, item->positionCanvas);
    most = glm::max(most, item->positionCanvas);
  }
  // Lines need a second pass, because a prerequisite may stand later in the array than the item
  // that requires it.
  for (const Ref<ButtonTechTreeItem>& button : dictionaryIndexTechTreeItem) {
    if (!button) continue;
    SOTechTreeItem& item = button->SoTechTreeItem();
    for (size_t index = 0; index < item.arrayItemsResearchedRequired.size(); ++index) {
      ButtonTechTreeItem* prerequisite =
          GetButtonTechTreeItemFromSOTechTreeItemId(item.arrayItemsResearchedRequired[index]->id);
      // A prerequisite of no known kind has no button, hence no line.
      if (!prerequisite) continue;
      DrawLineConnection& line = Instantiate(prefabDrawLineConnection, {.parent = container});
      line.SetupPositions(item, static_cast<int>(index), *prerequisite->rectTransform, *button->rectTransform);
      // The first sibling is drawn first, which puts the line behind the buttons already created.
      line.GetObject().SetSiblingIndex(0);
    }
  }
  // Room around the items, so that the ones at the edges can still be centred.
  const Vec2 margin(540, 250);
  // With items from x = -300 to 900, the width is 1200 + 2 * 540 = 2280. The container then moves
  // by 540 + 300 = 840, which brings the leftmost item to 540, one margin in.
  rectTransformCanvas->SetSize(most - least + margin * 2.0f);
  transformContainerTechTreeItems->at = margin - least;
}

void ManageTechTreeEmpire::RefreshStateAllButtonTechTree() {
  for (const Ref<ButtonTechTreeItem>& button : dictionaryIndexTechTreeItem) {
    if (button) button->SetupStateResearched();
  }
}

// Null stands both for an id outside the registry and for an item that got no button, so callers
// must check.
ButtonTechTreeItem* ManageTechTreeEmpire::GetButtonTechTreeItemFromSOTechTreeItemId(int id) const {
  if (id < 0 || id >= std::ssize(dictionaryIndexTechTreeItem)) return nullptr;
  return dictionaryIndexTechTreeItem[id].Get();
}

// Takes the ownership flag alone; the prices in the entry are ignored. Entries with an unknown id
// are skipped, and items without an entry keep the flag they had.
void ManageTechTreeEmpire::Apply(const WraperTechTreeEmpire& state, SOTechTreeEmpire& tree) {
  for (const WraperTechTreeItem& entry : state.arrayTechTreeItems) {
    if (SOTechTreeItem* item = tree.Find(entry.techTreeItemId)) item->researched = entry.researched;
  }
}

Task<> ManageTechTreeEmpire::CloudCodeLoadTechTreeEmpireById() {
  // The component may be destroyed while a call is awaited, so it is tested through this reference
  // before the event is raised.
  const Ref<ManageTechTreeEmpire> self = this;
  const int version = PlayerDataFromCloudSave::Instance->GameVersion();
  // The cache is read last because reading it already changes the items; a new player or another
  // version must not get that far.
  if (Prefs().GetInt(kLocalActualGameVersion, -1) == version && !LoginPlayer::Instance->IsNewPlayer() &&
      LoadValuesAllTechTreeFromPlayerPrefCache()) {
    co_return;
  }
  // Whatever happens below, the cache is not that version's until every tree has been stored again.
  Prefs().SetInt(kLocalActualGameVersion, -1);
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    Node arguments = CallArguments({Named("argEmpireId", empire->empireId)});
    // A call that throws ends the load here with the version still at -1, so the next start
    // fetches again instead of relying on a partly stored set.
    const auto state = co_await CallCloudScript<WraperTechTreeEmpire>("GetTechTreeEmpireById", arguments);
    if (empire->soTechTreeEmpire) Apply(state, *empire->soTechTreeEmpire);
    const std::string json = ToJson(state);
    // Stored even for an empire without a tree, because the cache counts as incomplete if one
    // empire's entry cannot be read.
    Prefs().SetString(KeyForPlayerPrefsTechTreeEmpire(empire->empireId), json);
    Log("tmpJSONTechTree tmpSoEmpire.EmpireId = {}", json);
  }
  // Written after the last tree, which makes it the mark of a complete set.
  Prefs().SetInt(kLocalActualGameVersion, version);
  if (self) self->onTechTreeChanged.Raise();
}

bool ManageTechTreeEmpire::LoadValuesAllTechTreeFromPlayerPrefCache() {
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    const std::string key = KeyForPlayerPrefsTechTreeEmpire(empire->empireId);
    const std::optional<WraperTechTreeEmpire> state = FromJson<WraperTechTreeEmpire>(Prefs().GetString(key));
    // Trees applied before the gap keep their cached values until the caller fetches them all from
    // the services.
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

// Works out ownership without the purchases still awaiting an answer, and so without the free
// items that depend on them. The result is indexed by item id, which must equal the item's place
// in the array.
std::vector<bool> ManageTechTreeEmpire::ConfirmedOwned(const SOTechTreeEmpire& tree) const {
  const std::vector<Ref<SOTechTreeItem>>& items = tree.ArrayTechTreeItems();
  std::vector<bool> owned(items.size(), false);
  for (size_t index = 0; index < items.size(); ++index) {
    // Free items start as false whatever their flag says, since that flag may rest on a purchase
    // the services could still refuse.
    owned[index] = !items[index]->initiallyResearched && items[index]->researched &&
                   std::ranges::find(purchasesAwaitingServices, items[index]) == purchasesAwaitingServices.end();
  }
  // A free item is owned once its prerequisites are; each round settles one more link of a chain of them.
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t index = 0; index < items.size(); ++index) {
      const SOTechTreeItem& item = *items[index];
      if (owned[index] || !item.initiallyResearched) continue;
      // A free item without prerequisites passes at once. If free item 1 needs free item 2, which
      // needs an owned item, the first round settles 2, the second settles 1 and the third finds
      // nothing and ends. Flags only turn true, so the rounds must end, and free items that
      // require one another stay unowned.
      if (std::ranges::all_of(item.arrayItemsResearchedRequired,
                              [&](const Ref<SOTechTreeItem>& prerequisite) { return owned[prerequisite->id]; })) {
        owned[index] = changed = true;
      }
    }
  }
  return owned;
}

// Rewrites one tree's entry and leaves the stored version alone: whether the cache may be used is
// decided by the purchase and the load.
void ManageTechTreeEmpire::SaveTechTree(const SOEmpire& empire) {
  if (!empire.soTechTreeEmpire) return;
  const std::vector<bool> owned = ConfirmedOwned(*empire.soTechTreeEmpire);
  WraperTechTreeEmpire state;
  for (const Ref<SOTechTreeItem>& item : empire.soTechTreeEmpire->ArrayTechTreeItems()) {
    WraperTechTreeItem& entry = state.arrayTechTreeItems.emplace_back(WraperTechTreeItem{
        .techTreeItemId = item->id,
        .initiallyResearched = item->initiallyResearched,
        .researched = owned[item->id],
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

void ManageTechTreeEmpire::CloudCodeBuyTechTreeItemWithSoftCurrency() {
  // The selection outlives a deselection, so this can act on an item whose ring is no longer
  // shown.
  if (const Ref<ButtonTechTreeItem>& selected = ButtonTechTreeItem::buttonSelected()) {
    CloudCodeBuyTechTreeItem(selected->SoTechTreeItem(), CurrencyType::SoftCurrency);
  }
}

void ManageTechTreeEmpire::CloudCodeBuyTechTreeItemWithHardCurrency() {
  if (const Ref<ButtonTechTreeItem>& selected = ButtonTechTreeItem::buttonSelected()) {
    CloudCodeBuyTechTreeItem(selected->SoTechTreeItem(), CurrencyType::HardCurrency);
  }
}

void ManageTechTreeEmpire::CloudCodeBuyTechTreeItem(SOTechTreeItem& item, CurrencyType currency) {
  if (!soEmpireSelected) return;
  // Until the services have answered, the cache may lag behind what they hold: a game closed meanwhile, or a call
  // that fails after they kept the purchase, fetches the trees again at the next start.
  if (purchasesAwaitingServices.empty()) versionAfterPurchases = Prefs().GetInt(kLocalActualGameVersion, -1);
  // Only the first of overlapping purchases remembers the version, since a second would read this
  // -1. With 57 stored, two purchases in a row both leave 57 to be written back after the last
  // answer.
  Prefs().SetInt(kLocalActualGameVersion, -1);
  // Listed before the call starts, so that a save made meanwhile does not record the item as
  // owned.
  purchasesAwaitingServices.push_back(item);
  CouBuyTechTreeItem(soEmpireSelected, item, currency);
}

// The references are taken by value because the coroutine outlives the call that started it. The
// empire is passed along since another may be selected before the answer arrives.
Task<> ManageTechTreeEmpire::CouBuyTechTreeItem(Ref<SOEmpire> empire, Ref<SOTechTreeItem> item, CurrencyType currency) {
  const Ref<ManageTechTreeEmpire> self = this;
  Node arguments = CallArguments({Named("argEmpireId", empire->empireId), Named("argTechTreeItemId", item->id)});
  std::string refusal;
  bool bought = false;
  // Tells a refusal from a call that failed. Both give the price back, but after a failure the
  // services may still have kept the purchase.
  bool answered = false;
  try {
    const auto reply = co_await CallCloudScript<BuyTechTreeItemByIdResponse>(ScriptOf(currency), arguments);
    bought = reply.response == tech_tree_replies::kGoodBuy;
    refusal = reply.response;
    answered = true;
  } catch (const ServiceError& error) {
    LogWarning("CloudCode{} {}", OperationOf(currency), error.reason);
  }
  // With the manager or the item gone there is nothing to settle here, and the -1 written when the
  // purchase began is left in place.
  if (!self || !item) co_return;
  // Must come before SaveTechTree, which would otherwise still count the item as unconfirmed.
  std::erase(self->purchasesAwaitingServices, item);
  // One failure spoils the whole batch: if the first of two purchases fails and the second
  // succeeds, -1 is still what gets written, and the next start fetches the trees.
  if (!answered) self->versionAfterPurchases = -1;
  if (self->purchasesAwaitingServices.empty()) Prefs().SetInt(kLocalActualGameVersion, self->versionAfterPurchases);
  if (bought) {
    // The empire bought from, which need not be the one shown by now.
    if (empire) self->SaveTechTree(*empire);
    co_return;
  }
  self->GiveBack(*item, currency);
  // A failed call leaves the text empty, so it is logged but shows no panel.
  if (!refusal.empty()) {
    PanelInformation::Instance->ShowInformation(self->localizedStringBuyRefused.Format(OperationOf(currency), refusal));
  }
}

// Reverses what BuyTechnology did on the phone. The cached tree needs no change, because a
// purchase awaiting its answer is not saved as owned.
void ManageTechTreeEmpire::GiveBack(SOTechTreeItem& item, CurrencyType currency) const {
  item.researched = false;
  EconomyManager::Instance->Add(currency, PriceOf(item, currency));
  onTechTreeChanged.Raise();
}

}  // namespace varnokast
