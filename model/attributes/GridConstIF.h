#ifndef QARCORE_MODEL_ATTRIBUTES_GRIDCONSTIF_H
#define QARCORE_MODEL_ATTRIBUTES_GRIDCONSTIF_H

#include <cstdint>

#include "core/RecordBuffer.h"

class PRJGridConstraintP;
class QARDoubleBox;

// The gridder's view of a grid constraint: its record, the minimum cell
// size, the rule for the object's own extent (a maximum cell size or a
// minimum number of cells) and, per side (0 low, 1 high) of an axis, the
// inflation region and its rule.
class GridConstIF {
public:
    using Record = RecordBuffer<156>;

    virtual ~GridConstIF() = default;
    virtual void setFromRecord(const Record& record) = 0;
    virtual Record& getRecord(Record& record) const = 0;
    virtual std::uint32_t getAxis() const = 0;
    virtual float getMinimumCellSize() const = 0;
    virtual int getMaximumSize(int* kind, float* value) const = 0;
    virtual int getMinimumNumber(int* kind, int* value) const = 0;
    virtual PRJGridConstraintP* makeInflationConstraint(int side) const = 0;
    virtual float getInflation(int side, int axis, const QARDoubleBox& box) const = 0;
    virtual std::uint32_t isMinimumSizeOn() const = 0;
    virtual bool hasInflation(int side, int axis, const QARDoubleBox& box) const = 0;
    virtual bool isSideActive(int side, int axis, const QARDoubleBox& box) const = 0;
};

#endif
