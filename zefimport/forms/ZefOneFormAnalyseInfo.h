#pragma once
// ZefOneFormAnalyseInfo: a report page as the analyse pass of a project sees it: its host page
// type and the strip names its placeholder texts show, which decide whether a terminal or a
// plug report it is.

#include "forms/ZefOneFormInfo.h"

class ZefOneFormAnalyseInfo : public ZefOneFormInfo {
public:
    ZefOneFormAnalyseInfo() = default;
    ZefOneFormAnalyseInfo(const ZefOneFormAnalyseInfo& other) = default;
    ZefOneFormAnalyseInfo& operator=(const ZefOneFormAnalyseInfo& other) = default;
    ~ZefOneFormAnalyseInfo() override;

    EString getClassName() const override { return L"ZefOneFormAnalyseInfo"; }

    bool isValid() const override { return m_cType != 0; }
    unsigned char getType() const override { return m_cType; }
    void setType(unsigned char type) { m_cType = type; }

private:
    unsigned char m_cType = 0;
};
