/*
 * Maps a numeric file type to its extension without the dot; unlisted types from 100 up count from
 * there, so 107 gives "f7", others nothing.
 */
#include <projstore/EsFileNameUtility.h>

EString EsFileNameUtility::getExtension(int fileType)
{
    switch (fileType) {
    case 2:
        return L"q7s";
    case 4:
        return L"q7r";
    case 7:
        return L"q7p";
    case 23:
        return L"q7e";
    case 28:
        return L"q7m";
    case 82:
        return L"q7f";
    default:
        if (fileType >= 100)
            return EString(L"f") + EString::number(static_cast<long long>(fileType - 100));
        return EString();
    }
}
