#pragma once
// The rules of the daily sign-in, apart from its dialog: which of the seven day slots the next
// collection fills, whether today's reward is still due, and what a collection changes. The
// streak is kept as three values (the dialog stores them in the key-value store) and judged
// against the local calendar at a given time, so the rules answer the same for the same time
// whatever the clock of the machine says.
//
// Collecting on consecutive calendar days walks through the slots and starts over after the
// seventh; when more than 48 hours have passed since the local midnight of the last collection
// day the streak starts again at the first slot.
#include <array>
#include <ctime>
#include <optional>
#include <string>

// The stored state of the streak.
struct SignRecord {
    std::string lastDay;  // local date of the last collection, "YYYYMMDD"; empty: no history
    int getCount = 0;     // collections in the current streak
    bool hasGet = false;  // today's reward has been collected

    bool operator==(const SignRecord&) const = default;
};

class SignStreak {
public:
    static constexpr int kSlotCount = 7;
    // What each collection gives: 5 of the item of its slot.
    static constexpr int kRewardCount = 5;
    // The item of each slot, 1 to 7: striped candy, hammer, reshuffle, +10 seconds, brush,
    // +3 moves, colour bomb (item ids of the profile).
    static constexpr std::array<int, kSlotCount> kSlotItems = {9, 3, 6, 10, 2, 1, 7};
    // How long after the local midnight of the last collection day the streak holds.
    static constexpr std::time_t kStreakSeconds = 172800;

    SignStreak() = delete;

    // The local date of a time as "YYYYMMDD".
    static std::string localDay(std::time_t t);
    // The local midnight that begins a stored day; nothing when the text is not a real date
    // written as "YYYYMMDD".
    static std::optional<std::time_t> dayStart(const std::string& day);

    // The record brought up to date at `now`:
    // - no history, or a last day that is not a date: no history (nothing collected, slot 1);
    // - a last day later than today (the clock was set back): nothing is due until the
    //   calendar passes that day, so turning the clock back and forth gives nothing more;
    // - more than kStreakSeconds after the last day's midnight: the streak is broken;
    // - collected today: unchanged; collected yesterday: due, the streak kept.
    // A negative count (a damaged store) counts as none.
    static SignRecord update(SignRecord record, std::time_t now);

    // The slots that show a collected mark, 0..6: the collections of the current round of
    // seven (the seventh completes a round and leaves none marked).
    static int markedSlots(const SignRecord& record);
    // The item the next collection gives.
    static int nextItem(const SignRecord& record);
    // Collects today's reward of an up-to-date record, if it is still due: the record then
    // names today, counts one more and is marked collected. Answers the item given, or
    // nothing when today's reward had been collected.
    static std::optional<int> collect(SignRecord& record, std::time_t now);
};
