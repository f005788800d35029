#pragma once
// The host's change tracking: a switch with the previous state as answer (on at start).

class IDMChangeInfoManager {
public:
    static IDMChangeInfoManager* getInstance();
    // Sets the state and answers the previous one; the second argument is the host's.
    bool enableChangeInfo(bool enable, int flags = 0);
    bool isChangeInfoEnabled() const { return m_enabled; }

private:
    IDMChangeInfoManager() = default;
    bool m_enabled = true;
};
