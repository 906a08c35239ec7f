#include "Platform/gameSdk.h"

gameSdk* gameSdk::getInstance() {
    static gameSdk* instance = new gameSdk();
    return instance;
}
