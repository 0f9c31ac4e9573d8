#pragma once

#include "game/core/scriptable_value.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

/// Shows a shared whole number in a text. Enabling it sets that number to 1000.
class SetScriptableValueToText : public Component {
 public:
  Ref<ScriptableValueInt> quantityScriptableValue;
  Ref<UiText> textQuantity;
  std::string textComplementary;
  bool setTextBeforeQuantity = false;  ///< true puts the number first

 private:
  void OnEnable() override {
    quantityScriptableValue->OnValueChanged.Add({this, &SetScriptableValueToText::SetValueToText});
    quantityScriptableValue->SetValue(1000);
  }

  void OnDisable() override { quantityScriptableValue->OnValueChanged.RemoveAllOf(this); }

  void SetValueToText() {
    const std::string number = std::to_string(quantityScriptableValue->Value());
    textQuantity->SetText(setTextBeforeQuantity ? number + textComplementary : textComplementary + number);
  }

  AUTHORED(SetScriptableValueToText, Component,
           (quantityScriptableValue, textQuantity, textComplementary, setTextBeforeQuantity))
};

}  // namespace varnokast
