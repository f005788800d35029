#pragma once
// The host's event queue. disable(helper) switches it off until that helper is destroyed;
// helpers nest, and the queue is on again when the last one is gone.

class DMEventQueueHelper;

class DMEventQueue {
public:
    static DMEventQueue* getInstance();
    void disable(DMEventQueueHelper& helper);
    bool isEnabled() const { return m_disabledBy == 0; }
    int getDisableCount() const { return m_disabledBy; }

private:
    friend class DMEventQueueHelper;
    DMEventQueue() = default;
    int m_disabledBy = 0;
};

class DMEventQueueHelper {
public:
    DMEventQueueHelper() = default;
    ~DMEventQueueHelper();
    DMEventQueueHelper(const DMEventQueueHelper&) = delete;
    DMEventQueueHelper& operator=(const DMEventQueueHelper&) = delete;
    bool isHolding() const { return m_holding; }

private:
    friend class DMEventQueue;
    bool m_holding = false;
};
