// The three switches a project import turns off for its length: undo/redo, change tracking
// and the event queue.
#include <objhandles/DMEventQueue.h>
#include <objhandles/IDMChangeInfoManager.h>
#include <objhandles/IDMUndoRedo.h>

IDMUndoRedo* IDMUndoRedo::getInstance()
{
    static IDMUndoRedo instance;
    return &instance;
}

bool IDMUndoRedo::enableUndo(bool enable, long)
{
    // The old setting goes back to the caller, who can pass it in again afterwards, so
    // switched-off stretches can nest.
    const bool previous = m_enabled;
    m_enabled = enable;
    return previous;
}

IDMChangeInfoManager* IDMChangeInfoManager::getInstance()
{
    static IDMChangeInfoManager instance;
    return &instance;
}

bool IDMChangeInfoManager::enableChangeInfo(bool enable, int)
{
    const bool previous = m_enabled;
    m_enabled = enable;
    return previous;
}

DMEventQueue* DMEventQueue::getInstance()
{
    static DMEventQueue instance;
    return &instance;
}

void DMEventQueue::disable(DMEventQueueHelper& helper)
{
    // A helper counts once however often it is passed in, because its destructor takes off just
    // one.
    if (helper.m_holding)
        return;
    helper.m_holding = true;
    // A count and not a flag: with two helpers holding, the end of one still leaves 1.
    ++m_disabledBy;
}

DMEventQueueHelper::~DMEventQueueHelper()
{
    if (m_holding)
        --DMEventQueue::getInstance()->m_disabledBy;
}
