/*
 * Passes login and share requests on to CppCallJava and hands a login answer, packed as an
 * FbUserInfo, to the registered sink if there is one.
 */
#include "Platform/MissionFaceBook.h"

#include "Platform/CppCallJava.h"

MissionFaceBook* MissionFaceBook::getInstace() {
    static MissionFaceBook instance;
    return &instance;
}

void MissionFaceBook::loginFacebook() { CppCallJava::loginFacebook(); }

void MissionFaceBook::Req_Access_token(const std::string& first, const std::string& second) {
    FbUserInfo info;
    info.userId = first;
    info.token = second;
    if (_sink) _sink->onFbLoginSuccess(info);
}

void MissionFaceBook::shareUrlFaceBook(const std::string& path, int n) { CppCallJava::shareFacebook(path, n); }
