#include "datasets/transient/TransientTimeFunctionProperties.h"

#include "model/attributes/PRJTransientSubFunction.h"
#include "properties/SubFunctionRowFiller.h"

// What the time side of the transient sheet does with the attribute's time
// functions themselves, the table rows made from them and the deletion of
// its copies: defined with the functions, whose class it calls.

namespace qardata {

namespace {
// The sub-function type choice's entry for no function.
constexpr unsigned noSubFunction = 7;
} // namespace

void TransientTimeFunctionProperties::FunctionCopyDeleter::operator()(PRJTransientSubFunction* copy) const
{
    delete copy;
}

void TransientTimeFunctionProperties::fillSubFunctionTable(const FunctionList& functions)
{
    subFunctionTable.deleteAllRows();
    hasFunctions = false;
    for (const PRJTransientSubFunction* function : functions) {
        if (!function)
            continue;
        TableRow* row = subFunctionTable.addRow();
        const char* name = function->getName();
        fillSubFunctionRow(*row, name ? name : "", function->getTStart(), function->getTEnd(), false);
        hasFunctions = true;
    }
    if (!hasFunctions) {
        TableRow* row = subFunctionTable.addRow();
        fillSubFunctionRow(*row, "", 0.0, 0.0, true);
        subFunctionType.initialise(noSubFunction);
    }
    subFunctionTable.setStateSet();
}

} // namespace qardata
