/*
 * Collects what is known of a place and turns it into message text on demand. onPage and ofDevice
 * return the object, so calls can be chained, and they store strings, so text() does not go back
 * to the handles. An empty string, or a line of 0 or less, marks an unknown part, which is left
 * out.
 */
#include "frame/ZefPlace.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <attrlib/EPropertyList.h>

#include <initializer_list>

ZefPlace& ZefPlace::onPage(const PageHandle& hPage, const EString& documentName)
{
    m_sPage = pageName(hPage);
    if (m_sPage.isEmpty())
        m_sPage = documentName;
    return *this;
}

ZefPlace& ZefPlace::ofDevice(const FunctionBaseHandle& hObject)
{
    m_sTag = deviceTag(hObject);
    return *this;
}

EString ZefPlace::text() const
{
    const EString device = m_sTag.isEmpty() ? EString() : ZefErrorManager::text(ZefMessageId::PlaceDevice, m_sTag);
    EString text;
    // The order of this list is the order in the message. The separator depends on what is already
    // written, so a place without file and line starts with its page and no comma.
    for (const EString& part : {fileAndLineText(), pageText(), device})
        if (!part.isEmpty())
            text += (text.isEmpty() ? EString() : EString(L", ")) + part;
    return text;
}

EString ZefPlace::fileAndLineText() const
{
    // "%1!s! line %2!s!"
    if (m_sFile.isEmpty() || m_iLine <= 0)
        return EString();
    return ZefErrorManager::text(ZefMessageId::PlaceFileLine, m_sFile,
                                 EString::number(static_cast<long long>(m_iLine)));
}

EString ZefPlace::pageText() const
{
    return m_sPage.isEmpty() ? EString() : ZefErrorManager::text(ZefMessageId::PlacePage, m_sPage);
}

EString ZefPlace::pageName(const PageHandle& hPage)
{
    EString page;
    if (hPage.isValid())
        for (const EPropertyList::Entry& element : hPage.getName()) {
            // An empty name element is skipped together with its slash: 4, empty and L1 give
            // "4/L1".
            const EString text = element.second.getAsString();
            if (!text.isEmpty())
                page += (page.isEmpty() ? EString() : EString(L"/")) + text;
        }
    return page;
}

EString ZefPlace::deviceTag(const FunctionBaseHandle& hFunction)
{
    if (!hFunction.isValid())
        return EString();
    EString tag = hFunction.getIdentName();
    if (tag.isEmpty())
        tag = hFunction.getVisibleNameText();
    return tag;
}
