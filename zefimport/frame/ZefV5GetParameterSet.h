#pragma once

#include "frame/ZefBaseParam.h"

#include <attrlib/EPropDescr.h>
#include <sysio/EFileName.h>

#include <cstdint>
#include <map>

class FormHandle;
class PageHandle;
class PlaceHolderTextHandle;

// One old parameter set ("*.LG*" of a project directory, such as ".LGO_", ".LGU_",
// ".LGP_"). Its parameters below 1000 are old placeholder ids whose values are other old
// placeholder ids: after a page or form is imported, each of its placeholder texts whose
// property stands for such a number is switched to what the host's placeholder mapping
// gives for the number's value.
class ZefV5GetParameterSet : public ZefBaseParam {
public:
    ZefV5GetParameterSet();
    explicit ZefV5GetParameterSet(const EString& fileName);
    ZefV5GetParameterSet(const ZefV5GetParameterSet& other);
    ZefV5GetParameterSet& operator=(const ZefV5GetParameterSet& other);
    ~ZefV5GetParameterSet() override;

    EString getClassName() const override { return L"ZefV5GetParameterSet"; }

    // True for the report-page types whose report data names a parameter set: 13, 22 and 30.
    static bool isParameterSetPageType(unsigned char pageType);
    // The file of the set of that base name for such a page type: the base with the type's
    // extension (".LGP_" for 13, ".LGO_" for 22, ".LGU_" for 30), in upper case; the base
    // alone, in upper case, for another type. Graphical form pages and cable layouts read the
    // set of type 22.
    static EString setFileNameOf(const EString& base, unsigned char pageType);

    // Reads the file; a document kind of 0 is derived from the extension ("LGO_" 22, "LGU_"
    // 30, see setFileNameOf). False when the file cannot be read.
    bool readData(std::uint8_t documentKind);
    bool addEntry(ZefEntry& entry) override;

    bool getValue(int number, bool& out) const;
    bool getValue(int number, int& out) const;
    bool getValue(int number, double& out) const;
    bool getValue(int number, EString& out) const;
    // The integer value of a number, -1 when the number is missing.
    int getRealV5PropertyId(int number) const;

    void exchangePagePlaceHolderIds(PageHandle& page);
    void exchangeFormPlaceHolderIds(FormHandle& form);

    std::uint8_t getDocumentKind() const { return m_cDocumentKind; }
    const std::map<int, EString>& getValues() const { return m_values; }
    const std::map<int, int>& getIntegerValues() const { return m_integerValues; }
    const std::map<EPropDescr, int>& getNewOldValueMap() const { return m_newOldValueMap; }

private:
    // the value of a number, with the debug trace when it is not there
    const EString* findValue(int number) const;
    void buildNewOldValueMap();
    void exchangePlaceHolderPropertyID(PlaceHolderTextHandle text);
    void deriveDocumentKind();

    std::map<int, EString> m_values;
    std::map<int, int> m_integerValues;
    std::map<EPropDescr, int> m_newOldValueMap;
    EFileName m_fileName;
    int m_iThreshold = 1000;
    std::uint8_t m_cDocumentKind = 0;
};
