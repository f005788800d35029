/*
 * Hands each record of the process pass to the target set, whose answer continues or ends the
 * pass.
 */
#include "frame/ParamImport.h"

#include "frame/ZefBaseParam.h"

ParamImport::ParamImport(const EFileName& fileName, ZefBaseParam& target)
    : ParameterFileReader(fileName), m_target(target)
{}

ParamImport::~ParamImport() = default;

bool ParamImport::take(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 1200) {
        const bool result = m_target.testVersion(entry.getField(0));
        // Runs even when the version test failed.
        m_target.fillParamList(L"PROJECT_SETTINGS");
        return result;
    }
    return m_target.addEntry(entry);
}
