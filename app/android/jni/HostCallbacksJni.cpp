// The native methods the host's classes declare. Each converts its text, if any, and hands the
// call to HostCallbacks, which queues the effect for the game's main thread.
#include "JavaHost.h"

#include "Platform/HostCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_payResult(JNIEnv*, jclass) {
    HostCallbacks::payResult();
}

JNIEXPORT void JNICALL Java_com_qorvent_jollyDrops_JavaCallCpp_PayScucess(JNIEnv*, jclass) {
    HostCallbacks::payScucess();
}

JNIEXPORT void JNICALL Java_com_qorvent_jollyDrops_JavaCallCpp_PayFailed(JNIEnv*, jclass) {
    HostCallbacks::payFailed();
}

JNIEXPORT void JNICALL Java_com_qorvent_jollyDrops_JavaCallCpp_ExitGame(JNIEnv*, jclass) {
    HostCallbacks::exitGame();
}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_AdsCoin(JNIEnv*, jclass) {
    HostCallbacks::adsCoin();
}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_getDuiHuanGoods(JNIEnv* env, jclass, jstring code) {
    HostCallbacks::giftCodeAccepted(JavaHost::toUtf8(env, code));
}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_setSdkAndUserID(JNIEnv* env, jclass, jstring id) {
    HostCallbacks::setUserId(JavaHost::toUtf8(env, id));
}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_setSdkAndPayTactics(JNIEnv* env, jclass,
                                                                                jstring tactics) {
    HostCallbacks::setPayTactics(JavaHost::toUtf8(env, tactics));
}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_FaceBook_LoginSuccess(JNIEnv*, jclass) {
    HostCallbacks::loginSuccess();
}

// The host's main activity declares these two; the game has nothing to do for them.
JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_getPayResultJNI(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_vimbo_Tumbler_vimboCandyGame_getSDKInfoJNI(JNIEnv*, jclass) {}

}  // extern "C"
