// The panels' fields refer to these controls, which content fills in.
#include "game/shell/home/plain_panels.h"

#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/ui_text.h"
