#pragma once
// PLACEHOLDER profile: only the launch-time call of the start-up sequence and the best-score
// call of a won level. The real profile (save file, power, item counts) replaces this file.
class UserInfo {
public:
    static UserInfo* getInstance();
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // Placeholder: the launch-time default record is not written yet; does nothing.
    static void changeUserInfoFile();
    // Placeholder: nothing is stored; a log line names the level and the score. Answers false,
    // as the real one does in every case.
    bool setLevelScore(int level, int score);
    // Placeholder: no items can be chosen before a level yet, so there is nothing to apply.
    void takePropEffect();

private:
    UserInfo() = default;
};
