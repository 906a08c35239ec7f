#pragma once
// PLACEHOLDER prop market until the menus work builds it: its layout, closed by its close button.
#include "Common/PlaceholderDialog.h"

class PropMarketLayer : public PlaceholderDialog {
public:
    PropMarketLayer() : PlaceholderDialog("shopUI_1.json", "CloseButton") {}
    static PropMarketLayer* create();
};
