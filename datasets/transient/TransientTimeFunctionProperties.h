#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEFUNCTIONPROPERTIES_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEFUNCTIONPROPERTIES_H

#include "datasets/SheetRows.h"
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "properties/enums/TransientMaterialGridEnums.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class AttributeNotifierInterface;
class PRJTransientSubFunction;

namespace qardata {

class DataSet;
class Group;

// The time side of a transient attribute's sheet: the switch, the choice
// between a drawn profile and a list of time functions, the four charts,
// the table of time functions with the type and coefficients of the
// selected one, the periodic switch and the time span. It enters its
// properties into the sheet's id map; the sheet forwards its whole-sheet
// operations to it, and the transient attribute fills and reads it.
class TransientTimeFunctionProperties {
public:
    using FunctionList = std::deque<PRJTransientSubFunction*>;
    // Deletes a copy. Defined with the time functions, so that the sheet
    // owns copies of a class it knows by name only.
    struct FunctionCopyDeleter {
        void operator()(PRJTransientSubFunction* copy) const;
    };
    using FunctionCopies = std::vector<std::unique_ptr<PRJTransientSubFunction, FunctionCopyDeleter>>;

    TransientTimeFunctionProperties(DataSet& sheet, AttributeNotifierInterface* notifier);
    TransientTimeFunctionProperties(const TransientTimeFunctionProperties&) = delete;
    TransientTimeFunctionProperties& operator=(const TransientTimeFunctionProperties&) = delete;
    ~TransientTimeFunctionProperties();

    void addToGroup(Group& group);
    void updateEnabledStates();
    void resetAllStates();
    // Also tells the attribute to take its whole function list from the
    // copies.
    void setAllModified();
    void setAllPropertyFlags(bool flag);

    // One row per function (name, start, end); an empty list gives one blank
    // placeholder row and no sub-function type.
    void fillSubFunctionTable(const FunctionList& functions);
    // The refill, then the row recorded as added (true) or changed (false).
    void refillAndRecordRowEdit(const FunctionList& functions, int row, bool added);
    void refillAndRecordRowRemoved(const FunctionList& functions, int row);
    // The row recorded as added without a refill.
    void recordRowAdded(int row);
    bool getCurrentSubFunctionEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const;
    void setNewRowFromSheet(bool flag) { newRowFromSheet = flag; }
    bool isNewRowFromSheet() const { return newRowFromSheet; }
    bool hasTimeFunctions() const { return hasFunctions; }
    bool isAllModified() const { return allModified; }
    // Takes over the copies, which are deleted with this object.
    void addFunctionCopy(PRJTransientSubFunction* copy);
    const FunctionCopies& getFunctionCopies() const { return functionCopies; }
    AttributeNotifierInterface* getNotifier() const { return notifier; }
    static void getFindPropertyList(std::vector<Property*>& list);

    Value<bool> activateTime;
    TransientTimeTypeEnum type;
    TimeUnit timeUnit;

private:
    UnitProxy timeUnitProxy;

public:
    TransientTimeCurveDataSet profileChart;
    TransientTimeCurveDataSet repeatedProfileChart;
    TransientTimeCurveDataSet subFunctionChart;
    TransientTimeCurveDataSet functionChart;
    TransientTimeOverlapEnum overlap;
    TransientSubFunctionTableProperty subFunctionTable;
    TransientSubFuncTypeEnum subFunctionType;
    ReciprocalOfTimeUnit reciprocalTimeUnit;

private:
    UnitProxy reciprocalTimeUnitProxy;
    rows::NumericRows coefficients;

public:
    // The coefficients by key, in id order from "baselineValue" to "rise".
    NumericValue<double>& baselineValue;
    NumericValue<double>& baselineTime;
    NumericValue<double>& coefficient;
    NumericValue<double>& powerIndex;
    NumericValue<double>& aCoefficient;
    NumericValue<double>& bCoefficient;
    NumericValue<double>& sinusoidalCoefficient;
    NumericValue<double>& period;
    NumericValue<double>& gaussianACoefficient;
    NumericValue<double>& gaussianBCoefficient;
    NumericValue<double>& gaussianCCoefficient;
    NumericValue<double>& amplitude;
    NumericValue<double>& riseTime;
    NumericValue<double>& highTime;
    NumericValue<double>& fallTime;
    NumericValue<double>& decay;
    NumericValue<double>& rise;

private:
    SplitterProperty periodSeparator;
    SplitterProperty functionSeparator;

public:
    Value<bool> periodic;

private:
    rows::NumericRows span;

public:
    NumericValue<double>& tStart;
    NumericValue<double>& tEnd;

private:
    bool newRowFromSheet = false;
    bool hasFunctions = false;
    bool allModified = false;
    FunctionCopies functionCopies;
    AttributeNotifierInterface* notifier;
};

} // namespace qardata

#endif
