#pragma once
// ZefOneFormPageInfo: one report page that the old generation generated (terminal diagram,
// connection list, cable overview …), as the page import describes it: the new page, the
// form and parameter set it was generated with, its output group and kind of output, the
// page's plant, location and KKS, and the strips or plugs it shows. The project's finishing
// turns consecutive compatible records into evaluation blocks.

#include "forms/ZefOneFormInfo.h"

#include <projmodel/PageHandle.h>

class ZefV5GetParameterSet;

class ZefOneFormPageInfo : public ZefOneFormInfo {
public:
    // By the first letter of the connection-list type of the page.
    enum ConnectionListType {
        ConnectionListOther = 1,
        ConnectionListK = 2,
        ConnectionListH = 3,
        ConnectionListS = 4,
        ConnectionListP = 5
    };

    ZefOneFormPageInfo() = default;
    ZefOneFormPageInfo(const ZefOneFormPageInfo& other) = default;
    ZefOneFormPageInfo& operator=(const ZefOneFormPageInfo& other) = default;
    ~ZefOneFormPageInfo() override;

    EString getClassName() const override { return L"ZefOneFormPageInfo"; }

    // The page is valid, has a type and is not interactive.
    bool isValid() const override;
    // The page's page type (0 for an invalid page).
    unsigned char getType() const override;

    // Keeps the new page; reads its kind of output from the project's settings by its type,
    // and its plant, location and KKS.
    void readPageData(const PageHandle& page);

    PageHandle getPage() const { return m_hPage; }
    const EString& getFormName() const { return m_sFormName; }
    void setFormName(const EString& name) { m_sFormName = name; }
    const EString& getParameterSetString() const { return m_sParameterSetString; }
    // Keeps the name; a parameter set the project registered under exactly that name sets the
    // kind of output by its value 1013.
    void setParameterSetString(const EString& name);
    // The registered parameter set of the name kept, or null.
    ZefV5GetParameterSet* getParameterSet() const;
    ConnectionListType getConnectionListType() const;
    void setConnectionListType(const EString& type) { m_sConnectionListType = type; }
    const EString& getOutputGroup() const { return m_sOutputGroup; }
    void setOutputGroup(const EString& group) { m_sOutputGroup = group; }
    int getKindOfOutput() const { return m_iKindOfOutput; }
    const EString& getPlant() const { return m_sPlant; }
    const EString& getLocation() const { return m_sLocation; }
    const EString& getKKS() const { return m_sKKS; }
    const EString& getOutputType() const { return m_sOutputType; }
    // Keeps the text; "2" on a table of contents resets the kind of output.
    void setOutputType(const EString& text, unsigned char pageType);
    void setTerminalStripsOrPlugDesignation(const EString& designation);
    bool hasTerminalOrPlugOutPutGroups(unsigned char pageType) const;
    bool hasCableOutPutGroups(unsigned char pageType) const;
    // Whether the strips named on the page are of both kinds: terminal strips and plugs.
    bool hasTerminalsAndPlugs() const;

private:
    PageHandle m_hPage;
    EString m_sFormName;
    EString m_sParameterSetString;
    EString m_sConnectionListType;
    EString m_sOutputGroup;
    int m_iKindOfOutput = 0;
    EString m_sPlant;
    EString m_sLocation;
    EString m_sKKS;
    EString m_sOutputType;
    std::vector<EString> m_vecStrips;
};
