#ifndef QARCORE_PROPERTIES_BOUNDEDDOUBLEVALUE_H
#define QARCORE_PROPERTIES_BOUNDEDDOUBLEVALUE_H

#include "properties/NumericValue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qardata {

// A double that the host can also show and edit as a position on a scale
// of fixed positions, as a slider does. The scale is linear between the
// lower and the upper limit, or given by a table of values in increasing or
// decreasing order, optionally scaled by a factor. Setting the value through
// initialise, setValue or setModifiedValue moves the position with it;
// restoring a value string does not.
class BoundedDoubleValue : public NumericValue<double> {
public:
    enum ScaleKind : unsigned { Linear = 0, Increasing = 1, Decreasing = 2 };

    BoundedDoubleValue(unsigned id, std::string name, unsigned positionCount, unsigned scaleKind,
                       UnitProxy* unit, double initial, unsigned position);
    BoundedDoubleValue(const BoundedDoubleValue&) = default;
    ~BoundedDoubleValue() override;

    // A full copy that refers to the same table.
    Property* clone() const override;
    // Model side, base unit; the position follows the value the host sees.
    bool initialise(double v) override;
    // Host side, displayed unit. The position follows v even when the limits
    // refuse it.
    bool setValue(double v) override;
    void setModifiedValue(double v) override;
    virtual bool boundedQuery() const;

    // Fills the property from the model: the table (null, or a length of 0,
    // makes the scale linear) with the number of its entries, the value to
    // place on the scale, the value itself (base unit) and the factor that
    // scales every table entry. The table must outlive the property.
    void setBoundedValue(const double* table, std::size_t tableLength, double positionValue,
                         double v, double tableScale);
    // The same for a table of fixed extent, as data sets keep their scales:
    // the length travels with the array, so it cannot be given wrong.
    template <std::size_t N>
    void setBoundedValue(const double (&fixedTable)[N], double positionValue, double v,
                         double factor) {
        setBoundedValue(fixedTable, N, positionValue, v, factor);
    }
    // The same for a linear scale.
    void setBoundedValue(std::nullptr_t, double positionValue, double v, double factor) {
        setBoundedValue(nullptr, 0, positionValue, v, factor);
    }
    // Places a value in the displayed unit on the scale.
    void updatePosition(double displayed);
    // The value a position stands for, in the displayed unit. Positions past
    // the scale are read as its last one.
    double valueAtPosition(unsigned position) const;
    // The table search for the two orders, without storing the position;
    // 0 without a table.
    unsigned findPositionIncreasing(double v) const;
    unsigned findPositionDecreasing(double v) const;

    unsigned getPosition() const { return position; }
    unsigned getPositionCount() const { return positionCount; }
    const double* getTable() const { return table; }
    std::size_t getTableLength() const { return tableLength; }
    double getTableScale() const { return tableScale; }
    unsigned getScaleKind() const { return scaleKind; }
    bool getDisplayFlag() const { return displayFlag; }
    void setDisplayFlag(bool flag) { displayFlag = flag; }
    bool getMarkFlag() const { return markFlag; }
    void setMarkFlag(bool flag) { markFlag = flag; }
    void getMarkedPositions(std::vector<unsigned>& out) const { out = markedPositions; }
    void setMarkedPositions(const std::vector<unsigned>& marks) { markedPositions = marks; }

private:
    // How many positions the table can actually serve.
    unsigned tablePositions() const;
    double entry(unsigned i) const;
    unsigned linearPosition(double v) const;
    unsigned positionOf(double v) const;
    void followShownValue(double fallback);

    unsigned position;
    unsigned positionCount;
    const double* table = nullptr;
    std::size_t tableLength = 0;
    double tableScale = 1.0;
    bool displayFlag = true;
    unsigned scaleKind;
    bool markFlag = false;
    std::vector<unsigned> markedPositions;
};

} // namespace qardata

#endif
