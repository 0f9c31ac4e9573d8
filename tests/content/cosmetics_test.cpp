/*
 * Checks that the cosmetics of the models, the game's catalogue and the services' configuration
 * agree, and that helmets and standards really appear on what wears them. Start sets up the
 * registries, Wearers and Flyers gather the slots of an empire's units and buildings, and
 * SetupDefaultCosmetics gives what each slot wears unless told otherwise. The first test compares
 * keys and lists. The other two build a figure or building for each cell of a sheet, check its
 * meshes and take a picture for each empire.
 */
#include <gmock/gmock.h>

#include "content/checks.h"
#include "game/battle_setup/empires/dictionary_so_empires_lobby.h"
#include "game/buildings/catalogue/so_building.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "game/progression/cosmetics/empire_cosmetics.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/progression/loot_boxes/so_object_loot_box_chest.h"
#include "game/units/catalogue/so_unit_battle.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "services/configuration/services_configuration.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

// The letter is taken as unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lowercase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

class ShippedCosmetics : public ContentTest {
 protected:
  /// With the registries that the home scene and the battles have.
  static void Start(Rig& rig) {
    rig.Start();
    // Both registries have to stand before a test reads the Instance of the empires' or the
    // cosmetics' dictionary.
    Instantiate(Content::Current().Load<SceneObject>("empires/registry"));
    Instantiate(Content::Current().Load<SceneObject>("progression/cosmetics/registry"));
  }

  /// Each unit of the empire with a cosmetic slot, with that slot.
  static std::vector<std::pair<Ref<SOUnitCreateCost>, Ref<SetupCosmeticEquipableOfObjectType>>> Wearers(
      const SOEmpire& empire) {
    // Keeps the order of arraySOUnitCreateCost. A unit whose visual carries no references is left
    // out without complaint, and one with two slots would appear twice.
    std::vector<std::pair<Ref<SOUnitCreateCost>, Ref<SetupCosmeticEquipableOfObjectType>>> wearers;
    for (const Ref<SOUnitCreateCost>& cost : empire.arraySOUnitCreateCost) {
      const auto references = cost->prefabUnit->transformUnit3DVisual->GetComponent<CosmeticEquipablesReferences>();
      if (!references) continue;
      for (const auto& slot : references->ListSetupCosmeticEquipableOfObjectType()) wearers.emplace_back(cost, slot);
    }
    return wearers;
  }

  /// Each building of the empire, with its slot.
  static std::vector<std::pair<Ref<SOBuildingCreateCost>, Ref<SetupCosmeticEquipableOfObjectType>>> Flyers(
      const SOEmpire& empire) {
    std::vector<std::pair<Ref<SOBuildingCreateCost>, Ref<SetupCosmeticEquipableOfObjectType>>> flyers;
    for (const Ref<SOBuildingCreateCost>& cost : empire.arraySOBuildingsCreateCost) {
      const auto references = cost->prefabBuilding->GetComponent<CosmeticEquipablesReferences>();
      // An EXPECT, as ASSERT needs a function that returns void. A building, unlike a unit, must
      // have a slot, so its absence is a failure; the others are still gathered.
      EXPECT_TRUE(references) << cost->Name() << " flies no standard";
      if (!references) continue;
      for (const auto& slot : references->ListSetupCosmeticEquipableOfObjectType()) flyers.emplace_back(cost, slot);
    }
    return flyers;
  }

  /// Whether each cosmetic that the slot may take sits on its owner at every level.
  static void ExpectPosesForEveryCosmeticOfTheSlot(const SetupCosmeticEquipableOfObjectType& slot,
                                                   const WrapperEmpireCosmetics& defaults) {
    for (const Ref<SOObjectCosmeticEquipable>& cosmetic : DictionaryObjectCosmeticEquipable::Instance->All()) {
      if (cosmetic->SoObjectType() != slot.SoObjectTypeCosmeticEquipable()) continue;
      const bool ownDefault = cosmetic == slot.SoObjectCosmeticEquipableDefault();
      // The default of another slot is not worn in this one and needs no pose here. The slot's own
      // default does, hence the test of ownDefault first.
      if (!ownDefault &&
          defaults.GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(cosmetic->ObjectCloudInventoryId()))
        continue;
      for (WrapperCosmeticEquipable& variant : cosmetic->ArrayWrapperCosmeticEquipable()) {
        // A pose is looked up by the owner's name in each variant, so a cosmetic with three
        // variants needs three poses for this owner.
        EXPECT_TRUE(variant.GetWrapperPositionSetupCosmeticEquipable(slot.OwnerNameId()))
            << cosmetic->ObjectCloudInventoryId();
      }
    }
  }
};

// The services refuse and accept saves by their own copy of the slots and cosmetics, and a battle puts on what a key
// names, so the keys that the models carry must be the ones that the names of their owners give.
TEST_F(ShippedCosmetics, KeysOfTheModelsAreTheOnesThatGameAndServicesUse) {
  Rig rig;
  Start(rig);
  const ServicesConfiguration services = ServicesConfiguration::Load();
  const Empires& empires = DictionarySOEmpiresLobby::Instance->arraySOEmpires;
  // Must hold before the loop, which indexes services.empires by empireId.
  ASSERT_EQ(services.empires.size(), empires.size());
  const DictionaryObjectCosmeticEquipable& catalogue = *DictionaryObjectCosmeticEquipable::Instance;
  for (const Ref<SOEmpire>& empire : empires) {
    SCOPED_TRACE(empire->empireName);
    WrapperEmpireCosmetics defaults;
    SetupDefaultCosmetics(defaults, *empire);
    // Both sides go through ToJson, so that the game's map and the services' one can be compared
    // without being of one type.
    EXPECT_EQ(ToJson(defaults.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId),
              ToJson(services.empires[empire->empireId].defaultCosmetics));
    // A default belongs to one slot. The checks of poses and the contact sheet of helmets count on
    // that when they leave out the defaults of others.
    std::set<std::string> distinct;
    for (const auto& [key, id] : defaults.dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId) {
      EXPECT_TRUE(distinct.insert(id).second) << id << " is the default of two slots";
      EXPECT_TRUE(catalogue.Find(id)) << id;
    }

    // Gathers the types of the slots of units and of buildings alike; the list of what the empire
    // can wear is drawn from it further down.
    OrderedSet<Ref<SOObjectType>> types;
    for (const auto& [cost, slot] : Wearers(*empire)) {
      // The owner's name comes from the first generation and serves at the later levels too. A
      // unit without generations makes at() throw.
      const SOUnitBattle& first = *cost->prefabUnit->arraySoUnitBattlePerGeneration.at(0);
      SCOPED_TRACE(first.Name());
      // A key names both owner and type, so the two parts are compared separately and a failure
      // tells which one is wrong.
      EXPECT_EQ(slot->OwnerNameId(), GetOwnerNameIdFromScriptableObject(&first));
      EXPECT_EQ(slot->ObjectTypeNameId(), slot->SoObjectTypeCosmeticEquipable()->SoObjectTypeName());
      // The unit's cost must list the type as well, or the slot would take something that the unit
      // is not declared to have.
      EXPECT_THAT(cost->arraySoObjectType, testing::Contains(slot->SoObjectTypeCosmeticEquipable()));
      types.insert(slot->SoObjectTypeCosmeticEquipable());
      ExpectPosesForEveryCosmeticOfTheSlot(*slot, defaults);
    }
    const auto flyers = Flyers(*empire);
    // One slot for each building: with ten buildings, nine or eleven slots fail.
    EXPECT_EQ(flyers.size(), empire->arraySOBuildingsCreateCost.size());
    for (const auto& [cost, slot] : flyers) {
      const SOBuilding& building = *cost->prefabBuilding->soBuilding;
      SCOPED_TRACE(building.Name());
      EXPECT_EQ(slot->OwnerNameId(), GetOwnerNameIdFromScriptableObject(&building));
      EXPECT_EQ(slot->ObjectTypeNameId(), slot->SoObjectTypeCosmeticEquipable()->SoObjectTypeName());
      EXPECT_TRUE(defaults.EquippedIn(slot->CosmeticKey())) << "a building's standard has a default of its own";
      types.insert(slot->SoObjectTypeCosmeticEquipable());
      ExpectPosesForEveryCosmeticOfTheSlot(*slot, defaults);
    }
    // From the id of a cosmetic to the name of its type, for the types that this empire's slots
    // take. A cosmetic for the other empire alone must be absent from the services' list too.
    OrderedMap<std::string, std::string> wearable;
    for (const Ref<SOObjectCosmeticEquipable>& cosmetic : catalogue.All()) {
      if (types.contains(cosmetic->SoObjectType()))
        wearable[cosmetic->ObjectCloudInventoryId()] = cosmetic->SoObjectType()->SoObjectTypeName();
    }
    EXPECT_EQ(ToJson(wearable), ToJson(services.empires[empire->empireId].cosmetics));

    // A captain may stand at any level that its unit has, and at no other.
    std::vector<uint8_t> levels;
    // One count for each unit, in the order of the empire's list: units with three, one and two
    // generations give [3, 1, 2]. Reordering the units thus changes what the services must hold.
    for (const Ref<SOUnitCreateCost>& cost : empire->arraySOUnitCreateCost) {
      levels.push_back(static_cast<uint8_t>(cost->prefabUnit->arraySoUnitBattlePerGeneration.size()));
    }
    EXPECT_EQ(ToJson(levels), ToJson(services.empires[empire->empireId].captainLevels));
  }

  // What chests give is something to wear, for heads and for buildings of both empires.
  std::set<const SOObjectType*> given;
  for (const auto& draw :
       Content::Current().Load<SOObjectLootBoxChest>(services.lootBoxChestGray.table).listWrapperLootBoxRewards) {
    for (const WrapperRewardObject& object : draw.arrayWrapperRewardObject) {
      const Ref<SOObjectCosmeticEquipable> cosmetic = catalogue.Find(object.objectCloudInventoryId);
      // Reported without stopping, so that one unknown id does not hide others in the table; the
      // next line keeps it from being followed.
      EXPECT_TRUE(cosmetic) << object.objectCloudInventoryId;
      if (cosmetic) given.insert(cosmetic->SoObjectType().Get());
    }
  }
  EXPECT_EQ(given.size(), 4u) << "chests give helmets and standards of each empire";
}

/// Also the contact sheets of cosmetics: a row for each cosmetic of an empire, on each of its wearers at each level.
TEST_F(ShippedCosmetics, EveryCosmeticSitsOnTheHeadOfEachWearerAtEachLevel) {
  Rig rig;
  Start(rig);
  const DictionaryObjectCosmeticEquipable& catalogue = *DictionaryObjectCosmeticEquipable::Instance;
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    SCOPED_TRACE(empire->empireName);
    SceneObject& sheet = SceneObject::Create("Sheet");
    const auto wearers = Wearers(*empire);
    WrapperEmpireCosmetics defaults;
    SetupDefaultCosmetics(defaults, *empire);
    constexpr Vec2 kCell{1.6f, 2.6f};
    int row = 0;
    int columns = 0;
    for (const Ref<SOObjectCosmeticEquipable>& cosmetic : catalogue.All()) {
      // The slot type of the first wearer stands for the whole empire, which therefore needs at
      // least one wearer.
      if (cosmetic->SoObjectType() != wearers.front().second->SoObjectTypeCosmeticEquipable()) continue;
      int column = 0;
      // Runs over all units and not over the wearers, because the captain is chosen by its index
      // in this list.
      for (size_t captain = 0; captain < empire->arraySOUnitCreateCost.size(); ++captain) {
        const auto wearer =
            std::ranges::find(wearers, empire->arraySOUnitCreateCost[captain], &decltype(wearers)::value_type::first);
        // Leaves the column as it is, so units without a slot take no room on the sheet.
        if (wearer == wearers.end()) continue;
        const auto& [cost, slot] = *wearer;
        // Another wearer's default is worn by that wearer alone.
        const bool own = cosmetic == slot->SoObjectCosmeticEquipableDefault();
        // True for a helmet that some other slot has as its default.
        const bool anothers = !own && defaults.GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(
                                          cosmetic->ObjectCloudInventoryId());
        const int levels = static_cast<int>(cost->prefabUnit->arraySoUnitBattlePerGeneration.size());
        // The column advances in the loop's header, so a skipped cell stays empty and the columns
        // line up in every row. Level 1 of the third wearer is in column 2 * 3 + 1 = 7.
        for (int level = 0; level < 3; ++level, ++column) {
          if (anothers || level >= levels) continue;
          // Takes the defaults anew for each figure, so a helmet put on one does not carry over to
          // the next.
          WrapperPlayerEmpireSelected choice{empire->empireId, defaults};
          choice.wrapperEmpireCosmetics.indexUnitSelectedAsCaptain = static_cast<uint8_t>(captain);
          choice.wrapperEmpireCosmetics.unitCaptainLevelIndex = static_cast<uint8_t>(level);
          choice.wrapperEmpireCosmetics.empireCustomColor = "E0281E";
          // Overrides this one slot; the others keep their defaults.
          choice.wrapperEmpireCosmetics.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[slot->CosmeticKey()] =
              cosmetic->ObjectCloudInventoryId();
          // Columns run along x and rows towards negative z: column 7 of row 2 stands at x 11.2
          // and z -5.2.
          const Ref<SceneObject> figure = CreateDummyWithCosmeticsUnitsBuildings::CreateUnitCaptainRepresentation(
              choice, sheet, {column * kCell.x, 0, -row * kCell.y}, Vec3(1), Euler({0, 155, 0}));
          ASSERT_TRUE(figure);
          const auto worn = figure->Find("Helmet")->GetComponentsInChildren<MeshRenderer>();
          // Exactly one, so a helmet left beneath the new one fails as surely as a missing one.
          ASSERT_EQ(worn.size(), 1u) << cost->Name() << " wears one helmet at " << level;
          // A cosmetic with fewer variants than levels keeps its last one: with a single variant,
          // level 2 gives min(2, 0) = 0, and with three it gives 2. There must be at least one, or
          // size() - 1 would wrap round.
          EXPECT_EQ(worn[0]->model.Get(), cosmetic
                                              ->ArrayWrapperCosmeticEquipable()[std::min<size_t>(
                                                  level, cosmetic->ArrayWrapperCosmeticEquipable().size() - 1)]
                                              .meshLowQuality.Get())
              << cosmetic->ObjectCloudInventoryId() << " on " << cost->Name() << " at " << level;
        }
      }
      // Blank cells count too, so each row gives the same width.
      columns = std::max(columns, column);
      ++row;
    }
    // The size in world units. Nine columns and four rows give about 16.3 by 9.2, and at 60 pixels
    // to the unit a picture of about 979 by 553. The camera looks down at about 50 degrees, so the
    // depth of the ground shows shortened.
    const Vec2 size((columns + 1.2f) * kCell.x, (row + 0.6f) * kCell.y * 0.77f);
    AddGraphics(Vec2i(size * 60.0f));
    // orthographicSize is half the height of the view, hence the division by two.
    Camera& camera = Add<Camera>();
    camera.orthographicSize = size.y / 2;
    camera.background = Color::Rgb(0x6E9B48);
    // Half of the last row's offset: with four rows, z is -3 * 2.6 / 2 = -3.9, midway between the
    // first and the last.
    const Vec3 middle((columns - 1.8f) * kCell.x / 2, 1.2f, -(row - 1) * kCell.y / 2);
    camera.GetObject().SetPosition(middle + Vec3(0, 20, -17));
    camera.GetObject().LookAt(middle);
    const Image image = Screenshot(rig, "cosmetics_" + Lowercase(empire->empireName));
    // The figures were given the red E0281E. A sheet on which it does not show, or with no figures
    // in view, stays under one percent.
    EXPECT_GT(ShareOf(image, IsReddish), 0.01f) << "the figures wear their colour";
    // The next empire's sheet starts at the same origin, so this one and its camera must go first,
    // or the figures would stand in each other's place.
    Destroy(camera.GetObject());
    Destroy(sheet);
    rig.Step();
  }
}

/// Also the contact sheets of standards: a row for the standards that the empire's buildings fly of their own, and one
/// for each that a chest gives, on each building of the empire. One that brings its pole hides the building's mount.
TEST_F(ShippedCosmetics, EveryStandardStandsAtTheCornerOfEachBuilding) {
  Rig rig;
  Start(rig);
  for (const Ref<SOEmpire>& empire : DictionarySOEmpiresLobby::Instance->arraySOEmpires) {
    SCOPED_TRACE(empire->empireName);
    SceneObject& sheet = SceneObject::Create("Sheet");
    // One entry for each slot, and so one column of the sheet, in the order of the empire's list.
    const auto flyers = Flyers(*empire);
    // Guards front() below, and also flyers.size() - 1 in the camera's place, which is unsigned
    // and would wrap round at zero.
    ASSERT_FALSE(flyers.empty());
    WrapperEmpireCosmetics defaults;
    SetupDefaultCosmetics(defaults, *empire);
    std::vector<Ref<SOObjectCosmeticEquipable>> prizes;
    for (const Ref<SOObjectCosmeticEquipable>& cosmetic : DictionaryObjectCosmeticEquipable::Instance->All()) {
      // What is left after the defaults are taken out counts as a prize; the chest's own table is
      // not read here.
      if (cosmetic->SoObjectType() == flyers.front().second->SoObjectTypeCosmeticEquipable() &&
          !defaults.GetIfThisEmpireHaveThisObjectCloudInventoryIdAsDefaultCosmetic(cosmetic->ObjectCloudInventoryId()))
        prizes.push_back(cosmetic);
    }
    ASSERT_FALSE(prizes.empty()) << "a chest has a standard to give";
    constexpr Vec2 kCell{8.5f, 11};
    const int rows = 1 + static_cast<int>(prizes.size());
    // Row 0 keeps the defaults, and row r shows prizes[r - 1]: with two prizes there are three
    // rows, the last showing prizes[1].
    for (int row = 0; row < rows; ++row) {
      for (size_t column = 0; column < flyers.size(); ++column) {
        const auto& [cost, slot] = flyers[column];
        // A copy for each building, so that a prize put in its slot leaves the defaults as they
        // were for the rest of the sheet.
        WrapperEmpireCosmetics worn = defaults;
        if (row > 0) {
          worn.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[slot->CosmeticKey()] =
              prizes[row - 1]->ObjectCloudInventoryId();
        }
        // Copies just the look of the last level, not the whole building.
        SceneObject& building =
            Instantiate(cost->prefabBuilding->GetGameObjectBuildingAtLastLevel(), {.parent = sheet});
        building.SetLocalPosition({column * kCell.x, 0, -row * kCell.y});
        building.SetActive(true);
        // The slot has to be found again in the copy, since the one from Flyers belongs to the
        // prefab. Inactive objects are searched as well.
        const auto copied = building.GetComponentInChildren<SetupCosmeticEquipableOfObjectType>(Search::WithInactive);
        ASSERT_TRUE(copied) << cost->Name();
        copied->SetupAllCosmeticsFromWrapperEmpireCosmetic(worn, 0);
        const Ref<SOObjectCosmeticEquipable> expected =
            row > 0 ? prizes[row - 1] : slot->SoObjectCosmeticEquipableDefault();
        const WrapperCosmeticEquipable& variant = expected->ArrayWrapperCosmeticEquipable().at(0);
        // Compared by pointer: the standard must show the very mesh of the variant, not one that
        // looks like it.
        EXPECT_EQ(copied->GetObject().Find("Foot/Look")->GetComponent<MeshRenderer>()->model.Get(),
                  variant.meshLowQuality.Get())
            << cost->Name();
        EXPECT_EQ(copied->GetObject().Find("Foot/Mount")->GetComponent<MeshRenderer>()->IsEnabled(),
                  variant.enableMeshRendererToDisableWhenCosmeticIsEquiped)
            << cost->Name() << " keeps its mount only under a standard that has no pole of its own";
        size_t triangles = 0;
        for (const Ref<MeshRenderer>& renderer : building.GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
          renderer->SetTeamColor(Color::Rgb(0xE0281E));
          // The team colour goes to all renderers, but the count takes the enabled ones alone, so
          // a mount hidden by a standard with its own pole costs nothing. Objects that are
          // inactive are counted if their renderer is enabled.
          if (renderer->IsEnabled()) triangles += renderer->model->GetMesh().TriangleCount();
        }
        // The limit covers the building and its standard together: 1500 passes and 1501 fails. A
        // heavier standard can thus break it for a building that did not change.
        EXPECT_LE(triangles, 1500u) << cost->prefabBuilding->soBuilding->Name() << " with its standard";
      }
    }
    // Ten buildings and three rows give 86.7 by about 29.9 units, and at 22 pixels to the unit a
    // picture of about 1907 by 658.
    const Vec2 size((flyers.size() + 0.2f) * kCell.x, (rows + 0.4f) * kCell.y * 0.8f);
    AddGraphics(Vec2i(size * 22.0f));
    Camera& camera = Add<Camera>();
    camera.orthographicSize = size.y / 2;
    camera.background = Color::Rgb(0x6E9B48);
    // The middle of the grid: with ten columns and three rows, x is 9 * 8.5 / 2 = 38.25 and z is
    // -11.
    const Vec3 middle((flyers.size() - 1) * kCell.x / 2, 1.5f, -(rows - 1) * kCell.y / 2);
    camera.GetObject().SetPosition(middle + Vec3(0, 20, -17));
    camera.GetObject().LookAt(middle);
    const Image image = Screenshot(rig, "crests_" + Lowercase(empire->empireName));
    EXPECT_GT(ShareOf(image, IsReddish), 0.01f) << "the buildings and their standards wear their colour";
    // As with the helmets, the sheet is cleared before the next empire builds its own on the same
    // spot.
    Destroy(camera.GetObject());
    Destroy(sheet);
    rig.Step();
  }
}

}  // namespace
}  // namespace varnokast
