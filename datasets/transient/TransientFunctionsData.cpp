/*
 * Keeps a list of transient functions and owns the time curves, keyed by serial. Clearing drops
 * items and curves together, while the curves can also be deleted alone. Attributes are not held
 * here but looked up through the solution sheet's attribute list.
 */
#include "datasets/transient/TransientFunctionsData.h"

#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientSolutionDataSet.h"

namespace qardata {

namespace {
constexpr unsigned functionListId = 401;
} // namespace

TransientFunctionsData::TransientFunctionsData(TransientSolutionDataSet* owner)
    : TransientSolutionData(owner), functionList("UNSEEN_STRING", functionListId)
{
    functionList.setListFlag(true);
}

TransientFunctionsData::~TransientFunctionsData()
{
    functionList.clear();
    deleteTimeCurves();
}

void TransientFunctionsData::clear()
{
    functionList.clear();
    deleteTimeCurves();
}

void TransientFunctionsData::deleteTimeCurves() { timeCurves.clear(); }

void TransientFunctionsData::getTimeCurves(std::vector<TransientTimeCurveDataSet*>& out) const
{
    // The caller's vector is replaced, not extended. Its pointers are valid only until the curves
    // are deleted or cleared.
    out.clear();
    for (const auto& entry : timeCurves)
        out.push_back(entry.second.get());
}

PRJTransientP* TransientFunctionsData::findTransientAttribute(const qarserial& key) const
{
    // The solution sheet builds its attribute list after this object and drops it before, so a
    // lookup during those phases finds no list and gives null.
    TransientSolutionDataSet* solution = getSolutionDataSet();
    TransientAttributeList* list = solution ? solution->getTransientAttributeList() : nullptr;
    return list ? list->find(key) : nullptr;
}

TransientSubFunctionTableProperty::TransientSubFunctionTableProperty(unsigned id)
    : TableProperty("subFunctionTable", id)
{
    setOptionA(false);
    setOptionC(true);
}

TransientSubFunctionTableProperty::~TransientSubFunctionTableProperty() = default;

bool TransientSubFunctionTableProperty::hasFeatureC() { return true; }

} // namespace qardata
