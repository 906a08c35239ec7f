#pragma once
// The daily sign-in dialog: seven day slots, each showing the item that day of the streak
// gives, the slots collected in the current round stamped, and a button that collects today's
// reward (5 of the slot's item, into the profile) and closes the dialog. The streak itself
// (SignStreak) is kept in the key-value store under "lastDay", "getCount" and "hasGet"; only
// this dialog writes them.
//
// The calendar is the local one, read through the profile's clock (UserInfo::setClock), the one
// the stage map's daily prompt reads too, so that both agree and no test depends on today's date.
#include "Common/BaseLayer.h"
#include "Common/SignStreak.h"
#include "ui/Widget.h"

#include <array>
#include <ctime>
#include <functional>
#include <string>

class SignLayer : public BaseLayer {
public:
    static constexpr const char* kLayout = "signUI_1.json";
    static constexpr int kTagClose = 608;
    static constexpr int kTagOk = 609;
    static constexpr const char* kKeyLastDay = "lastDay";
    static constexpr const char* kKeyGetCount = "getCount";
    static constexpr const char* kKeyHasGet = "hasGet";
    static constexpr const char* kStampPicture = "sign/tck_qd_ylq.png";
    static constexpr loom::Vec2 kStampAt{-10, -40};
    static constexpr const char* kStampName = "signStamp";
    static constexpr float kAppearTime = 0.5f;

    // The wall clock the dialog reads, in Unix seconds: the profile's.
    static std::time_t now();

    // The streak as stored, and storing it.
    static SignRecord loadRecord();
    static void saveRecord(const SignRecord& record);

    static SignLayer* create();
    bool init() override;

    void createLayout();
    // Brings the stored streak up to date with today and stamps the collected slots.
    void updateSignLayer();
    // Collects today's reward if it is still due, then closes the dialog.
    void getSignReward();
    void signTouchEvent(loom::Ref* sender, loom::ui::TouchEventType type);

    // --- what tests look at ---
    loom::ui::Widget* getOkButton() const { return _okButton.get(); }
    // Slot day = 1..7 ("Button%d"), null when the layout lacks it.
    loom::ui::Widget* getSlot(int day) const;
    bool isSlotStamped(int day) const;

private:
    // The slots and their pictures, looked up once: a widget the layout lacks is logged once.
    struct Slot {
        loom::RefPtr<loom::ui::Widget> button;
        loom::RefPtr<loom::ui::Widget> image;
    };
    loom::ui::Widget* slotImage(int day) const;

    loom::RefPtr<loom::ui::Widget> _okButton;
    std::array<Slot, SignStreak::kSlotCount> _slots;
};
