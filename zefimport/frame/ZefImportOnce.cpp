/*
 * Runs one import step of an object; a step that merely answers false still marks it, so a later
 * call answers true without running the work again.
 */
#include "frame/ZefImportOnce.h"

#include "frame/ZefBaseObject.h"
#include "frame/ZefErrorManager.h"

#include <corekit/EBaseException.h>
#include <objhandles/DMTransactionHelper.h>

bool zefImportOnce(ZefBaseObject& object, ZefMarkImported mark, const std::function<bool(DMTransactionHelper&)>& work)
{
    if (object.isImported())
        return true;
    bool result = false;
    try {
        // Lives inside the try, so it is destroyed before the handler reports.
        DMTransactionHelper transaction(false);
        result = work(transaction);
    } catch (EBaseException& exception) {
        ZefErrorManager::reportHostException(exception);
        if (mark == ZefMarkImported::Always)
            object.markAsImported();
        return false;
    }
    object.markAsImported();
    return result;
}
