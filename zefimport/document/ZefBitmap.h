#pragma once

#include "document/ZefBaseComponent.h"

#include <corekit/EMultiLangString.h>
#include <sysio/EFileName.h>

#include <memory>

// A bitmap (symbol number -102): an image file placed on a document, record 202.
// Its file name points through a host path variable into the folder in which the
// target project keeps its images.
class ZefBitmap : public ZefBaseComponent {
public:
    // Where the image file lies, from the marker character in front of an old name.
    enum StorageLocation {
        ProjectImages = 1,    // relative, marker other than "N": the project's image folder
        MasterDataImages = 2, // relative, marker "N": the master-data image folder
        Absolute = 3,         // an absolute name, used as it stands
    };

    explicit ZefBitmap(ZefBaseDocument* pDocument);
    ZefBitmap(const ZefBitmap& other);
    ZefBitmap& operator=(const ZefBitmap& other);
    ~ZefBitmap() override;

    static std::unique_ptr<ZefBitmap> createObject(ZefBaseDocument* pDocument);

    // Classifies an old file name and removes its marker character (relative names only).
    static StorageLocation getStorageLocationAndCorrectName(EFileName& name);
    // Where the project importer copies the image: "$img\" or "$md_img\" followed by the
    // name, or the name itself for an absolute name. A relative name that climbs out of
    // its folder gives an empty name: such a file is never copied.
    static EFileName getDestinationBitmapPath(const EFileName& name, const StorageLocation& location);
    // The file name the host image gets: "$img\" or "$(md_img)\" followed by the name, or the
    // name itself.
    static EString getHostImageFileName(const EString& name, StorageLocation location);
    // True when a relative name stays inside the folder it is taken from: no ".." part, no
    // root, no drive and no path variable. A copy of a name that is not may never be written.
    static bool staysInsideFolder(const EString& relativeName);
    // Copies the file an old bitmap (record 202) or linked document (203001) names, relative
    // to the folder of the file being read, into the database's image ("$img", "$md_img") or
    // document ("$doc") folder: when the destination is missing or older than the source. A
    // missing bitmap source (588), or a name that leads out of its folder (1042, 1046, 1047), is
    // reported; an existing destination of other bytes that is kept in place of a bitmap is
    // reported (1140). An absolute name is used where it is and copied nowhere; a bitmap's
    // absolute name that finds no file (a drive path through the drive table) is reported (588).
    static void copyReferencedFile(const EString& oldName, const EString& sourceDirectory, unsigned long databaseId,
                                   bool isBitmap);
    // Reports a name that does not stay inside its folder, as the old file wrote it: after a mark
    // that puts it into an image folder of the project, a drive path (1046), a path from the root
    // or a host folder (1047); any other, a name that climbs out (1042).
    static void reportNameOutsideTheFolders(const EString& oldName, const EString& unmarked);
    // Copies a file into the project; a copy that fails is reported (1041).
    static void copyIntoProject(const EFileName& source, const EFileName& destination);

    EString getClassName() const override { return L"ZefBitmap"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool isAllowedInDocument(const DmgDocumentHandle& hDocument) override;

    int getWidth() const { return m_iWidth; }
    int getHeight() const { return m_iHeight; }
    const EFileName& getFileName() const { return m_fileName; }
    const EMultiLangString& getDescription() const { return m_description; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    int m_iWidth = 0; // 0.1 mm (4 old units)
    int m_iHeight = 0;
    int m_iDisplayFlags = 0; // 1: x fixed to y; 2: hidden
    StorageLocation m_eStorageLocation = Absolute;
    EFileName m_fileName;
    EMultiLangString m_description;
};
