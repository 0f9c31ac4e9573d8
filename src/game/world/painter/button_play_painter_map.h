#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class SONatureMapData;

/// Leaves the home screen for the map painter, which this phone hosts.
class ButtonPlayPainterMap : public Component {
 public:
  void OpenPainter();

 private:
  Ref<SONatureMapData> soNatureMapDataToEdit;

  AUTHORED(ButtonPlayPainterMap, Component, (soNatureMapDataToEdit, OpenPainter))
};

}  // namespace varnokast
