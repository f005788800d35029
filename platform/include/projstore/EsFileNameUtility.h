#pragma once
// File types and their extensions: 2 symbol library "q7s", 4 frames "q7r", 7 project "q7p",
// 23 the folder of a project's embedded libraries "q7e", 28 macro "q7m", 82 forms "q7f"; the
// form type of a document type d is 100 + d, whose extension is "f" followed by d.

#include <corekit/EString.h>

class EsFileNameUtility {
public:
    static EString getExtension(int fileType);
    static EString getDotExtension(int fileType) { return EString(L".") + getExtension(fileType); }
    static int getFormType(int documentType) { return 100 + documentType; }
};
