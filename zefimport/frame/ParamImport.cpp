#include "frame/ParamImport.h"

#include "frame/ZefBaseParam.h"

ParamImport::ParamImport(const EFileName& fileName, ZefBaseParam& target) : BaseParser(fileName), m_target(target) {}

ParamImport::~ParamImport() = default;

bool ParamImport::readFile() { return processFile(100); }

bool ParamImport::analyse(ZefEntry& entry)
{
    // Record 940 sets the field separator (only in an analyse pass, which these files
    // do not get).
    if (entry.getRecordNumber() == 940 && entry.getFieldCount() > 0)
        setFieldSeparator(entry.getField(0).charAt(0));
    return true;
}

bool ParamImport::process(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 1200) {
        const bool result = m_target.testVersion(entry.getField(0));
        m_target.fillParamList(L"PROJECT_SETTINGS");
        return result;
    }
    return m_target.addEntry(entry);
}
