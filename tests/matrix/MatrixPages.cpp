// The page family of the record matrix: every old page type a page record 902 can give, with
// the lines a page of that type needs after its 901 and 902 (a report page names its form and
// its plot frame), and every record that a page reads, hands to its designation, or gives the
// project's analyse pass (forms, plot frames, documents, strip tags, the placeholder texts of
// report pages).
//
// A page record stands after "901 N" and "902 TYPE" and before the page's first component; a
// record whose "before" starts a component (850) is a record of that component on the page.
#include "MatrixTables.h"

namespace matrix {

namespace {

// The line of a report page: its form. Its plot frame (917) is left to the record under test: the
// fixture holds one plot frame only, DEMOFRM, and a setup that named it as well would leave the
// record nothing to change.
const char* reportPage(const std::string& form) { return kept("910 " + form); }

} // namespace

const Family& pageFamily()
{
    static const Family family{
        "page",
        memberList<PageType>({
            // Old page types without a host page type.
            {0, "", "no page type: the page gets no host page type"},
            {11, "", "old page type 11: no host page type"},
            {29, "", "old page type 29: no host page type"},
            // Schematic and placement pages.
            {1, "", "logical schematic page (host type 1); its device names are evaluated"},
            {14, "", "logical page (host type 1); its device names are evaluated"},
            {20, "", "logical placement page (host type 2)"},
            {22, "", "fluid-power page (host type 34), logical; its device names are evaluated"},
            {2, "", "placement page of host type 7; keeps its scale"},
            {15, "", "page of host type 7; keeps its scale"},
            {100, "", "page of host type 7; keeps its scale"},
            {101, "", "page of host type 7; keeps its scale"},
            {102, "", "page of host type 7; keeps its scale"},
            {103, "", "page of host type 7; keeps its scale"},
            {18, "", "placement page of host type 3"},
            {21, "", "page of host type 5"},
            {26, "", "page of host type 5"},
            // Report pages, each drawn on a form of its type.
            // On MATRIX, not on the demo's DEMOKL, which is the form record 910 names: a setup that
            // named it as well would leave the record nothing to change.
            {3, reportPage("MATRIX"),
             "terminal diagram (host type 9) on the form MATRIX (extension ntk); a plug diagram when the strip it "
             "shows is a plug"},
            {4, reportPage("MATRIX"), "terminal line-up diagram (host type 12) on the form MATRIX (extension ntl)"},
            {5, reportPage("MATRIX"),
             "terminal connection diagram (host type 10) on the form MATRIX (extension ntm); a plug connection "
             "diagram when the strip it shows is a plug"},
            {6, reportPage("MATRIX"), "interconnection diagram (host type 11) on the form MATRIX (extension ntn)"},
            {7, reportPage("MATRIX"),
             "report page of host type 22 on the form MATRIX (extension nto); its report data names a parameter set"},
            {8, reportPage("MATRIX"),
             "report page of host type 13 on the form MATRIX (extension ntp); its report data names a parameter set"},
            {9, reportPage("MATRIX"),
             "page of host type 8 that its form MATRIX (extension ntc) makes a form page (host type 29)"},
            {10, reportPage("MATRIX"), "table of contents (host type 14) on the form MATRIX (extension ntj)"},
            {12, reportPage("MATRIX"), "report page of host type 31 on the form MATRIX (extension nty)"},
            {13, reportPage("MATRIX"), "cable overview (host type 21) on the form MATRIX (extension nts)"},
            {16, reportPage("MATRIX"),
             "terminal-strip overview (host type 15) on the form MATRIX (extension ntr); a plug overview when the "
             "strips it shows are plugs"},
            {17, reportPage("MATRIX"),
             "title page (host type 17) on the form MATRIX (extension nte); the new project's title-page form "
             "setting names the form that is read"},
            {19, reportPage("MATRIX"),
             "report page of host type 30 on the form MATRIX (extension ntu); its report data names a parameter set"},
            {23, reportPage("MATRIX"), "connection list (host type 19) on the form MATRIX (extension ntv)"},
            {24, reportPage("MATRIX"), "report page of host type 31 on the form MATRIX (extension nty)"},
            {25, reportPage("MATRIX"), "report page of host type 35 on the form MATRIX (extension ntz)"},
            {27, reportPage("DEMOKAB"),
             "cable-layout page (host type 4) on the form DEMOKAB (extension nt2); its placeholder text -2799 "
             "names the cable it shows"},
            {28, reportPage("MATRIX"), "device connection diagram (host type 25) on the form MATRIX (extension nt3)"},
        }),
        recordList<Row>({
            // The page's own records.
            // A page name that ends in a letter names its sub-page by that letter ("12a": page 12,
            // sub-page a), as the old format reads it: the name ends in a digit here, so that the
            // whole name is the page's.
            {901, {text(), fixed("1")}, "", "starts a page: the page name (page and sub-page)"},
            {903,
             {language()},
             "",
             "page description; on a macro page also the description of its macro box",
             {{0, "DMPage", "11103.0"}}},
            {904, {language()}, "", "second page description", {{0, "DMPage", "11104.0"}}},
            {905, {text()}, "", "page text", {{0, "DMPage", "11105.0"}}},
            {908001, {language()}, "", "page text (language text)", {{0, "DMPage", "11108.0"}}},
            {908002, {language()}, "", "page text (language text)", {{0, "DMPage", "11109.0"}}},
            {908003,
             {language()},
             "",
             "first of seven page texts written under one property (index 1)",
             {{0, "DMPage", "11110.1"}}},
            {908004,
             {language()},
             "",
             "second of seven page texts written under one property (index 2)",
             {{0, "DMPage", "11110.2"}}},
            {908005,
             {language()},
             "",
             "third of seven page texts written under one property (index 3)",
             {{0, "DMPage", "11110.3"}}},
            {908006,
             {language()},
             "",
             "fourth of seven page texts written under one property (index 4)",
             {{0, "DMPage", "11110.4"}}},
            {908007,
             {language()},
             "",
             "fifth of seven page texts written under one property (index 5)",
             {{0, "DMPage", "11110.5"}}},
            {908008,
             {language()},
             "",
             "sixth of seven page texts written under one property (index 6)",
             {{0, "DMPage", "11110.6"}}},
            {908009,
             {language()},
             "",
             "seventh of seven page texts written under one property (index 7)",
             {{0, "DMPage", "11110.7"}}},
            {909, {number()}, "", "grid code of the page (gives the grid size)"},
            {910, {file()}, "", "form of the page (a form name); registered with the project's forms"},
            {911, {text()}, "", "page record the page passes over"},
            {912, {number()}, "", "scale of the page (kept on pages of host types 7 and 8)"},
            {913, {time()}, "", "page time"},
            {914, {time()}, "", "second page time"},
            {915, {number()}, "", "page flag (set when not 0)"},
            {916,
             {number()},
             "",
             "frame number of the page; with frame numbers taken it brings the page's plot frame in"},
            {917, {file()}, "", "plot frame of the page (a plot frame name); imported with the project"},
            {918, {text()}, "", "page text", {{0, "DMPage", "11910.0"}}},
            {920001, {text()}, "", "page text; a leading backslash is dropped", {{0, "DMPage", "11121.0"}}},
            {920002, {text()}, "", "page text", {{0, "DMPage", "11911.0"}}},
            {920003, {text()}, "", "page text", {{0, "DMPage", "11034.0"}}},
            {922,
             {file()},
             "",
             "document of the page (a document file name led by its location letter, P: beside the project); "
             "copied into the project"},
            {923, {fixed("3")}, "", "page format (one character); also brings the page's plot frame in"},
            {923, {fixed("Q")}, "", "page format character the format table does not know"},
            {923, {fixed("33")}, "", "page format of two characters, where the field holds one"},
            {924,
             {text()},
             "",
             "report data of a report page: output group or parameter set before a colon, connection-list type, "
             "output type"},
            {926, {text()}, "", "marks a graphical form page: the base name of its parameter set"},
            {930, {text()}, "", "page text the page keeps and does not use"},
            {997047, {text()}, "", "page text", {{0, "DMPage", "11147.0"}}},
            // Records the page hands to its designation; the designation takes 906 and 907 and
            // refuses the others.
            {906, {text()}, "", "plant of the page"},
            {907, {text()}, "", "location of the page"},
            {908, {text()}, "", "page record without a sub-number; the page refuses it"},
            {919, {text()}, "", "page record the page refuses"},
            {920, {text()}, "", "page record without a sub-number; the page refuses it"},
            {921, {text()}, "", "page record the page refuses"},
            {925, {text()}, "", "page record the page refuses"},
            {927, {text()}, "", "page record the page refuses"},
            {928, {text()}, "", "page record the page refuses"},
            {929, {text()}, "", "page record the page refuses"},
            // The placeholder texts of report pages: a special text of the placeholder's own
            // number; its last field is the text the page shows, which the report keeps under the
            // page's type.
            {-1404,
             {numbers(4), language()},
             "850 800,800,0,0,-1404,0",
             "placeholder text of terminal diagrams, strip overviews and plug diagrams: the terminal strip or plug "
             "the page shows"},
            {-1900,
             {numbers(4), language()},
             "850 800,800,0,0,-1900,0",
             "placeholder text of terminal and plug connection diagrams: the strip the page shows"},
            {-1700, {numbers(4), language()}, "850 800,800,0,0,-1700,0", "placeholder text of terminal line-up diagrams"},
            {-1500,
             {numbers(4), language()},
             "850 800,800,0,0,-1500,0",
             "placeholder text of interconnection diagrams and cable overviews"},
            {-1801,
             {numbers(4), language()},
             "850 800,800,0,0,-1801,0",
             "placeholder text of report pages of host type 13: a device tag whose device becomes its source"},
            {-1301, {numbers(4), language()}, "850 800,800,0,0,-1301,0", "placeholder text of a table of contents"},
            {-1601,
             {numbers(4), language()},
             "850 800,800,0,0,-1601,0",
             "placeholder text of report pages of host types 22 and 30 (on host type 13 a device tag)"},
            {-2800,
             {numbers(4), language()},
             "850 800,800,0,0,-2800,0",
             "placeholder text of device connection diagrams"},
            {-2799,
             {numbers(4), language()},
             "850 800,800,0,0,-2799,0",
             "placeholder text of a cable-layout page: the name of the cable the page shows"},
            {360020,
             {text()},
             "850 800,800,0,0,-1301,0\n-1301 0,3,0,0,Page 1",
             "source page of a placeholder text on a table of contents (a page name)"},
            // Forms, strips and tags that the analyse pass takes from the components of a page.
            {204,
             {numbers(5), file()},
             "850 800,1600,0,0,-104,0",
             "form placed by a mounting-plate caption: five values, then the form file (with its extension)"},
            {107002,
             {file()},
             "850 2000,7000,0,0,-91,0\n853 =A1+L1-XM1",
             "form of the terminal diagrams of a terminal strip (a form name)"},
            {108002,
             {file()},
             "850 4000,7000,0,0,-92,0\n853 =A1+L1-XM9",
             "form of the plug diagrams of a plug (a form name)"},
            {853,
             {word()},
             "850 4000,7000,0,0,-92,0",
             "device tag of a plug definition text; a report page that shows it becomes a plug report page"},
            {360017,
             {fixed("1")},
             "850 2000,6000,0,100,1,0\n853 =A1+L1-XM3:1",
             "the terminal makes its terminal strip (1) or its plug (2); the strip's tag joins the strip tags"},
        }),
    };
    return family;
}

} // namespace matrix
