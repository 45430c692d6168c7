#ifndef QARCORE_SOLUTION_PDEXCHANGE_H
#define QARCORE_SOLUTION_PDEXCHANGE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "solution/PDDirectory.h"

class PDFile;
class SysFile;

// The directory "Exchange" with the solver's binary file "exchange": groups
// of ids and, for every group of two or more, a square table of values,
// handed out group by group and row by row.
//
// File: "Version 1.0" (11 bytes), the byte-order word, the group count G,
// the id count N, G group sizes, N ids, then per group of n >= 2 ids n rows
// of n 32-bit floats; every word after the byte-order word in the writer's
// order.
class PDExchange : public PDDirectory {
public:
    explicit PDExchange(int access);
    ~PDExchange() override;

    int build() override;

    // 1 and the first group's size, or 0 (count -1 when the file has no
    // groups). A file whose counts it cannot hold, or whose groups announce
    // more ids than it lists, is refused.
    int firstGroup(std::int32_t& count);
    int nextGroup(std::int32_t& count);
    // The next row of the current group: its id, and its values into the
    // caller's array of capacity entries. A row longer than the array is
    // refused (0) and nothing is written into it.
    int nextRow(std::int32_t& id, float* values, std::int32_t capacity);
    std::int32_t totalCount();

private:
    bool openAndReadHead(std::int32_t& groups, std::int32_t& ids, bool& swapped);
    void endReading();

    std::int32_t groupCount_ = 0;
    std::int32_t idCount_ = 0;
    std::vector<std::int32_t> groupSizes_;
    std::int32_t currentGroup_ = 0;
    std::int32_t currentId_ = -1;
    std::unique_ptr<SysFile> file_;
    std::vector<std::int32_t> ids_;
    std::int32_t currentRow_ = -1;
    std::int32_t byteOrderFlag_;
    std::int32_t fileWord_ = 0;
    // Where each group's table starts, so a row is read at its own offset
    // whatever the caller skipped.
    std::vector<std::int64_t> tableStarts_;
};

// One user-variable setting of the solver: four groups of values, each with
// its flag saying the group is absent.
struct PDUserVariableRecord {
    char option = 0;
    int optionAbsent = 1;
    float four[4] = {0, 0, 0, 0};
    int fourAbsent = 1;
    float one = 0;
    int oneAbsent = 1;
    float five[5] = {0, 0, 0, 0, 0};
    int fiveAbsent = 1;
};

// The directory "uvardata" with the text file "userdata": one coded line
// per present group (29 the option, 34 four values, 66 one value, 73 five).
class PDUserVars : public PDDirectory {
public:
    explicit PDUserVars(int access);
    ~PDUserVars() override;

    int build() override;
    // Groups without a complete line keep what the record held.
    void read(PDUserVariableRecord& record);
    void write(const PDUserVariableRecord& record);

    PDFile* dataNode() const { return data_; }

private:
    PDFile* data_ = nullptr;
};

#endif
