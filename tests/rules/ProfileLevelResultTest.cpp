// What the profile keeps of a played stage-map level: a won level's score, and nothing of a lost
// one. The board is played in a spare slot and then counted as level 3 of the map.
#include "rules/PlayStateBoard.h"
#include "support/ProfileSandbox.h"

#include "GameData/UserInfo.h"
#include "PlayGame/CandyLogic/CandyMove.h"
#include "PlayGame/CandyLogic/CandyScore.h"
#include "levels/LevelData.h"

#include <gtest/gtest.h>

namespace {

using namespace playstate;

constexpr int kMapLevel = 3;  // not a tutorial level

class ProfileLevelResult : public PlayStateBoard {
protected:
    // A collect level whose one move collects the three reds; the score is lifted above the map
    // level's first star so that only the result decides what is kept.
    void startAsMapLevel(int redsToCollect) {
        setup.gameMode = ModeCollect;
        setup.moveLimit = 4;
        setup.starScores[0] = 100;
        setup.collect[0] = MapCollect{CollectRed, redsToCollect};
        begin();
        CandyManager::currentLevel = kMapLevel;
        mgr().candyScore->addCandyScore(LevelData[kMapLevel]->starScoreNum[0], {}, ColorRed);
    }

    ProfileSandbox sandbox;
};

TEST_F(ProfileLevelResult, AWonLevelKeepsItsScoreAcrossARestart) {
    startAsMapLevel(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(mgr().candyMove->moveCandy(kMoveFrom, kMoveTo, ChangeSwap));
    ASSERT_GT(followStates(StateWinDialog), 0) << pathText(path);
    const int score = mgr().candyScore->getCurrentScore();
    EXPECT_EQ(UserInfo::getInstance()->getLevelScore(kMapLevel), score);
    stopLevel();
    EXPECT_EQ(sandbox.restart().getLevelScore(kMapLevel), score);
}

TEST_F(ProfileLevelResult, ALostLevelKeepsNothing) {
    startAsMapLevel(50);
    ASSERT_FALSE(HasFatalFailure());
    CandyMove::moveLimit = 0;
    ASSERT_GT(followStates(StateLoseDialog), 0) << pathText(path);
    EXPECT_GE(mgr().candyScore->getCurrentScore(), LevelData[kMapLevel]->starScoreNum[0]);
    EXPECT_EQ(UserInfo::getInstance()->getLevelScore(kMapLevel), 0);
    EXPECT_EQ(UserInfo::getInstance()->getCurrentLevel(), 1);
}

}  // namespace
