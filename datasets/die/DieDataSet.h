#ifndef QARCORE_DATASETS_DIE_DIEDATASET_H
#define QARCORE_DATASETS_DIE_DIEDATASET_H

#include "datasets/attribute/PowerScalableDataSet.h"
#include "datasets/die/DieDiscreteSourceProperty.h"
#include "datasets/die/DieSourceProperty.h"
#include "datasets/die/DieTotalCoverageSourceProperty.h"
#include "datasets/object/GenObjSizeDataSet.h"
#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/SplitterProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/enums/SolverGridEnums.h"

#include <cstdint>
#include <vector>

class AttributeNotifierInterface;
class GODie;

namespace qardata {

// The sheet of a die: its size and location, its material, whether it
// dissipates its power uniformly or through sources, which kind of sources
// (discrete named rectangles or a grid that covers the whole die), the
// powers, and two entries through which the host edits the source tables.
// It checks the text of imported source rows, has the die check the
// rectangles, scales the power on request and can have the die reload it.
class DieDataSet : public GenObjSizeDataSet, public PowerScalableDataSet {
public:
    enum Id : unsigned {
        PowerUnitId = 148,
        DieMaterialId = 149,
        PowerDissipationTypeId = 150,
        PowerUniformId = 151,
        PowerNonUniformId = 152,
        SourceTypeId = 154,
        DiscreteTableId = 155,
        TotalTableId = 156,
        NumberInX0Id = 157,
        NumberInY0Id = 158,
        SourceDefinitionDiscreteId = 258,
        SourceDefinitionTotalId = 259
    };
    // The message of a source row that is not well formed.
    static constexpr int messageGroup = 18000;
    static constexpr int badRowMessage = 5;

    explicit DieDataSet(AttributeNotifierInterface* notifier);
    ~DieDataSet() override;

    // The source rows of the table that "sourceType" selects are well
    // formed; else the first bad row is reported.
    bool validate() override;
    // Resets what the die loads and has the die load it again.
    void notifyOwner() override;
    // The die's check of the discrete rectangles: one flag per row, 1 bad.
    bool validateRows(std::vector<unsigned>& rowFlags) override;
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;
    void scalePower(double factor) override;

    void setOwner(GODie* die) { owner = die; }
    GODie* getOwner() const { return owner; }
    void updateEnabledStates();
    bool getDiscreteSources(std::vector<DieDiscreteSourceRecord>& records) const;
    void setDiscreteSources(const std::vector<DieDiscreteSourceRecord>& records);
    void setDiscreteSourcesEdited(const std::vector<DieDiscreteSourceRecord>& records);
    bool getTotalCoverageValues(std::vector<double>& values) const;
    void setTotalCoverageValues(const std::vector<double>& values, int nx, int ny);
    void setTotalCoverageValuesEdited(const std::vector<double>& values, int nx, int ny);

    // Records a bad source row (1-based) and sends its message.
    void reportBadRow(std::uint64_t rowNumber);
    std::uint64_t getErrorRow() const { return errorRow; }

    PowerUnit powerUnit;

private:
    UnitProxy powerProxy;

public:
    NumericValue<double> powerUniform;
    NumericValue<double> powerNonUniform;
    AttachmentProperty dieMaterial;
    DiePowerDissipationTypeEnum powerDissipationType;
    DieNonUniformDissipationSourceTypeEnum sourceType;
    NumericValue<int> numberInX0Direction;
    NumericValue<int> numberInY0Direction;
    SplitterProperty nonUniformSource;
    DieDiscreteSourceProperty discreteSources;
    DieTotalCoverageSourceProperty totalCoverageSources;
    DieSourceProperty sourceDefinitionDiscrete;
    DieSourceProperty sourceDefinitionTotal;

    UnitProxy* getPowerUnitProxy() { return &powerProxy; }

private:
    GODie* owner = nullptr;
    std::uint64_t errorRow = 0;
};

} // namespace qardata

#endif
