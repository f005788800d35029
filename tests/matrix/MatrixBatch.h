// Several marked records imported at once, each in a block of its own (its own component or page),
// and told apart afterwards: what each block's record made alone, read from the import of all of
// them by the marks and the lines that are the block's own. An import that cannot be told apart so
// (it failed, changed a value that shows no mark or the marks of several blocks, took something
// away, wrote a file, gave a message that names no block or several, or summed up messages of
// several) is not split: its records are imported again in smaller batches, down to one each, so
// that a finding stays the finding of one record.
#pragma once

#include "MatrixRun.h"

#include <functional>
#include <string>
#include <vector>

namespace matrix {

// A block of a batch: its lines in the old file (the first and the last) and the tokens of the
// marks its records hold.
struct BatchBlock {
    int firstLine = 0;
    int lastLine = 0;
    std::vector<std::string> tokens;
};

// Splits BATCH, the import of the blocks, into what the import of each block's records alone
// would have made against BASELINE, the import of the same file with blank lines in place of the
// records (so that its lines are the batch's): the baseline with the values that hold the block's
// marks and the messages that name the block, given to EACH block by block. Answers false, having
// given none, when the batch cannot be split.
bool splitBatch(const Outcome& batch, const Outcome& baseline, const std::vector<BatchBlock>& blocks,
                const std::function<void(std::size_t block, const Outcome& alone)>& each);

// The lines of TEXT each made blank (the same number of lines, none of them read as a record).
std::string blankLines(const std::string& text);

} // namespace matrix
