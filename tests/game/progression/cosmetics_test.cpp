#include <gmock/gmock.h>

#include "game/buildings/entity/building.h"
#include "game/buildings/registry/dictionary_buildings_network_syncronized.h"
#include "game/progression/cosmetics/cosmetic_equipables_references.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"
#include "game/progression/inventory/dictionary_inventory_objects.h"
#include "game/units/catalogue/so_unit_create_cost.h"
#include "game/units/entity/unit.h"
#include "game/units/registry/dictionary_units_network_syncronized.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "support/battle.h"
#include "support/expect_log.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

constexpr char kLaurel[] = "HELMET_REVAZARORIV_LAUREL";
constexpr char kArcherSlot[] = "revazarorivarcherHelmet";
constexpr char kAquila[] = "CREST_REVAZARORIV_AQUILA";
constexpr char kTownCentreSlot[] = "revazarorivtowncenterCrest";
constexpr uint8_t kArcher = 4;  ///< in the Revazaroriv's list of units

/// How the services keep a player's Revazaroriv, changed as they would take it.
void Dress(Services& services, const std::string& login, const std::function<void(WrapperEmpireCosmetics&)>& change) {
  WrapperPlayerCloudData record = services.records.Load(login);
  change(*record.CosmeticsOf(0));
  services.records.Store(login, record);
}

/// What the phone shows at the corner of the player's town centre: the standard, and the mount that it stands on.
std::pair<const MeshRenderer*, const MeshRenderer*> StandardOf(const std::string& login) {
  const Ref<Building> centre =
      DictionaryBuildingsNetworkSyncronized::Instance->GetAllBuildingsOfPlayerIdLogin(login).at(0);
  const Ref<SceneObject> foot = centre->GetObject().Find("Finished/Crest/Foot");
  return {foot->Find("Look")->GetComponent<MeshRenderer>().Get(),
          foot->Find("Mount")->GetComponent<MeshRenderer>().Get()};
}

/// What the phone shows on the helmet of the first of the player's units.
const MeshRenderer& HelmetOf(const std::string& login) {
  const Ref<Unit> unit = DictionaryUnitsNetworkSyncronized::Instance->GetAllUnitsOfPlayerIdLogin(login).at(0);
  return *unit->transformUnit3DVisual->Find("Helmet")->GetComponentsInChildren<MeshRenderer>().at(0);
}

// The server fills each player's record from what the services keep, and every phone dresses his units, his buildings,
// his stand's captain and his colour from it. What the record holds that the empire cannot wear goes back to the
// defaults.
TEST(BattleCosmetics, EveryPhoneSeesEachPlayersHelmetsStandardsCaptainAndColour) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .empires = {0, 0}, .start = false});
  Services& services = *battle.Shared<TestServices>();
  services.inventory.Add(battle.Login(0), kLaurel);
  services.inventory.Add(battle.Login(0), kAquila);
  Dress(services, battle.Login(0), [](WrapperEmpireCosmetics& empire) {
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kArcherSlot] = kLaurel;
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kTownCentreSlot] = kAquila;
    empire.indexUnitSelectedAsCaptain = kArcher;
    empire.unitCaptainLevelIndex = 2;
    empire.empireCustomColor = "3E9E4F";
  });
  // A record that no save would have let through, as a damaged or forged one could hold.
  Dress(services, battle.Login(1), [](WrapperEmpireCosmetics& empire) {
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kArcherSlot] = "HELMET_OF_NOBODY";
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId["revazarorivspearmanHelmet"] =
        "HELMET_ZOVEZIVUZIR_THORN_CROWN";
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kTownCentreSlot] =
        "CREST_ZOVEZIVUZIR_SOUL_LANTERN";
    empire.indexUnitSelectedAsCaptain = 200;
    empire.empireCustomColor = "not a colour";
  });

  const AllowLog stands("on a stand: ");
  battle.Join(0);
  battle.Join(1);
  battle.RunUntil([&] { return stands.lines.size() >= 4; }, 10);
  const auto standOf = [&](const std::string& login) {
    std::vector<WrapperPlayerEmpireSelected> seen;
    for (const std::string& line : stands.lines) {
      if (line.find("The captain of " + login + " ") == std::string::npos) continue;
      seen.push_back(FromJson<WrapperPlayerEmpireSelected>(line.substr(line.find("{"))).value());
    }
    return seen;
  };
  // Each of the two phones shows both stands.
  ASSERT_EQ(standOf(battle.Login(0)).size(), 2u);
  for (const WrapperPlayerEmpireSelected& stand : standOf(battle.Login(0))) {
    EXPECT_EQ(stand.wrapperEmpireCosmetics.indexUnitSelectedAsCaptain, kArcher);
    EXPECT_EQ(stand.wrapperEmpireCosmetics.unitCaptainLevelIndex, 2);
    EXPECT_EQ(stand.wrapperEmpireCosmetics.empireCustomColor, "3E9E4F");
    EXPECT_EQ(*stand.wrapperEmpireCosmetics.EquippedIn(kArcherSlot), kLaurel);
  }
  for (const WrapperPlayerEmpireSelected& stand : standOf(battle.Login(1))) {
    EXPECT_EQ(stand.wrapperEmpireCosmetics.indexUnitSelectedAsCaptain, 0);
    EXPECT_THAT(stand.wrapperEmpireCosmetics.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId,
                testing::IsEmpty());
  }
  battle.RunToStart();

  battle.Server();
  const auto& archer = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/archer/cost");
  for (const uint8_t seat : {0, 1}) {
    Unit::Create(archer, {40 + 10.0f * seat, 0, 40}, battle.Player(seat))
        .Spawn(battle.Player(seat).RefNetworkConnection);
  }
  battle.Run(1);
  for (const size_t phone : {0, 1}) {
    battle.Phone(phone);
    // Each program has its own copy of the content.
    const auto lookOf = [](const char* id) {
      return DictionaryObjectCosmeticEquipable::Instance->Find(id)
          ->ArrayWrapperCosmeticEquipable()[0]
          .meshLowQuality.Get();
    };
    const Model* laurel = lookOf(kLaurel);
    const Model* plain = lookOf("HELMET_REVAZARORIV_ARCHER");
    const Model* aquila = lookOf(kAquila);
    const Model* ownStandard = lookOf("CREST_REVAZARORIV_TOWN_CENTER");
    const PlayerCosmeticsEquipablesInBattle& dressed = *battle.Player(0).RefPlayerCosmeticsEquipablesInBattle;
    EXPECT_TRUE(dressed.CosmeticsLoaded());
    EXPECT_EQ(dressed.EmpireCustomColor(), "3E9E4F");
    EXPECT_EQ(HelmetOf(battle.Login(0)).model.Get(), laurel) << "on phone " << phone;
    EXPECT_EQ(HelmetOf(battle.Login(1)).model.Get(), plain) << "on phone " << phone;
    EXPECT_EQ(StandardOf(battle.Login(0)).first->model.Get(), aquila) << "on phone " << phone;
    EXPECT_EQ(StandardOf(battle.Login(1)).first->model.Get(), ownStandard) << "on phone " << phone;
    // The eagle brings its own pole, so the mount is hidden wherever it is seen; the plain standard keeps its mount.
    const auto& [ownLook, ownMount] = StandardOf(battle.Login(phone));
    EXPECT_EQ(ownMount->IsEnabled(), ownLook->model.Get() == ownStandard) << "on phone " << phone;
    EXPECT_FALSE(battle.Player(1).RefPlayerCosmeticsEquipablesInBattle->EmpireCustomColor().has_value());
  }
}

// A battle may begin before the services have handed its server the players' records; the town centres that it began
// with fly what each record holds once it comes.
TEST(BattleCosmetics, WhatStartedBeforeTheRecordsCameIsDressedWhenTheyCome) {
  TestBattle battle({.mode = BattleMode::Battle1vs1, .empires = {0, 0}, .start = false});
  TestServices& link = battle.Shared<TestServices>();
  (*link).inventory.Add(battle.Login(0), kAquila);
  Dress(*link, battle.Login(0), [](WrapperEmpireCosmetics& empire) {
    empire.dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId[kTownCentreSlot] = kAquila;
  });
  bool handedOver = false;
  link.intercept = [&](const ServiceRequest& request) -> std::optional<HttpResponse> {
    if (handedOver || !request.path.ends_with("GetWrapperPlayerLoginIdPlayerCloudData")) return std::nullopt;
    return HttpResponse{503, R"({"message": "away"})"};
  };
  const AllowLog retries("LoadPlayerCloudData Error");
  battle.Join(0);
  battle.Join(1);
  battle.RunToStart();
  battle.Run(1);
  battle.Phone(1);
  ASSERT_FALSE(battle.Player(0).RefPlayerCosmeticsEquipablesInBattle->CosmeticsLoaded());
  const Model* ownStandard = DictionaryObjectCosmeticEquipable::Instance->Find("CREST_REVAZARORIV_TOWN_CENTER")
                                 ->ArrayWrapperCosmeticEquipable()[0]
                                 .meshLowQuality.Get();
  EXPECT_EQ(StandardOf(battle.Login(0)).first->model.Get(), ownStandard) << "as the template has it";

  handedOver = true;
  battle.RunUntil([&] { return battle.Player(0).RefPlayerCosmeticsEquipablesInBattle->CosmeticsLoaded(); }, 10);
  battle.Run(0.5f);
  for (const size_t phone : {0, 1}) {
    battle.Phone(phone);
    EXPECT_EQ(StandardOf(battle.Login(0)).first->model.Get(), DictionaryObjectCosmeticEquipable::Instance->Find(kAquila)
                                                                  ->ArrayWrapperCosmeticEquipable()[0]
                                                                  .meshLowQuality.Get())
        << "on phone " << phone;
  }
}

// A worn look hides the owner's listed parts where its variant says so, and gives them back where it does not.
TEST(CosmeticSlot, HidesTheOwnersListedPartsOnlyWhereTheLookSaysSo) {
  Rig rig;
  rig.Start();
  const auto& cost = Content::Current().Load<SOUnitCreateCost>("empires/revazaroriv/units/archer/cost");
  SceneObject& model = Instantiate(*cost.prefabUnit->transformUnit3DVisual);
  SetupCosmeticEquipableOfObjectType& slot =
      *model.GetComponentInChildren<SetupCosmeticEquipableOfObjectType>(Search::WithInactive);
  slot.RefUnitFogWar = {};  // no fog round it: always fully seen
  MeshRenderer& plume = SceneObject::Create("Plume", model).AddComponent<MeshRenderer>();
  slot.arrayMeshRendererToDisableWhenCosmeticIsEquiped = {plume};
  const Ref<SOObjectCosmeticEquipable> look = slot.SoObjectCosmeticEquipableDefault();
  for (const bool keep : {false, true, false}) {
    look->ArrayWrapperCosmeticEquipable().at(0).enableMeshRendererToDisableWhenCosmeticIsEquiped = keep;
    slot.SetCosmetic(look, 0);
    EXPECT_EQ(plume.IsEnabled(), keep);
  }
}

// The colour goes on the renderers of the object and of those above it, and on none below; a text that is no colour
// leaves what they had.
TEST(ColourOnRenderers, GoesOnTheObjectAndWhatHoldsItNotOnWhatItHolds) {
  Rig rig;
  rig.Start();
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& middle = SceneObject::Create("Middle", top);
  SceneObject& bottom = SceneObject::Create("Bottom", middle);
  const auto colourOf = [](SceneObject& object) -> std::optional<Vec4> {
    const PropertyBlock& properties = object.GetComponent<MeshRenderer>()->properties;
    const auto found = properties.find("_TeamColor");
    if (found == properties.end()) return std::nullopt;
    return Vec4(found->second);
  };
  for (SceneObject* object : {&top, &middle, &bottom}) object->AddComponent<MeshRenderer>();

  CreateDummyWithCosmeticsUnitsBuildings::SetupTeamColorToChildRenderers(middle, "FF0000");
  EXPECT_EQ(colourOf(top), Vec4(1, 0, 0, 1));
  EXPECT_EQ(colourOf(middle), Vec4(1, 0, 0, 1));
  EXPECT_EQ(colourOf(bottom), std::nullopt);

  for (const char* text : {"", "red", "00FF0"}) {
    CreateDummyWithCosmeticsUnitsBuildings::SetupTeamColorToChildRenderers(middle, text);
    EXPECT_EQ(colourOf(middle), Vec4(1, 0, 0, 1)) << text;
  }
}

}  // namespace
}  // namespace varnokast
