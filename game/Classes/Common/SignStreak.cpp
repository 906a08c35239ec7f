#include "Common/SignStreak.h"

#include <climits>
#include <cstdio>

std::string SignStreak::localDay(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::optional<std::time_t> SignStreak::dayStart(const std::string& day) {
    if (day.size() != 8) return std::nullopt;
    for (char c : day)
        if (c < '0' || c > '9') return std::nullopt;
    std::tm local{};
    local.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    local.tm_mon = std::stoi(day.substr(4, 2)) - 1;
    local.tm_mday = std::stoi(day.substr(6, 2));
    local.tm_isdst = -1;  // whatever daylight saving says for that midnight
    const std::tm asked = local;
    const std::time_t start = std::mktime(&local);
    // mktime rolls a 13th month or a 30th of February over into another date: not a date.
    if (start == static_cast<std::time_t>(-1) || local.tm_year != asked.tm_year || local.tm_mon != asked.tm_mon ||
        local.tm_mday != asked.tm_mday)
        return std::nullopt;
    return start;
}

SignRecord SignStreak::update(SignRecord record, std::time_t now) {
    if (record.getCount < 0) record.getCount = 0;
    const std::optional<std::time_t> lastStart = dayStart(record.lastDay);
    if (!lastStart) return SignRecord{};
    if (*lastStart > now) {
        // Collected on a day that has not come yet: the reward of that day is taken, and so
        // is every day's up to it.
        record.hasGet = true;
        return record;
    }
    if (now - *lastStart > kStreakSeconds) {
        record.getCount = 0;
        record.hasGet = false;
        return record;
    }
    if (record.lastDay == localDay(now)) return record;
    record.hasGet = false;  // collected yesterday: today's is due
    return record;
}

int SignStreak::markedSlots(const SignRecord& record) { return record.getCount < 0 ? 0 : record.getCount % kSlotCount; }

int SignStreak::nextItem(const SignRecord& record) { return kSlotItems[static_cast<size_t>(markedSlots(record))]; }

std::optional<int> SignStreak::collect(SignRecord& record, std::time_t now) {
    if (record.hasGet) return std::nullopt;
    const int item = nextItem(record);
    record.lastDay = localDay(now);
    record.hasGet = true;
    // Only the place in the round of seven matters once the count is that high.
    record.getCount = record.getCount < INT_MAX ? record.getCount + 1 : record.getCount % kSlotCount + 1;
    return item;
}
