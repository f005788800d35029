#include "project/ZefActingRecords.h"

#include "document/ZefBitmap.h"
#include "frame/ZefEntry.h"

#include <sysio/EFileName.h>

namespace {

// What the import does with a record wherever it stands.
enum class Act {
    None,
    Structure,   // the analyse pass takes it as the project's structure record
    Form,        // the project import takes the form it names
    PlotFrame,   // the project import takes the plot frame it names
    SymbolFiles, // the analyse pass takes it as the project's list of old symbol files
    Description, // the analyse pass takes it as a description of the project's plants or locations
    File,        // the import copies the file it names
};

Act actOf(const ZefEntry& entry, bool bInProject)
{
    switch (entry.getRecordNumber()) {
    case 956:
    case 957:
    case 958:
    case 963:
    case 966:
        return bInProject && entry.getFieldCount() >= 1 ? Act::Structure : Act::None;
    case 950:
    case 970:
        return bInProject && entry.getFieldCount() >= 1 ? Act::SymbolFiles : Act::None;
    case 997034:
    case 997035:
        return bInProject ? Act::Description : Act::None;
    case 910:
    case 107002:
    case 108002:
        return bInProject && !entry.getField(0).isEmpty() ? Act::Form : Act::None;
    case 917:
        return bInProject && !entry.getField(0).isEmpty() ? Act::PlotFrame : Act::None;
    case 204:
        return bInProject && !entry.getField(5).isEmpty() ? Act::Form : Act::None;
    case 202:
        // A form or macro copies a bitmap's file too.
        return !entry.getField(4).isEmpty() ? Act::File : Act::None;
    case 203001:
        return bInProject && !entry.getField(0).isEmpty() ? Act::File : Act::None;
    case 922:
        return bInProject && !ZefActingRecords::linkedDocumentToCopy(entry.getField(0)).isEmpty() ? Act::File
                                                                                                  : Act::None;
    default:
        return Act::None;
    }
}

} // namespace

ZefNoteText<4> ZefActingRecords::refusedText(const ZefEntry& entry, bool bInProject)
{
    switch (actOf(entry, bInProject)) {
    case Act::Structure:
        return ZefMessageId::StructureRecordActsEverywhere;
    case Act::SymbolFiles:
        return ZefMessageId::SymbolFilesActEverywhere;
    case Act::Description:
        return ZefMessageId::DescriptionActsEverywhere;
    case Act::Form:
        return ZefMessageId::FormTakenWithoutLink;
    case Act::PlotFrame:
        return ZefMessageId::PlotFrameTakenWithoutLink;
    case Act::File:
        return ZefMessageId::FileTakenWithoutLink;
    case Act::None:
        break;
    }
    return ZefMessageId::RecordNotTakenBy;
}

std::optional<ZefNoteText<3>> ZefActingRecords::notWrittenText(const ZefEntry& entry, bool bInProject)
{
    switch (actOf(entry, bInProject)) {
    case Act::Structure:
        return ZefMessageId::StructureRecordActsHere;
    case Act::SymbolFiles:
        return ZefMessageId::SymbolFilesActHere;
    case Act::Description:
        return ZefMessageId::DescriptionActsHere;
    case Act::Form:
        return ZefMessageId::FormTakenNoLinkHere;
    case Act::PlotFrame:
        return ZefMessageId::PlotFrameTakenNoLinkHere;
    case Act::File:
        return ZefMessageId::FileCopiedNoLinkHere;
    case Act::None:
        break;
    }
    return std::nullopt;
}

EString ZefActingRecords::linkedDocumentToCopy(const EString& oldName)
{
    EFileName file(oldName);
    if (ZefBitmap::getStorageLocationAndCorrectName(file) != ZefBitmap::ProjectImages)
        return EString();
    return file.getFullName();
}
