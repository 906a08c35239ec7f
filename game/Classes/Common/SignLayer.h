#pragma once
// PLACEHOLDER daily sign-in dialog until the menus work builds it: its layout, closed by its close button.
#include "Common/PlaceholderDialog.h"

class SignLayer : public PlaceholderDialog {
public:
    SignLayer() : PlaceholderDialog("signUI_1.json", "closeBtn") {}
    static SignLayer* create();
};
