/*
 * Draws the boards as rows and keeps a copy of the player's own row in view on the one against one
 * board. A toggle or button starts a mode's sequence, which switches the visible list, waits for
 * the manager's page and rebuilds the rows from it. The mode numbers 0 to 3 tie toggles, sequences
 * and containers together, so their order must match everywhere. The pinned copy then places
 * itself at each late update.
 */
#include "game/account/leaderboards/panel_leader_boards.h"

#include <fmt/format.h>

#include "game/account/leaderboards/leader_boards_manager.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

void EntryPlayerRank::SetupEntryPlayerRank(std::string argPlayerName, double argPlayerScore,
                                           std::string argLeaderboardEntryPlayerId, int argPlayerPosition) {
  const bool own = argLeaderboardEntryPlayerId == PlayerDataFromLobby::Instance->PlayerIdLogin();
  const Color color = own ? Color(0, 1, 0, 1) : Color(221 / 255.0f, 198 / 255.0f, 171 / 255.0f, 1);
  textPlayerName->color = color;
  textPlayerScore->color = color;
  textPlayerName->SetPlainText(std::move(argPlayerName));
  textPlayerScore->SetPlainText(fmt::format("{}", argPlayerScore));
  // Positions count from 0: position 0 shows as 1 and lights medal 0, while position 7 shows as 8
  // and, with three medals, lights none.
  textPlayerPosition->SetPlainText(std::to_string(argPlayerPosition + 1));
  for (size_t medal = 0; medal < arrayGoMedal.size(); ++medal) {
    arrayGoMedal[medal]->SetActive(static_cast<int>(medal) == argPlayerPosition);
  }
}

void EntryPlayerRank::SetupLocalPlayerEntry(EntryPlayerRank& argEntryLocalPlayerRank) {
  refEntryLocalPlayerRank = &argEntryLocalPlayerRank;
  heightElement = GetObject().GetComponent<UiRect>()->ScreenRect().Size().y;
}

void EntryPlayerRank::OnLateUpdate() {
  // Rows of the list are never given a row to follow, so they leave here; only the pinned copy
  // goes on.
  if (!refEntryLocalPlayerRank || !refRectTransform) return;
  UiRect& rect = *GetObject().GetComponent<UiRect>();
  heightElement = rect.ScreenRect().Size().y;
  const Rect area = refRectTransform->ScreenRect();
  const Rect followed = refEntryLocalPlayerRank->GetObject().GetComponent<UiRect>()->ScreenRect();
  const float half = heightElement / 2;
  // Keeps the whole row inside the area. With an area from 0 to 500 and a height of 40 the centre
  // stays between 20 and 480, so a followed row at -130 puts the copy at 20. The inner max covers
  // an area smaller than the row, because std::clamp needs an upper bound that is not below the
  // lower one.
  const float y = std::clamp(followed.Center().y, area.min.y + half, std::max(area.min.y + half, area.max.y - half));
  rect.SetScreenPosition({followed.Center().x, y});
}

void PanelLeaderBoards::GetLaderBoardRelativeToToggleActivated() {
  using Show = Sequence (PanelLeaderBoards::*)();
  const Show shows[] = {&PanelLeaderBoards::SetRankListBattle1vs1, &PanelLeaderBoards::SetRankListBattle2vs2,
                        &PanelLeaderBoards::SetRankListBattlePvpAll, &PanelLeaderBoards::SetRankListBattleRoyale};
  // Stops at the end of the shorter array and skips empty toggle slots.
  for (size_t mode = 0; mode < arrayTogglesBattleType.size() && mode < std::size(shows); ++mode) {
    if (arrayTogglesBattleType[mode] && arrayTogglesBattleType[mode]->IsOn()) StartSequence((this->*shows[mode])());
  }
}

void PanelLeaderBoards::EnableRankList(bool battle1vs1, bool battle2vs2, bool battlePvpAll, bool battleRoyale) {
  goRankListBattle1vs1->SetActive(battle1vs1);
  goRankListBattle2vs2->SetActive(battle2vs2);
  goRankListBattlePvpAll->SetActive(battlePvpAll);
  goRankListBattleBattleRoyal->SetActive(battleRoyale);
}

void PanelLeaderBoards::EnableTextFirstBattle(bool battle1vs1, bool battle2vs2, bool battlePvpAll, bool battleRoyale) {
  goTextFirstBattle1vs1->SetActive(battle1vs1);
  goTextFirstBattle2vs2->SetActive(battle2vs2);
  goTextFirstBattlePvpAll->SetActive(battlePvpAll);
  goTextFirstBattleBattleRoyal->SetActive(battleRoyale);
}

Sequence PanelLeaderBoards::SetRankListBattle1vs1() {
  EnableTextFirstBattle(false, false, false, false);
  EnableRankList(true, false, false, false);
  // Rows of an earlier reading stay in the list during the wait, since Fill clears them only once
  // the page has arrived.
  Fill(0, co_await LeaderBoardsManager::Instance->GetListRanksBattle1vs1());
}

Sequence PanelLeaderBoards::SetRankListBattle2vs2() {
  EnableTextFirstBattle(false, false, false, false);
  EnableRankList(false, true, false, false);
  Fill(1, co_await LeaderBoardsManager::Instance->GetListRanksBattle2vs2());
}

Sequence PanelLeaderBoards::SetRankListBattlePvpAll() {
  EnableTextFirstBattle(false, false, false, false);
  EnableRankList(false, false, true, false);
  Fill(2, co_await LeaderBoardsManager::Instance->GetListRanksBattlePvpAll());
}

Sequence PanelLeaderBoards::SetRankListBattleRoyale() {
  EnableTextFirstBattle(false, false, false, false);
  EnableRankList(false, false, false, true);
  Fill(3, co_await LeaderBoardsManager::Instance->GetListRanksBattleRoyal());
}

void PanelLeaderBoards::Fill(size_t mode, const std::optional<LeaderboardScoresPage>& page) {
  const std::array containers = {transformContainerRankListBattle1vs1, transformContainerRankListBattle2vs2,
                                 transformContainerRankListBattlePvpAll, transformContainerRankListBattleRoyal};
  SceneObject& container = *containers[mode];
  while (!container.Children().empty()) DestroyImmediate(container.Children().back());
  // The pinned row of an earlier reading goes with the rows that it followed.
  if (mode == 0) {
    // Walks over a copy, because destroying a sibling changes the parent's list of children. The
    // name is the one given to the pinned row below; that row hangs beside the container, so
    // clearing the container does not remove it.
    for (SceneObject* sibling :
         std::vector(container.Parent()->Children().begin(), container.Parent()->Children().end())) {
      if (sibling->name == "test") DestroyImmediate(sibling);
    }
  }
  if (!page) {
    const bool first[4] = {mode == 0, mode == 1, mode == 2, mode == 3};
    EnableTextFirstBattle(first[0], first[1], first[2], first[3]);
    return;
  }
  const std::string& own = PlayerDataFromLobby::Instance->PlayerIdLogin();
  for (const LeaderboardEntry& entry : page->results) {
    EntryPlayerRank& row = Instantiate(prefabEntryPlayerRank, {.parent = container, .active = true});
    row.SetupEntryPlayerRank(entry.playerName, entry.score, entry.playerId, entry.rank);
    if (mode != 0) continue;
    Log("tmpLeaderboardEntry.PlayerId = {}", entry.playerId);
    // A player whose entry is not on the page gets no pinned row.
    if (entry.playerId != own) continue;
    EntryPlayerRank& pinned = Instantiate(prefabLocalEntryPlayerRank, {.parent = container.Parent(), .active = true});
    pinned.SetupEntryPlayerRank(entry.playerName, entry.score, entry.playerId, entry.rank);
    pinned.SetupLocalPlayerEntry(row);
    // The copy does not move until this is set, as OnLateUpdate needs both the followed row and
    // the area.
    pinned.RefRectTransform() = containerRankList;
    pinned.GetObject().name = "test";
  }
  if (mode == 0) Log("PlayerDataFromLobby.Instance.PlayerIdLogin = {}", own);
}

}  // namespace varnokast
