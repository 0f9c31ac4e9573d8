#pragma once

#include "game/core/panels/panel_ui.h"

namespace varnokast {

class UiImage;
class UiSlider;
class UiText;

/// The player's ranked summary: tier, rating, battles and win rate.
class PanelMyRankInfo : public Component {
 public:
  static constexpr char RANK0[] = "rank0";
  static constexpr char RANK1[] = "rank1";
  static constexpr char RANK2[] = "rank2";
  static constexpr char RANK3[] = "rank3";

  void SetupPanel();
  void SetupPlayerEloBatch();
  /// Won over played, and 0 before any battle.
  static float PlayerWinRate(int played, int won) { return played == 0 ? 0 : static_cast<float>(won) / played; }

 private:
  void OnEnable() override { SetupPanel(); }

  Ref<UiText> textPlayerNickName;
  Ref<UiText> textActualRank;
  Ref<UiText> textTotalGamesPlayedValue;
  Ref<UiText> textGamesWinValues;
  Ref<UiText> textGamesWinRateValue;
  Ref<UiText> textActualRankedScore;
  Ref<UiSlider> sliderRankedScoreFill;
  /// 0 unranked, then bronze to diamond.
  std::vector<Ref<SceneObject>> arrayGoRankActual;
  std::vector<Ref<SceneObject>> arrayGoRankNext;
  Ref<UiImage> imagePlayerEloRank;

  AUTHORED(PanelMyRankInfo, Component,
           (textPlayerNickName, textActualRank, textTotalGamesPlayedValue, textGamesWinValues, textGamesWinRateValue,
            textActualRankedScore, sliderRankedScoreFill, arrayGoRankActual, arrayGoRankNext, imagePlayerEloRank))
};

/// What the tiers are, and how the rating moves between them.
class PanelRankedDescription : public PanelUI<PanelRankedDescription> {
  AUTHORED(PanelRankedDescription, PanelUI, ())
};

/// The badge of a tier by its display name: 1 to 4 for bronze to diamond, else 0.
size_t TierBadge(const std::string& tierName);

}  // namespace varnokast
