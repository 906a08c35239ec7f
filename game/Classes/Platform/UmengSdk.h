#pragma once
// PLACEHOLDER analytics facade: the level reports the play-state machine makes. The host bridge
// that forwards them to the host's analytics service replaces this file; until then each call
// only writes a log line, so that the reports can be seen in a test.
class UmengSdk {
public:
    UmengSdk() = delete;

    // Placeholders: a log line each, nothing is sent.
    static void startLevel(int level);
    static void finishLevel(int level);
    static void failLevel(int level);
    static void beginScene(const char* name);
    static void endScene(const char* name);
};
