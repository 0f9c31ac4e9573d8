#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"
#include "game/progression/currencies/currency_type.h"
#include "game/progression/tech_tree/tech_tree_records.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

class ButtonTechTreeItem;
class DrawLineConnection;
class SOEmpire;
class SOTechTreeEmpire;
class SOTechTreeItem;
class UiRect;

/// Keeps the phone's copy of each empire's tree: the items' flags, loaded from the services once the login data is in
/// and cached by game version, and the purchases, which the phone makes at once and the services then confirm.
class ManageTechTreeEmpire : public Singleton<ManageTechTreeEmpire> {
 public:
  Ref<ScriptableEventEmpty> sePlayerDataFromServerLoaded;
  Ref<ButtonTechTreeItem> prefabButtonTechTreeItemBuilding;
  Ref<ButtonTechTreeItem> prefabButtonTechTreeItemUnit;
  Ref<ButtonTechTreeItem> prefabButtonTechTreeItemTechnology;
  Ref<DrawLineConnection> prefabDrawLineConnection;
  Ref<UiRect> transformContainerTechTreeItems;  ///< the point of the canvas where items at (0, 0) stand
  Ref<UiRect> rectTransformCanvas;  ///< what scrolls, sized to the items
  Ref<SOEmpire> soEmpireSelected;
  Ref<SOTechTreeEmpire> soTechTreeEmpireSelected;
  /// Raised whenever the flags of the trees may have changed.
  Event<> onTechTreeChanged;

  static std::string KeyForPlayerPrefsTechTreeEmpire(int empireId);
  static constexpr char kLocalActualGameVersion[] = "LocalActualGameVersion";

  /// Shows that empire's tree, building its canvas anew.
  void SetSOTechTreeEmpireToManage(SOEmpire& empire);
  void CreateAllTechTreeItems();
  void RefreshStateAllButtonTechTree();
  /// Null for an id that has no button.
  ButtonTechTreeItem* GetButtonTechTreeItemFromSOTechTreeItemId(int id) const;
  const std::vector<Ref<ButtonTechTreeItem>>& Buttons() const { return dictionaryIndexTechTreeItem; }
  Task<> CloudCodeLoadTechTreeEmpireById();
  /// Stops at the first empire whose cache is missing or unreadable, and tells whether every one was read.
  bool LoadValuesAllTechTreeFromPlayerPrefCache();
  void SaveCurrentTechTree();
  /// Writes what the services hold: an item bought on the phone goes into the cache only once they have agreed.
  void SaveTechTree(const SOEmpire& empire);

  /// Ask the services to buy the selected item of the empire shown. The phone has taken the price and marked the item
  /// owned already; if the services refuse or fail, both are given back.
  void CloudCodeBuyTechTreeItemWithSoftCurrency();
  void CloudCodeBuyTechTreeItemWithHardCurrency();
  /// The same for an item of the empire shown.
  void CloudCodeBuyTechTreeItem(SOTechTreeItem& item, CurrencyType currency);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerDataFromServerLoaded();
  /// Copies the owned flags of an answer or a cache onto the tree. Ids outside the tree are left out.
  static void Apply(const WraperTechTreeEmpire& state, SOTechTreeEmpire& tree);
  Task<> CouBuyTechTreeItem(Ref<SOEmpire> empire, Ref<SOTechTreeItem> item, CurrencyType currency);
  void GiveBack(SOTechTreeItem& item, CurrencyType currency) const;
  /// Owned as far as the services know: neither bought and still unanswered, nor free through an item that is.
  std::vector<bool> ConfirmedOwned(const SOTechTreeEmpire& tree) const;

  std::vector<Ref<ButtonTechTreeItem>> dictionaryIndexTechTreeItem;  ///< by item id
  std::vector<Ref<SOTechTreeItem>> purchasesAwaitingServices;
  /// The cache's version while purchases are unanswered, given back once all are; -1 once one went unanswered.
  int versionAfterPurchases = -1;
  /// {0}: the cloud script that refused, {1}: its answer.
  LocalizedText localizedStringBuyRefused{"rewards.buy_refused"};

  AUTHORED(ManageTechTreeEmpire, Singleton,
           (sePlayerDataFromServerLoaded, prefabButtonTechTreeItemBuilding, prefabButtonTechTreeItemUnit,
            prefabButtonTechTreeItemTechnology, prefabDrawLineConnection, transformContainerTechTreeItems,
            rectTransformCanvas, onTechTreeChanged, localizedStringBuyRefused))
};

}  // namespace varnokast
