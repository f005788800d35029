#pragma once
// The frame of an imported object's one import step: once only, inside one host transaction, a
// host exception shown to the user.

#include <functional>

class DMTransactionHelper;
class ZefBaseObject;

// When an import step marks its object imported.
enum class ZefMarkImported {
    Always,    // also after a host exception: the object is not tried again
    OnSuccess, // only when no host exception ended the step
};

// Runs an object's import step once: an object imported before answers true at once. Otherwise
// work runs with a host transaction open, which it commits itself where its changes are
// complete (what it leaves uncommitted is rolled back), and its answer is the step's. A host
// exception (EBaseException) ends the step: it is shown to the user, the uncommitted changes
// are rolled back and the answer is false.
bool zefImportOnce(ZefBaseObject& object, ZefMarkImported mark, const std::function<bool(DMTransactionHelper&)>& work);
