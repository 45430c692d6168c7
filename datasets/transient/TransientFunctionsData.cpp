#include "datasets/transient/TransientFunctionsData.h"

#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "model/attributes/PRJTransientP.h"

namespace qardata {

namespace {
constexpr unsigned functionListId = 401;
constexpr unsigned curveDialogType = 5;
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

void TransientFunctionsData::addFunction(PRJTransientP* attribute)
{
    if (attribute)
        functionList.addItem(new EntityListPropertyItem(attribute));
}

void TransientFunctionsData::clear()
{
    functionList.clear();
    deleteTimeCurves();
}

void TransientFunctionsData::deleteTimeCurves() { timeCurves.clear(); }

void TransientFunctionsData::buildTimeCurves()
{
    deleteTimeCurves();
    TransientSolutionDataSet* solution = getSolutionDataSet();
    TransientOverallDataSet* overall = solution ? solution->getOverallDataSet() : nullptr;
    if (!overall)
        return;
    const double start = overall->totalStartTime.getStoredValue();
    const double end = overall->totalEndTime.getStoredValue();
    for (ListPropertyItem* item : functionList.getItems()) {
        auto* entity = dynamic_cast<EntityListPropertyItem*>(item);
        if (!entity || !entity->isMarked())
            continue;
        const qarserial key = entity->getSerial();
        PRJTransientP* attribute = findTransientAttribute(key);
        // A second item of one attribute would only build the same curve
        // again: the first one stays, and nothing is built for the second.
        if (!attribute || timeCurves.count(key) != 0)
            continue;
        auto curve = std::make_unique<TransientTimeCurveDataSet>("UNSEEN_STRING", overall->getTimeUnitProxy(),
                                                                 &overall->timeUnit, curveDialogType);
        attribute->fillWindowChart(*curve, start, end);
        timeCurves.emplace(key, std::move(curve));
    }
}

void TransientFunctionsData::getTimeCurves(std::vector<TransientTimeCurveDataSet*>& out) const
{
    out.clear();
    for (const auto& entry : timeCurves)
        out.push_back(entry.second.get());
}

PRJTransientP* TransientFunctionsData::findTransientAttribute(const qarserial& key) const
{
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
