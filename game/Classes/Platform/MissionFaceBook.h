#pragma once
// The social login: the screen that wants to hear of a login registers itself as the sink; the
// host's login answer reaches it through Req_Access_token.
#include <string>

struct FbUserInfo {
    std::string userId;
    std::string token;
    std::string name;
    int gender = 0;
    std::string picture;
};

class IFaceBookMissionSink {
public:
    virtual ~IFaceBookMissionSink() = default;
    virtual void onFbLoginSuccess(FbUserInfo info) { (void)info; }
    virtual void onFbLoginFail(std::string reason) { (void)reason; }
};

class MissionFaceBook {
public:
    static MissionFaceBook* getInstace();
    MissionFaceBook(const MissionFaceBook&) = delete;
    MissionFaceBook& operator=(const MissionFaceBook&) = delete;

    void loginFacebook();
    void setMissionSink(IFaceBookMissionSink* sink) { _sink = sink; }
    IFaceBookMissionSink* getMissionSink() const { return _sink; }
    void Req_Access_token(const std::string& first, const std::string& second);
    void shareUrlFaceBook(const std::string& path, int n);

private:
    MissionFaceBook() = default;
    IFaceBookMissionSink* _sink = nullptr;
};
