#pragma once
// The first screen: log in through the social network, or play as a guest. Either way the
// player goes on to the title scene through the loading screen.
//
// Where the host offers no social login (the desktop facade), the login button is shown
// disabled, with a line under it saying what it needs, and guest play is the way in.
//
// While it lives, the screen is the social login's sink: a login answer from the host takes
// the player on as well.
#include "Platform/MissionFaceBook.h"
#include "core/RefPtr.h"
#include "core/Scene.h"
#include "render/Layer.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TouchGroup.h"

class FaceBookLoginScene : public loom::Layer, public IFaceBookMissionSink {
public:
    static constexpr int kTagLogin = 1;
    static constexpr int kTagGuest = 2;
    static constexpr const char* kLoginNeedsHostText = "Logging in needs the mobile app";

    static loom::Scene* scene();
    static FaceBookLoginScene* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void loginTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);
    void onFbLoginSuccess(FbUserInfo info) override;
    void onFbLoginFail(std::string reason) override;

    // --- what tests look at ---
    loom::ui::TouchGroup* getUiLayer() const { return _ui.get(); }
    loom::ui::Button* getLoginButton() const { return _login.get(); }
    loom::ui::Button* getGuestButton() const { return _guest.get(); }
    // The line under a disabled login button; null while the button is enabled.
    loom::ui::Text* getLoginNote() const { return _loginNote.get(); }

protected:
    ~FaceBookLoginScene() override;

private:
    loom::ui::Button* addButton(const std::string& name, const std::string& picture, loom::Vec2 at, int tag);
    void showLoginUnavailable();
    void goToTitle();

    loom::RefPtr<loom::ui::TouchGroup> _ui;
    loom::RefPtr<loom::ui::Button> _login;
    loom::RefPtr<loom::ui::Button> _guest;
    loom::RefPtr<loom::ui::Text> _loginNote;
    // Set once the way to the title is taken, so that a tap and a login answer in the same
    // frame do not both switch scenes.
    bool _leaving = false;
};
