#pragma once
// ZefPageNameParser: turns an old page designation into the name of a host page, a list of
// name elements: hierarchy levels, the page (11012) and the sub-page (11013). The project's
// own plant and location stand in for a page that names none itself.

#include <attrlib/EPropertyList.h>
#include <tagsyntax/EsPageNameParser.h>

#include <vector>

class ZefPageDesignation;

class ZefPageNameParser : public EsPageNameParser {
public:
    explicit ZefPageNameParser(const std::vector<std::uint16_t>& nameFormat);
    explicit ZefPageNameParser(bool oneLevel = false, bool withDocumentType = true, bool withPlant = true,
                               bool withLocation = true);
    ZefPageNameParser(const ZefPageNameParser&) = default;
    ZefPageNameParser& operator=(const ZefPageNameParser&) = default;
    ~ZefPageNameParser() override;

    // The name of a page; the result is not emptied first.
    void parse(const ZefPageDesignation& designation, EPropertyList& result) const;

    // The part of a page name after its hierarchy parts: the page and the sub-page, split at
    // the last sub-page separator character, or before a last character that is no digit.
    bool parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const override;

    void enableDescribingLocations(bool on) { m_bDescribingLocations = on; }
    // Whether a page's own location (record 907) enters its name.
    bool describesLocations() const { return m_bDescribingLocations; }

    // The project's plant and location. A text that the page names hold as a hierarchy is
    // taken (and emptied in the caller's variable); any other is left to the caller.
    void setProjectPlantAndLocation(EString& plant, EString& location);
    const EPropertyList& getProjectPlant() const { return m_projectPlant; }
    const EPropertyList& getProjectLocation() const { return m_projectLocation; }

private:
    bool m_bDescribingLocations = false;
    EPropertyList m_projectPlant;
    EPropertyList m_projectLocation;
};

// The one page-name parser that the page import, the macro pages and the project finishing
// share; the target-project creation sets its formats for each import.
extern ZefPageNameParser s_pageNameParser;
