#include "Platform/gameSdk.h"

#include "Platform/CppCallJava.h"

gameSdk* gameSdk::getInstance() {
    static gameSdk* instance = new gameSdk();
    return instance;
}

void gameSdk::gamePay(int type) {
    _payType = type;
    confirmPay();
}

void gameSdk::confirmPay() {
    switch (_sdk) {
    case SdkLetong: CppCallJava::letongPay(_payType); break;
    case SdkYuanlang: CppCallJava::yuanlangPay(_payType); break;
    }
}

void gameSdk::initID(const std::string& id) { _userIds = {id}; }
