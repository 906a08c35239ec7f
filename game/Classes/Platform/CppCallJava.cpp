#include "Platform/CppCallJava.h"

// TEMPORARY: the desktop facade's implementation replaces this file.
int gameLoginMode = 0;
int CppCallJava::eventValue = 0;
void CppCallJava::sendEvent(int event, int) { eventValue = event; }
void CppCallJava::letongPay(int) {}
void CppCallJava::yuanlangPay(int) {}
int CppCallJava::isSDExist() { return 0; }
std::string CppCallJava::getSdCardDir() { return {}; }
void CppCallJava::CountLevel(int, const std::string&) {}
void CppCallJava::UseProp(int) {}
void CppCallJava::ExitGame() {}
void CppCallJava::loginFacebook() {}
void CppCallJava::shareFacebook(const std::string&, int) {}
void CppCallJava::showGoogleAdsRewardedVideo() {}
