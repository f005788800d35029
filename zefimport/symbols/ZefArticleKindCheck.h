#pragma once
// ZefArticleKindCheck: an import of one kind of article (cable catalogues, plug catalogues,
// contactor definition files) never changes an article of another kind. The parts database
// keys its articles by part number and variant only, so a contactor numbered like a cable
// article would replace the cable's templates and mix its properties. Before anything of a
// file is written, every article the file would write is checked; an article that the parts
// database holds as one of another kind (property 22041, the kind every import writes) is an
// error that names the file and the article, and nothing of the file is written. An article
// that does not exist, or that holds no kind, may be written.

#include <corekit/EString.h>

#include <set>
#include <utility>

class IPartsManagement;

class ZefArticleKindCheck {
public:
    // The kinds of article (values of property 22041) the imports write.
    enum Kind { Contactor = 2, Plug = 4, Cable = 29 };

    // The check of an import of that kind, reading through the parts management; fileName
    // names the file in the messages.
    ZefArticleKindCheck(IPartsManagement& parts, Kind kind, const EString& fileName);

    // Whether the import may write the article (part number, variant). An article of another
    // kind is reported as an error (once per article) and answers false.
    bool check(const EString& partNumber, const EString& variant);

    // Whether an article was refused.
    bool hasRefused() const { return !m_refused.empty(); }

private:
    // The words a message uses for an article of that kind ("a plug article").
    static EString kindText(long long kind);

    IPartsManagement& m_parts;
    Kind m_kind;
    EString m_fileName;
    std::set<std::pair<EString, EString>> m_refused;
};
