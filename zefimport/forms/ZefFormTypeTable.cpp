/*
 * Translates between form-file letters, old page types, host document types and file extensions.
 * Readers search the tables row by row up to the sizes computed here, so new rows need no other
 * change.
 */
#include "forms/ZefFormTypeTable.h"

const ZefFormLetterRow g_zefFormLetterTable[] = {
    {L'2', 27}, {L'3', 28}, {L'b', 2},  {L'c', 9},  {L'e', 17}, {L'j', 10}, {L'k', 3},
    {L'l', 4},  {L'm', 5},  {L'n', 6},  {L'o', 7},  {L'p', 8},  {L'r', 16}, {L's', 13},
    {L't', 18}, {L'u', 19}, {L'v', 23}, {L'y', 24}, {L'z', 25},
};

const std::size_t g_zefFormLetterTableSize = sizeof(g_zefFormLetterTable) / sizeof(g_zefFormLetterTable[0]);

// Types 9 and 28, 10 and 27, and 15 and 23 share an extension, matching the pairs in
// zefCompanionFormType; keep both in step.
const ZefFormExtensionRow g_zefFormExtensionTable[] = {
    {3, L"ntt"},  {4, L"nt2"},  {7, L"ntb"},  {8, L"ntc"},  {29, L"ntc"}, {9, L"ntk"},  {28, L"ntk"}, {10, L"ntm"},
    {27, L"ntm"}, {11, L"ntn"}, {12, L"ntl"}, {13, L"ntp"}, {14, L"ntj"}, {15, L"ntr"}, {23, L"ntr"}, {17, L"nte"},
    {19, L"ntv"}, {21, L"nts"}, {22, L"nto"}, {25, L"nt3"}, {30, L"ntu"}, {31, L"nty"}, {35, L"ntz"}, {255, L"exp"},
};

const std::size_t g_zefFormExtensionTableSize = sizeof(g_zefFormExtensionTable) / sizeof(g_zefFormExtensionTable[0]);

unsigned char zefCompanionFormType(unsigned char documentType)
{
    switch (documentType) {
    case 9:
        return 28;
    case 10:
        return 27;
    case 15:
        return 23;
    default:
        return 0;
    }
}
