#pragma once
// A layer that hosts a widget tree and hands it touches at one touch priority (lower values
// hear touches first, see TouchDispatcher). A touch goes to the topmost touch-enabled,
// enabled, visible widget under the finger; the group claims and swallows the touches its
// widgets take and lets the others pass to what lies below.
//
// Subclasses may override the touch handlers; a modal dialog calls the base and then
// returns true, so that it swallows every touch while it is shown.
#include "core/RefPtr.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "render/Layer.h"
#include "ui/Widget.h"

#include <string>

namespace loom::ui {

class TouchGroup : public Layer {
public:
    static TouchGroup* create();
    bool init() override;

    // Widgets are added to the group's root, a widget the size of the screen at (0, 0).
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void clear();
    Widget* getRootWidget() const { return _root.get(); }
    // Recursive lookups from the root.
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;

    void setTouchPriority(int priority);
    int getTouchPriority() const { return _priority; }
    // When off the group takes no touches at all.
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }

    // The widget that would take a touch at this point of the design screen, or null.
    Widget* findTouchTarget(Vec2 worldPoint) const;
    // The widget that holds the touch in progress, or null.
    Widget* getTouchTarget() const { return _target.get(); }

    // Returns true when a widget took the touch (the group then claims it).
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    // A group that leaves the screen mid-touch cancels the touch of the widget that held it,
    // so no button stays pressed.
    void onExit() override;

protected:
    ~TouchGroup() override;

private:
    RefPtr<Widget> _root;
    RefPtr<TouchListener> _listener;
    RefPtr<Widget> _target;
    int _priority = 0;
    bool _touchEnabled = true;
};

} // namespace loom::ui
