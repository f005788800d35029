/*
 * Carries one article of an old record to two places: a numbered article position on a host
 * object, and the project's article shared by everything with the same part number and variant.
 * readEntry has to fill the values first; storeArticleAt and appendArticle then pick a position
 * and hand over to writeArticleProperties. That sets the object's properties outright but leaves
 * texts standing which the project's article already holds. Its result tells whether a project's
 * article was there to take the values, and keepArticleTexts records the ones that otherwise have
 * no home. moveArticleProperties stands apart and works only on properties already written to
 * objects.
 */
#include "symbols/V5Artikel.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"
#include "project/ZefProject.h"

#include <projmodel/ArticleHandle.h>

#include <set>

namespace {

// The article properties of an object beside the part number and count, index = article position.
// variant
constexpr std::uint16_t kPositionVariant = 20101;
// host type of the old type code (getTypeValue)
constexpr std::uint16_t kPositionTypeValue = 20103;
// the old article's texts 2, 3 and 9 (fields 2, 3 and 9)
constexpr std::uint16_t kPositionText2 = 20902;
constexpr std::uint16_t kPositionText3 = 20903;
constexpr std::uint16_t kPositionText9 = 20905;
// the part assignment
constexpr std::uint16_t kPositionPartAssignment = 20904;
// The project's article: the old article's texts 2, 3 and 9, written where the article has none.
constexpr std::uint16_t kArticleText2 = 22026;
constexpr std::uint16_t kArticleText3 = 22027;
constexpr std::uint16_t kArticleText9 = 22029;

// Host kind of an article by the old kind code.
struct KindRow {
    int iCode;
    int iValue;
};
// Code 0 is a listed code, so an article whose record ends before field 10 keeps kind code 0 and
// gets host kind 1. Code 41 gives 5, while a code between the rows, such as 12, gives 0 through
// kindValueOf.
constexpr KindRow s_aKinds[] = {{0, 1},   {11, 2},  {21, 3},  {40, 4},  {41, 5},  {42, 6},
                                {51, 7},  {52, 8},  {53, 9},  {61, 10}, {63, 11}, {71, 12},
                                {72, 13}, {73, 14}, {81, 15}, {82, 16}, {91, 17}, {92, 18}};

// The parts of an article record (16 to 25) that only the project's article holds: where no
// project's article takes them, each is named on its own.
constexpr ZefReaderRow s_descriptionNotWritten =
    notConverted(16, 25)
        .naming(ZefNotConverted::What::Description)
        .note("the article's description, which only the project's article holds");
constexpr ZefReaderRow s_textNotWritten =
    notConverted(16, 25)
        .naming(ZefNotConverted::What::Field)
        .note("each of the article's texts 12 to 17, which only the project's article holds");

// Has static lifetime because getText returns a reference: a field number without a text must
// answer with an object that outlives the call.
const EString s_empty;

// Judges by the text form of the property at index 0, so a property that is set but reads as empty
// text is overwritten too.
void setIfEmpty(ArticleHandle& hArticle, unsigned short uId, const EString& value)
{
    const EPropDescr descr(uId, 0);
    if (hArticle.getPropertyText(descr).isEmpty())
        hArticle.setProperty(descr, value);
}

} // namespace

int V5Artikel::kindValueOf(int iKindCode)
{
    for (const KindRow& row : s_aKinds)
        if (row.iCode == iKindCode)
            return row.iValue;
    return 0;
}

const EString& V5Artikel::getText(int iField) const
{
    switch (iField) {
    case 2:
        return m_sText2;
    case 3:
        return m_sText3;
    case 6:
        return m_sDescription;
    case 9:
        return m_sText9;
    default:
        // Fields 12 to 17 map to array indexes 0 to 5; the range test keeps other numbers away
        // from the array.
        return iField >= 12 && iField <= 17 ? m_aTexts12To17[iField - 12] : s_empty;
    }
}

// A record may end early: a field is read only when the count reaches it, and the values behind
// the end stay as they were. On a fresh object these are the defaults, such as variant 1; on a
// reused one they would be those of the previous record. Fields 5, 7 and 8 are not read.
void V5Artikel::readEntry(const ZefEntry& entry)
{
    m_iRecord = entry.getRecordNumber();
    m_place = ZefRecordPlace::of(entry);
    const int iCount = entry.getFieldCount();
    if (iCount < 1)
        return;
    m_sPartNo = entry.getField(0);
    if (iCount < 2)
        return;
    m_iCount = entry.getFieldInt(1);
    if (iCount < 3)
        return;
    m_sText2 = entry.getField(2);
    if (iCount < 4)
        return;
    m_sText3 = entry.getField(3);
    if (iCount >= 5)
        m_iTypeCode = entry.getFieldInt(4);
    if (iCount >= 7)
        m_sDescription = entry.getField(6);
    if (iCount >= 10)
        m_sText9 = entry.getField(9);
    if (iCount >= 11)
        m_iKindCode = entry.getFieldInt(10);
    if (iCount >= 12) {
        // Relies on the kind code, so field 10 must be read before this block. For kinds 11 and 21
        // a numeric variant moves up by two, "0" to "2" and "3" to "5", while an empty field or
        // "<>" becomes "1". Other kinds take the field unchanged, and an empty one leaves the
        // variant already held.
        const bool bNormalise = m_iKindCode == 11 || m_iKindCode == 21;
        const EString& field = entry.getField(11);
        if (!field.isEmpty())
            m_sVariant = field;
        else if (bNormalise)
            m_sVariant = L"<>";
        if (bNormalise) {
            if (m_sVariant == L"<>") {
                m_sVariant = L"1";
            } else {
                int v = 0;
                m_sVariant.get(v);
                m_sVariant = EString::number(static_cast<long long>(v) + 2);
            }
        }
    }
    for (int i = 12; i <= 17 && i < iCount; ++i)
        m_aTexts12To17[i - 12] = entry.getField(i);
}

bool V5Artikel::writeArticleProperties(PropertyUserHandle& hObject, short sPosition, ZefProject* pProject) const
{
    // A position above the last valid one skips only the object's properties. The project's
    // article is still completed below, and the result does not reveal the skip.
    if (sPosition <= DMArticleReference::getLastValidArticlePos(hObject)) {
        hObject.setProperty(EPropDescr(ZefPropertyId::PartNumber, sPosition), m_sPartNo);
        hObject.setProperty(EPropDescr(kPositionVariant, sPosition), m_sVariant);
        hObject.setProperty(EPropDescr(ZefPropertyId::PartCount, sPosition), m_iCount);
        hObject.setProperty(EPropDescr(kPositionText2, sPosition), m_sText2);
        hObject.setProperty(EPropDescr(kPositionText3, sPosition), m_sText3);
        hObject.setProperty(EPropDescr(kPositionTypeValue, sPosition), getTypeValue());
        hObject.setProperty(EPropDescr(kPositionText9, sPosition), m_sText9);
        hObject.setProperty(EPropDescr(kPositionPartAssignment, sPosition), m_sPartAssignment);
    }
    if (!pProject)
        return false;
    ArticleHandle hArticle;
    // The lookup uses the variant as readEntry converted it, so a changed conversion would lead to
    // a different project's article.
    pProject->getArticle(m_sPartNo, m_sVariant, hArticle);
    if (!hArticle.isValid())
        return false;
    // The texts 2, 3 and 9 are the object's own at its position as well; the description and the
    // texts 12 to 17 are the article's only.
    completeArticleText(hArticle, ZefPropertyId::ArticleDescription, m_sDescription,
                        ZefErrorManager::text(ZefMessageId::HoldsDescription, m_sDescription));
    // A differing value is dropped here without a message, since nothing is lost: the object keeps
    // its own copy.
    setIfEmpty(hArticle, kArticleText2, m_sText2);
    setIfEmpty(hArticle, kArticleText3, m_sText3);
    setIfEmpty(hArticle, kArticleText9, m_sText9);
    // These are set whatever the article holds, so among several records with the same part number
    // and variant the last one written decides the type and kind values.
    hArticle.setProperty(EPropDescr(ZefPropertyId::ArticleTypeValue, 0), getTypeValue());
    hArticle.setProperty(EPropDescr(ZefPropertyId::ArticleKindValue, 0), getKindValue());
    hArticle.setProperty(EPropDescr(ZefPropertyId::ArticleValue22138, 0), 1);
    // Builds the wording for a possible message; the argument is the field number, three more than
    // nine above the array index, so text(15) belongs to index 3.
    const auto text = [this](int iField) {
        return ZefErrorManager::text(ZefMessageId::HoldsField, textOfField(iField));
    };
    completeArticleText(hArticle, ZefPropertyId::ArticleText15, m_aTexts12To17[3], text(15));
    completeArticleText(hArticle, ZefPropertyId::ArticleText16, m_aTexts12To17[4], text(16));
    completeArticleText(hArticle, ZefPropertyId::ArticleText17, m_aTexts12To17[5], text(17));
    completeArticleText(hArticle, ZefPropertyId::ArticleText13, m_aTexts12To17[1], text(13));
    setIfEmpty(hArticle, ZefPropertyId::ArticleVariant, m_sVariant);
    completeArticleText(hArticle, ZefPropertyId::ArticleText12, m_aTexts12To17[0], text(12));
    completeArticleText(hArticle, ZefPropertyId::ArticleText14, m_aTexts12To17[2], text(14));
    return true;
}

// The field must lie between 12 and 17: unlike getText, this indexes the array without a range
// test.
EString V5Artikel::textOfField(int iField) const
{
    return ZefErrorManager::text(ZefMessageId::FieldValue, EString::number(static_cast<long long>(iField)),
                                 m_aTexts12To17[iField - 12]);
}

void V5Artikel::keepArticleTexts(ZefRecordsRead& recordsRead) const
{
    recordsRead.keep(s_descriptionNotWritten, m_iRecord, m_place, m_sDescription);
    // Emptiness is tested on the raw text, because textOfField adds the field number and its
    // result would not be empty.
    for (int iField = 12; iField <= 17; ++iField)
        if (!m_aTexts12To17[iField - 12].isEmpty())
            recordsRead.keep(s_textNotWritten, m_iRecord, m_place, textOfField(iField));
}

// With "A" held, an incoming "A" or an empty value changes nothing, and "B" is reported while "A"
// stays. With nothing held, the value is written silently.
void V5Artikel::completeArticleText(ArticleHandle& hArticle, std::uint16_t uId, const EString& value,
                                    const EString& what) const
{
    const EString held = hArticle.getPropertyText(EPropDescr(uId, 0));
    if (held.isEmpty()) {
        setIfEmpty(hArticle, uId, value);
        return;
    }
    if (value.isEmpty() || value == held)
        return;
    // The project keeps one article per part number and variant: the first value stays.
    const EString record = EString::number(static_cast<long long>(m_iRecord));
    // One kind: the same text, record and property of the article.
    ZefMessages::At at = ZefMessages::At::atLine(ZefMessageTally::Where::atLine(m_place.sFile, m_place.iLine))
                             .alike(EString::number(static_cast<long long>(uId)));
    at.iRecord = m_iRecord;
    ZefMessages::tell(at, ZefMessageId::ArticleValueAlreadyHeld, record, what, m_sPartNo, m_sVariant, held);
}

bool V5Artikel::storeArticleAt(PropertyUserHandle& hObject, short sPosition, ZefProject* pProject) const
{
    if (m_sPartNo.isEmpty())
        return true;
    const std::set<short> used = DMArticleReference::getPropertyIndexesUsedForArticles(hObject);
    // A taken position means the set is not empty, so its last element exists and, the set being
    // sorted, is the highest. With 1, 2 and 4 in use, a request for 2 goes to 5, while a request
    // for 3 fills the gap.
    if (used.count(sPosition))
        sPosition = static_cast<short>(*used.rbegin() + 1);
    return writeArticleProperties(hObject, sPosition, pProject);
}

bool V5Artikel::appendArticle(PropertyUserHandle& hObject, ZefProject* pProject) const
{
    if (m_sPartNo.isEmpty())
        return true;
    const std::set<short> used = DMArticleReference::getPropertyIndexesUsedForArticles(hObject);
    // Gaps are not filled: with 1 and 3 in use the article goes to 4.
    return writeArticleProperties(hObject, used.empty() ? 1 : static_cast<short>(*used.rbegin() + 1), pProject);
}

bool V5Artikel::moveArticleProperties(PropertyUserHandle& hSource, short sFrom, PropertyUserHandle& hTarget, short sTo)
{
    // Tested before anything is touched, so a false result leaves both objects unchanged.
    if (sTo > DMArticleReference::getLastValidArticlePos(hTarget))
        return false;
    // The part assignment moves with the other article properties, so that neither object
    // keeps half an article.
    static const unsigned short s_aIds[] = {
        ZefPropertyId::PartNumber, kPositionVariant, ZefPropertyId::PartCount, kPositionText2, kPositionText3,
        kPositionTypeValue,        kPositionText9,   kPositionPartAssignment,
    };
    // Each value is written to the target before it is removed from the source, so the two places
    // must differ or the article would be erased. A property the source lacks is not cleared on
    // the target, which keeps what it had there.
    for (unsigned short uId : s_aIds) {
        EPropertyValue value;
        if (hSource.getProperty(EPropDescr(uId, sFrom), value))
            hTarget.setProperty(EPropDescr(uId, sTo), value);
        hSource.removeProperty(EPropDescr(uId, sFrom));
    }
    return true;
}
