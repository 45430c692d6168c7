/*
 * Builds each switch on the heap, so the pointers handed to the data set stay valid wherever the
 * vector moves its elements; table order gives the position that at() checks and looks up.
 */
#include "datasets/setup/FlagRows.h"

#include "properties/DataSet.h"

namespace qardata {
namespace rows {

FlagRows::FlagRows(DataSet& owner, const FlagRow* rows, std::size_t count)
{
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(std::make_unique<Value<bool>>(rows[i].key, boolType, rows[i].id, false));
        owner.insertProperty(values.back().get());
    }
}

FlagRows::~FlagRows() = default;

Value<bool>* FlagRows::at(std::size_t position) const
{
    return position < values.size() ? values[position].get() : nullptr;
}

} // namespace rows
} // namespace qardata
