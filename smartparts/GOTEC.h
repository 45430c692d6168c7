#ifndef QARCORE_SMARTPARTS_GOTEC_H
#define QARCORE_SMARTPARTS_GOTEC_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/CGVector.h"
#include "core/RecordBuffer.h"
#include "smartparts/GORecordPart.h"

class PRJMaterialP;
class PRJProperty;
class PRJTECThermalP;
class PRJThermalP;

namespace qardata {
class TECDataSet;
class TECHotSideData;
class LocationDataSet;
} // namespace qardata

// The byte offsets of a cooler's plain exchange record (256 bytes,
// little-endian; doubles in base units, unit indices at the end).
namespace tecrecord {
enum Offset : std::size_t {
    Serial = 0,
    Name = 16,
    OperationalCurrent = 56,
    SizeX = 64,
    SizeY = 72,
    SizeZ = 80,
    HotSideTemperature1 = 88,
    HotSideTemperature2 = 96,
    PowerMax1 = 104,
    DeltaTempMax1 = 112,
    CurrentMax1 = 120,
    VoltageMax1 = 128,
    PowerMax2 = 136,
    DeltaTempMax2 = 144,
    CurrentMax2 = 152,
    VoltageMax2 = 160,
    CeramicSerial = 168,
    CeramicName = 184,
    CeramicThickness = 224,
    LengthUnit = 232,
    CurrentUnit = 236,
    TemperatureUnit = 240,
    PowerUnit = 244,
    VoltageUnit = 248,
    TemperatureDifferenceUnit = 252,
};
constexpr std::size_t size = 256;
constexpr std::size_t nameField = 40;
} // namespace tecrecord

using TECRecord = RecordBuffer<tecrecord::size>;

// A thermo-electric cooler: a flat block whose lower half is the cold side
// and upper half the hot side, with a ceramic plate on each side, driven by
// an operating current and characterised by two blocks of performance data
// taken at two hot-side temperatures. It expands into a cold half, a hot
// half and a plate at mid-height, and makes the four attributes that carry
// its behaviour: a thermo-electric thermal attribute for each half, a plain
// thermal one for the plate, and a copy of the ceramic material whose
// conductivity stands for the ceramics alone in the plane and for the
// junctions across it.
class GOTEC : public GOGenericObject {
public:
    static constexpr int typeCode = 76;

    // The defaults, not yet valid: a record must be applied, or the part
    // resized or revalidated, before it expands.
    GOTEC();
    explicit GOTEC(const qarserial& serial);
    explicit GOTEC(const PRJTransfObjRecord& geometry);
    GOTEC(const TECRecord& record, PRJProperty* ceramic);
    // A new serial, the source's record and ceramic material; the attributes
    // come with the copy's own first expansion.
    GOTEC(const GOTEC& other);
    // The base's assignment and the source's record and ceramic; the part
    // takes a serial of its own, since the base's assignment carries the
    // source's over.
    GOTEC& operator=(const GOTEC& other);
    ~GOTEC() override;

    // The record's defaults: the cooler of 40 by 40 by 4.7 mm on the
    // library's alumina.
    static TECRecord defaultRecord();
    void resetToDefaults();

    // 1 when valid afterwards. A ceramic material given becomes the part's
    // and is written into the record; with null the record's ceramic fields
    // and the attached material stay.
    int setFromRecord(const TECRecord& record, PRJProperty* ceramic);
    // The project's form: the front of the kind record it was handed.
    int setFromRecord(const KindRecord& record, PRJProperty* ceramic);
    // The record, its serial and name refreshed from the part's.
    const TECRecord* getRecord();
    // The same record copied into the front of a kind record.
    KindRecord& getRecord(KindRecord& out);
    const TECRecord& record() const { return record_; }
    PRJProperty* getCeramicMaterial() const;

    int revalidate();
    // The global axis (1 to 3) the height runs along; 0 when the transform
    // gives none.
    std::uint32_t getPumpingAxis() const;
    CGVector getColdSidePoint() const;
    CGVector getHotSidePoint() const;

    // The attributes of the last expansion.
    PRJTECThermalP* getHotSideThermal() const { return hotThermal.get(); }
    PRJTECThermalP* getColdSideThermal() const { return coldThermal.get(); }
    PRJThermalP* getPlateThermal() const { return plateThermal.get(); }
    PRJMaterialP* getCeramicCopy() const { return ceramicCopy.get(); }
    // Hooks the attributes of the expansion onto the expanded cuboids.
    void attachTECAttributes();

    // ---- overridden operations ----
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    void setGlobalSize(double sx, double sy, double sz, int mode) override;
    // Material and grid constraint anywhere; surface and radiation on the
    // whole part and its top and bottom faces only.
    bool acceptsAttachmentKind(int kind, int face) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The codes from position 1 of the list on; null counts only.
    int check(std::vector<std::uint32_t>* problems) const;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override { return isValid() ? 3u : 0u; }

    // The sheet's component steps.
    void hideUnusedProperties(qardata::LocationDataSet& sheet) const;
    void fillHotSide1Data(qardata::TECDataSet& sheet) const;
    void fillHotSide2Data(qardata::TECDataSet& sheet) const;
    void hideFaceAttachments(qardata::LocationDataSet& sheet) const;
    void applyHotSide1Data(qardata::TECDataSet& edited, qardata::TECDataSet& previous,
                           qardata::DataChangeRecord& change);
    void applyHotSide2Data(qardata::TECDataSet& edited, qardata::TECDataSet& previous,
                           qardata::DataChangeRecord& change);
    void makeHotSideThermal();
    void makeColdSideThermal();
    void makeCeramicCopy();
    void makePlateThermal();

private:
    void declareKinds();
    void fillHotSide(qardata::TECHotSideData& block, std::size_t first) const;
    void applyHotSide(qardata::TECHotSideData& edited, qardata::TECHotSideData& previous, std::size_t first,
                      bool (*inOrder)(double, double), qardata::DataChangeRecord& change);
    std::unique_ptr<PRJTECThermalP> makeSideThermal(std::uint32_t model, std::size_t first) const;

    std::unique_ptr<PRJTECThermalP> hotThermal;
    std::unique_ptr<PRJTECThermalP> coldThermal;
    std::unique_ptr<PRJThermalP> plateThermal;
    std::unique_ptr<PRJMaterialP> ceramicCopy;
    TECRecord record_;
};

#endif
