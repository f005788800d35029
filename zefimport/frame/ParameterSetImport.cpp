#include "frame/ParameterSetImport.h"

#include "frame/ZefV5GetParameterSet.h"

ParameterSetImport::ParameterSetImport(const EFileName& fileName, ZefV5GetParameterSet& target)
    : BaseParser(fileName), m_target(target)
{}

ParameterSetImport::~ParameterSetImport() = default;

bool ParameterSetImport::readFile() { return processFile(100); }

bool ParameterSetImport::analyse(ZefEntry& entry)
{
    if (entry.getRecordNumber() == 940 && entry.getFieldCount() > 0)
        setFieldSeparator(entry.getField(0).charAt(0));
    return true;
}

bool ParameterSetImport::process(ZefEntry& entry) { return m_target.addEntry(entry); }
