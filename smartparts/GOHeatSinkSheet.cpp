// The heat sink's property sheet: five parts that show the one parameter
// record, the plate and the pin parts being two views of the same fields.
#include <algorithm>
#include <cstring>
#include <utility>

#include "datasets/object/HeatSinkDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"
#include "smartparts/GOHeatSink.h"
#include "model/project/ProjectAttributeKinds.h"

namespace hs = heatsinkrecord;
using qardata::HeatSinkDataSet;
using qardata::HeatSinkNonStandardFinData;
using qardata::Property;

namespace {

using projectattributes::materialKind;
constexpr unsigned heatSinkType = 23;
constexpr unsigned finMaterialUse = 1;
constexpr unsigned adhesiveUse = 2;
// These names are the search keys given to the host when a heat sink becomes bonded without
// materials, so they must match the host's names.
const char* const defaultFinMaterial = "Copper (Pure)";
const char* const defaultAdhesive = "Epoxy Resin (Typical)";

// How a property shows its field. A two-valued choice shows 1 for the code
// 1 and 0 for any other, and gives back 1 for index 1 and 0 for any other;
// a direct one shows the code as the index and gives back as a two-valued
// one; an indexed one (the unit, the faceting) shows and gives back the
// index itself.
enum class Kind { Length, Integer, TwoValued, Direct, Indexed, Boolean };

// Which special step a row takes besides the plain exchange.
enum class Step { None, Unit, Thickness, Fabrication, FinMaterial, Adhesive, LeftFin, RightFin, PinHeight };

template <class Part>
struct RowOf {
    // Reaches the property in whichever sheet is passed, so the same row serves the edited and the
    // previous sheet. The lambdas capture nothing, which is what lets them be stored as plain
    // function pointers.
    Property& (*get)(Part&);
    // Byte offset of the field in the record, or within the end-fin block for a FinRow. The two
    // material rows carry 0, which is not read, because their values are attachments and not
    // record fields.
    std::size_t at;
    Kind kind;
    Step step;
};
using Row = RowOf<HeatSinkDataSet>;
using FinRow = RowOf<HeatSinkNonStandardFinData>;

#define HS_ROW(expr) [](HeatSinkDataSet& s) -> Property& { return expr; }
#define HS_FIN(expr) [](HeatSinkNonStandardFinData& f) -> Property& { return expr; }

// Every property in the order of filling and applying. The two material
// attachments stand after the groove width; the end-fin blocks follow their
// switches.
const Row rows[] = {
    {HS_ROW(s.heatSinkLengthUnit), hs::LengthUnit, Kind::Indexed, Step::Unit},
    {HS_ROW(s.getBaseData()->lengthX0()), hs::LengthX0, Kind::Length, Step::None},
    {HS_ROW(s.getBaseData()->widthY0()), hs::WidthY0, Kind::Length, Step::None},
    {HS_ROW(s.getBaseData()->thicknessZ0()), hs::ThicknessZ0, Kind::Length, Step::Thickness},
    {HS_ROW(s.getBaseData()->type), hs::Type, Kind::TwoValued, Step::None},
    {HS_ROW(s.getBaseData()->modelingMethod), hs::ModelingMethod, Kind::TwoValued, Step::None},
    {HS_ROW(s.getBaseData()->fabrication), hs::Fabrication, Kind::TwoValued, Step::Fabrication},
    {HS_ROW(s.getBaseData()->grooveDepth()), hs::GrooveDepth, Kind::Length, Step::None},
    {HS_ROW(s.getBaseData()->grooveWidth()), hs::GrooveWidth, Kind::Length, Step::None},
    {HS_ROW(s.getBaseData()->finMaterial), 0, Kind::Length, Step::FinMaterial},
    {HS_ROW(s.getBaseData()->adhesive), 0, Kind::Length, Step::Adhesive},
    {HS_ROW(s.getFinsData()->numberOfInternalFins), hs::NumberOfInternalFins, Kind::Integer, Step::None},
    {HS_ROW(s.getFinsData()->finHeight()), hs::FinHeight, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->centerGap()), hs::CenterGap, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->highSideFinInset()), hs::HighSideFinInset, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->lowSideFinInset()), hs::LowSideFinInset, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->finStyle), hs::FinStyle, Kind::TwoValued, Step::None},
    {HS_ROW(s.getFinsData()->width()), hs::Width, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->baseWidth()), hs::Width, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->tipWidth()), hs::TipWidth, Kind::Length, Step::None},
    {HS_ROW(s.getFinsData()->cellsBetweenFins), hs::CellsBetweenFins, Kind::Integer, Step::None},
    {HS_ROW(s.getFinsData()->cellsWithinFins), hs::CellsWithinFins, Kind::Integer, Step::None},
    {HS_ROW(s.getNonStandardFinsData()->leftOffset()), hs::LeftOffset, Kind::Length, Step::None},
    {HS_ROW(s.getNonStandardFinsData()->rightOffset()), hs::RightOffset, Kind::Length, Step::None},
    {HS_ROW(s.getNonStandardFinsData()->leftFinNonStandard), hs::LeftFinNonStandard, Kind::Boolean, Step::LeftFin},
    {HS_ROW(s.getNonStandardFinsData()->rightFinNonStandard), hs::RightFinNonStandard, Kind::Boolean,
     Step::RightFin},
    {HS_ROW(s.getPinsData()->pinShape), hs::PinShape, Kind::Direct, Step::None},
    {HS_ROW(s.getPinsData()->pinStyle), hs::FinStyle, Kind::Direct, Step::None},
    {HS_ROW(s.getPinsData()->uniformLength()), hs::UniformLength, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->uniformWidth()), hs::Width, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->taperBaseLength()), hs::UniformLength, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->taperBaseWidth()), hs::Width, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->taperTipWidth()), hs::TipWidth, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->uniformDiameter()), hs::UniformDiameter, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->taperBaseDiameter()), hs::UniformDiameter, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->taperTipDiameter()), hs::TaperTipDiameter, Kind::Length, Step::None},
    {HS_ROW(s.getPinsData()->pinHeight()), hs::FinHeight, Kind::Length, Step::PinHeight},
    {HS_ROW(s.getPinsData()->facets), hs::Facets, Kind::Indexed, Step::None},
    {HS_ROW(s.getPinArrangementData()->pinArrangement), hs::PinArrangement, Kind::Direct, Step::None},
    {HS_ROW(s.getPinArrangementData()->pinsInXoDirection), hs::PinsInXoDirection, Kind::Integer, Step::None},
    {HS_ROW(s.getPinArrangementData()->pinsInYoDirection), hs::NumberOfInternalFins, Kind::Integer, Step::None},
    {HS_ROW(s.getPinArrangementData()->xoCenterGap()), hs::XoCenterGap, Kind::Length, Step::None},
    {HS_ROW(s.getPinArrangementData()->yoCenterGap()), hs::CenterGap, Kind::Length, Step::None},
    {HS_ROW(s.getPinArrangementData()->cellsBetweenPins), hs::CellsBetweenFins, Kind::Integer, Step::None},
    {HS_ROW(s.getPinArrangementData()->cellsWithinPins), hs::CellsWithinFins, Kind::Integer, Step::None},
};

// One end-fin block, offsets within the block.
const FinRow finRows[] = {
    {HS_FIN(f.finHeight()), hs::EndFinHeight, Kind::Length, Step::None},
    {HS_FIN(f.finStyle), hs::EndFinStyle, Kind::Direct, Step::None},
    {HS_FIN(f.finUniformWidth()), hs::EndFinUniformWidth, Kind::Length, Step::None},
    {HS_FIN(f.finTaperBaseWidth()), hs::EndFinUniformWidth, Kind::Length, Step::None},
    {HS_FIN(f.finTaperTipWidth()), hs::EndFinTaperTipWidth, Kind::Length, Step::None},
    {HS_FIN(f.finBracket), hs::EndFinBracket, Kind::Boolean, Step::None},
    {HS_FIN(f.finFootLength()), hs::EndFinFootLength, Kind::Length, Step::None},
    {HS_FIN(f.finFootThickness()), hs::EndFinFootThickness, Kind::Length, Step::None},
};

#undef HS_ROW
#undef HS_FIN

unsigned shownIndex(std::int32_t code, Kind kind) {
    // A stored 2 is shown as index 0, and so is every other code but 1.
    if (kind == Kind::TwoValued) return code == 1 ? 1u : 0u;
    return static_cast<unsigned>(code);
}

std::int32_t storedCode(unsigned index, Kind kind) {
    // The choices that are not indexed can only store 0 or 1: index 1 gives 1 and index 2 gives 0.
    if (kind == Kind::Indexed) return static_cast<std::int32_t>(index);
    return index == 1 ? 1 : 0;
}

void fillField(Property& p, const HeatSinkRecord& r, std::size_t at, Kind kind) {
    // The kind decides the type the property is cast to, and nothing checks the cast. A row whose
    // kind does not fit its property would be undefined behaviour.
    switch (kind) {
    case Kind::Length:
        static_cast<qardata::Value<double>&>(p).initialise(r.getDouble(at));
        break;
    case Kind::Integer:
        static_cast<qardata::Value<int>&>(p).initialise(r.getInt32(at));
        break;
    case Kind::Boolean:
        // Only a stored 1 counts as true. The switches written by applyField are 0 or 1, so they
        // come back as they were set.
        static_cast<qardata::Value<bool>&>(p).initialise(r.getInt32(at) == 1);
        break;
    // The three remaining kinds all hold an unsigned index and differ only in how shownIndex turns
    // the code into it.
    default:
        static_cast<qardata::Value<unsigned>&>(p).initialise(shownIndex(r.getInt32(at), kind));
        break;
    }
}

// Takes an edited value into the record, the previous sheet keeping what it
// replaces; true when the property was edited.
bool applyField(Property& edited, Property& previous, HeatSinkRecord& r, std::size_t at, Kind kind) {
    switch (kind) {
    case Kind::Length: {
        double v = 0.0;
        // A property that was not edited leaves both the record and the previous sheet as they
        // are. Several rows share one field, such as hs::Width, so the last edited row in table
        // order decides what is stored.
        if (!static_cast<qardata::Value<double>&>(edited).getModifiedValue(v)) return false;
        // The old value has to be saved before the next line overwrites it, since the record is
        // its only source here.
        static_cast<qardata::Value<double>&>(previous).setModifiedValue(r.getDouble(at));
        r.setDouble(at, v);
        return true;
    }
    case Kind::Integer: {
        int v = 0;
        if (!static_cast<qardata::Value<int>&>(edited).getModifiedValue(v)) return false;
        static_cast<qardata::Value<int>&>(previous).setModifiedValue(r.getInt32(at));
        r.setInt32(at, v);
        return true;
    }
    case Kind::Boolean: {
        bool v = false;
        if (!static_cast<qardata::Value<bool>&>(edited).getModifiedValue(v)) return false;
        static_cast<qardata::Value<bool>&>(previous).setModifiedValue(r.getInt32(at) == 1);
        r.setInt32(at, v ? 1 : 0);
        return true;
    }
    default: {
        unsigned v = 0;
        if (!static_cast<qardata::Value<unsigned>&>(edited).getModifiedValue(v)) return false;
        // The previous sheet receives the index as it would be shown, not the stored code, so that
        // it can be handed back as an edit and go through storedCode again.
        static_cast<qardata::Value<unsigned>&>(previous).setModifiedValue(shownIndex(r.getInt32(at), kind));
        r.setInt32(at, storedCode(v, kind));
        return true;
    }
    }
}

void hideLocationParts(qardata::LocationDataSet& sheet) {
    // Applied to both the heat sink's own sheet and a plain location sheet. Size and collapse are
    // switched off along with the face, thermal and surface attachments.
    sheet.size.setValid(false);
    sheet.collapse.setValid(false);
    qardata::AttachmentDataSet& attachments = sheet.getAttachments();
    attachments.invalidateFaceAttachments();
    attachments.invalidateThermalAttachment();
    attachments.invalidateSurfaceAttachment();
}

} // namespace

void GOHeatSink::getData(qardata::DataSet* dataSet) {
    // The heat sink's sheet also converts to a location sheet, so it has to be tried first. The
    // other way round its own parts would never be filled.
    if (auto* sheet = dynamic_cast<HeatSinkDataSet*>(dataSet)) {
        hideLocationParts(*sheet);
        for (const Row& row : rows) {
            // The materials are held as attachments and not in the record, so they bypass
            // fillField. A heat sink without the material passes a null pointer.
            if (row.step == Step::FinMaterial || row.step == Step::Adhesive) {
                auto& property = static_cast<qardata::AttachmentProperty&>(row.get(*sheet));
                property.initialiseAttachment(row.step == Step::FinMaterial ? getFinMaterial() : getAdhesiveMaterial());
                continue;
            }
            // This must come before the switch and block of the left fin are filled, and the right
            // fin's row stands later in the table. Both ends then show the copied values. Reading
            // the sheet can therefore change the record.
            if (row.step == Step::LeftFin && record_.getInt32(hs::EndFinsShared) == 1) {
                // The sheet edits the two end fins apart: shared end fins
                // become two separate, identical ones, for good.
                record_.setInt32(hs::EndFinsShared, 0);
                record_.setInt32(hs::LeftFinNonStandard, 1);
                record_.setInt32(hs::RightFinNonStandard, 1);
                std::memcpy(record_.data() + hs::LeftFin, record_.data() + hs::SharedEndFin, hs::endFinSize);
                std::memcpy(record_.data() + hs::RightFin, record_.data() + hs::SharedEndFin, hs::endFinSize);
            }
            fillField(row.get(*sheet), record_, row.at, row.kind);
            // The block is filled whether or not its switch is on, so the sheet has values ready
            // when the user turns an end fin on.
            if (row.step == Step::LeftFin || row.step == Step::RightFin) {
                HeatSinkNonStandardFinData& fin = row.step == Step::LeftFin ? sheet->getNonStandardFinsData()->leftFin()
                                                                            : sheet->getNonStandardFinsData()->rightFin();
                const std::size_t block = row.step == Step::LeftFin ? hs::LeftFin : hs::RightFin;
                for (const FinRow& f : finRows) fillField(f.get(fin), record_, block + f.at, f.kind);
            }
        }
        // Called once after all fields are in, so that it sees the complete sheet and not a
        // half-filled one.
        sheet->refreshState();
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideLocationParts(*location);
    }
    // The base class runs for every kind of data set, after the heat sink has filled its own
    // parts.
    PRJTransfObj::getData(dataSet);
}

void GOHeatSink::applyEndFinData(HeatSinkNonStandardFinData& edited, HeatSinkNonStandardFinData& previous,
                                 qardata::DataChangeRecord& change, std::size_t block) {
    // The table offsets count from the start of a block, so the same rows serve the left and the
    // right fin, depending on the block passed in.
    for (const FinRow& f : finRows)
        if (applyField(f.get(edited), f.get(previous), record_, block + f.at, f.kind)) change.setModelChanged();
}

void GOHeatSink::applyConstructionData(qardata::HeatSinkConstructionData& edited,
                                       qardata::HeatSinkConstructionData& previous,
                                       qardata::DataChangeRecord& change) {
    // The default materials of bonded fins come from the host, by name.
    unsigned fabrication = 0;
    // Nothing below happens unless the fabrication itself was edited. The materials further down
    // are still handled on their own.
    if (edited.fabrication.getModifiedValue(fabrication)) {
        PRJProperty* chosen = nullptr;
        if (fabrication == 1) {
            AttributeNotifierInterface* host = edited.finMaterial.getResolver();
            // A default is looked up only if the user chose no material in this edit and the heat
            // sink has none yet, so an existing choice is never replaced. Without a host there is
            // nothing to search and the material stays unset.
            if (host && !edited.finMaterial.getModifiedAttachment(chosen) && !getFinMaterial())
                edited.finMaterial.setAttachment(host->findAttributeByName(defaultFinMaterial, heatSinkType, finMaterialUse));
            if (host && !edited.adhesive.getModifiedAttachment(chosen) && !getAdhesiveMaterial())
                edited.adhesive.setAttachment(host->findAttributeByName(defaultAdhesive, heatSinkType, adhesiveUse));
        } else {
            // Any fabrication other than bonded drops both materials, including ones chosen in the
            // same edit. The loop below then carries this out.
            edited.finMaterial.setAttachment(nullptr);
            edited.adhesive.setAttachment(nullptr);
        }
        // The result is not needed, because the enclosing condition has already found the property
        // edited.
        applyField(edited.fabrication, previous.fabrication, record_, hs::Fabrication, Kind::TwoValued);
        change.addChangedAttributeType(materialKind);
        change.setModelChanged();
    }
    // The current materials are read here, before either is replaced, so the previous sheet gets
    // the ones that were in use before this edit.
    const struct {
        qardata::AttachmentProperty& edited;
        qardata::AttachmentProperty& previous;
        const char* level;
        PRJMaterialP* current;
    } materials[] = {{edited.finMaterial, previous.finMaterial, "fin", getFinMaterial()},
                     {edited.adhesive, previous.adhesive, "adhesive", getAdhesiveMaterial()}};
    for (const auto& m : materials) {
        PRJProperty* chosen = nullptr;
        if (!m.edited.getModifiedAttachment(chosen)) continue;
        // The old material is noted before replaceMaterial changes what the heat sink holds.
        m.previous.setAttachment(m.current);
        // The cast gives null both for a cleared attachment and for an attribute that is not a
        // material, so either one removes the material from that level.
        replaceMaterial(m.level, dynamic_cast<PRJMaterialP*>(chosen));
        change.addChangedAttributeType(materialKind);
        change.setModelChanged();
    }
}

void GOHeatSink::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& change) {
    auto* edited = dynamic_cast<HeatSinkDataSet*>(newSet);
    auto* previous = dynamic_cast<HeatSinkDataSet*>(oldSet);
    if (edited && previous) {
        // The old geometry is kept before any field changes, and only if the edited sheet carries
        // a geometry state.
        if (edited->getGeometryState()) previous->storeGeometryState(this, 0);
        edited->getAttachments().invalidateFaceAttachments();
        previous->getAttachments().invalidateFaceAttachments();
        for (const Row& row : rows) {
            Property& e = row.get(*edited);
            Property& p = row.get(*previous);
            switch (row.step) {
            case Step::Fabrication:
                // Handles the fabrication, its default materials and any chosen materials in one
                // step, which is why the two material rows are passed over.
                applyConstructionData(*edited->getBaseData(), *previous->getBaseData(), change);
                continue;
            case Step::FinMaterial:
            case Step::Adhesive:
                // Applied with the fabrication, whose defaults they take.
                continue;
            case Step::Unit:
                // A change of unit alters how values are shown, not the model. On its own it does
                // not mark the model changed and so does not by itself cause the derived values to
                // be worked out again.
                if (applyField(e, p, record_, row.at, row.kind)) change.setValuesChanged();
                continue;
            case Step::Thickness: {
                double thickness = 0.0;
                if (!static_cast<qardata::Value<double>&>(e).getModifiedValue(thickness)) continue;
                // A bracket keeps within the fin it hangs from.
                for (auto end : {std::make_pair(hs::LeftFinNonStandard, hs::LeftFin),
                                 std::make_pair(hs::RightFinNonStandard, hs::RightFin)}) {
                    // Only an end fin that is switched on as non-standard can have a bracket to
                    // adjust.
                    if (record_.getInt32(end.first) != 1) continue;
                    HeatSinkEndFin fin = record_.getEndFin(end.second);
                    if (!fin.hasBracket()) continue;
                    // Uses the new base thickness, which the record does not hold until after this
                    // step. A fin of 0.02 on a base of 0.005 limits the foot to 0.025, so one of
                    // 0.03 is cut back. placeBracket then puts its underside no lower than the
                    // bottom of the base.
                    fin.finFootThickness = std::min(fin.finFootThickness, fin.finHeight + thickness);
                    record_.setEndFin(end.second, fin);
                }
                break;
            }
            case Step::PinHeight: {
                double height = 0.0;
                // The pin height shares its field with the fin height, whose row stands earlier in
                // the table. If that row has already stored the same number, or the value is
                // simply the old one, there is nothing to apply and the model is not marked as
                // changed.
                if (!static_cast<qardata::Value<double>&>(e).getModifiedValue(height) ||
                    height == record_.getDouble(hs::FinHeight))
                    continue;
                break;
            }
            default:
                break;
            }
            if (applyField(e, p, record_, row.at, row.kind)) change.setModelChanged();
            // The end-fin block is applied after its switch, in the same order in which getData
            // fills them. It is applied whether or not the switch itself was edited.
            if (row.step == Step::LeftFin)
                applyEndFinData(edited->getNonStandardFinsData()->leftFin(),
                                previous->getNonStandardFinsData()->leftFin(), change, hs::LeftFin);
            if (row.step == Step::RightFin)
                applyEndFinData(edited->getNonStandardFinsData()->rightFin(),
                                previous->getNonStandardFinsData()->rightFin(), change, hs::RightFin);
        }
        // Done once, after every row, because the derived values can depend on several fields. The
        // validity check that follows then sees them up to date.
        if (change.isModelChanged()) updateDerivedValues();
        revalidate();
    } else {
        // Reached when the sheets are not a pair of heat sink sheets. If both are location sheets,
        // their face attachments are switched off before the base class reads them.
        auto* editedLocation = dynamic_cast<qardata::LocationDataSet*>(newSet);
        auto* previousLocation = dynamic_cast<qardata::LocationDataSet*>(oldSet);
        if (editedLocation && previousLocation) {
            editedLocation->getAttachments().invalidateFaceAttachments();
            previousLocation->getAttachments().invalidateFaceAttachments();
        }
    }
    // The base class applies its share last and for every kind of sheet, after the record and
    // derived values are settled.
    GOGenericObject::setData(newSet, oldSet, change);
}

void GOHeatSink::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const {
    // The attachment is read for the object as a whole, since the heat sink does not keep separate
    // ones for its faces.
    getAttachmentProperty(kind, property);
    // For these two kinds the group is marked as covering all faces. The call is not const, hence
    // the cast in a method that otherwise only reads.
    if (kind == 8 || kind == 10) const_cast<GOHeatSink*>(this)->setAttachmentAllFaces(kind, property);
}

bool GOHeatSink::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                           qardata::AttachmentPropertyGroup& oldProperty) {
    // An edit made through a face goes to the whole object, the counterpart of how
    // getFaceAttachmentProperty reads it.
    return setAttachmentProperty(kind, newProperty, oldProperty);
}
