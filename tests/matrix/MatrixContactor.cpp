// The records of old contactor definition files, and the kinds of contactors.
//
// Records 997036 and 997037 split at every separator: a comma in a text of theirs begins a further
// field, so their texts are marked without one (s).
//
// A contactor file is a text file of exchange records (see SCHUETZ.DAT). Its first line is a record
// whose number is at most 5700 (the demo writes "4001 <title>"); then each definition is its header
// "997036 article number,description,kind,letter,additional text,variant" followed by its contacts
// "997037 number,symbol number,component flag,first designation,second designation". A definition is
// written as an article when the next header or the end of the file comes.
//
// A member is one kind of contactor (ContactorKind): the kind (1 to 5; 0 for another value), a
// running number that tells apart the members of one kind, and the definition's header and
// contacts (the letter B gives the letter code 2, E gives 1, any other letter 0). The record under
// test follows the setup: a contact joins the member's definition, a header starts a definition of its
// own.
#include "MatrixTables.h"

namespace matrix {

const Family& contactorFamily()
{
    static const Family family{
        "contactor",
        memberList<ContactorKind>({
            {1, 0, "997036 MX-1,Matrix contactor,1,B,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 1, letter B (article property 22023 = 4), variant <> (stored as 1)"},
            {1, 1, "997036 MX-1,Matrix contactor,1,E,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "letter E (article property 22023 = 1)"},
            {1, 2, "997036 MX-1,Matrix contactor,1,A,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "another letter: no article property 22023"},
            {2, 0, "997036 MX-1,Matrix contactor,2,B,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 2"},
            {3, 0, "997036 MX-1,Matrix contactor,3,B,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 3"},
            {4, 0, "997036 MX-1,Matrix contactor,4,B,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 4"},
            {5, 0, "997036 MX-1,Matrix contactor,5,E,,0\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 5 (article property 22028 = 3), letter E, variant 0 (stored as 2)"},
            {0, 0, "997036 MX-1,Matrix contactor,9,B,main contacts,<>\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "kind 9 lies outside 1 to 5: kind 0"},
            {1, 3, "997036 MX-1,Matrix contactor,1,B,main contacts,3\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "variant 3: stored as 5"},
            {1, 4, "997036 MX-1,Matrix contactor,1,B,main contacts,\n997037 2,10,1,A1,A2\n997037 3,20,2,1,2",
             "an empty variant: stored as 2"},
            {1, 5, "997036 MX-1,Matrix contactor\n997037 2,10,1,A1,A2",
             "a header of two fields keeps the variant <> as it is"},
            {1, 6,
             "997036 MX-2,Matrix relay,1,B,change-over contact,<>\n997037 2,10,1,A1,A2\n997037 3,40,14,11,12\n997037 "
             "4,41,15,14",
             "a change-over contact drawn as two parts (flags 14 and 15): one template for both parts"},
        }),
        recordList<Row>({
            {4001,
             {text()},
             "",
             "the first line of the file: its number passes the header check; nothing reads its text"},
            {940, {fixed("")}, "", "field separator: its first character separates the fields from here on"},
            {997036,
             {texts(2), number(), texts(2), number()},
             "",
             "starts a further definition: article number, description, kind (1 to 5), letter code (its first "
             "character, B or E), additional text, variant (<> gives 1, a number v gives v + 2)",
             {{0, "PartsArticle", "partNumber"}, {1, "PartsArticle", "22002.0"}, {4, "PartsArticle", "22025.0"}}},
            {997036, {text(), splitText()}, "", "a header of two fields: the variant stays <>"},
            {997036, {texts(2), number()}, "", "a header of three fields: the variant <> becomes 1"},
            {997036, {texts(2), number(), text(), splitText()}, "", "a header of five fields: the variant <> becomes 1"},
            {997037,
             {numbers(3), text(), splitText()},
             "",
             "a contact: number, symbol number, component flag, first and second designation; kept when the symbol "
             "number is 0 or more and the number is at least 2 or the flag at least 50"},
            {997037,
             {fixed("3"), fixed("21"), fixed("12"), text(), splitText()},
             "",
             "a contact that is kept (symbol 21, a normally open contact)"},
            {997037,
             {fixed("3"), fixed("21"), fixed("12"), splitText()},
             "",
             "a contact of four fields: no second designation"},
            {997037,
             {fixed("4"), fixed("5000"), fixed("0"), text(), splitText()},
             "",
             "a symbol number above 4095 keeps its low twelve bits (5000 gives 904)"},
            {997037,
             {fixed("1"), fixed("12"), fixed("20"), text(), splitText()},
             "",
             "a contact numbered 1 or less with a flag below 50 is dropped: message 592"},
            {997037,
             {fixed("3"), fixed("-5"), fixed("20"), text(), splitText()},
             "",
             "a contact with a negative symbol number is dropped: message 591"},
            {997036,
             {texts(2), number(), texts(2), number(), splitText()},
             "",
             "a header of seven fields: a header has six, so nothing reads the seventh"},
            {997037,
             {fixed("3"), fixed("21"), fixed("12"), texts(2), splitText()},
             "",
             "a contact of six fields: a contact has five, so nothing reads the sixth"},
            {997038, {numbers(3)}, "", "any other record: the definition refuses it"},
        }),
    };
    return family;
}

} // namespace matrix
