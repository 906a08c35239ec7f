/*
 * Puts up the first screen and turns a finished tap or a login answer into a single switch to the
 * title scene. init() builds the pictures and buttons, disables the login button where the host
 * has no social login, and then makes the layer MissionFaceBook's sink; the destructor withdraws
 * it. The guest button and onFbLoginSuccess() both end in goToTitle(), where _leaving stops a
 * second switch. While the layer is on stage, its update also drives SceneMgr.
 */
#include "Platform/FaceBookLoginScene.h"

#include "Frame/SceneMgr.h"
#include "Platform/CppCallJava.h"
#include "core/Log.h"
#include "ui/ImageView.h"

namespace {

constexpr const char* kBackground = "cover/coverUI_1/cover_bg.jpg";
constexpr const char* kLogo = "cover/coverUI_1/cover_logo.png";
constexpr const char* kLoginPicture = "facebook.png";
constexpr const char* kGuestPicture = "Guest.png";
// y grows upwards: the logo at 1070 stands above the login button at 810, whose note at 725 lies
// below it.
constexpr loom::Vec2 kBackgroundAt{360, 640};
constexpr loom::Vec2 kLogoAt{360, 1070};
constexpr loom::Vec2 kLoginAt{360, 810};
constexpr loom::Vec2 kGuestAt{360, 80};

// A login button that cannot be used is drawn greyed out (it has one picture for every look),
// with its note just below it.
constexpr loom::Color3B kUnavailableTint{130, 130, 130};
constexpr const char* kNoteFont = "fonts/DejaVuSans-Bold.ttf";
constexpr float kNoteFontSize = 30;
constexpr loom::Color4B kNoteColour{110, 30, 80, 255};
constexpr loom::Vec2 kNoteAt{360, 725};

void addImage(loom::ui::TouchGroup* ui, const std::string& picture, loom::Vec2 at) {
    loom::ui::ImageView* image = loom::ui::ImageView::create(picture);
    // A picture that cannot be created is left out, and the rest of the screen still comes up.
    if (!image) return;
    image->setPosition(at);
    ui->addWidget(image);
}

} // namespace

loom::Scene* FaceBookLoginScene::scene() {
    loom::Scene* scene = loom::Scene::create();
    FaceBookLoginScene* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

FaceBookLoginScene* FaceBookLoginScene::create() {
    FaceBookLoginScene* layer = loom::createAutoreleased<FaceBookLoginScene>();
    if (!layer) LOOM_ASSERT_LOG("FaceBookLoginScene::create failed");
    return layer;
}

FaceBookLoginScene::~FaceBookLoginScene() {
    MissionFaceBook* login = MissionFaceBook::getInstace();
    // Withdraws only its own registration: if another login screen has become the sink meanwhile,
    // clearing it here would cut that one off from the answer.
    if (login->getMissionSink() == this) login->setMissionSink(nullptr);
}

bool FaceBookLoginScene::init() {
    if (!Layer::init()) return false;
    _ui = loom::ui::TouchGroup::create();
    if (!_ui) return false;
    addChild(_ui.get());

    addImage(_ui.get(), kBackground, kBackgroundAt);
    addImage(_ui.get(), kLogo, kLogoAt);
    _login = addButton("facebookButton", kLoginPicture, kLoginAt, kTagLogin);
    _guest = addButton("guestButton", kGuestPicture, kGuestAt, kTagGuest);
    if (_login && !CppCallJava::hasSocialLogin()) showLoginUnavailable();

    // Registered last, so a layer that failed earlier in init() never becomes the sink.
    MissionFaceBook::getInstace()->setMissionSink(this);
    return true;
}

loom::ui::Button* FaceBookLoginScene::addButton(const std::string& name, const std::string& picture, loom::Vec2 at,
                                                int tag) {
    loom::ui::Button* button = loom::ui::Button::create(picture, picture, picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setTag(tag);
    button->setPosition(at);
    button->setTouchEnabled(true);
    // The listener holds the bare layer pointer, so the button must not deliver touches after the
    // layer is gone.
    button->addTouchEventListener([this](loom::Ref* sender, loom::ui::TouchEventType type) {
        loginTouchEvent(sender, type);
    });
    _ui->addWidget(button);
    return button;
}

void FaceBookLoginScene::showLoginUnavailable() {
    _login->setEnabled(false);
    _login->setCascadeColorEnabled(true);
    _login->setColor(kUnavailableTint);
    _loginNote = loom::ui::Text::create(kLoginNeedsHostText, kNoteFont, kNoteFontSize);
    // Without the note the button is still disabled and grey, because that was done first.
    if (!_loginNote) return;
    _loginNote->setName("loginNote");
    _loginNote->setTextColor(kNoteColour);
    _loginNote->setPosition(kNoteAt);
    _ui->addWidget(_loginNote.get());
}

void FaceBookLoginScene::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void FaceBookLoginScene::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

void FaceBookLoginScene::update(float dt) { SceneMgr::getInstance()->update(dt); }

void FaceBookLoginScene::loginTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type) {
    // Only the end of a touch counts, so that one tap acts once and not again for its other touch
    // events.
    if (type != loom::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<loom::ui::Widget*>(sender);
    if (!button) return;
    if (button->getTag() == kTagLogin) {
        // The screen does not leave here; it waits for onFbLoginSuccess().
        MissionFaceBook::getInstace()->loginFacebook();
    } else if (button->getTag() == kTagGuest) {
        gameLoginMode = 0;
        goToTitle();
    }
}

// The login mode is not set here: HostCallbacks::loginSuccess() has made it 1 before it calls
// MissionFaceBook.
void FaceBookLoginScene::onFbLoginSuccess(FbUserInfo) { goToTitle(); }

// The player stays here and may try again or play as a guest.
void FaceBookLoginScene::onFbLoginFail(std::string) {}

void FaceBookLoginScene::goToTitle() {
    if (_leaving) return;
    // Keeps the answer of changeSceneType(): if the switch is refused, _leaving stays false and
    // the next tap can try again.
    _leaving = SceneMgr::getInstance()->changeSceneType(SceneCover, true);
}
