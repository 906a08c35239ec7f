// Native entry points for the desktop JVM test of the host bridge (tests/jvm): it starts the
// game headless inside the test's Java machine, runs frames, fires the host's callbacks from
// Java threads and reads the game's state back here. Built into the desktop library only; the
// Android library starts the game from SDL's main instead.
#include "JavaHost.h"

#include "Frame/AppDelegate.h"
#include "Frame/SceneMgr.h"
#include "GameData/UserInfo.h"
#include "Platform/CppCallJava.h"
#include "Platform/HostCallbacks.h"
#include "Platform/MissionFaceBook.h"
#include "Platform/UmengSdk.h"
#include "Platform/gameSdk.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "input/KeyboardDispatcher.h"
#include "input/TouchDispatcher.h"
#include "platform/HostSystem.h"
#include "platform/headless/HeadlessRunner.h"
#include "render/TextureCache.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The game the test runs, and what it logged and was told.
struct TestGame {
    loom::HeadlessRunner runner;
    AppDelegate app{LaunchOptions{0, true, 1, true}};
    int giftNotices = 0;
};

std::unique_ptr<TestGame>& game() {
    static std::unique_ptr<TestGame> running;
    return running;
}

struct LogCapture {
    std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture& logCapture() {
    static LogCapture capture;
    return capture;
}

void captureLog() {
    loom::setLogSink([](const std::string& line) {
        std::lock_guard lock(logCapture().mutex);
        logCapture().lines.push_back(line);
    });
}

}  // namespace

extern "C" {

// From now on the library's log lines are kept for takeLogLines instead of printed.
JNIEXPORT void JNICALL Java_jvmtest_Game_captureLog(JNIEnv*, jclass) { captureLog(); }

// Starts the game as a headless host would: resources from `resources`, the profile in
// `dataDir` (unless the Java host names external storage).
JNIEXPORT jboolean JNICALL Java_jvmtest_Game_start(JNIEnv* env, jclass, jstring resources, jstring dataDir) {
    if (game()) return JNI_FALSE;
    loom::HostSystem::useHeadlessDrivers();
    loom::AudioEngine::getInstance().useSilent();
    loom::FileUtils& files = loom::FileUtils::getInstance();
    files.setApplicationName("sugarloom");
    files.setResourceRoot(JavaHost::toUtf8(env, resources).value_or(""));
    files.setWritablePath(JavaHost::toUtf8(env, dataDir).value_or(""));

    game() = std::make_unique<TestGame>();
    TestGame* g = game().get();
    if (!g->app.applicationDidFinishLaunching()) {
        game().reset();
        return JNI_FALSE;
    }
    loom::NotificationCenter::getInstance().addObserver(
        g, [g](loom::Ref*) { ++g->giftNotices; }, HostCallbacks::kGiftCodeNotice);
    HostCallbacks::open();
    return JNI_TRUE;
}

// Runs up to `frames` frames, fewer when the game ends; answers the number run.
JNIEXPORT jint JNICALL Java_jvmtest_Game_step(JNIEnv*, jclass, jint frames) {
    loom::Director& director = loom::Director::getInstance();
    jint run = 0;
    for (; game() && run < frames && !director.isEnding(); ++run) director.step(loom::HeadlessRunner::kFrameTime);
    return run;
}

// Takes the game down the way the desktop program does.
JNIEXPORT void JNICALL Java_jvmtest_Game_stop(JNIEnv*, jclass) {
    if (!game()) return;
    HostCallbacks::close();
    loom::NotificationCenter::getInstance().removeAllObservers(game().get());
    loom::Director::getInstance().reset();
    loom::TouchDispatcher::getInstance().reset();
    loom::KeyboardDispatcher::getInstance().reset();
    loom::TextureCache::getInstance().removeAllTextures();
    loom::AudioEngine::getInstance().end();
    UserInfo::purgeInstance();
    game().reset();
    loom::HostSystem::shutDown();
}

JNIEXPORT jboolean JNICALL Java_jvmtest_Game_isEnding(JNIEnv*, jclass) {
    return loom::Director::getInstance().isEnding() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_jvmtest_Game_propNum(JNIEnv*, jclass, jint id) {
    return game() ? UserInfo::getInstance()->getPropNum(id) : -1;
}

JNIEXPORT jint JNICALL Java_jvmtest_Game_loginMode(JNIEnv*, jclass) { return gameLoginMode; }

JNIEXPORT jint JNICALL Java_jvmtest_Game_sceneType(JNIEnv*, jclass) {
    return SceneMgr::getInstance()->getCurrentSceneType();
}

JNIEXPORT jint JNICALL Java_jvmtest_Game_giftNotices(JNIEnv*, jclass) {
    return game() ? game()->giftNotices : 0;
}

// A purchase as the prop market starts it.
JNIEXPORT void JNICALL Java_jvmtest_Game_pay(JNIEnv*, jclass, jint type) { gameSdk::getInstance()->gamePay(type); }

JNIEXPORT jint JNICALL Java_jvmtest_Game_payType(JNIEnv*, jclass) { return gameSdk::getInstance()->getPayType(); }

// The first user id, "" when there is none.
JNIEXPORT jstring JNICALL Java_jvmtest_Game_userId(JNIEnv* env, jclass) {
    const std::vector<std::string>& ids = gameSdk::getInstance()->getUserIds();
    return JavaHost::toJava(env, ids.empty() ? std::string() : ids.front());
}

// Every call the game makes into the host, once, in the order of the host's method table;
// answers what the two questions were answered, as "isSDExist <n> getSdCardDir <dir>".
JNIEXPORT jstring JNICALL Java_jvmtest_Game_callEveryHostMethod(JNIEnv* env, jclass, jstring sharePath) {
    CppCallJava::sendEvent(9, 0);
    gameSdk::getInstance()->setCurrSdk(SdkLetong);
    gameSdk::getInstance()->gamePay(2);
    gameSdk::getInstance()->setCurrSdk(SdkYuanlang);
    gameSdk::getInstance()->gamePay(3);
    gameSdk::getInstance()->setCurrSdk(SdkLetong);
    const int present = CppCallJava::isSDExist();
    const std::string dir = CppCallJava::getSdCardDir();
    UmengSdk::startLevel(7);
    UmengSdk::failLevel(7);
    UmengSdk::finishLevel(8);
    UmengSdk::useProp(3, 1, 0);  // a prop chosen during play: not reported
    UmengSdk::useProp(9, 1, 0);
    CppCallJava::ExitGame();
    MissionFaceBook::getInstace()->loginFacebook();
    MissionFaceBook::getInstace()->shareUrlFaceBook(JavaHost::toUtf8(env, sharePath).value_or(""), 1);
    CppCallJava::showGoogleAdsRewardedVideo();
    return JavaHost::toJava(env, "isSDExist " + std::to_string(present) + " getSdCardDir " + dir);
}

JNIEXPORT jobjectArray JNICALL Java_jvmtest_Game_takeLogLines(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(logCapture().mutex);
        lines.swap(logCapture().lines);
    }
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring line = JavaHost::toJava(env, lines[i]);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), line);
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

}  // extern "C"
