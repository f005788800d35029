#pragma once
// Constant tables of the cable and plug articles written into the host's parts management and
// of the function templates of cables and plugs.

#include <cstddef>
#include <cstdint>
#include <functional>

class EPropertyList;
class EPropertyValue;
class EString;
class ZefArticlesWritten;
enum ZefArticleImportMode : int32_t;

// What an import mode does with an article of the parts management: create 0 writes a missing
// article with its templates and leaves an existing one alone; update 1 updates an existing
// one and writes its templates, and makes no missing one; any other mode creates or updates
// and then writes the templates.
struct ZefArticleActions {
    bool create;
    bool update;
    bool templates;
};
ZefArticleActions zefArticleActions(ZefArticleImportMode mode, bool articleExists);

// The function-definition tags of the templates that describe a cable or a plug.
enum class ZefTemplateKind {
    Cable,       // the cable itself
    Wire,        // one wire of a cable
    OuterShield, // the outer shield of a cable
    Plug,        // the plug itself
    Pin,         // one pin of a plug
    PEPin        // a protective-earth pin
};

struct ZefTemplateTagRow {
    ZefTemplateKind kind;
    const wchar_t* tag; // "category.group.number"
};

extern const ZefTemplateTagRow g_zefTemplateTagTable[];
extern const std::size_t g_zefTemplateTagTableSize;

// The tag text of a template kind.
const wchar_t* zefTemplateTag(ZefTemplateKind kind);

// Where the value of an article property comes from.
enum class ZefArticleValue {
    Constant,         // the row's constant (int)
    Description,      // the definition's description (multi-language)
    CableType,        // the cable type
    WireCountText,    // the cable's wire-count text
    CrossSectionText, // the article's cross-section as decimal text
    CrossSectionCode, // the cable's cross-section code, mapped (long)
    PinCountText      // the plug's pin count as decimal text
};

struct ZefArticlePropertyRow {
    unsigned short property; // written with index 0
    ZefArticleValue value;
    int constant; // for ZefArticleValue::Constant
    bool update;  // also written when an existing article is updated
};

// The properties of a cable article and of a plug article, in the order they are written.
extern const ZefArticlePropertyRow g_zefCableArticleTable[];
extern const std::size_t g_zefCableArticleTableSize;
extern const ZefArticlePropertyRow g_zefPlugArticleTable[];
extern const std::size_t g_zefPlugArticleTableSize;

// The properties of an article from a table's rows, in their order (with update only the rows
// an update writes), all with index 0: a constant from its row, any other value from valueOf.
void zefArticleProperties(const ZefArticlePropertyRow* rows, std::size_t count, bool update,
                          const std::function<EPropertyValue(ZefArticleValue)>& valueOf, EPropertyList& properties);

// Notes in WRITTEN the values of the rows an update does not write, as the creation of the article
// PART_NUMBER wrote them.
void zefNoteWhatACreationWrites(const ZefArticlePropertyRow* rows, std::size_t count,
                                const std::function<EPropertyValue(ZefArticleValue)>& valueOf,
                                const EString& partNumber, ZefArticlesWritten& written);

// Tells each value of a catalogue's definition that an update of its article that is there does
// not write (a row without update whose value is the definition's, when it holds one): the
// article keeps its own. An article that the same import created (WRITTEN) holds what that import
// wrote: a value that differs from it is named as not converted, an equal one is not named. An
// article that was there before the import may hold the very value: the host's log tells that
// the catalogue's is not written, and no message claims a loss. The catalogue is named by its file
// name.
void zefNameWhatAnUpdateKeeps(const ZefArticlePropertyRow* rows, std::size_t count,
                              const std::function<EPropertyValue(ZefArticleValue)>& valueOf, const EString& partNumber,
                              const EString& catalogue, const ZefArticlesWritten& written);

// The cross-section code of a cable catalogue and the code of the host's article property.
struct ZefCrossSectionCodeRow {
    int oldCode;
    long hostCode;
};

extern const ZefCrossSectionCodeRow g_zefCrossSectionCodeTable[];
extern const std::size_t g_zefCrossSectionCodeTableSize;

// The host code of an old cross-section code (0 for a code that is not listed).
long zefHostCrossSectionCode(int oldCode);

// The potential code of a wire by its whole attribute value (protective earth, the second
// potential kind, shield).
struct ZefWirePotentialRow {
    int attributes;
    char potentialCode;
};

extern const ZefWirePotentialRow g_zefWirePotentialTable[];
extern const std::size_t g_zefWirePotentialTableSize;

// The potential code of a wire's attributes (0 for a value that is not listed: an ordinary
// wire, or several attribute bits at once).
char zefWirePotentialCode(int attributes);

// The potential code of a cable's outer shield.
const char kZefOuterShieldPotentialCode = 7;
