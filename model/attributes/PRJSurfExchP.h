#ifndef QARCORE_MODEL_ATTRIBUTES_PRJSURFEXCHP_H
#define QARCORE_MODEL_ATTRIBUTES_PRJSURFEXCHP_H

#include <cstdint>
#include <iosfwd>

#include "model/attributes/AttributeFields.h"
#include "model/attributes/PRJRecordAttribute.h"
#include "core/PRJCurvePoint.h"

namespace qardata {
class HTCCurveDataSet;
}

// Heat exchange at a surface or within a volume by a heat-transfer
// coefficient and a reference temperature, each specified or calculated;
// a volume coefficient is constant or follows a profile of thermal
// resistance against speed. The one coefficient serves as the surface's
// specified coefficient and as the volume's constant one.
class PRJSurfExchP : public PRJRecordAttribute<PRJSurfExchP, 10, 120> {
public:
    explicit PRJSurfExchP(const Record& record);
    PRJSurfExchP(const PRJSurfExchP& other);
    PRJSurfExchP& operator=(const PRJSurfExchP&) = delete;
    ~PRJSurfExchP() override;

    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    virtual std::ostream& dump(std::ostream& out);

    // A copy under a new serial; the caller owns it.
    PRJSurfExchP* copy() const { return duplicate(); }
    void setFromRecord(const Record& record);
    Record& getRecord(Record& record) const;
    // Modes, method and flag exactly, values nearly; units and curve not.
    bool equals(const PRJSurfExchP& other) const;

    std::uint32_t getHTCMode() const { return htcMode; }
    float getHTC() const { return htc; }
    std::uint32_t getRefTempMode() const { return refTempMode; }
    float getRefTemp() const { return refTemp; }

    std::size_t getCurvePointCount() const { return htcCurve.size(); }
    // At the lower bound of x; points already at that x stay.
    void addCurvePoint(float x, float y);
    void removeCurvePoints(float x);
    void removeCurvePointAt(std::size_t index);
    void getCurvePoint(float& x, float& y, std::size_t index) const;
    void findCurvePoint(float& x, float& y, float atX) const;

    // The curve sheet's call back: its units and the points.
    void getCurveData(qardata::HTCCurveDataSet* sheet);
    // The curve step of setData: an edited curve replaces the profile.
    void applyHTCCurve(qardata::HTCCurveDataSet& edited, qardata::HTCCurveDataSet& previous);

private:
    static const attributefields::Field<PRJSurfExchP> fields[];

    std::uint32_t htcMode = 0;
    float htc = 0.0f;
    std::uint32_t htcUnit = 0;
    std::uint32_t refTempMode = 0;
    float refTemp = 0.0f;
    std::uint32_t refTempUnit = 0;
    std::uint32_t heatTransferMethod = 0;
    float extentOfHeatTransferDelta = 0.0f;
    std::uint32_t extentUnit = 0;
    float wettedAreaVolumeTransferRatio = 0.0f;
    std::uint32_t wettedAreaRatioUnit = 0;
    float reservedValue = 0.0f;
    std::uint32_t constantCoefficient = 0;
    std::uint32_t speedUnit = 0;
    std::uint32_t resistanceUnit = 0;
    PRJCurvePointList<PRJHTCCurvePoint> htcCurve;
};

#endif
