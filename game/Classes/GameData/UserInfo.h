#pragma once
// PLACEHOLDER profile: only the launch-time call of the start-up sequence. The real profile
// (save file, power, item counts) replaces this file.
class UserInfo {
public:
    // Placeholder: the launch-time default record is not written yet; does nothing.
    static void changeUserInfoFile();
};
