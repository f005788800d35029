#pragma once
// Binding to host interfaces by name.
//
// AfInterfaceSmartPtr<I>: a reference-counted pointer to a host interface that the host's
// interface manager creates by name. All copies share one block holding the interface and the
// count; the last reference gives the interface back to the host (IAfInterface::release).
// A pointer always has a block, also when it holds no interface.
//
// AfInterfaceHolder<I>: keeps an interface name and acquires the interface on first use; a
// failed acquisition is tried again at the next use.

#include "frame/ZefTrace.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/IAfInterface.h>
#include <corekit/EString.h>

#include <cstdint>
#include <new>

template <class I> class AfInterfaceSmartPtr {
public:
    AfInterfaceSmartPtr() { init(nullptr); }

    AfInterfaceSmartPtr(I* pInterface) { init(pInterface); }

    // Asks the host for the interface of that name; empty when the host knows no such
    // interface or hands out an object of another type (that object is deleted at once).
    AfInterfaceSmartPtr(const EString& name, const EString& sourceName, int sourceLine)
    {
        IAfInterface* pCreated = AfInterfaceManager::getInstance()->createInstance(name, sourceName, sourceLine);
        I* pTyped = dynamic_cast<I*>(pCreated);
        if (!pTyped && pCreated)
            delete pCreated;
        init(pTyped);
    }

    AfInterfaceSmartPtr(const AfInterfaceSmartPtr& other) : m_pInfo(other.m_pInfo)
    {
        if (m_pInfo)
            ++m_pInfo->m_nRefCount;
    }

    virtual ~AfInterfaceSmartPtr() { releaseReference(); }

    AfInterfaceSmartPtr& operator=(const AfInterfaceSmartPtr& other)
    {
        // Assigning a pointer to itself, or to a copy sharing its block, changes nothing.
        if (other.m_pInfo == m_pInfo)
            return *this;
        releaseReference();
        m_pInfo = other.m_pInfo;
        if (m_pInfo)
            ++m_pInfo->m_nRefCount;
        return *this;
    }

    AfInterfaceSmartPtr& operator=(I* pInterface)
    {
        // Re-assigning the interface already held must not release it first.
        if (pInterface && m_pInfo && m_pInfo->m_pInterface == static_cast<IAfInterface*>(pInterface))
            return *this;
        releaseReference();
        init(pInterface);
        return *this;
    }

    I* operator->() const { return get(); }
    I* get() const { return m_pInfo ? dynamic_cast<I*>(m_pInfo->m_pInterface) : nullptr; }

    bool isNull() const { return !m_pInfo || !m_pInfo->m_pInterface; }
    bool isValid() const { return !isNull(); }

    // Number of smart pointers sharing this pointer's block.
    int32_t getRefCount() const { return m_pInfo ? m_pInfo->m_nRefCount : 0; }

private:
    struct Info {
        IAfInterface* m_pInterface;
        int32_t m_nRefCount;
    };

    void init(I* pInterface)
    {
        m_pInfo = new (std::nothrow) Info{pInterface ? static_cast<IAfInterface*>(pInterface) : nullptr, 0};
        if (!m_pInfo) {
            zefAssertTrace(L"m_pInfo", L"AfInterfaceSmartPtr", 129);
            return;
        }
        ++m_pInfo->m_nRefCount;
    }

    void releaseReference()
    {
        Info* pInfo = m_pInfo;
        m_pInfo = nullptr;
        if (!pInfo)
            return;
        if (--pInfo->m_nRefCount == 0)
            freeBlock(pInfo);
    }

    // The last reference gives the interface back and frees the block. Kept out of line: where
    // two pointers sharing a block are destroyed in one function, GCC would otherwise take the
    // first one's free for a use after free in the second (it cannot see the count).
    [[gnu::noinline]] static void freeBlock(Info* pInfo)
    {
        if (pInfo->m_pInterface)
            pInfo->m_pInterface->release();
        delete pInfo;
    }

    Info* m_pInfo = nullptr;
};

template <class I> class AfInterfaceHolder {
public:
    AfInterfaceHolder(const EString& name, const EString& sourceName, int sourceLine)
        : m_name(name), m_sourceName(sourceName), m_nSourceLine(sourceLine)
    {}

    // Acquires the interface when none is held yet.
    void ensure()
    {
        if (m_pointer.isNull())
            m_pointer = AfInterfaceSmartPtr<I>(m_name, m_sourceName, m_nSourceLine);
    }

    I* get()
    {
        ensure();
        return m_pointer.get();
    }

    I* operator->() { return get(); }

    // An empty name never acquires anything.
    bool isNull()
    {
        if (m_name.isEmpty())
            return true;
        ensure();
        return m_pointer.isNull();
    }

    bool isValid() { return !isNull(); }

private:
    EString m_name;
    AfInterfaceSmartPtr<I> m_pointer;
    EString m_sourceName;
    int m_nSourceLine;
};
