#ifndef QARCORE_SMARTPARTS_GODIE_H
#define QARCORE_SMARTPARTS_GODIE_H

#include "datasets/die/DieDiscreteSourceRecord.h"
#include "smartparts/GORecordPart.h"

#include <cstdint>
#include <vector>

class PRJMaterialP;

namespace qardata {
class DieDataSet;
}

// A semiconductor die: a sized solid block whose power is either spread
// uniformly or given by power sources over its area, discrete named
// rectangles or a regular grid of cells that covers the whole die. The die
// keeps its sources in base units; its sheet shows them in the units the
// die remembers.
class GODie : public GOGenericObject {
public:
    static constexpr int typeCode = 75;
    // The relative tolerance of a source's end against the die's size.
    static constexpr double endTolerance = 1.0 / (1 << 22);

    GODie() = default;
    // Placed by the geometry record; the data follows with setFromRecord.
    explicit GODie(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) {}
    // The die's data and the members; no primitives.
    GODie(const GODie& other) = default;
    ~GODie() override = default;

    // A copy with a new serial.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    int expand() override;
    std::uint32_t countPrimitives() const override;

    // Judges the discrete rectangles {x start, x end, y start, y end}
    // against the die's size and against each other: a bad row's flag
    // becomes 1, the others' 0. Returns the number of bad rows.
    virtual int checkDiscreteSources(const std::vector<std::vector<double>>& rows, std::vector<unsigned>& flags);
    // Loads the units, counts and source tables into the sheet again.
    virtual void refillSheetSources(qardata::DieDataSet* sheet);

    // The kind record as the host exchanges it: the die keeps it whole (its
    // identity excepted) and takes the material, whose identity the record
    // carries at byte 112, as the die's own (null: none).
    static constexpr std::size_t materialOffset = 112;
    bool setFromRecord(const KindRecord& record, PRJMaterialP* material);
    KindRecord& getRecord(KindRecord& record) const;

    // The die's data.
    std::uint32_t lengthUnitIndex = 0;
    std::uint32_t powerUnitIndex = 0;
    double sizeX = 1.0;
    double sizeY = 1.0;
    double sizeZ = 1.0;
    float power = 0.0f;
    // 0 uniform, 1 non-uniform.
    std::int32_t dissipationCode = 0;
    // 0 discrete, 1 total coverage.
    std::int32_t sourceCode = 0;
    std::int32_t totalCoverageColumns = 0;
    std::int32_t totalCoverageRows = 0;
    std::vector<qardata::DieDiscreteSourceRecord> discreteSources;
    // Row after row.
    std::vector<double> totalCoverageValues;

private:
    KindRecord kindRecord_;
};

#endif
