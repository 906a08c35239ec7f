/*
 * Bridges the native library and the Java machine that loaded it. Loading looks up the host
 * classes and stores them with the machine pointer in shared atomics; later calls fetch a
 * per-thread environment from that pointer. The text conversions and the class lookup clear their
 * own Java exceptions, so callers get a null or empty answer instead.
 */
#include "JavaHost.h"

#include "Platform/HostText.h"
#include "core/Log.h"

#include <atomic>

namespace {

// Written once in JNI_OnLoad, read on any thread after it.
std::atomic<JavaVM*> loadedBy{nullptr};
std::atomic<jclass> gameRef{nullptr};
std::atomic<jclass> faceBookRef{nullptr};

// A local reference dies when JNI_OnLoad returns, so the class is kept as a global one, usable
// from other threads.
jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        // Few JNI calls are allowed while an exception is pending, so the failed lookup is cleared
        // and the library still loads.
        env->ExceptionClear();
        loom::log("JavaHost: the host has no class %s; its calls do nothing", name);
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    gameRef.store(globalClass(env, JavaHost::kGameClass));
    faceBookRef.store(globalClass(env, JavaHost::kFaceBookClass));
    // Stored last: once env() finds a machine, both class lookups are already done.
    loadedBy.store(vm);
    return JNI_VERSION_1_6;
}

JNIEnv* JavaHost::env() {
    JavaVM* vm = loadedBy.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    // A daemon thread does not keep the machine from ending when the game's loop thread is
    // still attached at exit.
    if (got == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        return env;
    }
    return nullptr;
}

jclass JavaHost::gameClass() { return gameRef.load(); }
jclass JavaHost::faceBookClass() { return faceBookRef.load(); }

std::optional<std::string> JavaHost::toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    // The units are copied as UTF-16 because JNI's own UTF-8 calls use a modified encoding that
    // differs for characters such as emoji. An empty string gives length 0 and still converts,
    // unlike null.
    std::u16string units(static_cast<size_t>(length), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env, "reading a host text")) return std::nullopt;
    return HostText::fromUtf16(units);
}

jstring JavaHost::toJava(JNIEnv* env, const std::string& utf8) {
    const std::u16string units = HostText::toUtf16(utf8);
    // The length is passed explicitly, so no terminator is needed.
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env, "making a host text")) return nullptr;
    return text;
}

bool JavaHost::clearException(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    loom::log("JavaHost: the host threw while %s; ignored", what);
    return true;
}
