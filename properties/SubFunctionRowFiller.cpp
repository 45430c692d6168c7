#include "properties/SubFunctionRowFiller.h"

#include "properties/NumericValue.h"
#include "properties/Value.h"

#include <utility>

namespace qardata {

void fillSubFunctionRow(TableRow& row, std::string name, double startTime, double endTime,
                        bool empty) {
    auto* nameCell = row.size() > 0 ? dynamic_cast<Value<std::string>*>(row[0]) : nullptr;
    auto* startCell = row.size() > 1 ? dynamic_cast<NumericValue<double>*>(row[1]) : nullptr;
    auto* endCell = row.size() > 2 ? dynamic_cast<NumericValue<double>*>(row[2]) : nullptr;
    if (nameCell == nullptr || startCell == nullptr || endCell == nullptr)
        return;
    startCell->setMinimum(0.0, NumericLimits<double>::Inclusive, std::string());
    endCell->setMinimum(0.0, NumericLimits<double>::Inclusive, std::string());
    if (!empty) {
        nameCell->initialise(std::move(name));
        startCell->initialise(startTime);
        endCell->initialise(endTime);
    }
    nameCell->setFlag(empty);
    startCell->setFlag(empty);
    endCell->setFlag(empty);
}

} // namespace qardata
