#ifndef QARCORE_MODEL_ATTRIBUTES_PRJRESISTANCEP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJRESISTANCEP_H

#include <array>
#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"
#include "core/ReferenceIdentity.h"
#include "core/CGVector.h"
#include "core/PRJCurvePoint.h"

namespace qardata {
class ResistanceLossData;
}

// The flow-resistance attribute: the pressure loss of the flow through a
// filter, a floor tile or fins. A planar resistance (model 0) keeps one set
// of coefficients, in the z block; a volume resistance (any other model)
// one per axis. It may filter each of the fifteen concentrations, turn the
// leaving flow along a unit vector and let radiation through. The curve
// and the four aisle links belong to the perforated plate that fills them.
class PRJResistanceP : public PRJRecordAttribute<PRJResistanceP, 4, 264> {
public:
    static constexpr std::size_t concentrationCount = 15;

    // The loss law of one direction, as the record keeps it.
    struct DirectionBlock {
        float freeAreaRatio = 0.0f;
        float lengthScale = 0.0f;
        std::uint32_t lengthScaleUnit = 0;
        float coeffA = 0.0f;
        std::uint32_t coeffAUnit = 0;
        float coeffB = 0.0f;
        std::uint32_t coeffBUnit = 0;
        float powerIndex = 0.0f;
    };

    explicit PRJResistanceP(const Record& record);
    // Copies every value and link but not the curve, which the plate that
    // owns a copy refills for its own model, nor the sheet's choices.
    PRJResistanceP(const PRJResistanceP& other);
    PRJResistanceP& operator=(const PRJResistanceP&) = delete;
    ~PRJResistanceP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);
    // Applies one loss sub-sheet to a direction block.
    virtual void applyResistanceData(qardata::ResistanceLossData& edited, qardata::ResistanceLossData& previous,
                                     DirectionBlock& block, qardata::DataChangeRecord* change);

    // Every record field; serial, name, status, curve, links and the
    // sheet's choices stay.
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    bool equals(const PRJResistanceP& other) const;

    std::uint32_t getResistanceModel() const { return resistanceModel; }
    std::uint32_t getResistanceModelType() const { return resistanceModelType; }
    std::uint32_t getLossCoefficientMode() const { return lossCoefficientMode; }
    // By axis code 1 (x), 2 (y) or 3 (z); any other code reads 0.
    float getFreeAreaRatio(int direction) const;
    float getLengthScale(int direction) const;
    float getCoeffA(int direction) const;
    float getCoeffB(int direction) const;
    float getPowerIndex(int direction) const;
    // The efficiency of concentration n, counted from 1; 0 for any n
    // outside 1..15.
    float getFiltration(int n) const;
    std::uint32_t getFlowDirection() const { return flowDirection; }
    CGVector* getUnitVector(CGVector* out) const;
    std::uint32_t getSheetDirection() const { return sheetDirection; }
    std::uint32_t getConcentrationNumber() const { return concentrationNumber; }
    bool isFiltrationActive() const { return filtrationActive != 0; }
    bool isTransparent() const { return transparent != 0; }
    float getReferenceLength() const { return referenceLength; }

    std::size_t getCurvePointCount() const { return curve.size(); }
    void insertCurvePoint(const PRJResCurvePoint* point);
    void removeCurvePoints(float x);
    void removeCurvePointAt(std::size_t index);
    void getCurvePoint(PRJResCurvePoint* out, std::size_t index) const;
    void findCurvePoint(PRJResCurvePoint* out, float x) const;

    void setColdAisle(const ReferenceIdentity& identity) { coldAisle = identity; }
    void setHotAisle(const ReferenceIdentity& identity) { hotAisle = identity; }
    void setColdAisleSub(const ReferenceIdentity& identity) { coldAisleSub = identity; }
    void setHotAisleSub(const ReferenceIdentity& identity) { hotAisleSub = identity; }
    ReferenceIdentity getColdAisle() const { return coldAisle; }
    ReferenceIdentity getHotAisle() const { return hotAisle; }
    ReferenceIdentity getColdAisleSub() const { return coldAisleSub; }
    ReferenceIdentity getHotAisleSub() const { return hotAisleSub; }

private:
    static const attributefields::Field<PRJResistanceP> fields[];
    const DirectionBlock* block(int direction) const;
    void readUnitVector(const Record& record);

    std::uint32_t resistanceModel = 0;
    std::uint32_t resistanceModelType = 0;
    std::uint32_t lossCoefficientMode = 0;
    // The sheet shows the x block until the user picks another axis.
    std::uint32_t sheetDirection = 1;
    std::array<DirectionBlock, 3> blocks{};
    std::uint32_t flowDirection = 0;
    CGVector unitVector;
    std::array<float, concentrationCount> efficiencies{};
    std::uint32_t concentrationNumber = 0;
    std::uint32_t carriedUnit = 0;
    std::uint32_t filtrationActive = 0;
    float referenceLength = 0.0f;
    std::uint32_t referenceLengthUnit = 0;
    PRJCurvePointList<PRJResCurvePoint> curve;
    std::uint32_t transparent = 0;
    ReferenceIdentity coldAisle;
    ReferenceIdentity hotAisle;
    ReferenceIdentity coldAisleSub;
    ReferenceIdentity hotAisleSub;
};

#endif
