// Test support of the finishing passes and page phases: functions placed on pages with their
// names, connections between placements, and what the host was handed (host log actions,
// the project's message list).
#pragma once
#include "PageTestSupport.h"

#include "frame/ZefProjectMessageManager.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/ConnectionHandle.h>
#include <projmodel/DMProjectStructure.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/HostServices.h>
#include <taskmeter/EImportSummary.h>
#include <taskmeter/EProgress.h>

#include <string>
#include <vector>

namespace zeffinish {

using zefpage::Records;

// A name of elements (id, text), each at index 0.
inline EPropertyList nameOf(const std::vector<std::pair<int, std::wstring>>& elements)
{
    EPropertyList list;
    for (const auto& e : elements)
        list.setStringProperty(EPropDescr(static_cast<std::uint16_t>(e.first), 0), EString(e.second));
    return list;
}

class FinishTestBase : public zefpage::PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        Q7Faults::reset();
        MsgManagementState::clear();
        EImportSummary::clear();
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(m_db));
        // Device tags of this project: "=plant-K1-X" with one plant level and two name parts.
        DMProjectStructure structure;
        structure.setStructureDescription(10002, {1100});
        structure.setStructureDescription(10075, {10002, 20012, 20013});
        DMProjectStructure::storeForDatabase(m_db, structure);
    }
    void TearDown() override
    {
        Q7Faults::reset();
        for (const EString& name : m_switchedOff)
            AfInterfaceManager::getInstance()->setAvailable(name, true);
        PageTestBase::TearDown();
    }

    void switchOff(const EString& interfaceName)
    {
        AfInterfaceManager::getInstance()->setAvailable(interfaceName, false);
        m_switchedOff.push_back(interfaceName);
    }

    // A page of old type 1 (a schematic) of the project, or of the given old type.
    ZefPage& schematicPage(const wchar_t* name = L"1", const wchar_t* oldType = L"1")
    {
        return importPage({{901, {name}}, {902, {oldType}}});
    }

    // A function on a page (or on no page), named by its elements.
    DMFunctionHandle function(const EPropertyList& name, bool main = true, ZefPage* page = nullptr)
    {
        DMFunctionHandle f = DMFunction::create(m_db, false, 2147483647);
        f.setBothNames(name, name, EString());
        f.setMainFunction(main);
        if (page) {
            PageHandle hPage = page->getPageHandle();
            hPage.addMember(f, false, true);
        }
        return f;
    }

    // A wire (type 2) from one placement's connection point to another's.
    ConnectionHandle connect(const SymbolReferenceHandle& start, int startIdx, const SymbolReferenceHandle& end,
                             int endIdx, const PageHandle& page = PageHandle())
    {
        ConnectionHandle c = DMConnection::create(m_db, false, 2147483647);
        c.setConnectionType(2);
        c.setStart(start, startIdx);
        c.setEnd(end, endIdx);
        if (page.isValid())
            c.setPage(page);
        return c;
    }

    // The finishing passes with a progress object; answers the bracketed parts begun, in order.
    std::vector<std::string> finish()
    {
        EProgress progress;
        m_project->finishProject(&progress, 1.0, L"Finishing");
        std::vector<std::string> parts;
        for (const EProgress::Part& part : progress.getParts()) {
            const std::string title = part.title.toUtf8();
            const std::size_t bracket = title.rfind(" [");
            if (bracket != std::string::npos)
                parts.push_back(title.substr(bracket + 1));
        }
        return parts;
    }

    // The host log's actions of one name, in order.
    static std::vector<EHostLogEntry> actions(const std::wstring& name)
    {
        std::vector<EHostLogEntry> out;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text == name)
                out.push_back(e);
        return out;
    }
    static EString param(const EHostLogEntry& e, const std::wstring& key)
    {
        for (const auto& p : e.params)
            if (p.first == key)
                return p.second;
        return EString();
    }

    // The project messages posted so far: (number, text).
    std::vector<std::pair<int, std::wstring>> projectMessages() const
    {
        std::vector<std::pair<int, std::wstring>> out;
        for (const ProjectMessageEntry& e : MsgManagementState::entriesOf(m_db))
            out.emplace_back(e.number, e.text);
        return out;
    }

    std::vector<EString> m_switchedOff;
};

} // namespace zeffinish
