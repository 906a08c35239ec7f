// The first screen on desktop: its pictures and buttons, guest play leading to the title, the
// social login button that cannot be used without the mobile host, and the screen as the
// social login's sink while it lives.
#include "ScreenFixture.h"

#include "Cover/Cover.h"
#include "Platform/FaceBookLoginScene.h"
#include "Platform/MissionFaceBook.h"
#include "ui/ImageView.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace {

// Opens the login screen through the scene manager and checks what the player sees and where
// control goes from there. The tests start with openLogin, then read widgets, the manager's
// current and next scene types, or the recorded host calls. A guest's tap and a successful social
// login both lead to the loading scene first, so the tests check that state before settle brings
// up the title.
class FaceBookLoginSceneTest : public ScreenFixture {
protected:
    FaceBookLoginScene* openLogin() {
        // False goes straight to the scene without the loading screen. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value, so callers check the pointer for
        // null.
        EXPECT_TRUE(scenes().changeSceneType(SceneFaceBookLogin, false));
        step();
        return shown<FaceBookLoginScene>();
    }
};

TEST_F(FaceBookLoginSceneTest, ShowsThePicturesAndButtonsInTheirPlaces) {
    FaceBookLoginScene* login = openLogin();
    ASSERT_NE(login, nullptr);
    struct Piece {
        std::string picture;
        loom::Vec2 at;
        int tag;
    };
    // Kept in child order; a child that is neither an image nor a button is skipped.
    std::vector<Piece> pieces;
    for (loom::Node* child : login->getUiLayer()->getRootWidget()->getChildren()) {
        if (auto* image = dynamic_cast<loom::ui::ImageView*>(child)) {
            pieces.push_back({image->getTextureName(), image->getPosition(), image->getTag()});
        } else if (auto* button = dynamic_cast<loom::ui::Button*>(child)) {
            pieces.push_back({button->getNormalTextureName(), button->getPosition(), button->getTag()});
            EXPECT_EQ(button->getPressedTextureName(), button->getNormalTextureName());
            EXPECT_EQ(button->getDisabledTextureName(), button->getNormalTextureName());
        }
    }
    // Rows follow the child order, so a reordered picture fails too. A tag of -1 means the tag is
    // not checked.
    const std::vector<std::tuple<std::string, loom::Vec2, int>> expected = {
        {"cover/coverUI_1/cover_bg.jpg", {360, 640}, -1},
        {"cover/coverUI_1/cover_logo.png", {360, 1070}, -1},
        {"facebook.png", {360, 810}, FaceBookLoginScene::kTagLogin},
        {"Guest.png", {360, 80}, FaceBookLoginScene::kTagGuest},
    };
    // Must stop the test here, since the loop below indexes both lists up to the expected size.
    ASSERT_EQ(pieces.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pieces[i].picture, std::get<0>(expected[i])) << i;
        EXPECT_EQ(pieces[i].at, std::get<1>(expected[i])) << i;
        if (std::get<2>(expected[i]) >= 0) {
            EXPECT_EQ(pieces[i].tag, std::get<2>(expected[i])) << i;
        }
    }
}

TEST_F(FaceBookLoginSceneTest, PlayingAsAGuestLeadsThroughLoadingToTheTitle) {
    ASSERT_NE(openLogin(), nullptr);
    // Starts from 1 so that the 0 below can only come from the guest's tap.
    gameLoginMode = 1;
    tapWidget("guestButton");
    EXPECT_EQ(gameLoginMode, 0) << "a guest has no sharing";
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(scenes().getNextSceneType(), SceneCover);
    settle();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneCover);
    EXPECT_NE(shown<Cover>(), nullptr);
}

TEST_F(FaceBookLoginSceneTest, WithoutTheMobileHostTheLoginButtonIsDisabledAndSaysWhy) {
    ASSERT_FALSE(CppCallJava::hasSocialLogin()) << "this is the desktop facade";
    FaceBookLoginScene* login = openLogin();
    ASSERT_NE(login, nullptr);
    loom::ui::Button* button = login->getLoginButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getShownPicture(), 2) << "the disabled look";
    EXPECT_LT(button->getDisplayedColor().r, 255) << "greyed out";
    ASSERT_NE(login->getLoginNote(), nullptr);
    EXPECT_EQ(login->getLoginNote()->getString(), FaceBookLoginScene::kLoginNeedsHostText);
    EXPECT_TRUE(login->getLoginNote()->isVisible());
    // Only the height is compared: a note 119 units above or below the button passes, one at 120
    // fails.
    EXPECT_LT(std::abs(login->getLoginNote()->getWorldPosition().y - button->getWorldPosition().y), 120)
        << "the note sits by the button";

    EXPECT_EQ(touchable("facebookButton"), nullptr);
    // Touches the button's place directly, since touchable has just given null for it. The frames
    // that follow give a late host call or scene change time to show.
    tap(button->getWorldPosition());
    settle();
    EXPECT_EQ(hostCalls("loginFacebook"), 0);
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneFaceBookLogin);
}

TEST_F(FaceBookLoginSceneTest, IsTheLoginSinkWhileItLives) {
    FaceBookLoginScene* login = openLogin();
    ASSERT_NE(login, nullptr);
    MissionFaceBook* social = MissionFaceBook::getInstace();
    EXPECT_EQ(social->getMissionSink(), login);

    social->getMissionSink()->onFbLoginFail("cancelled");
    settle();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneFaceBookLogin) << "a failed login stays here";

    social->Req_Access_token("", "");
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneLoading);
    EXPECT_EQ(scenes().getNextSceneType(), SceneCover);
    // No frame has run since the login succeeded, so the old screen and its button are still there
    // to be tapped. The lines are counted before settle because the loading screen's own hand-over
    // logs another change to the title.
    tap(login->getGuestButton()->getWorldPosition());  // in the same frame: no second change
    EXPECT_EQ(countLogLines("SceneMgr::changeSceneType 1"), 1);
    settle();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneCover);
    EXPECT_EQ(social->getMissionSink(), nullptr) << "the screen has gone";
}

} // namespace
