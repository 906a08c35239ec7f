#pragma once
// PLACEHOLDER base of the dialogs the menus work has not built yet: shows the dialog's layout
// over the veil, and its close button closes it. Each such dialog names its layout and close
// button; its real class replaces it.
#include "Common/BaseLayer.h"

#include <string>

class PlaceholderDialog : public BaseLayer {
public:
    PlaceholderDialog(std::string layout, std::string closeButton)
        : _layout(std::move(layout)), _closeButton(std::move(closeButton)) {}
    bool init() override;

private:
    std::string _layout;
    std::string _closeButton;
};
