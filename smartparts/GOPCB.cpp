/*
 * Keeps a circuit board as a composite: its figures sit in one flat byte record, its materials are
 * attached under three named levels, and its components are members. The composition mode decides
 * whether the board counts as conducting, which shapes its box and what its components are told.
 * Setting or resizing the board, and adding or updating a component from a record, clears the
 * expanded state and validates, so that primitives are not reused after a change. Primitives are
 * children, kept apart from the members, and the code walks the two lists separately.
 */
#include "smartparts/GOPCB.h"

#include <cmath>
#include <cstring>
#include <string>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSourceCuboid.h"
#include "properties/FileReferenceHandler.h"
#include "smartparts/GOComponent.h"
#include "smartparts/PieceBoxes.h"

namespace pr = pcbrecord;

// ---- the record ----

PCBRecord pcbrecord::defaults() {
    PCBRecord r;
    // Sizes start at 1, so a fresh board has an area and the side summaries do not take their
    // zero-area exit.
    r.setFloat(lengthX0, 1.0f);
    r.setFloat(widthY0, 1.0f);
    r.setFloat(thicknessZ0, 1.0f);
    r.setFloat(compositionValue, 100.0f);
    r.setFloat(topRoughnessHeight, 0.1f);
    r.setFloat(bottomRoughnessHeight, 0.1f);
    r.setText(filePath, filePathField, "<None>");
    return r;
}

namespace {
// Layers count from 1 to maxLayers. The accessors test this before working out an offset, since
// layer 0 would land in front of the array.
bool isLayer(int layer) { return layer >= 1 && layer <= pcbrecord::maxLayers; }
// A layer's value takes four bytes, so layer 3 lies 8 bytes past base.
std::size_t layerAt(std::size_t base, int layer) { return base + 4 * static_cast<std::size_t>(layer - 1); }
}  // namespace

float pcbrecord::getLayerThickness(const PCBRecord& record, int layer) {
    return isLayer(layer) ? record.getFloat(layerAt(layerThickness, layer)) : 0.0f;
}

float pcbrecord::getLayerCoverage(const PCBRecord& record, int layer) {
    return isLayer(layer) ? record.getFloat(layerAt(layerCoverage, layer)) : 0.0f;
}

void pcbrecord::setLayerThickness(PCBRecord& record, int layer, float value) {
    // A layer out of range is ignored without any sign to the caller, and the matching getter
    // answers 0 for it.
    if (isLayer(layer)) record.setFloat(layerAt(layerThickness, layer), value);
}

void pcbrecord::setLayerCoverage(PCBRecord& record, int layer, float value) {
    if (isLayer(layer)) record.setFloat(layerAt(layerCoverage, layer), value);
}

namespace {

const char* const materialKind = "material";
const char* const dielectricLevel = "dielectric";
const char* const conductorLevel = "conductor";
const char* const emcLevel = "emc";
constexpr int thermalType = 5;
constexpr int radiationType = 8;
constexpr int sourceCuboidType = 4;

PRJMaterialP* materialAt(const PRJEntity& board, const char* level) {
    // The result is null both when the level is empty and when what it holds is not a
    // PRJMaterialP.
    return dynamic_cast<PRJMaterialP*>(board.attachmentTable().find(materialKind, level));
}

void writeMaterialIdentity(PCBRecord& record, std::size_t offset, const PRJMaterialP* material) {
    // An empty level has its bytes zeroed, so the identity of a material detached since the last
    // getRecord does not linger in the record.
    if (material)
        identitybytes::write(record.data() + offset, material);
    else
        std::memset(record.data() + offset, 0, pcbrecord::clearedIdentityBytes);
}

}  // namespace

// ---- construction ----

void GOPCB::setUp() { attachmentTable().addKind(materialKind); }

GOPCB::GOPCB() : record_(pr::defaults()) {
    // The material kind is added to the table first in each constructor, ahead of any
    // attachMaterials call that files under it.
    setUp();
    validate();
}

GOPCB::GOPCB(const qarserial& storedSerial) : GOGenericObject(storedSerial), record_(pr::defaults()) {
    setUp();
    validate();
}

GOPCB::GOPCB(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry), record_(pr::defaults()) {
    setUp();
    validate();
}

GOPCB::GOPCB(const Record& record, PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc)
    : record_(record) {
    setUp();
    attachMaterials(dielectric, conductor, emc);
    validate();
}

GOPCB::GOPCB(const PRJTransfObjRecord& geometry, const Record& record, PRJMaterialP* dielectric,
             PRJMaterialP* conductor, PRJMaterialP* emc)
    : GOGenericObject(geometry), record_(record) {
    setUp();
    attachMaterials(dielectric, conductor, emc);
    validate();
}

GOPCB::GOPCB(const GOPCB& other) : GOGenericObject(other), record_(other.record_) { setUp(); }

GOPCB& GOPCB::operator=(const GOPCB& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    record_ = other.record_;
    return *this;
}

GOPCB::~GOPCB() {
    // The primitives refer to the owned attributes: they go first.
    clearPrimitives();
}

PRJTransfObj* GOPCB::clone() const {
    auto* copy = new GOPCB(*this);
    // The copy needs a serial of its own, because objects are looked up by serial and the copy
    // would otherwise answer to the original's.
    copy->renewSerial();
    return copy;
}

// The three pointers are the complete set: a null detaches whatever its level held, so a caller
// that wants to keep a material has to pass it again.
void GOPCB::attachMaterials(PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc) {
    const std::pair<const char*, PRJMaterialP*> levels[] = {
        {dielectricLevel, dielectric}, {conductorLevel, conductor}, {emcLevel, emc}};
    for (const auto& level : levels) {
        if (level.second)
            attachmentTable().attach(level.second, materialKind, level.first);
        else
            attachmentTable().detach(materialKind, level.first);
    }
}

PRJMaterialP* GOPCB::getDielectricMaterial() const { return materialAt(*this, dielectricLevel); }
PRJMaterialP* GOPCB::getConductorMaterial() const { return materialAt(*this, conductorLevel); }
PRJMaterialP* GOPCB::getEmcMaterial() const { return materialAt(*this, emcLevel); }

// A mode outside these three has no volume, while canBuildAssembly turns away NonConducting alone.
// A mode that is none of the four can therefore build an assembly and still count as not
// conducting.
bool GOPCB::isConductingMode() const {
    const int mode = getCompositionMode();
    return mode == pr::ByVolume || mode == pr::ByMass || mode == pr::Layered;
}

bool GOPCB::hasVolume() const { return isConductingMode(); }

bool GOPCB::canBuildAssembly() const { return getCompositionMode() != pr::NonConducting; }

bool GOPCB::acceptsChildType(int type) const { return type == GOComponent::typeCode; }

bool GOPCB::acceptsAttachmentKind(int kind, int) const { return kind == thermalType || kind == radiationType; }

// ---- record and members ----

const GOPCB::Record& GOPCB::getRecord() {
    // Identities are written when the record is asked for, not when a material changes, so record_
    // can hold old ones in between. The caller gets a reference to the member itself, and later
    // changes show through it.
    identitybytes::write(record_.data() + pr::serial, this);
    writeMaterialIdentity(record_, pr::dielectricIdentity, getDielectricMaterial());
    writeMaterialIdentity(record_, pr::conductorIdentity, getConductorMaterial());
    writeMaterialIdentity(record_, pr::emcIdentity, getEmcMaterial());
    return record_;
}

void GOPCB::tellComponent(GOComponent& component) const {
    component.setBoardDissipation(isConductingMode() ? 1 : 0, getCompositionValue());
}

// Appends to out without clearing it. Members that are not components are passed over, and
// activeOnly leaves out the deactivated ones too.
void GOPCB::collectComponents(std::vector<GOComponent*>& out, bool activeOnly) const {
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members) {
        auto* component = dynamic_cast<GOComponent*>(member);
        if (component && (!activeOnly || !component->isDeActive())) out.push_back(component);
    }
}

int GOPCB::updateComponentBoardSettings() {
    std::vector<GOComponent*> components;
    collectComponents(components, false);
    for (GOComponent* component : components) {
        // The settings go in before placeOnBoard, so a component is placed with the board's
        // current mode and value already known to it. Its expanded state is cleared after both
        // changes.
        tellComponent(*component);
        component->placeOnBoard();
        component->setExpanded(0);
    }
    // Deactivated components are updated like the others and are part of this count.
    return static_cast<int>(components.size());
}

int GOPCB::setFromRecord(const Record& record, PRJMaterialP* dielectric, PRJMaterialP* conductor, PRJMaterialP* emc) {
    // The record has to be in place before the components are updated, because they are told the
    // mode and value it carries.
    record_ = record;
    attachMaterials(dielectric, conductor, emc);
    updateComponentBoardSettings();
    setExpanded(0);
    return validate();
}

int GOPCB::addComponentFromRecord(PCBComponentRecord& record, PRJMaterialP* material,
                                  Interface::IEntity* blockCorrection) {
    // The component takes the record's identity, so that a board read back
    // keeps its components' serials and names.
    const ReferenceIdentity identity = identitybytes::read(record.data() + componentrecord::serial);
    std::unique_ptr<GOComponent> component;
    try {
        component = std::make_unique<GOComponent>(identity);
    } catch (const std::bad_alloc&) {
        // Memory ran out. The primitives can be built again from the record, so they are given up
        // to make room for one more try; a second failure returns 0 with no member added.
        clearPrimitives();
        try {
            component = std::make_unique<GOComponent>(identity);
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    ReferenceIdentity made;
    component->getIdentity(made);
    // The identity the component really has is written back, which is why the record is not const:
    // the caller's record then agrees with the new member.
    identitybytes::write(record.data() + componentrecord::serial, made);
    component->setFromRecord(record, material);
    component->setLengthUnit(record.getInt32(componentrecord::lengthUnit));
    if (blockCorrection) component->attachBlockCorrection(blockCorrection);
    // The unique_ptr owns the component until the board accepts it, so a refusal deletes it.
    // Releasing it any earlier would leak it on that path.
    if (!addMember(component.get())) return 0;
    component.release();
    setExpanded(0);
    return validate();
}

int GOPCB::updateComponentFromRecord(const qarserial& serial, const PCBComponentRecord& record,
                                     PRJMaterialP* material) {
    PRJTransfObj* member = findChildBySerial(serial);
    // The board's own serial names no component and is refused like an unknown one.
    if (!member || member == this) return 0;
    // A member of another class is left alone, and the answer is then just the board's own
    // validation.
    if (auto* component = dynamic_cast<GOComponent*>(member)) {
        component->setFromRecord(record, material);
        setExpanded(0);
    }
    return validate();
}

bool GOPCB::addMember(PRJTransfObj* member) {
    // The component is told before the base class adds it, so it knows this board's mode and value
    // by the time it is a member. addComponentFromRecord relies on this and does not tell the
    // component itself.
    if (auto* component = dynamic_cast<GOComponent*>(member)) tellComponent(*component);
    return GOGenericObject::addMember(member);
}

bool GOPCB::insertMember(PRJTransfObj* member) {
    if (auto* component = dynamic_cast<GOComponent*>(member)) tellComponent(*component);
    return GOGenericObject::insertMember(member);
}

int GOPCB::relocateFileReference() {
    FileReferenceHandler* handler = FileReferenceHandler::getInstalled();
    // Without a file reference or an installed handler nothing is tried, and the 0 is the same
    // answer as for a handler that declines.
    if (record_.getUInt32(pr::hasFileReference) == 0 || !handler) return 0;
    // One byte longer than the field and zeroed, so a path that fills the whole field still ends
    // in a zero when it is read as a string.
    char stored[pr::filePathField + 1] = {};
    std::memcpy(stored, record_.data() + pr::filePath, pr::filePathField);
    std::string path = stored;
    const bool answer = handler->relocate(path);
    // The path must be strictly shorter than the field, which leaves a byte for the ending zero.
    if (answer && path.size() < pr::filePathField) record_.setText(pr::filePath, pr::filePathField, path.c_str());
    return answer ? 1 : 0;
}

// ---- summaries ----

float GOPCB::getTotalComponentPower() const {
    std::vector<GOComponent*> components;
    // Deactivated components give no power here, just as they are left out of the side sums.
    collectComponents(components, true);
    float total = 0.0f;
    for (const GOComponent* component : components) total += component->getTotalPower();
    return total;
}

// Adds one figure over the active components of a side. The lambdas passed in capture nothing,
// which is what lets them convert to this plain function pointer.
float GOPCB::sumOverSide(int side, float (*each)(const GOComponent&)) const {
    std::vector<GOComponent*> components;
    collectComponents(components, true);
    float sum = 0.0f;
    for (const GOComponent* component : components)
        if (component->getSideOfBoard() == side) sum += each(*component);
    return sum;
}

float GOPCB::getComponentMeanHeight(int side) const {
    const float length = getLengthX0();
    const float width = getWidthY0();
    if (nearlyEqual(width, 0.0) || nearlyEqual(length, 0.0)) return 0.0f;
    // The components' volume is spread evenly over the board's face. On a 0.2 by 0.1 board, one
    // component with a footprint of 0.002 and a height of 0.01 gives 0.00002 / 0.02 = 0.001.
    const float volume =
        sumOverSide(side, [](const GOComponent& c) { return c.getFootprintArea() * c.getHeightZ0(); });
    return volume / (length * width);
}

float GOPCB::getComponentCoverage(int side) const {
    const float length = getLengthX0();
    const float width = getWidthY0();
    if (nearlyEqual(width, 0.0) || nearlyEqual(length, 0.0)) return 0.0f;
    const float area = sumOverSide(side, [](const GOComponent& c) { return c.getFootprintArea(); });
    // A percentage: a footprint of 0.002 on a 0.2 by 0.1 board gives 100 * 0.002 / 0.02 = 10.
    // Footprints are summed without regard to overlap, so the result can pass 100.
    return static_cast<float>(100.0 * area / (static_cast<double>(length) * width));
}

namespace {
// The board material's conductivity in the plane (first value) or through
// it (third value) when orthotropic, else its single value.
float boardConductivity(const PRJMaterialP* material, int orthotropicIndex) {
    if (!material) return 0.0f;
    PRJMaterialP::Record record;
    material->getRecord(record);
    // The orthotropic values lie four bytes apart, so index 0 reads at 144 and index 2 at 152.
    if (record.getUInt32(128) == 2) return record.getFloat(144 + 4 * static_cast<std::size_t>(orthotropicIndex));
    return record.getFloat(132);
}
}  // namespace

float GOPCB::getInPlaneConductivity() const { return boardConductivity(boardMaterial_.get(), 0); }
float GOPCB::getNormalConductivity() const { return boardConductivity(boardMaterial_.get(), 2); }

// ---- boxes ----

QARDoubleBox GOPCB::getLocalBox() const {
    // If the board cannot be expanded there are no primitives to measure, and the caller gets a
    // default box, not an error.
    if (expandForQuery() != 1) return QARDoubleBox();
    // A plate (a smeared source, the non-conducting board) stands for its
    // face, not for the unit height it is made with: each primitive counts
    // with its collapse.
    QARDoubleBox primitives;
    bool anyPrimitive = false;
    for (const PRJTransfObj* primitive : children()) {
        const QARDoubleBox box = primitive->getLocalBox().transformed(primitive->getRelativeTransform());
        // The first primitive's box starts the union by itself, so the default-made box never
        // becomes part of the result.
        primitives = anyPrimitive ? primitives.unite(box) : box;
        anyPrimitive = true;
    }
    double upper = 0.0;
    double lower = 0.0;
    if (isConductingMode()) {
        std::vector<GOComponent*> components;
        // Deactivated components count toward the height here, unlike in the mean heights used by
        // the other branch.
        collectComponents(components, false);
        double top = 0.0;
        double bottom = 0.0;
        for (const GOComponent* component : components) {
            if (!component->isSolidComponent()) continue;
            if (component->getSideOfBoard() == 0)
                top = std::max(top, static_cast<double>(component->getHeightZ0()));
            else if (component->getSideOfBoard() == 1)
                bottom = std::max(bottom, static_cast<double>(component->getHeightZ0()));
        }
        // The tallest solid component on each side sets the limits. A board 0.002 thick with 0.01
        // on side 0 and 0.004 on side 1 reaches from -0.004 to 0.012.
        upper = getThicknessZ0() + top;
        lower = -bottom;
    } else {
        // The record's thickness plays no part in this branch; each side reaches as far as its
        // mean component height.
        upper = getComponentMeanHeight(0);
        lower = -static_cast<double>(getComponentMeanHeight(1));
    }
    const QARDoubleBox board(0.0, getLengthX0(), 0.0, getWidthY0(), lower, upper);
    return anyPrimitive ? primitives.unite(board) : board;
}

QARDoubleBox GOPCB::getAngledGlobalBox() const { return getLocalBox().transformed(getCumulativeTransform()); }

QARDoubleBox GOPCB::getAngledGlobalBoxCopy() const {
    QARDoubleBox result;
    bool any = false;
    auto add = [&](const PRJTransfObj* object) {
        // Halo boxes are united here, first those of the primitives and then those of the members.
        // With neither, the result stays a default box.
        const QARDoubleBox grown = object->getHaloBox();
        result = any ? result.unite(grown) : grown;
        any = true;
    };
    for (const PRJTransfObj* primitive : children()) add(primitive);
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (const PRJTransfObj* member : members) add(member);
    return result;
}

bool GOPCB::getSingleBox(QARDoubleBox& box, int dimension) const { return unitePieceSingleBoxes(*this, box, dimension); }

void GOPCB::cacheSingleBox() {
    PRJComposite::cacheSingleBox();
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members) member->cacheSingleBox();
}

void GOPCB::applySize(const CGVector& extents) {
    // validate judges what is already in the record, so the new sizes have to be written before
    // they can be tested. The old ones are kept to be put back, and validated again, if it answers
    // 0.
    const float oldLength = getLengthX0();
    const float oldWidth = getWidthY0();
    const float oldThickness = getThicknessZ0();
    record_.setFloat(pr::lengthX0, static_cast<float>(std::fabs(extents.x)));
    record_.setFloat(pr::widthY0, static_cast<float>(std::fabs(extents.y)));
    const QARDoubleBox box = getLocalBox();
    // The requested height covers the whole box, so the components' share is taken off to find the
    // board's own. On a conducting board 0.002 thick with 0.01 of components the box is 0.012
    // high, and a request for 0.015 gives a thickness of 0.005.
    const double componentHeight = (box.zmax - box.zmin) - oldThickness;
    const float thickness = static_cast<float>(std::fabs(extents.z) - componentHeight);
    // A thickness that comes out near zero is not stored: the old one stays while the new length
    // and width still count.
    if (!nearlyEqual(thickness, 0.0)) record_.setFloat(pr::thicknessZ0, thickness);
    if (validate() == 0) {
        record_.setFloat(pr::lengthX0, oldLength);
        record_.setFloat(pr::widthY0, oldWidth);
        record_.setFloat(pr::thicknessZ0, oldThickness);
        validate();
        return;
    }
    setExpanded(0);
    std::vector<GOComponent*> components;
    collectComponents(components, false);
    // Components are placed again only once the new size has been accepted, so a refused size does
    // not move them.
    for (GOComponent* component : components) component->placeOnBoard();
}

// ---- visits and attachments ----

void GOPCB::accept(QARVisitor& visitor) {
    visitor.visit(this);
    if (visitor.visitMembers()) {
        // In traversal mode 1 a deactivated member is skipped together with whatever its own
        // accept would have visited.
        const bool activeOnly = visitor.getTraversalMode() == 1;
        std::vector<PRJTransfObj*> members;
        getMembers(members);
        for (PRJTransfObj* member : members)
            if (!activeOnly || member->isDeactivated() != 1) member->accept(visitor);
    }
    // Reached whether or not the members were visited, so visit and endVisit come in pairs.
    visitor.endVisit(this);
}

void GOPCB::acceptPrimitives(QARVisitor& visitor) {
    // The board has to be expanded before its primitives can be listed; if that gives 0 the
    // visitor sees nothing.
    if (expand() == 0) return;
    // Source cuboids reach the visitor only when this field is 1, while the other primitives are
    // passed on either way.
    const bool withSources = record_.getUInt32(pr::keypointComponentHeight) == 1;
    std::vector<PRJTransfObj*> primitives;
    getChildren(primitives);
    for (PRJTransfObj* primitive : primitives)
        if (withSources || primitive->getObjectType() != sourceCuboidType) primitive->accept(visitor);
}

void GOPCB::applyRadiation() {
    GOGenericObject::applyRadiation();
    // Members follow the board: if it has a radiation attribute they are given the same one, and
    // if it has none theirs at index 0 is detached, even one that was set on the member itself.
    PRJProperty* radiation = getAttribute(radiationType, 0);
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (PRJTransfObj* member : members) {
        if (radiation)
            member->attachAttribute(radiation, 0);
        else
            member->detachAttribute(radiationType, 0);
    }
}

void GOPCB::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const {
    PRJTransfObj::getAttachmentProperty(kind, property);
    // Radiation takes this further step on top of the base class's answer; for other kinds that
    // answer stands alone.
    if (kind == radiationType) const_cast<GOPCB*>(this)->setAttachmentAllFaces(kind, property);
}

bool GOPCB::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                      qardata::AttachmentPropertyGroup& oldProperty) {
    return PRJTransfObj::setAttachmentProperty(kind, newProperty, oldProperty);
}
