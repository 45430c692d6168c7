#include "smartparts/GOSquareDiffuser.h"

#include <cmath>
#include <cstring>

#include "smartparts/KindRecordFront.h"

#include "datasets/object/SquareDiffuserDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOFixedFlow.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::ambientKind;
constexpr const char* ambientName = "ambient";
constexpr const char* objectLevel = "object";
constexpr double pi = 3.141592653589793;

// Record offsets of the diffuser.
enum Offset : std::size_t {
    LengthX = 56, WidthY = 60, ThicknessZ = 64, LengthUnit = 68, XLowOn = 80, XHighOn = 84, YHighOn = 88,
    YLowOn = 92, FlowRate = 96, JetAngle = 100, FlowRateUnit = 104, AngleUnit = 108
};

// One side face: where its switch stands, the jet's name, which sizes the
// jet takes, the jet's direction when angled (sine and cosine parts) and
// the turn and move that put a fixed flow of the origin onto the face with
// its +z pointing out of the box.
struct FaceRow {
    std::size_t switchOffset;
    const char* name;
    bool spansLength; // the jet's x is the length (Y faces) or the thickness
    double sineX, sineY;
    char axis;
    double degrees;
    bool moveX, moveY, moveZ; // by length, width, thickness
};
constexpr FaceRow faces[4] = {
    {XHighOn, "X-High Jet", false, 1.0, 0.0, 'Y', 90.0, true, false, true},
    {XLowOn, "X-Low Jet", false, -1.0, 0.0, 'Y', -90.0, false, false, false},
    {YHighOn, "Y-High Jet", true, 0.0, 1.0, 'X', -90.0, false, true, true},
    {YLowOn, "Y-Low Jet", true, 0.0, -1.0, 'X', 90.0, false, false, false},
};

bool isOn(const SquareDiffuserRecord& record, std::size_t offset) { return record.getUInt32(offset) != 0; }

// The sheet's properties of the record, in the order of the sheet's fill.
enum class Kind { Unit, Length, Switch, Number };
struct SheetRow {
    Kind kind;
    std::size_t offset;
    bool geometry; // change flag 0, else 16
};
constexpr SheetRow sheetRows[] = {
    {Kind::Unit, LengthUnit, false},  {Kind::Length, LengthX, true},     {Kind::Length, WidthY, true},
    {Kind::Length, ThicknessZ, true}, {Kind::Switch, XHighOn, true},     {Kind::Switch, YHighOn, true},
    {Kind::Switch, XLowOn, true},     {Kind::Switch, YLowOn, true},      {Kind::Unit, FlowRateUnit, false},
    {Kind::Number, FlowRate, false},  {Kind::Unit, AngleUnit, false},    {Kind::Number, JetAngle, false},
};

qardata::Value<unsigned>& unitOf(qardata::SquareDiffuserDataSet& sheet, std::size_t offset) {
    if (offset == FlowRateUnit) return sheet.volRateUnit;
    if (offset == AngleUnit) return sheet.angleUnit;
    return sheet.constructionLengthUnit;
}
qardata::Value<double>& numberOf(qardata::SquareDiffuserDataSet& sheet, std::size_t offset) {
    switch (offset) {
    case LengthX: return sheet.lengthX0;
    case WidthY: return sheet.widthY0;
    case ThicknessZ: return sheet.thicknessZ0;
    case FlowRate: return sheet.volumeFlowRate;
    default: return sheet.jetAngle;
    }
}
qardata::Value<bool>& switchOf(qardata::SquareDiffuserDataSet& sheet, std::size_t offset) {
    switch (offset) {
    case XHighOn: return sheet.x0High;
    case YHighOn: return sheet.y0High;
    case XLowOn: return sheet.x0Low;
    default: return sheet.y0Low;
    }
}

} // namespace

void GOSquareDiffuser::declareKinds() { attachmentTable().addKind(ambientName); }

GOSquareDiffuser::GOSquareDiffuser() {
    declareKinds();
    checkValidity();
}

GOSquareDiffuser::GOSquareDiffuser(const qarserial& storedSerial) : GOGenericObject(storedSerial) {
    declareKinds();
    checkValidity();
}

GOSquareDiffuser::GOSquareDiffuser(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry) {
    declareKinds();
    checkValidity();
}

GOSquareDiffuser::GOSquareDiffuser(const SquareDiffuserRecord& record, PRJAmbientP* ambient) : record_(record) {
    declareKinds();
    attachmentTable().attach(ambient, ambientName, objectLevel);
    checkValidity();
}

GOSquareDiffuser::GOSquareDiffuser(const PRJTransfObjRecord& geometry, const SquareDiffuserRecord& record,
                                   PRJAmbientP* ambient)
    : GOGenericObject(geometry), record_(record) {
    declareKinds();
    attachmentTable().attach(ambient, ambientName, objectLevel);
    checkValidity();
}

GOSquareDiffuser::GOSquareDiffuser(const PRJTransfObjRecord& geometry, const KindRecord& kind, PRJAmbientP* ambient)
    : GOSquareDiffuser(geometry, frontOf(kind), ambient) {}

GOSquareDiffuser::GOSquareDiffuser(const GOSquareDiffuser& other) : GOGenericObject(other), record_(other.record_) {
    declareKinds();
    checkValidity();
}

GOSquareDiffuser& GOSquareDiffuser::operator=(const GOSquareDiffuser& other) {
    if (this != &other) {
        record_ = other.record_;
        clearPrimitives();
        emptySlots();
        GOGenericObject::operator=(other);
        setExpanded(0);
    }
    checkValidity();
    return *this;
}

GOSquareDiffuser::~GOSquareDiffuser() { clearPrimitives(); }

SquareDiffuserRecord GOSquareDiffuser::frontOf(const KindRecord& kind) { return kindRecordFront<SquareDiffuserRecord>(kind); }

std::uint32_t GOSquareDiffuser::checkValidity() {
    setValid(0);
    setValid(1);
    return 1;
}

void GOSquareDiffuser::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* GOSquareDiffuser::clone() const {
    auto* copy = new GOSquareDiffuser(*this);
    copy->renewSerial();
    return copy;
}

PRJProperty* GOSquareDiffuser::getAttribute(int kind, int level) const {
    return kind == ambientKind && level == 0 ? getAmbient() : nullptr;
}

int GOSquareDiffuser::getAttributeState(int, int) const { return 0; }

QARDoubleBox GOSquareDiffuser::getLocalBox() const {
    if (isValid() != 1) return QARDoubleBox();
    return QARDoubleBox(0.0, record_.getFloat(LengthX), 0.0, record_.getFloat(WidthY), 0.0,
                        record_.getFloat(ThicknessZ), 0, 3);
}

int GOSquareDiffuser::checkData(std::vector<std::uint32_t>&) { return 0; }

void GOSquareDiffuser::attachAmbient(PRJAmbientP* ambient) {
    attachmentTable().attach(ambient, ambientName, objectLevel);
}

void GOSquareDiffuser::detachAmbient() { attachmentTable().detach(ambientName, objectLevel); }

PRJAmbientP* GOSquareDiffuser::getAmbient() const {
    return dynamic_cast<PRJAmbientP*>(attachmentTable().find(ambientName, objectLevel));
}

void GOSquareDiffuser::applySize(const CGVector& extents) {
    record_.setFloat(LengthX, static_cast<float>(std::fabs(extents.x)));
    record_.setFloat(WidthY, static_cast<float>(std::fabs(extents.y)));
    record_.setFloat(ThicknessZ, static_cast<float>(std::fabs(extents.z)));
    checkValidity();
    setExpanded(0);
}

std::uint32_t GOSquareDiffuser::countPrimitives() const {
    if (isValid() != 1) return 0;
    std::uint32_t active = 0;
    for (const FaceRow& face : faces)
        if (isOn(record_, face.switchOffset)) ++active;
    return active;
}

// ---- records ----

SquareDiffuserRecord& GOSquareDiffuser::getRecord(SquareDiffuserRecord& record) const {
    record = record_;
    identitybytes::write(record.data(), this);
    identitybytes::write(record.data() + ambientOffset, getAmbient());
    return record;
}

int GOSquareDiffuser::setFromRecord(const SquareDiffuserRecord& record, PRJAmbientP* ambient) {
    attachmentTable().attach(ambient, ambientName, objectLevel);
    record_ = record;
    setExpanded(0);
    checkValidity();
    return 1;
}

int GOSquareDiffuser::setFromRecord(const KindRecord& kind, PRJAmbientP* ambient) {
    return setFromRecord(frontOf(kind), ambient);
}

// ---- expansion ----

namespace {

// The record every jet starts from: a fixed flow of the part's name and
// ambient supplying at the velocity that spreads the flow over the active
// faces, angled when the jet angle is not negligible.
void prepareFlowRecord(FixedFlowRecord& flow, const SquareDiffuserRecord& record, const char* name) {
    const double unitSizes[3] = {1.0, 1.0, 0.0};
    initSquareDiffuserRecord(flow, 0.0f, nullptr, nullptr, unitSizes);
    const double angle = record.getFloat(JetAngle);
    if (angle > 0.001 || angle < -0.001) flow.setUInt32(116, 1);
    const float x = record.getFloat(LengthX);
    const float y = record.getFloat(WidthY);
    const float z = record.getFloat(ThicknessZ);
    float area = 0.0f;
    if (isOn(record, XHighOn)) area += z * y;
    if (isOn(record, XLowOn)) area += z * y;
    if (isOn(record, YHighOn)) area += z * x;
    if (isOn(record, YLowOn)) area += z * x;
    flow.setFloat(80, area > 1e-15f ? record.getFloat(FlowRate) / area : 0.0f);
    flow.setUInt32(68, 1);
    std::memcpy(flow.data() + GOFixedFlow::ambientOffset, record.data() + GOSquareDiffuser::ambientOffset, 52);
    flow.setText(16, 36, name);
}

} // namespace

GOFixedFlow* GOSquareDiffuser::makeJet(int slot, const SquareDiffuserRecord& record, FixedFlowRecord& flow) const {
    const FaceRow& face = faces[slot];
    if (!isOn(record, face.switchOffset)) return nullptr;
    const float x = record.getFloat(LengthX);
    const float y = record.getFloat(WidthY);
    const float z = record.getFloat(ThicknessZ);
    flow.setFloat(60, face.spansLength ? x : z);
    flow.setFloat(64, face.spansLength ? z : y);
    if (flow.getUInt32(116) == 1) {
        const double a = static_cast<double>(record.getFloat(JetAngle)) * pi / 180.0;
        flow.setFloat(120, static_cast<float>(face.sineX * std::sin(a)));
        flow.setFloat(124, static_cast<float>(face.sineY * std::sin(a)));
        flow.setFloat(128, static_cast<float>(-std::cos(a)));
    }
    auto* jet = new GOFixedFlow(flow, getAmbient());
    jet->rotate(face.axis, face.degrees);
    jet->translate(face.moveX ? x : 0.0, face.moveY ? y : 0.0, face.moveZ ? z : 0.0);
    jet->setName(face.name);
    return jet;
}

int GOSquareDiffuser::expand() {
    if (isValid() != 1) return 0;
    if (isExpanded()) return 1;
    if (!children().empty()) clearPrimitives();
    emptySlots();
    FixedFlowRecord flow;
    prepareFlowRecord(flow, record_, getName());
    for (int slot = 0; slot < 4; ++slot) jets_[slot] = makeJet(slot, record_, flow);
    for (GOFixedFlow*& jet : jets_) {
        if (jet && !addChild(jet)) {
            delete jet;
            jet = nullptr;
        }
    }
    setExpanded(1);
    return 1;
}

void GOSquareDiffuser::buildJets(const SquareDiffuserRecord& record) {
    FixedFlowRecord flow;
    prepareFlowRecord(flow, record, getName());
    for (int slot = 0; slot < 4; ++slot) {
        GOFixedFlow* made = makeJet(slot, record, flow);
        if (!made) {
            // A jet that is a child belongs to the children; only a loose
            // one is the slot's to delete.
            if (jets_[slot] && !jets_[slot]->getParent()) delete jets_[slot];
            jets_[slot] = nullptr;
            continue;
        }
        if (!jets_[slot]) {
            jets_[slot] = made;
            continue;
        }
        *jets_[slot] = *made;
        jets_[slot]->resetTransform();
        jets_[slot]->transform(made->getRelativeTransform());
        jets_[slot]->setName(made->getName());
        delete made;
    }
}

// ---- sheets ----

void GOSquareDiffuser::resetSheetParts(qardata::LocationDataSet* sheet) {
    if (!sheet) return;
    using namespace sheethiding;
    hide(*sheet, Size | Collapse, Material | Surface | SurfaceExchange | Thermal | Radiation);
}

void GOSquareDiffuser::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::SquareDiffuserDataSet*>(dataSet)) {
        resetSheetParts(sheet);
        for (const SheetRow& row : sheetRows) {
            switch (row.kind) {
            case Kind::Unit: unitOf(*sheet, row.offset).initialise(record_.getUInt32(row.offset)); break;
            case Kind::Switch: switchOf(*sheet, row.offset).initialise(isOn(record_, row.offset)); break;
            default: numberOf(*sheet, row.offset).initialise(record_.getFloat(row.offset)); break;
            }
        }
        sheet->ambientConditions.initialiseAttachment(getAmbient());
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        resetSheetParts(location);
    }
    PRJTransfObj::getData(dataSet);
}

void GOSquareDiffuser::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) {
    auto* edited = dynamic_cast<qardata::SquareDiffuserDataSet*>(newSet);
    auto* previous = dynamic_cast<qardata::SquareDiffuserDataSet*>(oldSet);
    if (edited && previous) {
        for (const SheetRow& row : sheetRows) {
            bool applied = false;
            if (row.kind == Kind::Unit) {
                unsigned unit = 0;
                if ((applied = unitOf(*edited, row.offset).getModifiedValue(unit))) {
                    unitOf(*previous, row.offset).setModifiedValue(record_.getUInt32(row.offset));
                    record_.setUInt32(row.offset, unit);
                }
            } else if (row.kind == Kind::Switch) {
                bool on = false;
                if ((applied = switchOf(*edited, row.offset).getModifiedValue(on))) {
                    switchOf(*previous, row.offset).setModifiedValue(isOn(record_, row.offset));
                    record_.setUInt32(row.offset, on ? 1u : 0u);
                }
            } else {
                double value = 0.0;
                if ((applied = numberOf(*edited, row.offset).getModifiedValue(value))) {
                    numberOf(*previous, row.offset).setModifiedValue(record_.getFloat(row.offset));
                    record_.setFloat(row.offset, static_cast<float>(value));
                }
            }
            if (!applied) continue;
            if (row.geometry)
                record.setModelChanged();
            else
                record.setValuesChanged();
        }
        PRJProperty* chosen = nullptr;
        if (edited->ambientConditions.getModifiedAttachment(chosen)) {
            previous->ambientConditions.setAttachment(getAmbient());
            clearAmbient();
            setAmbient(dynamic_cast<PRJAmbientP*>(chosen));
            record.setModelChanged();
        }
    }
    GOGenericObject::setData(newSet, oldSet, record);
}
