// The game's calls into its host application over JNI: static methods of the host's game class
// and of its social network class. A class or method the host does not have makes the call do
// nothing and answer 0 or "" (one log line says which), and so does a host method that throws.
#include "JavaHost.h"

#include "Platform/CppCallJava.h"
#include "Platform/HostText.h"
#include "core/Log.h"

int gameLoginMode = 0;
int CppCallJava::eventValue = 0;

namespace {

// A host method ready to call on this thread, or nothing.
struct HostMethod {
    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;
    explicit operator bool() const { return id != nullptr; }
};

HostMethod find(jclass owner, const char* name, const char* signature) {
    JNIEnv* env = JavaHost::env();
    if (!env || !owner) {
        loom::log("CppCallJava: the host has no class with %s; the call does nothing", name);
        return {};
    }
    jmethodID id = env->GetStaticMethodID(owner, name, signature);
    if (!id) {
        env->ExceptionClear();
        loom::log("CppCallJava: the host has no method %s%s; the call does nothing", name, signature);
        return {};
    }
    return {env, owner, id};
}

void callVoid(jclass owner, const char* name, const char* signature, auto... args) {
    if (HostMethod m = find(owner, name, signature)) {
        m.env->CallStaticVoidMethod(m.owner, m.id, args...);
        JavaHost::clearException(m.env, name);
    }
}

void callWithText(jclass owner, const char* name, const std::string& text, auto... more) {
    const char* signature = sizeof...(more) == 0 ? "(Ljava/lang/String;)V" : "(Ljava/lang/String;I)V";
    HostMethod m = find(owner, name, signature);
    if (!m) return;
    jstring javaText = JavaHost::toJava(m.env, text);
    if (!javaText) return;
    m.env->CallStaticVoidMethod(m.owner, m.id, javaText, more...);
    JavaHost::clearException(m.env, name);
    m.env->DeleteLocalRef(javaText);
}

}  // namespace

void CppCallJava::sendEvent(int event, int) {
    eventValue = event;
    callVoid(JavaHost::gameClass(), "sendEvent", "(I)V", static_cast<jint>(event));
}

bool CppCallJava::canPay() { return JavaHost::gameClass() != nullptr; }

void CppCallJava::letongPay(int type) { callVoid(JavaHost::gameClass(), "pay", "(I)V", static_cast<jint>(type)); }
void CppCallJava::yuanlangPay(int type) { callVoid(JavaHost::gameClass(), "pay", "(I)V", static_cast<jint>(type)); }

int CppCallJava::isSDExist() {
    HostMethod m = find(JavaHost::gameClass(), "isSDExist", "()I");
    if (!m) return 0;
    const jint present = m.env->CallStaticIntMethod(m.owner, m.id);
    return JavaHost::clearException(m.env, "isSDExist") ? 0 : present;
}

std::string CppCallJava::getSdCardDir() {
    HostMethod m = find(JavaHost::gameClass(), "getSDPath", "()Ljava/lang/String;");
    if (!m) return {};
    auto path = static_cast<jstring>(m.env->CallStaticObjectMethod(m.owner, m.id));
    if (JavaHost::clearException(m.env, "getSDPath")) return {};
    std::string dir = JavaHost::toUtf8(m.env, path).value_or("");
    if (path) m.env->DeleteLocalRef(path);
    return dir;
}

void CppCallJava::CountLevel(int kind, const std::string& level) {
    static constexpr const char* kMethods[] = {"startLevel", "failLevel", "finishLevel"};
    if (kind < 0 || kind > 2) {
        loom::log("CppCallJava: there is no level report %d", kind);
        return;
    }
    callWithText(JavaHost::gameClass(), kMethods[kind], level);
}

void CppCallJava::UseProp(int prop) { callVoid(JavaHost::gameClass(), "userProp", "(I)V", static_cast<jint>(prop)); }

// The host asks the player and, if confirmed, calls the ExitGame callback back.
void CppCallJava::ExitGame() { callVoid(JavaHost::gameClass(), "ExitGame", "()V"); }

bool CppCallJava::hasSocialLogin() { return true; }

void CppCallJava::loginFacebook() { callVoid(JavaHost::faceBookClass(), "LoginFacebook", "()V"); }

void CppCallJava::shareFacebook(const std::string& path, int n) {
    callWithText(JavaHost::faceBookClass(), "shareFacebook", path, static_cast<jint>(n));
}

void CppCallJava::showGoogleAdsRewardedVideo() {
    callVoid(JavaHost::gameClass(), "showGoogleAdsRewardedVideo", "()V");
}
