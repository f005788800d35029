/*
 * Builds a page's name as a property list. A constructor sets the name format; parse then has the
 * base class split the page name and fills in the project's plant and location where the page
 * gives none. parseComplexNamePart overrides the base for the part that holds page and sub-page.
 * The project's values must be set with setProjectPlantAndLocation before parse, and they stay in
 * the parser from page to page.
 */
#include "project/ZefPageNameParser.h"

#include "frame/ZefPropertyId.h"
#include "project/ZefPageDesignation.h"

namespace {
const std::uint32_t NO_DATABASE = 0xFFFFFFFFu;
const std::uint16_t PAGE_NAME = ZefPropertyId::PageNameFormat;
const std::uint16_t PLANT = ZefPropertyId::PlantHierarchy;
const std::uint16_t LOCATION = ZefPropertyId::LocationHierarchy;
const std::uint16_t DOCUMENT_TYPE = ZefPropertyId::DocumentTypeHierarchy;
const std::uint16_t PAGE = ZefPropertyId::PageNameElement;
const std::uint16_t SUB_PAGE = ZefPropertyId::SubPageNameElement;
} // namespace

ZefPageNameParser::ZefPageNameParser(const std::vector<std::uint16_t>& nameFormat)
    : EsPageNameParser(NO_DATABASE, PAGE_NAME)
{
    setNameFormat(nameFormat);
}

// The order of the pushes is the order of the format: document type, plant, location, then page
// and sub-page, which are there whatever the switches say. oneLevel cuts the plant from three
// levels to one and the location from six to one.
ZefPageNameParser::ZefPageNameParser(bool oneLevel, bool withDocumentType, bool withPlant, bool withLocation)
    : EsPageNameParser(NO_DATABASE, PAGE_NAME)
{
    std::vector<std::uint16_t> format;
    if (withDocumentType) {
        setHierarchyFormat(DOCUMENT_TYPE, {ZefPropertyId::DocumentTypeLevel1});
        format.push_back(DOCUMENT_TYPE);
        getProjectStructureInfo().getLocalProjectStructure().setDocumentTypeSeparator(EString());
    }
    if (withPlant) {
        setHierarchyFormat(PLANT, oneLevel ? IdList{ZefPropertyId::PlantLevel1}
                                           : IdList{ZefPropertyId::PlantLevel1, ZefPropertyId::PlantLevel2,
                                                    ZefPropertyId::PlantLevel3});
        format.push_back(PLANT);
    }
    if (withLocation) {
        setHierarchyFormat(LOCATION, oneLevel ? IdList{ZefPropertyId::LocationLevel1}
                                              : IdList{ZefPropertyId::LocationLevel1, ZefPropertyId::LocationLevel2,
                                                       ZefPropertyId::LocationLevel3, ZefPropertyId::LocationLevel4,
                                                       ZefPropertyId::LocationLevel5, ZefPropertyId::LocationLevel6});
        format.push_back(LOCATION);
    }
    format.push_back(PAGE);
    format.push_back(SUB_PAGE);
    setNameFormat(format);
}

ZefPageNameParser::~ZefPageNameParser() = default;

bool ZefPageNameParser::parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const
{
    const EString separators = getSeparator(SUB_PAGE);
    int at = -1;
    // Each character of separators counts as a separator. Searching from the end finds the last
    // one: with '.' among them, "1.2.3" splits at 3 into "1.2" and "3". With no separators the
    // loop does not run and at stays -1.
    for (int i = part.getLength() - 1; i >= 0 && !separators.isEmpty(); --i) {
        if (separators.find(part[static_cast<std::size_t>(i)]) != EString::npos) {
            at = i;
            break;
        }
    }
    EString page;
    EString subPage;
    if (at < 0) {
        // Without a separator, "12" is all page, while "12a" splits into "12" and "a". The empty
        // test comes first because part.size() - 1 has no valid index in an empty text.
        if (part.isEmpty() || EString::isDigit(part[part.size() - 1])) {
            extractRealData(part, PAGE, page, rest);
        } else {
            extractRealData(part.left(part.getLength() - 1), PAGE, page, rest);
            extractRealData(part.right(1), SUB_PAGE, subPage, rest);
        }
    } else {
        extractRealData(part.left(at), PAGE, page, rest);
        rest += separators;
        extractRealData(part.mid(at + 1), SUB_PAGE, subPage, rest);
    }
    // An empty part sets no property, so a value that result already holds under that id stays.
    if (!page.isEmpty())
        result.setStringProperty(EPropDescr(PAGE, 0), page);
    if (!subPage.isEmpty())
        result.setStringProperty(EPropDescr(SUB_PAGE, 0), subPage);
    return true;
}

void ZefPageNameParser::parse(const ZefPageDesignation& designation, EPropertyList& result) const
{
    EString rest;
    // Has to run before the tests below, which look in result for a first plant or location level
    // to see whether the name brought its own.
    parseName(designation.getPageName(), result, rest);

    // The page's own plant is not put into the name here; a non-empty one only keeps the project's
    // plant out.
    if (designation.getPlant().isEmpty() && !m_projectPlant.isEmpty() &&
        result.getStringProperty(EPropDescr(ZefPropertyId::PlantLevel1, 0)).isEmpty())
        result += m_projectPlant;

    // When locations are not described, a page's own location is dropped, and the project's is not
    // used in its place either, because that branch needs an empty location.
    if (!designation.getLocation().isEmpty()) {
        if (m_bDescribingLocations)
            parseHierarchy(LOCATION, EString(L"+") + designation.getLocation(), result);
    } else if (!m_projectLocation.isEmpty() &&
               result.getStringProperty(EPropDescr(ZefPropertyId::LocationLevel1, 0)).isEmpty()) {
        result += m_projectLocation;
    }
}

void ZefPageNameParser::setProjectPlantAndLocation(EString& plant, EString& location)
{
    // Cleared before the checks, so that an empty text or a hierarchy that is not valid leaves no
    // plant or location of an earlier call behind.
    m_projectPlant.clear();
    m_projectLocation.clear();
    if (!plant.isEmpty() && isValidProjectHierarchy(PLANT)) {
        parseHierarchy(PLANT, EString(L"=") + plant, m_projectPlant);
        plant.clear();
    }
    if (!location.isEmpty() && isValidProjectHierarchy(LOCATION)) {
        parseHierarchy(LOCATION, EString(L"+") + location, m_projectLocation);
        location.clear();
    }
}

// One level off, document type, plant and location on: the constructor's defaults, which an
// import's end puts back (ZefNameParserTable).
ZefPageNameParser s_pageNameParser;
