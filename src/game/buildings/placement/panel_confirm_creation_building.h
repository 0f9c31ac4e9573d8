#pragma once

#include "game/core/scriptable_event.h"
#include "game/core/singleton.h"

namespace varnokast {

class UiButton;

/// The confirm and cancel buttons of a building that is being placed.
class PanelConfirmCreationBuilding : public Singleton<PanelConfirmCreationBuilding> {
 public:
  /// Shows the panel. Cancelling also closes it; confirming leaves that to `onConfirm`.
  void Create(Listener<> onConfirm, Listener<> onCancel);
  void Close() { GetObject().SetActive(false); }
  void EnableButtonConfirm();
  void DisableButtonConfirm();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Confirm();
  void Cancel();

  Ref<UiButton> buttonConfirmCreation;
  Ref<UiButton> buttonCancelCreation;
  Ref<ScriptableEventEmpty> seBuildPlaceConfirmed;
  Ref<ScriptableEventEmpty> seBuildPlaceCancel;  ///< acts like the cancel button
  Listener<> confirmAction;
  Listener<> cancelAction;

  AUTHORED(PanelConfirmCreationBuilding, Singleton,
           (buttonConfirmCreation, buttonCancelCreation, seBuildPlaceConfirmed, seBuildPlaceCancel))
};

}  // namespace varnokast
