#ifndef QARCORE_DATASETS_SETUP_FLAGROWS_H
#define QARCORE_DATASETS_SETUP_FLAGROWS_H

#include "properties/Value.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qardata {

class DataSet;

namespace rows {

// One switch of a sheet: property key and id. Switches start false.
struct FlagRow {
    const char* key;
    unsigned id;
};

// The switches of one sheet, built from a table in row order, owned here and
// registered in the data set under their ids.
class FlagRows {
public:
    static constexpr unsigned boolType = 2;

    FlagRows(DataSet& owner, const FlagRow* rows, std::size_t count);
    template <std::size_t N>
    FlagRows(DataSet& owner, const FlagRow (&rows)[N]) : FlagRows(owner, rows, N) {}
    FlagRows(const FlagRows&) = delete;
    FlagRows& operator=(const FlagRows&) = delete;
    ~FlagRows();

    // The switch of the row at the position; null past the table.
    Value<bool>* at(std::size_t position) const;

private:
    std::vector<std::unique_ptr<Value<bool>>> values;
};

} // namespace rows
} // namespace qardata

#endif
