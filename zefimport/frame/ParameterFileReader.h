#pragma once

#include "frame/BaseParser.h"

// What the readers of old parameter files share (the project parameters "projekt.v5s", the
// parameter sets "*.LG*" and a form's "defaultMap.lga"): the process pass alone, and a file that
// is there but holds no parameter record (an emptied file, one cut before its first value, a
// text, binary bytes) is an error naming the file. Read as an empty set, its parameters (the
// plot frame's columns, the PLC text formats) would be lost without a word. A file that is not
// there is only mentioned, as by every reader.
class ParameterFileReader : public BaseParser {
public:
    ~ParameterFileReader() override;

    // The process pass (no progress object is attached). False when the file is missing or
    // cannot be read, a record ends the pass, or the file holds no parameter record.
    bool readFile();

protected:
    explicit ParameterFileReader(const EFileName& fileName);

    // Takes one record of the file; false ends the pass.
    virtual bool take(ZefEntry& entry) = 0;

    // Record 940 sets the field separator (only in an analyse pass, which these files do not get).
    bool analyse(ZefEntry& entry) override;
    bool process(ZefEntry& entry) final;
    bool beforeProcess() override;

private:
    bool m_bOpened = false;
    bool m_bBinary = false;
    int m_iParameterRecords = 0;
};
