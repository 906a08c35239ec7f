#pragma once
// The Java side as the native library sees it: the virtual machine that loaded the library,
// the two host classes the game calls, and text conversions both ways. The classes are looked
// up once, when the library is loaded, because only then is the application's class loader at
// hand (a thread the library attaches later sees the system classes only).
#include <jni.h>

#include <optional>
#include <string>

namespace JavaHost {

inline constexpr const char* kGameClass = "com/vimbo/Tumbler/vimboCandyGame";
inline constexpr const char* kFaceBookClass = "com/vimbo/Tumbler/FaceBook";

// The calling thread's environment, attaching the thread to the machine if it is not yet;
// null when no machine loaded the library.
JNIEnv* env();
// Global references to the host classes; null when the host lacks one.
jclass gameClass();
jclass faceBookClass();

// A host string as UTF-8; std::nullopt for null.
std::optional<std::string> toUtf8(JNIEnv* env, jstring text);
// A new local string reference; null when the machine could not make it.
jstring toJava(JNIEnv* env, const std::string& utf8);

// Clears a pending Java exception, saying in one log line what threw it; true if there was one.
bool clearException(JNIEnv* env, const char* what);

}  // namespace JavaHost
