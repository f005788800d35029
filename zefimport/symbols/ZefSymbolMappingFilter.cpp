/*
 * Parses the summary list of symbol-file mappings into a map keyed by base file, and answers
 * look-ups by base file or by origin file name. Each look-up reads the list itself when that has
 * not happened yet, so callers need no set-up call. The origin look-up walks the bases in the
 * map's order, so when several entries accept a name the lowest base wins, not the earliest list
 * entry.
 */
#include "symbols/ZefSymbolMappingFilter.h"

#include "frame/ZefSettingKeys.h"

#include <confstore/ESNodeHandle.h>
#include <corekit/EStringTokenizer.h>

bool ZefSymbolMappingFilter::init()
{
    ESNodeHandle node(ZefSettingKeys::kSymbolMappingNode);
    const int count = node.getCountOfDefaults(ZefSettingKeys::kSymbolMappingSummary);
    if (count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        const EString entry = node.getStringDefault(ZefSettingKeys::kSymbolMappingSummary, i);
        EStringTokenizer sides(entry, L"=");
        Target target;
        EStringTokenizer origins(sides.getToken(0), L";");
        // The patterns end at the first empty one.
        for (const EString& pattern : origins.getTokens()) {
            if (pattern.isEmpty())
                break;
            target.patterns.push_back(pattern);
        }
        EStringTokenizer targetSide(sides.getToken(1), L";");
        const EString base = targetSide.getToken(0);
        target.name = targetSide.getToken(1);
        // An earlier entry of the same base stays.
        m_mapBaseFiles.emplace(base, std::move(target));
    }
    m_bInitialised = true;
    return true;
}

bool ZefSymbolMappingFilter::ensureInitialised() { return m_bInitialised || init(); }

bool ZefSymbolMappingFilter::getByBaseFile(const EString& baseFile, ZefSymbolMappingFilterResult& result)
{
    if (!ensureInitialised())
        return false;
    auto it = m_mapBaseFiles.find(baseFile);
    if (it == m_mapBaseFiles.end())
        return false;
    result.m_sBaseFile = baseFile;
    result.m_sTargetName = it->second.name;
    return true;
}

bool ZefSymbolMappingFilter::getByOriginFile(const EString& originFile, ZefSymbolMappingFilterResult& result)
{
    std::vector<EString> bases;
    getAllBaseFiles(bases);
    // Index 0 is the empty "none" entry that getAllBaseFiles puts first. If the list could not be
    // read, bases is empty and the loop does not run.
    for (std::size_t i = 1; i < bases.size(); ++i) {
        const Target& target = m_mapBaseFiles[bases[i]];
        bool matching = false;
        for (const EString& pattern : target.patterns) {
            const bool negative = pattern.charAt(0) == L'!';
            const EString expression = negative ? pattern.mid(1) : pattern;
            if (originFile.findRegularExpression(expression, true) < 0)
                continue;
            // A rejecting pattern ends the walk and drops an earlier acceptance, so its position
            // does not matter: with "DIN;!OLD" the name "DIN_OLD" is accepted by the first pattern
            // and then refused by the second.
            if (negative) {
                matching = false;
                break;
            }
            matching = true;
        }
        if (matching) {
            result.m_sBaseFile = bases[i];
            result.m_sTargetName = target.name;
            return true;
        }
    }
    return false;
}

void ZefSymbolMappingFilter::getAllBaseFiles(std::vector<EString>& baseFiles)
{
    baseFiles.clear();
    if (!ensureInitialised())
        return;
    baseFiles.push_back(EString());
    for (const auto& entry : m_mapBaseFiles)
        baseFiles.push_back(entry.first);
}
