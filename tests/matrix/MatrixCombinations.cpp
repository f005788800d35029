// The combinations of records the matrix imports (MatrixCombinations.h), each on the demo's files:
// where the demo holds the replacing source (the cable page of W1, the catalogues beside the project,
// the symbol file), the marked records are added next to it.
#include "MatrixCombinations.h"

namespace matrix {

const std::vector<Combination>& combinations()
{
    static const std::vector<Combination> all = {
        // A value and the other source that replaces it.
        {"cable_page_replaces_cable_data",
         CombinedFile::Project,
         {{"109026 W1",
           false,
           "",
           {{109005, "t", "", "cable type", {{0, "", "20040.0"}}},
            {109006, "t", "", "wire count", {{0, "", "20042.0"}}},
            {109001, "t", "", "cross-section", {{0, "", "20043.0"}}},
            {109003, "l", "", "cable text", {{0, "", "20044.0"}}}}}},
         "a cable that names its cable page (109026) takes the page's cable data: its own type, wire count, "
         "cross-section and text are replaced"},
        {"catalogue_replaces_used_cable_definition",
         CombinedFile::Project,
         {{"997008 NYM-J,1,,3,0,0", true, "", {{997008, "=NYM-J,=1,l,=3,=0,=0", "", "cable definition"}}}},
         "the project's own definition of a cable type that a cable uses, and the catalogue's of the same type"},
        {"second_definition_of_cable_type",
         CombinedFile::Project,
         {{"997009 2,0",
           false,
           "",
           {{997008, "=NYM-J,=1,l,=2,=0,=0", "", "a second definition of the cable type"},
            {997009, "t,=0", "", "its first wire"},
            {997009, "t,=0", "", "its second wire"}}}},
         "a second definition of a cable type that a cable uses, with other wires"},
        {"catalogue_replaces_used_plug_definition",
         CombinedFile::Project,
         {{"997015 X9,,2", true, "", {{997015, "=X9,l,=2", "", "plug definition"}}}},
         "the project's own definition of a plug type that a plug uses, and the catalogue's of the same type"},
        {"second_definition_of_plug_type",
         CombinedFile::Project,
         {{"997016 2",
           false,
           "",
           {{997015, "=X9,l,=2", "", "a second definition of the plug type"},
            {997016, "t", "", "its first pin"},
            {997016, "t", "", "its second pin"}}}},
         "a second definition of a plug type that a plug uses, with other pins"},
        {"used_contactor_definition",
         CombinedFile::Project,
         {{"997016 2",
           false,
           "",
           {{997036, "=3RT2015-1AP01,t,=1,=B,t,=<>", "", "contactor definition of the part number K1 carries"},
            {997037, "=2,=5,=1,s,s", "", "its coil"}}}},
         "the project's own contactor definition of a part number that a device carries"},
        {"second_contactor_definition_of_part_number",
         CombinedFile::Project,
         {{"997016 2",
           false,
           "",
           {{997036, "=3RT2015-1AP01,t,=1,=B,t,=<>", "", "a contactor definition of the part number K1 carries"},
            {997037, "=2,=5,=1,=A1,=A2", "", "its coil"},
            {997036, "=3RT2015-1AP01,t,=1,=B,t,=<>", "", "a later definition of the same part number"},
            {997037, "=2,=5,=1,=A1,=A2", "", "its coil"}}}},
         "two contactor definitions of one part number: the later replaces the first"},
        {"later_part_tag_of_multi_part_device",
         CombinedFile::Project,
         {{"851 3,4", false, "", {{10, "g", "", "visible device tag of the second part"}}}},
         "the parts of one multi-part device: a later part's own visible tag, where the device takes the first "
         "part's"},
        {"later_part_tag_of_multi_part_device_on_another_page",
         CombinedFile::Project,
         {{"109024 1",
           false,
           "901 10\n902 1\n903 Further parts\n909 2\n917 DEMOFRM\n850 2400,5000,0,12,21,0\n853 =A1+L1-Q1",
           {{10, "g", "", "visible device tag of a part on another page"}},
           "851 7,8"}},
         "the parts of one multi-part device across pages: a later part's own visible tag, where the device takes "
         "the first part's"},
        {"unmapped_value_on_two_terminals",
         CombinedFile::Project,
         {{"10 -X1:1", false, "", {{90, "t,t,t,t,t,t,t,t", "", "texts 90 of the first terminal"}}},
          {"10 -X1:2", false, "", {{90, "t,t,t,t,t,t,t,t", "", "texts 90 of the second terminal"}}}},
         "a value of a kind the property mapping gives no property for, on two components: each is named"},
        // A record and the record that replaces it.
        {"cable_tag_replaced_by_later_record",
         CombinedFile::Project,
         {{"109004 -W2",
           false,
           "",
           {{10, "g", "", "visible device tag of the cable"}, {109004, "g", "", "a later visible device tag"}}}},
         "a cable's visible tag (10) and the record 109004 after it, which gives the cable its tag"},
        // The same key twice.
        {"symbol_number_twice",
         CombinedFile::SymbolFile,
         {{"1151",
           false,
           "! 1100 5",
           // The second symbol is not written: its message names it by its name and stands for its
           // records, as for a symbol of a number below 0.
           {{1101, "t", "", "name of the second symbol 5"}, {1102, "=Second symbol 5", "", "its description"}},
           "1103 1\n1105 0\n1110 2,-100,-100,100,100\n1111 0,-100,0,1,0,0,0,0,0,0\n1150\n1151"}},
         "one symbol number twice in a symbol file"},
    };
    return all;
}

} // namespace matrix
