#pragma once
// ZefOwnDefinitions: the project's own cable, plug and contactor definitions (records 997008 and
// 997040, 997015, 997036, each with the detail records that follow it) as the project header read
// them, the look-ups of the project's objects (the type of a cable or plug, the part number of a
// project article), and what became of each definition when the project is finished:
// - one that no look-up took or passed over gives nothing to the new project (it keeps no
//   catalogue of its own): all such definitions are named in one message, each record with its
//   line and its fields as read;
// - one that a look-up took gives its wires, pins or contacts; its description (and a contactor's
//   additional text), for which the new project has no place, is named as not converted;
// - one that a look-up passed over for another definition of its name (the catalogue's, which the
//   project reads first; an earlier one of its type; a later one of its part number, which
//   replaces it) is named once with each of its values that differs from the other's, beside the
//   other's value;
// - a detail record with no definition of its kind before it belongs to no definition: it is
//   named as not converted.

#include "frame/ZefRecordsRead.h"

#include <corekit/EString.h>

#include <deque>
#include <map>
#include <set>
#include <vector>

class ZefCableDefinition;
class ZefEntry;
class ZefPlugDefinition;

class ZefOwnDefinitions {
public:
    enum class Kind : unsigned char { Cable, Plug, Contactor };

    // A definition record starts a definition of the kind, named by its first field.
    void startDefinition(Kind kind, const ZefEntry& entry);
    // The project keeps the definition started last of the kind in its list as this one.
    void keptAs(const ZefCableDefinition& definition);
    void keptAs(const ZefPlugDefinition& definition);
    // A detail record belongs to the last definition of the kind: true. Without one it belongs to
    // no definition and is kept to be named: false.
    bool addDetail(Kind kind, const ZefEntry& entry);
    // An object of the project asks for the definition of that name (a cable type, a plug type, a
    // part number).
    void ask(Kind kind, const EString& name) { m_asked[static_cast<int>(kind)].insert(trimmed(name)); }
    // A look-up of a cable or plug type took CHOSEN, passing over OTHERS, which it would have taken
    // as well had CHOSEN not stood before them.
    void chose(const ZefCableDefinition& chosen, const std::vector<const ZefCableDefinition*>& others);
    void chose(const ZefPlugDefinition& chosen, const std::vector<const ZefPlugDefinition*>& others);
    // The catalogue whose definitions the project's list of the kind holds, by its file name.
    void setCatalogue(Kind kind, const EString& fileName) { m_catalogues[static_cast<int>(kind)] = fileName; }
    // Names what became of the definitions and of the detail records without one, as above, and
    // forgets them.
    void nameWhatIsNotWritten();

private:
    // One value of a definition as a text shows it: WHAT is a text of one value ("the wires
    // '%1!s!'").
    struct Value {
        ZefTextNumber<1> what;
        EString text;
    };
    // The definition a look-up took in place of one of the header's, and its values.
    struct Other {
        EString sSource; // "the definition of its type in the catalogue KABEL.KLB"
        std::vector<Value> values;
    };
    struct Definition {
        Kind kind = Kind::Cable;
        EString sName;
        ZefRecordPlace place;         // of the definition record
        std::vector<EString> records; // "DEMO line 15: 997008 LIYY3,2,Control cable,3,0,0"
        std::vector<Value> values;    // a contactor's: its header and its contacts as read
        ZefRecordsRead notWritten;    // its description (and additional text)
        bool bChosen = false;
        bool bPassedOver = false;
        Other passedOverFor;
    };
    static EString trimmed(EString text);
    static EString recordAsRead(const ZefEntry& entry);
    static std::vector<Value> valuesOf(const ZefCableDefinition& definition);
    static std::vector<Value> valuesOf(const ZefPlugDefinition& definition);
    // Keeps the values of the definition record that no step writes: its description (and a
    // contactor's additional text).
    static void keepNotWritten(Definition& definition, const ZefEntry& entry);

    template <class T> void choose(Kind kind, const T& chosen, const std::vector<const T*>& others);
    // The later definitions of a part number that the project keeps replace the earlier ones.
    void settleContactors();
    // "the definition of its type in the catalogue KABEL.KLB", "the earlier definition of its type
    // in line 19".
    EString sourceOf(Kind kind, const void* chosen) const;
    // The one message of a definition passed over: its values that differ from the other's.
    void namePassedOver(const Definition& definition, const std::vector<Value>& own) const;
    void nameNamedByNone() const;

    // A deque: it grows without moving the definitions read so far.
    std::deque<Definition> m_definitions;
    // The definition of each kind that the last definition record started (-1: none yet).
    int m_aiLast[3] = {-1, -1, -1};
    // The definitions the project's lists keep, by the object.
    std::map<const void*, std::size_t> m_byObject;
    std::set<EString> m_asked[3];
    EString m_catalogues[3];
    // Detail records without a definition of their kind before them.
    ZefRecordsRead m_withoutDefinition;
};
