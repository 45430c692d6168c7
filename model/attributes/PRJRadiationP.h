#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRADIATIONP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRADIATIONP_H

#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"

// The radiation attribute: whether a surface takes part in radiative
// exchange (0 not at all, 1 as one radiating surface, 2 subdivided into
// radiating patches), the tolerance of the subdivision and the smallest
// area considered. A type the sheet does not know is kept as it came.
class PRJRadiationP : public PRJRecordAttribute<PRJRadiationP, 8, 80> {
public:
    explicit PRJRadiationP(const Record& record);
    PRJRadiationP(const PRJRadiationP& other);
    PRJRadiationP& operator=(const PRJRadiationP&) = delete;
    ~PRJRadiationP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    // The same type, and nearly equal tolerance and minimum area.
    bool equals(const PRJRadiationP& other) const;

    std::uint32_t getRadiationType() const { return radiationType; }
    float getSubSurfTol() const { return subSurfaceTolerance; }
    float getMinArea() const { return minimumArea; }

private:
    static const attributefields::Field<PRJRadiationP> fields[];

    std::uint32_t radiationType = 0;
    float subSurfaceTolerance = 0.0f;
    std::uint32_t subSurfaceToleranceUnit = 0;
    float minimumArea = 0.0f;
    std::uint32_t minimumAreaUnit = 0;
};

#endif
