/*
 * Implements a cuboid that carries a source, an electromagnetic source or an occupancy and works
 * out the heat it gives off. Attachments live in the attachment table at level "object", reached
 * either by numeric code through a table of rows or by kind name through link and linked. Source
 * and occupancy exclude each other, a rule that the acceptance test and the property sheet both
 * follow. The side a source applies to is kept in fSide and steers the box queries. When a sheet
 * is applied, the former values go into the old sheet before the model changes.
 */
#include "model/objects/PRJSourceCuboid.h"

#include "datasets/object/SourceCuboidDataSet.h"
#include "model/attributes/PRJOccupancyP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/ObjectAttachments.h"
#include "core/PRJTransfObjRecord.h"
#include "properties/AttributeNotifierInterface.h"

namespace {

constexpr const char* sourceKind = "source";
constexpr const char* emSourceKind = "emsource";
constexpr const char* occupancyKind = "occupancy";
constexpr const char* objectLevel = "object";
constexpr std::int32_t potentialCode = 104;
// Any other option of an active potential source counts as non-linear.
constexpr std::uint32_t linearOption = 3;

// The code-based methods go through these rows, while the named accessors use the kind strings
// directly. Both must keep using the same strings to reach the same attachment.
constexpr ObjectAttachments::Row sourceRows[] = {{PRJSourceCuboid::sourceCode, sourceKind},
                                                 {PRJSourceCuboid::emSourceCode, emSourceKind},
                                                 {PRJSourceCuboid::occupancyCode, occupancyKind}};

ObjectAttachments rowsOf(const PRJSourceCuboid& cuboid) { return ObjectAttachments(cuboid, sourceRows); }

int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

// The host's product flag, asked once per process at each of the two places
// that need it. Without a host to ask nothing is remembered.
struct ProductFlag {
    bool known = false;
    bool set = false;
    bool get(AttributeNotifierInterface* host)
    {
        if (!known && host) {
            set = host->isThermalProduct();
            known = true;
        }
        return known && set;
    }
};
// The first host asked fixes the answer for the rest of the process, separately for filling and
// for applying sheets; a different host later does not change it.
ProductFlag fillingFlag;
ProductFlag applyingFlag;

} // namespace

namespace qarcore::testing {
// Returns both flags to the unasked state, so that a test can present a host with another answer.
void resetSourceCuboidProductFlags()
{
    fillingFlag = ProductFlag();
    applyingFlag = ProductFlag();
}
} // namespace qarcore::testing

PRJSourceCuboid::PRJSourceCuboid()
{
    setStatus(analysisMask());
    declareKinds();
}

PRJSourceCuboid::PRJSourceCuboid(const ReferenceIdentity& identity) : PRJCuboid(identity)
{
    // The product's analysis mask becomes the status only for a serial whose machine id is zero;
    // otherwise the status stays as the base constructor left it.
    if (identity.serial.reversed().machineId() == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJSourceCuboid::PRJSourceCuboid(const PRJTransfObjRecord& record) : PRJCuboid(record)
{
    // A record whose first integer is not zero keeps the status that the base constructor left.
    if (record.getInt32(0) == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJSourceCuboid::PRJSourceCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size)
    : PRJCuboid(identity, position, size)
{
    if (identity.serial.reversed().machineId() == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJSourceCuboid::PRJSourceCuboid(const PRJSourceCuboid& other) : PRJCuboid(other), fSide(other.fSide)
{
    declareKinds();
}

PRJSourceCuboid& PRJSourceCuboid::operator=(const PRJSourceCuboid& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    fSide = other.fSide;
    return *this;
}

PRJSourceCuboid::~PRJSourceCuboid() = default;

void PRJSourceCuboid::declareKinds() { rowsOf(*this).declareKinds(); }

void PRJSourceCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSourceCuboid::clone() const
{
    auto* copy = new PRJSourceCuboid(*this);
    copy->renewSerial();
    return copy;
}

bool PRJSourceCuboid::acceptsAttachmentKind(int code, int) const
{
    // Only the opposite kind is tested, so a source may still replace a source, but not join an
    // occupancy. The electromagnetic source is accepted beside either. The face plays no part.
    if (code == sourceCode)
        return getOccupancy() == nullptr;
    if (code == occupancyCode)
        return getSource() == nullptr;
    return code == emSourceCode;
}

bool PRJSourceCuboid::attachAttribute(PRJProperty* attribute, int) { return rowsOf(*this).attach(attribute); }
bool PRJSourceCuboid::detachAttribute(int code, int) { return rowsOf(*this).detach(code); }
PRJProperty* PRJSourceCuboid::getAttribute(int code, int) const { return rowsOf(*this).get(code); }
int PRJSourceCuboid::getAttributeState(int code, int) const { return rowsOf(*this).origin(code); }

void PRJSourceCuboid::link(const char* kind, PRJProperty* attribute)
{
    // The former attachment is removed first, so a replacement does not sit beside it and a null
    // attribute simply detaches. Whether source and occupancy may meet is not tested here but in
    // acceptsAttachmentKind.
    attachmentTable().detach(kind, objectLevel);
    if (attribute)
        attachmentTable().attach(attribute, kind, objectLevel);
}

PRJProperty* PRJSourceCuboid::linked(const char* kind) const
{
    return dynamic_cast<PRJProperty*>(attachmentTable().find(kind, objectLevel));
}

void PRJSourceCuboid::attachSource(PRJProperty* source) { link(sourceKind, source); }
void PRJSourceCuboid::attachEMSource(PRJProperty* source) { link(emSourceKind, source); }
void PRJSourceCuboid::attachOccupancy(PRJProperty* occupancy) { link(occupancyKind, occupancy); }
void PRJSourceCuboid::detachSource() { link(sourceKind, nullptr); }
void PRJSourceCuboid::detachEMSource() { link(emSourceKind, nullptr); }
void PRJSourceCuboid::detachOccupancy() { link(occupancyKind, nullptr); }
PRJProperty* PRJSourceCuboid::getSource() const { return linked(sourceKind); }
PRJProperty* PRJSourceCuboid::getEMSource() const { return linked(emSourceKind); }
PRJProperty* PRJSourceCuboid::getOccupancy() const { return linked(occupancyKind); }

bool PRJSourceCuboid::hasPotentialSource() const
{
    auto* source = dynamic_cast<PRJSourceP*>(getSource());
    return source && source->isActive(potentialCode) != 0;
}

bool PRJSourceCuboid::hasLinearPotentialSource() const
{
    // The static cast relies on hasPotentialSource having already established that the source
    // exists and is a PRJSourceP, so the order of the two conditions matters.
    return hasPotentialSource() && static_cast<PRJSourceP*>(getSource())->getOption(potentialCode) == linearOption;
}

bool PRJSourceCuboid::hasNonLinearPotentialSource() const
{
    return hasPotentialSource() && static_cast<PRJSourceP*>(getSource())->getOption(potentialCode) != linearOption;
}

std::ostream& PRJSourceCuboid::dump(std::ostream& out) const
{
    PRJCuboid::dump(out);
    out << "Side - " << fSide << '\n';
    return out;
}

// ---- power ----

bool PRJSourceCuboid::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&)
{
    // A source active for temperature takes precedence, and the occupancy is then not consulted,
    // even if the option below is not recognised. The caller may use the power only when the
    // result is true, because the raw value is written before the option is examined.
    auto* source = dynamic_cast<PRJSourceP*>(getSource());
    if (source && source->isActive(PRJSourceP::temperatureCode)) {
        std::uint32_t option = source->getOption(PRJSourceP::temperatureCode);
        power = source->getVariableValue(PRJSourceP::temperatureCode);
        // With this option the stored value is already the total and needs no scaling.
        if (option == 2)
            return true;
        CGVector s = getGlobalSize();
        // The value is taken per unit volume: 50 on a box of 2 by 3 by 0.5 gives 150. A zero
        // extent makes the result zero.
        if (option == 1) {
            power *= s.x * s.y * s.z;
            return true;
        }
        if (option == 0) {
            // The area of a plate; a full cuboid multiplies by its volume,
            // which stored models rely on.
            auto orOne = [](double e) { return e == 0.0 ? 1.0 : e; };
            // A zero extent counts as 1, so 50 on a plate of 2 by 3 by 0 gives 300, while the same
            // value on a box of 2 by 3 by 0.5 gives 150.
            power *= orOne(s.x) * orOne(s.y) * orOne(s.z);
            return true;
        }
        return false;
    }
    if (auto* occupancy = dynamic_cast<PRJOccupancyP*>(getOccupancy())) {
        power = occupancy->getTotalHeatLoad();
        return true;
    }
    return false;
}

bool PRJSourceCuboid::getAttachedValue(double& value) const
{
    auto* source = dynamic_cast<PRJSourceP*>(getSource());
    // Without a source the result is false and the value is left untouched.
    return source && source->getTotalPower(value);
}

// ---- look-ups ----

int PRJSourceCuboid::sourceSide() const
{
    // Values of fSide other than 0 and 1 name no side and give 0. Otherwise 0 becomes local side 1
    // and 1 becomes local side 3, which getGlobalSide then converts using the collapse direction.
    if (fSide != 0 && fSide != 1)
        return 0;
    return getGlobalSide(fSide == 1 ? 3 : 1, collDirn);
}

void* PRJSourceCuboid::queryBoxObject() const
{
    if (!boxQuery)
        return nullptr;
    int side = sourceSide();
    void* found = boxQuery->queryObject(PRJTransfObj::getGlobalBox(), side);
    // When the query finds nothing, the query object itself is returned, so null means only that
    // no query is set. The caller must allow for either kind of pointer.
    return found ? found : static_cast<void*>(boxQuery);
}

std::vector<void*> PRJSourceCuboid::queryBoxItems() const
{
    std::vector<void*> items;
    if (!boxQuery)
        return items;
    int side = sourceSide();
    boxQuery->queryItems(PRJTransfObj::getGlobalBox(), side, items);
    return items;
}

// ---- property sheet ----

void PRJSourceCuboid::fillAttachmentSheet(qardata::LocationDataSet& sheet)
{
    qardata::AttachmentDataSet& a = sheet.getAttachments();
    // The fields for kinds that a source cuboid does not declare are switched off first, before
    // those it does take are validated and filled.
    a.invalidateSurfaceAttachment();
    a.invalidateSurfaceExchangeAttachment();
    a.invalidateThermalAttachment();
    a.invalidateRadiationAttachment();
    a.invalidateMaterialAttachment();
    // A thermal product is offered the source alone. For others both fields are shown, and the
    // enabling below keeps them exclusive.
    if (fillingFlag.get(a.getAttributeNotifier())) {
        a.validateSourceAttachment();
        a.initSourceAttachment(getSource(), false);
    } else {
        a.validateOccupancyAttachment();
        a.initOccupancyAttachment(getOccupancy(), false);
        a.validateSourceAttachment();
        a.initSourceAttachment(getSource(), false);
        // An attached occupancy wins: its field is enabled and the source field disabled. With a
        // source alone it is the reverse, and with neither both fields are open for a choice.
        bool occupied = getOccupancy() != nullptr;
        bool sourced = !occupied && getSource() != nullptr;
        a.enableOccupancyAttachment(!sourced);
        a.enableSourceAttachment(!occupied);
    }
    PRJTransfObj::getData(&sheet);
}

void PRJSourceCuboid::getData(qardata::DataSet* dataSet)
{
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!location)
        return;
    fillAttachmentSheet(*location);
    if (auto* sheet = dynamic_cast<qardata::SourceCuboidDataSet*>(dataSet)) {
        sheet->getApplySourceTo().modelInitialiseValue(fSide);
        // The side can be chosen only while the cuboid is collapsed to a plate.
        sheet->setApplySourceToEnabled(collapsedTo != 0);
    }
}

void PRJSourceCuboid::applyAttachmentSheet(qardata::LocationDataSet& next, qardata::LocationDataSet& old,
                                           qardata::DataChangeRecord& record)
{
    qardata::AttachmentDataSet& na = next.getAttachments();
    qardata::AttachmentDataSet& oa = old.getAttachments();
    oa.validateSourceAttachment();
    AttributeNotifierInterface* host = na.getAttributeNotifier();
    // A deactivated cuboid still takes the new attachments, but reports no change of power or
    // model for them.
    const bool active = deactivated != 1;
    PRJProperty* chosen = nullptr;
    if (na.getChangedSourceAttachment(chosen)) {
        // The current source has to be read into the old sheet before dispatchAttach puts the
        // chosen one in its place.
        oa.setSourceAttachment(getSource(), false);
        // The occupancy goes before the source is attached, because acceptsAttachmentKind refuses
        // a source as long as an occupancy is present.
        if (getOccupancy())
            detachOccupancy();
        dispatchAttach(chosen, sourceCode, host, 0);
        if (active) {
            record.setPowerChanged();
            record.setModelChanged();
        }
    }
    if (!applyingFlag.get(host)) {
        oa.validateOccupancyAttachment();
        // Cleared so that the source picked above cannot be mistaken for an occupancy.
        chosen = nullptr;
        if (na.getChangedOccupancyAttachment(chosen)) {
            oa.setOccupancyAttachment(getOccupancy(), false);
            dispatchAttach(chosen, occupancyCode, host, 0);
            if (active) {
                record.setPowerChanged();
                record.setModelChanged();
            }
        }
    }
    PRJTransfObj::setData(&next, &old, record);
}

void PRJSourceCuboid::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    // Both sheets must be location sheets; otherwise nothing is applied, not even the base's part.
    if (!next || !old)
        return;
    applyAttachmentSheet(*next, *old, record);
    auto* nextSheet = dynamic_cast<qardata::SourceCuboidDataSet*>(newSet);
    auto* oldSheet = dynamic_cast<qardata::SourceCuboidDataSet*>(oldSet);
    unsigned side = 0;
    // The side is taken over only from a pair of source cuboid sheets in which it was modified. A
    // plain location sheet changes the attachments and leaves fSide alone.
    if (nextSheet && oldSheet && nextSheet->getApplySourceTo().modelGetModifiedValue(&side)) {
        // The old sheet receives the present side before the next line overwrites it.
        oldSheet->getApplySourceTo().modelSetValue(fSide);
        fSide = static_cast<std::int32_t>(side);
        record.setModelChanged();
    }
}
