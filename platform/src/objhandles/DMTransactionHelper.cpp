/*
 * Opens store frames for a scope or by explicit calls. The helper notes the depth before its own
 * frame and later closes every frame above that mark: its destructor rolls them back unless
 * commit() came first. The manager's calls act on the innermost frame, whoever opened it.
 */
#include <objhandles/DMTransactionHelper.h>

#include <objhandles/Q7Store.h>

namespace {
// Tags the frames opened through DMTransactionManager.
const char kManagerFrame = 0;
} // namespace

DMTransactionHelper::DMTransactionHelper(bool flag)
    : m_flag(flag), m_level(static_cast<unsigned long>(Q7Store::instance().frameDepth()))
{
    Q7Store::instance().beginFrame(this);
}

DMTransactionHelper::~DMTransactionHelper()
{
    if (!m_open)
        return;
    Q7Store& s = Q7Store::instance();
    while (s.frameDepth() > m_level)
        s.rollbackFrame();
}

bool DMTransactionHelper::commit()
{
    Q7Store& s = Q7Store::instance();
    if (!m_open || s.frameDepth() <= m_level)
        return false;
    m_open = false;
    // With m_level 2 and a depth of 4, two commits fold the helper's frame and one left open above
    // it.
    while (s.frameDepth() > m_level)
        s.commitFrame();
    return true;
}
void DMTransactionManager::startTransaction(bool) { Q7Store::instance().beginFrame(&kManagerFrame); }

bool DMTransactionManager::commitTransaction() { return Q7Store::instance().commitFrame(); }

bool DMTransactionManager::rollbackTransaction() { return Q7Store::instance().rollbackFrame(); }

int DMTransactionManager::getDepth() { return static_cast<int>(Q7Store::instance().frameDepth()); }
