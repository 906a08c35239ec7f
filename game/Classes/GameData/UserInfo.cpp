#include "GameData/UserInfo.h"

void UserInfo::changeUserInfoFile() {}
