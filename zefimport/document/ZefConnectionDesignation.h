#pragma once

#include "document/ZefText.h"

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

    static ZefConnectionDesignation* createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefConnectionDesignation"; }
    bool addEntry(ZefEntry& entry) override;

    // Turns a point that lies on a cable definition line or shielding of the document
    // into a cable-line designation; false (nothing changed) when it lies on none.
    static bool adjustFunctionDefinitionTag(ConnectionDefinitionPointHandle& hPoint, ZefBaseDocument* pDocument,
                                            ZefConnectionDesignation* pDesignation);

    // The property the designation writes: 31011 (record 117), 31004 (118), 0 otherwise.
    int getPropertyKind() const;

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
};
