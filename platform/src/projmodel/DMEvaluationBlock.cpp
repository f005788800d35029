#include <projmodel/DMEvaluationBlock.h>

#include <attrlib/EPropertyValue.h>
#include <corekit/ETime.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {

Q7ClassRegistration s_class("DMEvaluationBlock", "");

class Factory : public DMEvaluationBlockHandle {
public:
    static DbObjectId make(const DMHandleBase& owner)
    {
        return createObject(owner.getDatabaseId(), q7ClassName(), owner);
    }
};

} // namespace

DMEvaluationBlock DMEvaluationBlock::createEmbedded(const DMHandleBase& owner)
{
    if (!owner.isValid())
        return DMEvaluationBlock();
    return DMEvaluationBlock(DMHandleBase(Factory::make(owner)));
}

void DMEvaluationBlock::setPages(const std::list<PageHandle>& pages)
{
    removeField("pages");
    for (const PageHandle& page : pages)
        addFieldLink("pages", page);
}

std::list<PageHandle> DMEvaluationBlock::getPages() const
{
    std::list<PageHandle> pages;
    for (const DbObjectId& id : getFieldLinks("pages"))
        pages.emplace_back(id, 0);
    return pages;
}

void DMEvaluationBlock::setCreateDate(const ETime& date)
{
    setFieldText("createDate", EPropertyValue(date).getAsString());
}
