// What a component tells the user about what of it was not converted: the component as a message
// names it, the line the reader's channel shows, and the components a form or plot frame refuses.

#include "document/ZefBaseComponent.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefCompDispatchTable.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPlace.h"

#include <objhandles/handle_cast.h>
#include <projmodel/PageHandle.h>

namespace {

EString decimal(long long i) { return EString::number(i); }

} // namespace

EString ZefBaseComponent::describeElement() const
{
    return ZefErrorManager::text(ZefMessageId::ComponentElement, decimal(m_iSchaltzeichenNummer));
}

ZefTextNumber<0> ZefBaseComponent::kindText() const
{
    return ZefCompDispatchTable::findRow(m_iSchaltzeichenNummer, m_iBauteilTyp).kindText;
}

EString ZefBaseComponent::describeKind() const
{
    return ZefErrorManager::text(ZefMessageId::KindOfSymbol, ZefErrorManager::text(kindText()),
                                 decimal(m_iSchaltzeichenNummer));
}

ZefMessages::At ZefBaseComponent::atRecord() const
{
    return ZefMessages::At::atLine(ZefMessageTally::Where::atLine(m_sRecordFile, m_iRecordLine));
}

EString ZefBaseComponent::symbolNumberText() const { return decimal(m_iSchaltzeichenNummer); }

ZefMessageTally::Where ZefBaseComponent::messageWhere(const FunctionBaseHandle& hObject) const
{
    return ZefMessageTally::Where::ofComponent(place(hObject));
}

bool ZefBaseComponent::reportNotPlacedOnForm(const DmgDocumentHandle& hDocument, bool bAllowed) const
{
    // A component whose class is not converted was named when it was read.
    if (!m_pDocument || isReportedAsNotConverted())
        return false;
    if (!bAllowed) {
        // Only forms and plot frames refuse a class that a page takes.
        if (!handle_cast<FormBaseHandle>(hDocument).isValid())
            return false;
        tellNotConverted(ZefMessageId::NotTakenByForm);
        return true;
    }
    // Refused by its position, which only a form or plot frame tests.
    EPoint position;
    m_pDocument->computeSzPos(*this, position);
    // One kind: the elements of the same old symbol number beyond a form of the same size, wherever
    // they lie.
    const EString width = EString::number(m_pDocument->getPageXSize());
    const EString height = EString::number(m_pDocument->getPageYSize());
    tellNotConverted(atRecord().alike(symbolNumberText(), width, height), ZefMessageId::BeyondFormSize,
                     EString::number(position.getX()) + L", " + EString::number(position.getY()), width, height);
    return true;
}
