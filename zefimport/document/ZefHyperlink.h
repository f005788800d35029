#pragma once

#include "document/ZefText.h"

#include <sysio/EFileName.h>

#include <memory>

// A hyperlink (symbol number -103): a text that links to a document file, kept in
// the project's document folder or named by an absolute path.
class ZefHyperlink : public ZefText {
public:
    enum StorageLocation {
        None = 0,
        ProjectDocuments = 1,    // marker "P"
        MasterDataDocuments = 2, // marker "N"
        AsGiven = 3,             // any other marker
    };

    explicit ZefHyperlink(ZefBaseDocument* pDocument);
    ZefHyperlink(const ZefHyperlink& other);
    ZefHyperlink& operator=(const ZefHyperlink& other);
    ~ZefHyperlink() override;

    static std::unique_ptr<ZefHyperlink> createObject(ZefBaseDocument* pDocument);

    // Removes the marker character and answers the location it names.
    static StorageLocation getStorageLocationAndCorrectName(EString& name);
    // Where the project importer copies the document: "$doc\" followed by the name for
    // locations 1 and 2, the name itself otherwise. A name that climbs out of the
    // document folder gives an empty name: such a file is never copied.
    static EFileName getDestinationHyperlinkPath(const EFileName& name, const StorageLocation& location);

    EString getClassName() const override { return L"ZefHyperlink"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;


protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    EString m_target;
    EString m_comment;
    StorageLocation m_eStorageLocation = None;
};
