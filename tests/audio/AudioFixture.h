#pragma once
// Common ground for the audio tests: sounds from tests/data/audio, captured log
// lines, and a clean engine after every test.
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/FileUtils.h"
#include "core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = loom::FileUtils::getInstance();
        _oldRoot = files.getResourceRoot();
        files.setResourceRoot(std::string(LOOM_TEST_DATA_DIR) + "/audio");
        loom::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        _oldDriver = driver ? driver : "";
        _hadDriver = driver != nullptr;
    }
    void TearDown() override {
        loom::AudioEngine::getInstance().end();
        loom::setLogSink(nullptr);
        loom::FileUtils::getInstance().setResourceRoot(_oldRoot);
        if (_hadDriver) {
            setenv("SDL_AUDIODRIVER", _oldDriver.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        unsetenv("SDL_DISKAUDIOFILE");
        loom::Director::getInstance().reset();
    }

    // Opens SDL_mixer on the dummy driver, which needs no sound card.
    void openDummyDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(loom::AudioEngine::getInstance().useSdlMixer()) << (logLines.empty() ? "" : logLines.back());
        logLines.clear();
    }

    std::vector<std::string> logLines;

private:
    std::string _oldRoot;
    std::string _oldDriver;
    bool _hadDriver = false;
};
