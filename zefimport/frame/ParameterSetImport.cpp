/*
 * Forwards every record, record 1200 included, to the target set, whose false answer ends the
 * pass.
 */
#include "frame/ParameterSetImport.h"

#include "frame/ZefV5GetParameterSet.h"

ParameterSetImport::ParameterSetImport(const EFileName& fileName, ZefV5GetParameterSet& target)
    : ParameterFileReader(fileName), m_target(target)
{}

ParameterSetImport::~ParameterSetImport() = default;

bool ParameterSetImport::take(ZefEntry& entry) { return m_target.addEntry(entry); }
