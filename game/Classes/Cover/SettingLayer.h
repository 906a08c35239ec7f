#pragma once
// PLACEHOLDER settings dialog until the menus work builds it: its layout, closed by its close button.
#include "Common/PlaceholderDialog.h"

class SettingLayer : public PlaceholderDialog {
public:
    SettingLayer() : PlaceholderDialog("setUI_1.json", "closeBtn") {}
    static SettingLayer* create();
};
