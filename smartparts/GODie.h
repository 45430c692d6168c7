#ifndef QARCORE_SMARTPARTS_GODIE_H
#define QARCORE_SMARTPARTS_GODIE_H

#include "datasets/die/DieDiscreteSourceRecord.h"
#include "core/RecordBuffer.h"
#include "smartparts/GORecordPart.h"

#include <cstdint>
#include <vector>

class PRJMaterialP;
class PRJSourceP;

namespace qardata {
class DieDataSet;
}

// The plain exchange record of a die (168 bytes).
class DieRecord : public RecordBuffer<168> {
public:
    enum Offset : std::size_t {
        Identity = 0,
        Name = 16,
        LengthUnit = 52,
        PowerUnit = 56,
        SizeX = 64,
        SizeY = 72,
        SizeZ = 80,
        Reserved = 88,
        PowerDissipationType = 92,
        UniformPower = 96,
        SourceType = 100,
        NumberInX = 104,
        NumberInY = 108,
        Material = 112,
        MaterialName = 128,
        DiscreteSourceCount = 164
    };
    static constexpr std::size_t nameSize = 36;
};

// One discrete source of a die: a named rectangle on its top face with its
// power.
using DieSource = qardata::DieDiscreteSourceRecord;

// A semiconductor die: a block of one material whose top face dissipates
// power, spread uniformly, given by named source rectangles, or given per
// cell of a regular grid that covers the whole face. It expands into the
// body and one flat source per heat source on the top face.
class GODie : public GOGenericObject {
public:
    static constexpr int typeCode = 75;
    // The relative tolerance of a source's end against the die's size.
    static constexpr double endTolerance = 1.0 / (1 << 22);
    // The thickness of the flat source cuboids on the top face.
    static constexpr double sourceThickness = 1e-06;
    // The least power a source attribute carries.
    static constexpr double leastPower = 1e-30;

    // Defaults: "Silicon (Pure)", 4.9 x 4.9 x 0.22 mm, one default discrete
    // source and 5 x 5 zero cells.
    GODie();
    explicit GODie(const qarserial& storedSerial);
    // Placed by the geometry record; the data follows with setFromRecord.
    explicit GODie(const PRJTransfObjRecord& geometry);
    // The record and the material; no source and no cell.
    GODie(const DieRecord& record, PRJMaterialP* material);
    GODie(const GODie& other);
    GODie& operator=(const GODie& other);
    ~GODie() override;

    void accept(QARVisitor& visitor) override;
    // A copy with a new serial, which its record carries.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canBuildAssembly() const override { return true; }
    bool canResize() const override { return true; }
    bool acceptsAttachmentKind(int kind, int face) const override;
    // A material becomes the die's through its record.
    bool attachAttribute(PRJProperty* attribute, int face) override;
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    bool getAttachedValue(double& value) const override;

    // The body and source copies in a new assembly; the source attributes
    // of the copies go to the caller with it.
    void buildAssembly(AssemblyConversion& result) override;
    // Judges the sheet's discrete rectangles {x start, x end, y start, y
    // end}: 0 all pass, 1 only overlaps, 2 some row is outside the die or
    // no rectangle. A bad row's flag becomes 1. A flag list shorter than
    // the rows raises std::out_of_range at the first row past its end.
    int checkHook(const SourceRectangles& rectangles, std::vector<std::uint32_t>& flags) override;
    // Codes: 1, 2, 3 a size along x, y, z nearly 0 or negative; 4 a discrete
    // source outside the die or degenerate; 5 such a source or an overlap;
    // 6 no material.
    int checkData(std::vector<std::uint32_t>& problems) override;
    // Loads the units, counts and the active source table into the sheet
    // again after the sheet reset them.
    void emptyHook(qardata::DataSet* dataSet) override;
    void clearPrimitives() override;
    // Absolute sizes; sizes that fail the check are not kept.
    void applySize(const CGVector& extents) override;
    int expand() override;
    // 1 for the body plus one per source cuboid built; 0 when not valid.
    std::uint32_t countPrimitives() const override;

    // The record with the die's own serial and current name.
    DieRecord& getRecord(DieRecord& record) const;
    // Takes the record (and the material, when given, as the die's own);
    // 1 when the die is then valid.
    int setFromRecord(const DieRecord& record, PRJMaterialP* material);
    // The project's record buffers carry the die record at their front.
    KindRecord& getRecord(KindRecord& record) const;
    int setFromRecord(const KindRecord& record, PRJMaterialP* material);
    static constexpr std::size_t materialOffset = DieRecord::Material;

    void setDefaults();
    void copyDieData(const GODie& other);
    PRJMaterialP* getMaterial() const;
    double getTotalPower() const;
    std::uint32_t validate();
    void scalePower(double factor);
    // Takes the other die's powers for as many sources and cells as both
    // have; the uniform power always.
    void copyPowers(const GODie& other);

    void addDiscreteSource(const DieSource& source);
    void addTotalCoverageCell(double power);
    void clearDiscreteSources() { discreteSources.clear(); }
    void clearTotalCoverage() { totalCoverageValues.clear(); }
    // Only with as many powers as sources, and at least one.
    void setDiscreteSourcePowers(const std::vector<double>& powers);
    void appendTotalCoveragePowers(const std::vector<double>& powers);
    std::vector<DieSource> getDiscreteSources() const { return discreteSources; }
    std::vector<double> getTotalCoveragePowers() const { return totalCoverageValues; }

    // 0 and the index of the first discrete source (other than the given
    // index) whose box overlaps the box; 1 when none does.
    int findOverlappingSource(const QARDoubleBox& box, int& index) const;
    int findOverlappingRectangle(const SourceRectangles& rectangles, const QARDoubleBox& box, int& index) const;

    // Single steps of the expansion for callers that edit sources one by
    // one.
    void addSourceCuboid(const DieSource& source);
    // Null name: the die's name.
    PRJSourceP* makeSourceAttribute(const char* name, double power) const;
    void reapplyAttributes();

    // The die's data.
    std::uint32_t lengthUnitIndex = 2;
    std::uint32_t powerUnitIndex = 5;
    double sizeX = 0.0049;
    double sizeY = 0.0049;
    double sizeZ = 0.00022;
    float power = 0.0f;
    // 0 uniform, 1 non-uniform.
    std::int32_t dissipationCode = 0;
    // 0 discrete, 1 total coverage.
    std::int32_t sourceCode = 0;
    std::int32_t totalCoverageColumns = 5;
    std::int32_t totalCoverageRows = 5;
    std::vector<DieSource> discreteSources;
    // Row after row from the far edge in y; column 0 at x = 0.
    std::vector<double> totalCoverageValues;

private:
    void declareKinds();
    // The fields into and out of the kept record.
    void storeFields(DieRecord& record) const;
    void takeFields(const DieRecord& record);
    void makeSourceCuboid(const char* name, double x, double y, double dx, double dy);
    double sourcePowerAt(std::size_t sourceIndex, bool& has) const;

    // The record as last taken: its identity, material and reserved bytes.
    DieRecord kept_;
    // Per source cuboid built, the source or cell it was made for.
    std::vector<std::size_t> builtFor_;
};

#endif
