/*
 * Anchors the virtual destructor, so managers can be deleted through this base.
 */
#include "frame/ZefBaseManager.h"

ZefBaseManager::~ZefBaseManager() = default;
