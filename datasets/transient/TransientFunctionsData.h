#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTFUNCTIONSDATA_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTFUNCTIONSDATA_H

#include "core/qarserial.h"
#include "properties/ListProperty.h"
#include "properties/TableProperty.h"
#include "properties/TransientSolutionData.h"

#include <map>
#include <memory>
#include <vector>

class PRJTransientP;

namespace qardata {

class TransientTimeCurveDataSet;

// The transient attributes of the model for the display of their time
// functions: one list item per attribute, on which the host marks the ones
// it wants to see, and for the marked ones a time curve over the whole
// transient span.
class TransientFunctionsData : public TransientSolutionData {
public:
    explicit TransientFunctionsData(TransientSolutionDataSet* owner);
    ~TransientFunctionsData() override;

    // An unmarked item named after the attribute, keyed by its serial; a
    // null attribute adds nothing.
    void addFunction(PRJTransientP* attribute);
    void clear();
    ListProperty& getFunctionList() { return functionList; }
    // One curve per marked item whose attribute is still listed, over the
    // overall span; at most one per attribute.
    void buildTimeCurves();
    void deleteTimeCurves();
    // The curves in key order; they stay owned here.
    void getTimeCurves(std::vector<TransientTimeCurveDataSet*>& out) const;
    PRJTransientP* findTransientAttribute(const qarserial& key) const;

private:
    ListProperty functionList;
    std::map<qarserial, std::unique_ptr<TransientTimeCurveDataSet>> timeCurves;
};

// The table of a transient attribute's time functions on its sheet; the
// sheet gives it its columns.
class TransientSubFunctionTableProperty : public TableProperty {
public:
    explicit TransientSubFunctionTableProperty(unsigned id);
    ~TransientSubFunctionTableProperty() override;
    bool hasFeatureC() override;
};

} // namespace qardata

#endif
