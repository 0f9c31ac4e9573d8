/*
 * Declares the leaderboard panel and the row component from which its lists are built. The panel
 * creates rows from two prefabs, one for the list and one for the pinned copy, and hands the copy
 * the row to follow and the area to stay in. Whenever it is enabled, the panel shows the mode
 * whose toggle is on.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/online/protocol/leaderboards.h"

namespace varnokast {

class UiRect;
class UiText;
class UiToggle;

/// One row of a board. The pinned copy of the player's own row follows its row and stays at the edge of the list while
/// that row is scrolled out of view.
class EntryPlayerRank : public Component {
 public:
  void SetupEntryPlayerRank(std::string argPlayerName, double argPlayerScore, std::string argLeaderboardEntryPlayerId,
                            int argPlayerPosition);
  void SetupLocalPlayerEntry(EntryPlayerRank& argEntryLocalPlayerRank);
  // Returned by reference so that the panel can set the area that bounds the pinned copy; rows of
  // the list leave it unset.
  Ref<UiRect>& RefRectTransform() { return refRectTransform; }
  const Ref<EntryPlayerRank>& FollowedRow() const { return refEntryLocalPlayerRank; }

 private:
  void OnLateUpdate() override;

  // The index is the position counted from 0, so positions past the end get no medal.
  std::vector<Ref<SceneObject>> arrayGoMedal;
  Ref<UiText> textPlayerName;
  Ref<UiText> textPlayerScore;
  Ref<UiText> textPlayerPosition;
  Ref<EntryPlayerRank> refEntryLocalPlayerRank;
  Ref<UiRect> refRectTransform;
  // Measured again at each late update of the pinned copy, so a changed layout is followed.
  float heightElement = 0;

  // The fields left out of this list are set at run time: the followed row, its area and the
  // height.
  AUTHORED(EntryPlayerRank, Component, (arrayGoMedal, textPlayerName, textPlayerScore, textPlayerPosition))
};

/// The boards of the four modes against other players, a tab each.
class PanelLeaderBoards : public PanelUI<PanelLeaderBoards> {
 public:
  void GetLaderBoardRelativeToToggleActivated();
  void ButtonLoadLeaderBoardBattle1v1() { StartSequence(SetRankListBattle1vs1()); }
  void ButtonLoadLeaderBoardBattle2v2() { StartSequence(SetRankListBattle2vs2()); }
  void ButtonLoadLeaderBoardBattlePvpAll() { StartSequence(SetRankListBattlePvpAll()); }
  void ButtonLoadLeaderBoardBattleRoyal() { StartSequence(SetRankListBattleRoyale()); }

  Sequence SetRankListBattle1vs1();
  Sequence SetRankListBattle2vs2();
  Sequence SetRankListBattlePvpAll();
  Sequence SetRankListBattleRoyale();

  // The flags follow the order of the mode numbers. The panel passes at most one as true, which
  // hides the other three lists.
  void EnableRankList(bool battle1vs1, bool battle2vs2, bool battlePvpAll, bool battleRoyale);
  void EnableTextFirstBattle(bool battle1vs1, bool battle2vs2, bool battlePvpAll, bool battleRoyale);

 private:
  void OnEnable() override { GetLaderBoardRelativeToToggleActivated(); }
  /// Rebuilds the rows of one mode's list; mode 0 is the one against one, which pins the player's own row.
  void Fill(size_t mode, const std::optional<LeaderboardScoresPage>& page);

  Ref<EntryPlayerRank> prefabEntryPlayerRank;
  Ref<EntryPlayerRank> prefabLocalEntryPlayerRank;
  // The children of a container are all destroyed whenever its mode is filled, so nothing but rows
  // may be kept there.
  Ref<SceneObject> transformContainerRankListBattle1vs1;
  Ref<SceneObject> transformContainerRankListBattle2vs2;
  Ref<SceneObject> transformContainerRankListBattlePvpAll;
  Ref<SceneObject> transformContainerRankListBattleRoyal;
  Ref<UiRect> containerRankList;
  Ref<SceneObject> goRankListBattle1vs1;
  Ref<SceneObject> goRankListBattle2vs2;
  Ref<SceneObject> goRankListBattlePvpAll;
  Ref<SceneObject> goRankListBattleBattleRoyal;
  Ref<SceneObject> goTextFirstBattle1vs1;
  Ref<SceneObject> goTextFirstBattle2vs2;
  Ref<SceneObject> goTextFirstBattlePvpAll;
  Ref<SceneObject> goTextFirstBattleBattleRoyal;
  // Order matters: one against one, two against two, all PvP, then royale. A fifth toggle or later
  // is ignored.
  std::vector<Ref<UiToggle>> arrayTogglesBattleType;

  AUTHORED(PanelLeaderBoards, PanelUI,
           (prefabEntryPlayerRank, prefabLocalEntryPlayerRank, transformContainerRankListBattle1vs1,
            transformContainerRankListBattle2vs2, transformContainerRankListBattlePvpAll,
            transformContainerRankListBattleRoyal, containerRankList, goRankListBattle1vs1, goRankListBattle2vs2,
            goRankListBattlePvpAll, goRankListBattleBattleRoyal, goTextFirstBattle1vs1, goTextFirstBattle2vs2,
            goTextFirstBattlePvpAll, goTextFirstBattleBattleRoyal, arrayTogglesBattleType,
            ButtonLoadLeaderBoardBattle1v1, ButtonLoadLeaderBoardBattle2v2, ButtonLoadLeaderBoardBattlePvpAll,
            ButtonLoadLeaderBoardBattleRoyal))
};

}  // namespace varnokast
