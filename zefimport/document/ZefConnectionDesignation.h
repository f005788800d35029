#pragma once

#include "document/ZefText.h"

#include <memory>

class ConnectionDefinitionPointHandle;

// A connection designation (symbol numbers -200 to -198): a point on a connection
// with a colour code (record 118), a designation (117) or a free text (120). It
// becomes a host connection definition point whose property texts show the text.
class ZefConnectionDesignation : public ZefText {
public:
    explicit ZefConnectionDesignation(ZefBaseDocument* pDocument);
    ZefConnectionDesignation(const ZefConnectionDesignation& other);
    ZefConnectionDesignation& operator=(const ZefConnectionDesignation& other);
    ~ZefConnectionDesignation() override;

    static std::unique_ptr<ZefConnectionDesignation> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefConnectionDesignation"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // Turns a point that lies on a cable definition line or shielding of the document
    // into a cable-line designation; false (nothing changed) when it lies on none.
    static bool adjustFunctionDefinitionTag(ConnectionDefinitionPointHandle& hPoint, ZefBaseDocument* pDocument,
                                            ZefConnectionDesignation* pDesignation);

    // The property the designation writes: 31011 (record 117), 31004 (118), 0 otherwise.
    int getPropertyKind() const;

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    // The text the point shows, and whether the whole text went to property 20901 index 1 or
    // the colour was found in the project's colour table.
    struct DesignationText {
        EString value;
        bool bTextPropertyWritten = false;
        bool bColourFound = false;
    };

    // The text in the project's language (a colour looked up in the colour table, a designation
    // with a leading variable name split off) and the properties it writes besides.
    DesignationText writeDesignationText(ConnectionDefinitionPointHandle& hPoint, int k) const;
    // The point's own property texts on a page: the text of the designation's property stays,
    // placed by the designation's angle and justification; every other goes.
    void placeDesignationTexts(ConnectionDefinitionPointHandle& hPoint, int k, const DesignationText& text) const;
};
