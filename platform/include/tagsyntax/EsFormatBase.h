#pragma once
// The host's format writer: a block format text (the layout of a block property text, such as
// property 20202 of a cable) is a sequence of elements, each written by EsFormatBase::write
// and appended to the text. The stand-in writes one element as one bracketed token:
//   block property  {p:<relation id>.<relation index>:<property id>.<property index>:<suppress 0/1>}
//   separator       {s:<type>:<number of characters>:<free text>}
//   comment         {c:<text>}
// Separator types: 0 a number of blanks, 2 a number of line breaks, 4 a free text. In a free
// text and in a comment the characters "\", "{", "}" and ":" are written with a "\" before
// them, so a text never ends a token early. The same elements give the same text, byte for byte.

#include <attrlib/EPropDescr.h>
#include <corekit/EString.h>

class EsFormatBase {
public:
    virtual ~EsFormatBase() = default;
    // Appends the element's token to the format text; always true.
    bool write(EString& formatText) const;

protected:
    virtual EString token() const = 0;
    // The text with "\", "{", "}" and ":" escaped by a "\".
    static EString escaped(const EString& text);
};

// Shows one property of the object the block belongs to (reached through the relation).
class EsFormatElementBlockProperty : public EsFormatBase {
public:
    EsFormatElementBlockProperty(const EPropDescr& relation, const EPropDescr& property)
        : m_relation(relation), m_property(property)
    {}
    // The property and what follows it up to the next property are left out when its value is empty.
    void setSuppressPropIfEmpty(bool bSuppress) { m_bSuppressIfEmpty = bSuppress; }
    bool getSuppressPropIfEmpty() const { return m_bSuppressIfEmpty; }

protected:
    EString token() const override;

private:
    EPropDescr m_relation;
    EPropDescr m_property;
    bool m_bSuppressIfEmpty = false;
};

// Blanks, line breaks or a free text between two properties of a block.
class EsFormatElementSeparator : public EsFormatBase {
public:
    enum SepType { Blanks = 0, LineBreaks = 2, FreeText = 4 };

    // The four flags are the host's display switches of a separator; they are kept and do
    // not change the written token.
    EsFormatElementSeparator(bool bFlag1, bool bFlag2, bool bFlag3, bool bFlag4)
        : m_abFlags{bFlag1, bFlag2, bFlag3, bFlag4}
    {}
    void setSepType(int iType) { m_iType = iType; }
    int getSepType() const { return m_iType; }
    void setNumChars(int iCount) { m_iNumChars = iCount; }
    int getNumChars() const { return m_iNumChars; }
    // The free text as the user reads it (it is escaped when written).
    void setFreeTextUnEscaped(const EString& text) { m_freeText = text; }
    const EString& getFreeText() const { return m_freeText; }
    bool getFlag(int i) const { return i >= 0 && i < 4 && m_abFlags[i]; }

protected:
    EString token() const override;

private:
    bool m_abFlags[4];
    int m_iType = 0;
    int m_iNumChars = 0;
    EString m_freeText;
};

// A comment inside a block format; it shows nothing.
class EsFormatElementComment : public EsFormatBase {
public:
    explicit EsFormatElementComment(const EString& text) : m_text(text) {}
    const EString& getText() const { return m_text; }

protected:
    EString token() const override;

private:
    EString m_text;
};
