#pragma once

#include "platform/base/math.h"
#include "platform/scene/asset.h"

namespace varnokast {

class SOBuildingCreateCost;
class SOTechnology;
class SOUnitCreateCost;

/// An item of an empire's tree, bought outside battles. What it unlocks is offered in battles once it is available.
class SOTechTreeItem : public Asset {
 public:
  Vec2 positionCanvas;  ///< of its button on the tree's canvas
  bool initiallyResearched = false;  ///< free: owned as soon as all of its prerequisites are
  bool researched = false;  ///< owned, as the services last said or a purchase on this phone made it
  uint8_t id = 0;  ///< its place in its tree
  int priceSoftCurrency = 0;
  int priceHardCurrency = 0;
  std::vector<Ref<SOTechTreeItem>> arrayItemsResearchedRequired;
  /// One for each prerequisite: where the vertical run of the line to it stands, as a share of the line's width.
  std::vector<float> positionXVerticalConection;

  bool AvaibleInBattle() const { return researched || initiallyResearched; }
  /// Whether every prerequisite is owned.
  bool PrerequisitesResearched() const;

 protected:
  void OnLoaded() override;

  AUTHORED(SOTechTreeItem, Asset,
           (positionCanvas, initiallyResearched, priceSoftCurrency, priceHardCurrency, arrayItemsResearchedRequired,
            positionXVerticalConection))
};

class SOTechTreeItemBuilding : public SOTechTreeItem {
 public:
  Ref<SOBuildingCreateCost> soBuildingCreateCost;

  AUTHORED(SOTechTreeItemBuilding, SOTechTreeItem, (soBuildingCreateCost))
};

/// A generation of a unit.
class SOTechTreeItemUnit : public SOTechTreeItem {
 public:
  Ref<SOUnitCreateCost> soUnitCreateCost;
  int indexGeneration = 0;

  AUTHORED(SOTechTreeItemUnit, SOTechTreeItem, (soUnitCreateCost, indexGeneration))
};

/// An in-battle technology, which battles offer only once the item is available.
class SOTechTreeItemTechnology : public SOTechTreeItem {
 public:
  Ref<SOTechnology> soTechnology;
  Ref<SOUnitCreateCost> SoUnitCreateCost;  ///< the unit whose generation it raises, if any
  int unitLevelGeneration = 1;

  AUTHORED(SOTechTreeItemTechnology, SOTechTreeItem, (soTechnology, SoUnitCreateCost, unitLevelGeneration))
};

}  // namespace varnokast
