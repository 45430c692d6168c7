#include "datasets/transient/TransientFunctionsData.h"

#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "model/attributes/PRJTransientP.h"

// The function display's items and time curves, which name and draw the
// transient attributes: defined with the attributes, whose class they call.

namespace qardata {

namespace {
constexpr unsigned curveDialogType = 5;
} // namespace

void TransientFunctionsData::addFunction(PRJTransientP* attribute)
{
    if (attribute)
        functionList.addItem(new EntityListPropertyItem(attribute));
}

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
        // The attribute owns the curve, so that the host's refresh of the
        // chart reaches the attribute it was drawn for.
        curve->setOwner(attribute);
        attribute->fillWindowChart(*curve, start, end);
        timeCurves.emplace(key, std::move(curve));
    }
}

} // namespace qardata
