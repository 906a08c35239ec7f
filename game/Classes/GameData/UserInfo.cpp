#include "GameData/UserInfo.h"

#include "core/Log.h"

UserInfo* UserInfo::getInstance() {
    static UserInfo* instance = new UserInfo();
    return instance;
}

void UserInfo::changeUserInfoFile() {}

bool UserInfo::setLevelScore(int level, int score) {
    loom::log("UserInfo (placeholder): setLevelScore %d %d", level, score);
    return false;
}

void UserInfo::takePropEffect() {}
