#include <objhandles/DMCloneContext.h>

#include "Q7TreeCopy.h"

void DMCloneContext::updateClonedAndCollectedObjects()
{
    ++m_updates;
    q7Relink(m_clones);
}
