#ifndef QARCORE_SMARTPARTS_GOHEATSINK_H
#define QARCORE_SMARTPARTS_GOHEATSINK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "smartparts/GORecordPart.h"
#include "smartparts/HeatSinkRecord.h"

class PRJMaterialP;
class PRJSurfaceP;
class PRJSurfExchP;
class PRJTransfObjRecord;
class PRJKeyPointList;

namespace qardata {
class HeatSinkDataSet;
class HeatSinkConstructionData;
class HeatSinkNonStandardFinData;
} // namespace qardata

// One gap between neighbouring fins or pins that the gridder is asked to
// fill with a number of cells: the axis it opens along (1 x between pin
// columns, 2 y between fins or the pins of a column, 0 not yet recorded),
// where it starts and ends in the heat sink's frame, and the pieces on its
// two sides. The pieces belong to the heat sink; the entry forgets them
// whenever the primitives are cleared.
struct HeatSinkFinGap {
    static constexpr std::uint32_t unrecorded = 0, alongX = 1, alongY = 2;

    std::uint32_t kind = unrecorded;
    double low = 0.0;
    double high = 0.0;
    PRJTransfObj* lowSide = nullptr;
    PRJTransfObj* highSide = nullptr;
};

// A parametric heat sink: a base plate with a row of plate fins (with end
// fins of their own and brackets) or a field of pins, in-line or staggered.
// Its whole geometry is its parameter record, which is also its plain
// exchange record. It expands into a solid base with solid fins and pins
// (the detailed method) or into a resistance model of the fin region (the
// compact method); bonded fins carry the fin material and a shared contact
// resistance that stands for the adhesive in their grooves.
//
// The heat sink lies in its own frame with the base's low corner at the
// origin: X along the fins, Y across them, Z up; fins and pins stand on the
// base's top face. All lengths are in metres.
class GOHeatSink : public GOGenericObject {
public:
    static constexpr int typeCode = 23;
    using FinGapList = std::vector<std::unique_ptr<HeatSinkFinGap>>;

    // The first three start from the default record, without materials.
    GOHeatSink();
    explicit GOHeatSink(const qarserial& serial);
    explicit GOHeatSink(const PRJTransfObjRecord& geometry);
    GOHeatSink(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial);
    GOHeatSink(const PRJTransfObjRecord& geometry, const HeatSinkRecord& record, PRJMaterialP* adhesive,
               PRJMaterialP* finMaterial);
    // The project's form: the front of the kind record it was handed.
    GOHeatSink(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* adhesive,
               PRJMaterialP* finMaterial);
    // The source's record and materials; neither its fin gaps nor its
    // contact resistance, which the copy builds when it expands.
    GOHeatSink(const GOHeatSink& other);
    // The base's assignment, then the source's record and materials; the
    // fin gaps and the contact resistance stay this heat sink's.
    GOHeatSink& operator=(const GOHeatSink& other);
    ~GOHeatSink() override;

    // ---- the record ----

    // 1 when the heat sink is valid afterwards. A null material keeps the
    // one attached.
    int setFromRecord(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial);
    int setFromRecord(const KindRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial);
    // The own record with its identity fields refreshed: the heat sink's
    // serial and name and those of its two materials (zero and empty for
    // none). The pointer lives as long as the heat sink.
    const HeatSinkRecord* getRecord();
    // The same record copied into the front of a kind record.
    void getRecord(KindRecord& out);
    // The record as it stands, identity fields as last written.
    const HeatSinkRecord& record() const { return record_; }
    void updateDerivedValues();

    PRJMaterialP* getAdhesiveMaterial() const;
    PRJMaterialP* getFinMaterial() const;

    // Derived values: the clear gap between neighbouring fins (or the pins
    // of a column), between pin columns, and the width the fins leave free
    // measured with their root widths.
    double getFinGap() const { return finGap; }
    double getPinColumnGap() const { return pinColumnGap; }
    double getFreeWidth() const { return freeWidth; }
    // The end-fin block in use at each end; false for a standard end fin
    // (and for pins).
    bool getLeftEndFin(HeatSinkEndFin& out) const;
    bool getRightEndFin(HeatSinkEndFin& out) const;

    // The pieces standing on the base (0 for an invalid heat sink),
    // counted in 64 bits.
    std::int64_t getFinCount() const;
    // Replaces the list with the fins, pins and brackets of the current
    // detailed expansion; leaves it as it is for an invalid or compact
    // heat sink.
    void getFinPieces(std::vector<PRJTransfObj*>& pieces) const;
    // The gaps the last detailed build recorded for the gridder.
    const FinGapList& finGaps() const { return finGapList; }
    // The owned surface attribute that every bonded fin carries at its
    // bottom face; null before the first bonded build.
    PRJSurfaceP* getContactResistance() const { return contactResistance.get(); }
    // Builds the contact-resistance record from the adhesive and creates or
    // refreshes the owned attribute; 0 when the adhesive cannot give one.
    int updateContactResistance();

    // 1 when the primitives exist afterwards.
    std::uint32_t buildPrimitives();

    // ---- the placeable-object and smart-part operations ----

    // Hands the visitor the heat sink itself: whether that expands it is
    // the visitor's choice.
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool hasVolume() const override { return true; }
    bool canBuildAssembly() const override { return true; }
    bool canResize() const override { return true; }
    // The base becomes a twentieth of the box's width thick before the box
    // is fitted.
    void setGlobalSize(double sx, double sy, double sz, int mode) override;
    // Material, thermal, radiation and surface exchange, at any face.
    bool acceptsAttachmentKind(int kind, int face) const override;
    // From the parameters alone, without expanding; empty when invalid.
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    void visitGridConstraints(KeyListable* receiver) override;
    void addGridConstraints(GridSpace* space, void* context) override;
    // A compact heat sink's localized grid is not decomposed.
    bool gridSpaceFlag() const override;
    // A heat sink dissipates nothing.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    // The surface attributes are edited for the heat sink as a whole.
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    // The grid constraint of the grid space linked to the heat sink.
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;
    void buildAssembly(AssemblyConversion& result) override;
    int checkData(std::vector<std::uint32_t>& problems) override;
    // The problem codes from position 1 of the list on (null: count only).
    int check(std::vector<std::uint32_t>* problems) const;
    void clearPrimitives() override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override;
    // The expansion attaches the fin material and the contact resistance
    // itself; the re-application after an expansion passes them over.
    void applyMaterial() override {}
    void applySurfaceFinish() override {}

    // The gap and fin constraints the heat sink asks of a key-point list,
    // with the grid-visit context handed on unchanged: what a
    // grid-constraint visit gives a receiver of its boxes.
    void applyFinConstraints(PRJKeyPointList& keyPoints, GridSpace* context);

    // The sheet helpers: the construction part and one end-fin block.
    void applyConstructionData(qardata::HeatSinkConstructionData& edited, qardata::HeatSinkConstructionData& previous,
                               qardata::DataChangeRecord& change);
    void applyEndFinData(qardata::HeatSinkNonStandardFinData& edited, qardata::HeatSinkNonStandardFinData& previous,
                         qardata::DataChangeRecord& change, std::size_t block);

    // Pieces beyond this many are refused by the check: a record may ask
    // for a field that no model could hold.
    static constexpr std::int64_t maxPieces = 4000000;

private:
    void construct(const HeatSinkRecord& record, PRJMaterialP* adhesive, PRJMaterialP* finMaterial);
    void replaceMaterial(const char* level, PRJMaterialP* material);
    // Revalidates after the record changed: clears the valid flag and sets
    // it again when the check finds nothing.
    int revalidate();
    // The bracket overhang below y = 0 and above the base's width.
    void bracketOverhang(double& below, double& above) const;
    // The compact method's attachments leave the pieces before they go.
    void releaseCompactAttributes();
    // Clears the pieces and forgets the contact resistance: what every
    // failed build leaves.
    std::uint32_t failBuild(const char* reason);
    bool buildDetailed();
    bool buildCompact(PRJTransfObj* base);
    void attachCompactExchange(PRJTransfObj* base);
    void sizeFinGaps();
    void completeFinGaps();
    void forgetGapPieces();
    PRJTransfObj* makePiece(bool cylinder) const;
    void placeCuboid(PRJTransfObj* piece, double x, double y, double z, double sx, double sy, double sz) const;
    double placeEndFin(PRJTransfObj* piece, const char* name, const HeatSinkEndFin& fin, double y, bool bonded);
    void placeBracket(PRJTransfObj* piece, const char* name, const HeatSinkEndFin& fin, double y);
    void bond(PRJTransfObj* piece);
    void applyFinConstraintBoxes(PRJKeyPointList* keyPoints, GridSpace* space, void* context);

    HeatSinkRecord record_;
    // The end-fin block in use at each end (its offset in the record), 0
    // for a standard end fin.
    std::size_t leftEndFinAt = 0;
    std::size_t rightEndFinAt = 0;
    double finGap = 0.0;
    double pinColumnGap = 0.0;
    double freeWidth = 0.0;
    FinGapList finGapList;
    std::unique_ptr<PRJSurfaceP> contactResistance;
    // What one build hands from its layout to its fin-gap completion: the
    // middle of the X centre gap of a staggered field (-1e30 for none) and
    // the brackets, which bound no gap along Y.
    double centreGapMark = -1e30;
    std::set<const PRJTransfObj*> brackets;
    // The compact model's surface exchange until the base that takes it is
    // in place.
    std::unique_ptr<PRJSurfExchP> pendingExchange;
};

#endif
