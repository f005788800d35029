// The stand-in's form services "Macro" (host form files loaded into a project) and
// "IXFgFormGeneratorLog" (the report generator's log): each call is recorded in the host log.

#include <services/IEsMacro.h>
#include <services/IXFgFormGeneratorLog.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMForm.h>
#include <sysio/EFileName.h>

namespace {

// Creates an empty form in a project for a given form file, and logs what the report generator
// passes on. The macro object remembers the database from setDatabase(), and loadFormFile() uses
// it for both the log entry and the new form, so setDatabase() has to come first. The contents of
// the file are not read: the form gets its name and document type from the file name alone.
class EsMacro : public IEsMacro {
public:
    void setDatabase(unsigned long databaseId) override { m_ulDatabaseId = databaseId; }

    FormHandle loadFormFile(const EFileName& file, EsKqfContext&) override
    {
        Q7Faults::hit("IEsMacro::loadFormFile");
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IEsMacro::loadFormFile";
        entry.params.emplace_back(L"database", EString::number(static_cast<long long>(m_ulDatabaseId)));
        entry.params.emplace_back(L"file", file.getFileName(true));
        EHostLog::append(entry);

        // The entry is already written at this point, so the log also shows loads for which no
        // form could be created; the caller then gets an empty handle.
        DMFormBase form(DMForm::create(m_ulDatabaseId, false, 2147483647));
        if (!form.isValid())
            return FormHandle();
        form.setProperty(EPropDescr(18000, 0), file.getFileName(false));
        const EString extension = file.getExtension(false);
        int type = 0;
        // The document type comes from an extension made of f or F and a number: "f26" gives 26. A
        // lone "f", "f300" or an extension with another first letter leaves the type as create()
        // set it. The upper limit of 255 keeps the number within one byte for the cast.
        if (extension.length() > 1 && (extension[0] == L'f' || extension[0] == L'F') && extension.mid(1).get(type) &&
            type >= 0 && type <= 255)
            form.setDocumentType(static_cast<char>(type));
        return FormHandle(form.getDbObjectId(), 0);
    }

private:
    // Stays 0 until setDatabase() is called, and loadFormFile() does not check for that.
    unsigned long m_ulDatabaseId = 0;
};

class FormGeneratorLog : public IXFgFormGeneratorLog {
public:
    void logBlock(const DMHandleBase& block, const EString& pageName, bool flag) override
    {
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IXFgFormGeneratorLog::logBlock";
        entry.params.emplace_back(L"block", EString::number(static_cast<long long>(block.getObjectId())));
        entry.params.emplace_back(L"page", pageName);
        entry.params.emplace_back(L"flag", flag ? L"1" : L"0");
        EHostLog::append(entry);
    }
};

AfInterfaceRegistrator s_macro(L"Macro", 20, &AfBaseClass<EsMacro>::createObject, L"Q7Platform", 0L);
AfInterfaceRegistrator s_formGeneratorLog(L"IXFgFormGeneratorLog", 20, &AfBaseClass<FormGeneratorLog>::createObject,
                                          L"Q7Platform", 0L);

} // namespace
