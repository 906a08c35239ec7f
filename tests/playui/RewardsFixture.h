#pragma once
// The sign-in and power dialogs over the stage map, on the dialog fixture: a clock the test
// sets (local calendar times), an empty sign-in history, and helpers to open the dialogs.
#include "playui/DialogFixture.h"

#include "Common/SignLayer.h"
#include "Common/ZsGiftLayer.h"
#include "GameData/UserInfo.h"
#include "core/FileUtils.h"
#include "core/KeyValueStore.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

#include <array>
#include <ctime>

class RewardsFixture : public DialogFixture {
protected:
    static constexpr int kSignZ = 103;   // where the stage map puts the sign-in dialog
    static constexpr int kPowerZ = 3;    // and the power dialog

    void SetUp() override {
        DialogFixture::SetUp();
        for (const char* key : {SignLayer::kKeyLastDay, SignLayer::kKeyGetCount, SignLayer::kKeyHasGet})
            loom::KeyValueStore::getInstance().deleteValueForKey(key);
        setNow(localTime(2024, 7, 10));
    }
    void TearDown() override {
        UserInfo::setClock(nullptr);
        DialogFixture::TearDown();
    }

    // A local date and time as the machine's clock would give it.
    static std::time_t localTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }
    void setNow(std::time_t t) {
        now = t;
        UserInfo::setClock([this] { return now; });
    }

    // A dialog made by create(), added to the running scene, come in.
    template <class Dialog>
    Dialog* open(int z) {
        Dialog* dialog = Dialog::create();
        if (!dialog) return nullptr;
        loom::Director::getInstance().getRunningScene()->addChild(dialog, z);
        step(kAppearFrames + 1);
        return dialog;
    }
    // Whether a dialog of that kind is a child of the node.
    template <class Dialog>
    static Dialog* childDialog(loom::Node* parent) {
        for (loom::Node* child : parent->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child)) return dialog;
        return nullptr;
    }
    template <class Dialog>
    static Dialog* dialogOnScene() {
        return childDialog<Dialog>(loom::Director::getInstance().getRunningScene());
    }

    static void storeSign(const SignRecord& record) { SignLayer::saveRecord(record); }
    static SignRecord storedSign() { return SignLayer::loadRecord(); }

    // Every item count of the profile, coins included.
    static std::array<int, UserInfo::kPropCount> items() {
        std::array<int, UserInfo::kPropCount> counts{};
        for (int id = 0; id < UserInfo::kPropCount; ++id)
            counts[static_cast<size_t>(id)] = UserInfo::getInstance()->getPropNum(id);
        return counts;
    }
    static void setItem(int id, int count) {
        UserInfo* profile = UserInfo::getInstance();
        profile->changePropNum(id, count - profile->getPropNum(id));
    }

    // Puts a copy of a layout without the widgets of those names in front of the content.
    void useLayoutWithout(const std::string& layout, const std::set<std::string>& names) {
        std::ifstream in(loom::FileUtils::getInstance().fullPathForFilename(layout));
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << layout;
        strip(doc["root"], names);
        ASSERT_TRUE(brokenLayouts.valid());
        brokenLayouts.write(layout, doc.dump());
        loom::FileUtils::getInstance().addSearchPath(brokenLayouts.path().string(), true);
    }

    std::time_t now = 0;

private:
    static void strip(nlohmann::json& widget, const std::set<std::string>& names) {
        if (!widget.contains("children")) return;
        nlohmann::json kept = nlohmann::json::array();
        for (nlohmann::json& child : widget["children"]) {
            if (names.count(child.value("name", ""))) continue;
            strip(child, names);
            kept.push_back(child);
        }
        widget["children"] = kept;
    }

    TempFolder brokenLayouts;
};
