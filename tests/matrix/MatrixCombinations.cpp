// The combinations of records the matrix imports (MatrixCombinations.h), each on the demo's files:
// where the demo holds the replacing source (the cable page of W1, the catalogues beside the project,
// the symbol file), the marked records are added next to it.
#include "MatrixCombinations.h"

#include <stdexcept>
#include <string>

namespace matrix {

namespace {

// The row of the component table for RECORD, as a component takes it: its fields and where its
// values land, with NOTE for what it is here.
Record asInComponents(int record, const char* note)
{
    for (Record row : componentFamily().records)
        if (row.number == record) {
            row.note = note;
            return row;
        }
    throw std::logic_error("the component table has no record " + std::to_string(record));
}

// The project's own definition of the cable type NYM-J, which a cable of the demo uses, with WIRES
// wires and a marked description.
Row cableDefinition(int wires, const char* note)
{
    return {997008,
            {fixed("NYM-J"), fixed("1"), language(), fixed(std::to_string(wires)), fixed("0"), fixed("0")},
            "",
            note};
}

// The project's own definition of the plug type X9, which a plug of the demo uses, with two pins and
// a marked description.
Row plugDefinition(const char* note) { return {997015, {fixed("X9"), language(), fixed("2")}, "", note}; }

// The project's own contactor definition of the part number the demo's K1 carries, with a marked
// description and additional text.
Row contactorOfK1(const char* note)
{
    return {997036, {fixed("3RT2015-1AP01"), text(), fixed("1"), fixed("B"), text(), fixed("<>")}, "", note};
}

// The coil A1-A2 of the contactor definition before it.
Row coilOfK1() { return {997037, {fixed("2"), fixed("5"), fixed("1"), fixed("A1"), fixed("A2")}, "", "its coil"}; }

} // namespace

const std::vector<Combination>& combinations()
{
    static const std::vector<Combination> all = {
        // A value and the other source that replaces it.
        {"cable_page_replaces_cable_data",
         CombinedFile::Project,
         {{"109026 W1",
           false,
           "",
           {asInComponents(109005, "cable type"), asInComponents(109006, "wire count"),
            asInComponents(109001, "cross-section"), asInComponents(109003, "cable text")}}},
         "a cable that names its cable page (109026) takes the page's cable data: its own type, wire count, "
         "cross-section and text are replaced"},
        {"catalogue_replaces_used_cable_definition",
         CombinedFile::Project,
         {{"997008 NYM-J,1,,3,0,0", true, "", recordList<Row>({cableDefinition(3, "cable definition")})}},
         "the project's own definition of a cable type that a cable uses, and the catalogue's of the same type"},
        {"second_definition_of_cable_type",
         CombinedFile::Project,
         {{"997009 2,0", false, "",
           recordList<Row>({cableDefinition(2, "a second definition of the cable type"),
                            {997009, {text(), fixed("0")}, "", "its first wire"},
                            {997009, {text(), fixed("0")}, "", "its second wire"}})}},
         "a second definition of a cable type that a cable uses, with other wires"},
        {"catalogue_replaces_used_plug_definition",
         CombinedFile::Project,
         {{"997015 X9,,2", true, "", recordList<Row>({plugDefinition("plug definition")})}},
         "the project's own definition of a plug type that a plug uses, and the catalogue's of the same type"},
        {"second_definition_of_plug_type",
         CombinedFile::Project,
         {{"997016 2", false, "",
           recordList<Row>({plugDefinition("a second definition of the plug type"),
                            {997016, {text()}, "", "its first pin"},
                            {997016, {text()}, "", "its second pin"}})}},
         "a second definition of a plug type that a plug uses, with other pins"},
        {"used_contactor_definition",
         CombinedFile::Project,
         {{"997016 2", false, "",
           recordList<Row>({contactorOfK1("contactor definition of the part number K1 carries"),
                            {997037, {fixed("2"), fixed("5"), fixed("1"), splitText(), splitText()}, "", "its coil"}})}},
         "the project's own contactor definition of a part number that a device carries"},
        {"second_contactor_definition_of_part_number",
         CombinedFile::Project,
         {{"997016 2", false, "",
           recordList<Row>({contactorOfK1("a contactor definition of the part number K1 carries"), coilOfK1(),
                            contactorOfK1("a later definition of the same part number"), coilOfK1()})}},
         "two contactor definitions of one part number: the later replaces the first"},
        {"later_part_tag_of_multi_part_device",
         CombinedFile::Project,
         {{"851 3,4", false, "", {asInComponents(10, "visible device tag of the second part")}}},
         "the parts of one multi-part device: a later part's own visible tag, where the device takes the first "
         "part's"},
        {"later_part_tag_of_multi_part_device_on_another_page",
         CombinedFile::Project,
         {{"109024 1",
           false,
           "901 10\n902 1\n903 Further parts\n909 2\n917 DEMOFRM\n850 2400,5000,0,12,21,0\n853 =A1+L1-Q1",
           {asInComponents(10, "visible device tag of a part on another page")},
           "851 7,8"}},
         "the parts of one multi-part device across pages: a later part's own visible tag, where the device takes "
         "the first part's"},
        {"unmapped_value_on_two_terminals",
         CombinedFile::Project,
         {{"10 -X1:1", false, "", {asInComponents(90, "texts 90 of the first terminal")}},
          {"10 -X1:2", false, "", {asInComponents(90, "texts 90 of the second terminal")}}},
         "a value of a kind the property mapping gives no property for, on two components: each is named"},
        // A record and the record that replaces it.
        {"cable_tag_replaced_by_later_record",
         CombinedFile::Project,
         {{"109004 -W2",
           false,
           "",
           {asInComponents(10, "visible device tag of the cable"),
            asInComponents(109004, "a later visible device tag")}}},
         "a cable's visible tag (10) and the record 109004 after it, which gives the cable its tag"},
        // The same key twice.
        {"symbol_number_twice",
         CombinedFile::SymbolFile,
         {{"1151", false, "! 1100 5",
           // The second symbol is not written: its message names it by its name and stands for its
           // records, as for a symbol of a number below 0.
           recordList<Row>({{1101, {text()}, "", "name of the second symbol 5"},
                            {1102, {fixed("Second symbol 5")}, "", "its description"}}),
           "1103 1\n1105 0\n1110 2,-100,-100,100,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1150\n1151"}},
         "one symbol number twice in a symbol file"},
    };
    return all;
}

} // namespace matrix
