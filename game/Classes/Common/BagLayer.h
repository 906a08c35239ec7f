#pragma once
// PLACEHOLDER prop bag until the menus work builds it: its layout, closed by its close button.
#include "Common/PlaceholderDialog.h"

class BagLayer : public PlaceholderDialog {
public:
    BagLayer() : PlaceholderDialog("bagUI_1.json", "closeBtn") {}
    static BagLayer* create();
};
