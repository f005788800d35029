#pragma once

#include "frame/ZefRecordsRead.h"

#include <corekit/EString.h>
#include <modelcore/DMPropertyUserBase.h>

class ArticleHandle;
class ZefEntry;
class ZefProject;

// One article (part) assignment of an old component: records 16 to 25 carry up to ten of
// them. Written onto the article positions of a host object and into the project's article.
class V5Artikel {
public:
    V5Artikel() = default;
    V5Artikel(const V5Artikel&) = default;
    V5Artikel& operator=(const V5Artikel&) = default;
    virtual ~V5Artikel() = default;

    // Fills the article from one record 16 to 25.
    void readEntry(const ZefEntry& entry);

    const EString& getPartNo() const { return m_sPartNo; }
    int getCount() const { return m_iCount; }
    const EString& getVariant() const { return m_sVariant; }
    // Where the article's record was read.
    const ZefRecordPlace& getPlace() const { return m_place; }
    const EString& getText(int iField) const;
    void setPartAssignment(short& sAssignment) { m_sPartAssignment = sAssignment; }
    short getPartAssignment() const { return m_sPartAssignment; }

    // 4 for type code 13, else 1.
    int getTypeValue() const { return m_iTypeCode == 13 ? 4 : 1; }
    // The host kind of the old kind code (0 for a code without a host kind).
    static int kindValueOf(int iKindCode);
    int getKindValue() const { return kindValueOf(m_iKindCode); }

    // Writes the article at position sPosition of the object (when the object can hold that
    // position) and completes the project's article of the part number and variant. A description
    // or text 12 to 17 that the project's article already holds otherwise stays out, and is named
    // with the place of the article's record. False when there is no project's article (no
    // project, as for a macro, or none could be made): the description and the texts 12 to 17,
    // which only the project's article holds, are then not written (keepArticleTexts).
    bool writeArticleProperties(PropertyUserHandle& hObject, short sPosition, ZefProject* pProject) const;
    // At the requested position, or after the highest position in use when that one is taken;
    // nothing for an empty part number (true). False as writeArticleProperties.
    bool storeArticleAt(PropertyUserHandle& hObject, short sPosition, ZefProject* pProject) const;
    // After the highest position in use (1 when none is); nothing for an empty part number (true).
    // False as writeArticleProperties.
    bool appendArticle(PropertyUserHandle& hObject, ZefProject* pProject) const;
    // Keeps the description and each text 12 to 17 that holds a value among the values read, as
    // not converted, with the record and place of the article: for an article written where no
    // project's article takes them.
    void keepArticleTexts(ZefRecordsRead& recordsRead) const;
    // Moves the article properties of one position of an object to a position of another;
    // false when the target cannot hold that position.
    static bool moveArticleProperties(PropertyUserHandle& hSource, short sFrom, PropertyUserHandle& hTarget, short sTo);

private:
    // Sets a text of the project's article where it holds none; names the value when the article
    // holds another (what: how the value shows in the text).
    void completeArticleText(ArticleHandle& hArticle, std::uint16_t uId, const EString& value,
                             const EString& what) const;
    // A text 12 to 17 as the texts name it: "field 12 'T'".
    EString textOfField(int iField) const;

    // The record the article was read from, and where (for a value that is not converted).
    int m_iRecord = 0;
    ZefRecordPlace m_place;
    // Each value with the field of the record it comes from.
    EString m_sPartNo;           // field 0
    int m_iKindCode = 0;         // field 10
    EString m_sDescription;      // field 6
    int m_iCount = 0;            // field 1
    EString m_sText2;            // field 2
    EString m_sText3;            // field 3
    int m_iTypeCode = 0;         // field 4
    EString m_sText9;            // field 9
    EString m_sVariant = L"1";   // field 11
    EString m_aTexts12To17[6];   // fields 12 to 17
    short m_sPartAssignment = 0; // not read from the record
};
