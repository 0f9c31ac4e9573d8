/*
 * Puts a message to the player and carries the answer back to the caller as a listener. A caller
 * reaches a panel through the Instance that PanelUI gives it and calls ShowInformation; the button
 * methods later close the panel and run the stored action. The panels differ in how many answers
 * they offer and in whether the caller may change the labels.
 */
#pragma once

#include "game/core/panels/panel_ui.h"
#include "platform/localization/localized_text.h"

namespace varnokast {

// The panels that every screen asks through. Each call replaces the actions of the one before. An empty label stands
// for the usual one.

class UiText;

class PanelInformation : public PanelUI<PanelInformation> {
 public:
  Ref<UiText> textMessageInfo;
  Ref<UiText> textButtonAccept;
  LocalizedText localizedStringButtonAcceptDefault;
  Event<> OnButtonAccept;

  void ShowInformation(std::string message, std::string acceptLabel = "", Listener<> onAccept = {});
  void ButtonAccept();

  AUTHORED(PanelInformation, PanelUI,
           (textMessageInfo, textButtonAccept, localizedStringButtonAcceptDefault, OnButtonAccept, ButtonAccept))
};

class PanelInformationDecision : public PanelUI<PanelInformationDecision> {
 public:
  Ref<UiText> textMessageInfo;
  Ref<UiText> textButtonAccept;
  Ref<UiText> textButtonCancel;
  LocalizedText localizedTextAccept;
  LocalizedText localizedTextCancel;
  Event<> OnButtonAccept;
  Event<> OnButtonCancel;

  // The labels have no default here, so a caller who wants the usual text passes an empty string
  // for each.
  void ShowInformation(std::string message, std::string acceptLabel, std::string cancelLabel, Listener<> onAccept,
                       Listener<> onCancel = {});
  void ButtonAccept();
  void ButtonCancel();

  AUTHORED(PanelInformationDecision, PanelUI,
           (textMessageInfo, textButtonAccept, textButtonCancel, localizedTextAccept, localizedTextCancel,
            OnButtonAccept, OnButtonCancel, ButtonAccept, ButtonCancel))
};

class PanelConfirmation : public PanelUI<PanelConfirmation> {
 public:
  // There are no references to the button texts, so ShowInformation leaves those labels as they
  // are.
  Ref<UiText> textMessageInfo;

  void ShowInformation(std::string message, Listener<> onOk, Listener<> onCancel = {});
  void ButtonOk() { Answer(OnButtonOk); }
  void ButtonCancel() { Answer(OnButtonCancel); }

 private:
  // Takes a copy, because the action may call ShowInformation, which assigns new listeners to the
  // two fields while this one is still running.
  void Answer(Listener<> action);

  Listener<> OnButtonOk;
  Listener<> OnButtonCancel;

  AUTHORED(PanelConfirmation, PanelUI, (textMessageInfo, ButtonOk, ButtonCancel))
};

}  // namespace varnokast
