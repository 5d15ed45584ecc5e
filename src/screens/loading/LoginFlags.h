/*
 * Keeps the events of a login as booleans that answers raise and steps lower, together with a pair
 * of member pointers that lets a table name one of them. All start lowered, and assigning a fresh
 * object lowers them all at once, which is how the login is abandoned. A flag says only that
 * something happened; the data itself is kept elsewhere.
 */
#pragma once

namespace slots {

// What has happened during a login, and waits for its step to be taken.
class LoginFlags {
public:
    bool getCanStartDataFetch() const { return canStartDataFetch_; }
    void setCanStartDataFetch(bool raised) { canStartDataFetch_ = raised; }
    bool getGotUniqueUserID() const { return gotUniqueUserID_; }
    void setGotUniqueUserID(bool raised) { gotUniqueUserID_ = raised; }
    bool getLoggedIn() const { return loggedIn_; }
    void setLoggedIn(bool raised) { loggedIn_ = raised; }
    bool getGotFBUserData() const { return gotFBUserData_; }
    void setGotFBUserData(bool raised) { gotFBUserData_ = raised; }
    bool getGotFBFriendsData() const { return gotFBFriendsData_; }
    void setGotFBFriendsData(bool raised) { gotFBFriendsData_ = raised; }
    bool getDataSyncd() const { return dataSyncd_; }
    void setDataSyncd(bool raised) { dataSyncd_ = raised; }
    bool getGotGameData() const { return gotGameData_; }
    void setGotGameData(bool raised) { gotGameData_ = raised; }
    bool getGotMachineConfig() const { return gotMachineConfig_; }
    void setGotMachineConfig(bool raised) { gotMachineConfig_ = raised; }
    bool getGotUserData() const { return gotUserData_; }
    void setGotUserData(bool raised) { gotUserData_ = raised; }
    bool getGotMachineUnlockData() const { return gotMachineUnlockData_; }
    void setGotMachineUnlockData(bool raised) { gotMachineUnlockData_ = raised; }
    bool getGotFriendsData() const { return gotFriendsData_; }
    void setGotFriendsData(bool raised) { gotFriendsData_ = raised; }
    bool getGotCrossPromo() const { return gotCrossPromo_; }
    void setGotCrossPromo(bool raised) { gotCrossPromo_ = raised; }

private:
    // This flag and the next are taken by StepLogin; those below them are taken through the tables
    // of StepOrder.
    bool canStartDataFetch_ = false;
    bool gotUniqueUserID_ = false;
    bool loggedIn_ = false;
    bool gotFBUserData_ = false;
    bool gotFBFriendsData_ = false;
    // Only the order for a repeated social login has a step for this one.
    bool dataSyncd_ = false;
    bool gotGameData_ = false;
    bool gotMachineConfig_ = false;
    bool gotUserData_ = false;
    bool gotMachineUnlockData_ = false;
    bool gotFriendsData_ = false;
    bool gotCrossPromo_ = false;
};

// Names one of them, for the tables of steps.
struct LoginFlag {
    // Both pointers must belong to the same flag. If the setter lowered another one, the flag that
    // was read would stay raised and its step would run again in every frame.
    bool (LoginFlags::*get)() const;
    void (LoginFlags::*set)(bool);
};

}  // namespace slots
