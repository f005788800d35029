#pragma once
// Registers one message definition with the host while a module loads. The destructor does
// nothing: the definition and its message object belong to the host.

#include <svccore/EsMessageManager.h>

#include <memory>

template <class M> class EsMessageRegistrator {
public:
    EsMessageRegistrator(const EString& module, unsigned textResource, int group, int number, int severity, int value1,
                         int value2, int value3)
    {
        // The message object is held until the host takes it with the call.
        std::unique_ptr<M> message = std::make_unique<M>();
        const EString key = EsMessageTools::toMsgString(group, number);
        EsMessageManager::getInstance()->registerMessage(key, message.release(), module, 10, textResource, group,
                                                         number, severity, value1, value2, value3);
    }
    ~EsMessageRegistrator() {}

    EsMessageRegistrator(const EsMessageRegistrator&) = delete;
    EsMessageRegistrator& operator=(const EsMessageRegistrator&) = delete;
};
