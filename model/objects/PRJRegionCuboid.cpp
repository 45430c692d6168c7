/*
 * Implements a box that marks a region and carries two optional attributes, a fluid and an
 * electromagnetic output, both attached to the box as a whole. Callers reach them by numeric code,
 * through a small row table that maps codes to kind names, or directly by kind through link and
 * linked. Every constructor declares both kinds, so later attach and find calls have them to work
 * on. The property sheet exchanges the fluid alone, and the current one is stored in the old sheet
 * before a changed one replaces it.
 */
#include "model/objects/PRJRegionCuboid.h"

#include "datasets/object/LocationDataSet.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/ObjectAttachments.h"
#include "core/PRJTransfObjRecord.h"

namespace {

constexpr const char* fluidKind = "fluid";
constexpr const char* emOutputKind = "emoutput";
constexpr const char* objectLevel = "object";

// Pairs each attribute code with its kind name: code 1 leads to "fluid" and 16 to "emoutput". The
// code-based methods go through these rows while link and linked use the names directly, so both
// routes must share the same constants.
constexpr ObjectAttachments::Row regionRows[] = {{PRJRegionCuboid::fluidCode, fluidKind},
                                                 {PRJRegionCuboid::emOutputCode, emOutputKind}};

ObjectAttachments rowsOf(const PRJRegionCuboid& region) { return ObjectAttachments(region, regionRows); }

int analysisMask() { return static_cast<int>(getProductFeatureMasks().analysis); }

} // namespace

PRJRegionCuboid::PRJRegionCuboid()
{
    setStatus(analysisMask());
    declareKinds();
}

PRJRegionCuboid::PRJRegionCuboid(const ReferenceIdentity& identity) : PRJCuboid(identity)
{
    // The analysis status is set only when the reversed serial has machine id 0; with another id
    // the box keeps the status its base constructor gave it.
    if (identity.serial.reversed().machineId() == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJRegionCuboid::PRJRegionCuboid(const PRJTransfObjRecord& record, int meanFlow)
    : PRJCuboid(record), fMeanFlow(meanFlow)
{
    // Here the record's integer at 0 decides instead of the machine id: 0 sets the analysis
    // status, another value leaves the status alone.
    if (record.getInt32(0) == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJRegionCuboid::PRJRegionCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size)
    : PRJCuboid(identity, position, size)
{
    if (identity.serial.reversed().machineId() == 0)
        setStatus(analysisMask());
    declareKinds();
}

PRJRegionCuboid::PRJRegionCuboid(const PRJRegionCuboid& other) : PRJCuboid(other), fMeanFlow(other.fMeanFlow)
{
    declareKinds();
}

PRJRegionCuboid& PRJRegionCuboid::operator=(const PRJRegionCuboid& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    fMeanFlow = other.fMeanFlow;
    return *this;
}

PRJRegionCuboid::~PRJRegionCuboid() = default;

void PRJRegionCuboid::declareKinds() { rowsOf(*this).declareKinds(); }

void PRJRegionCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJRegionCuboid::clone() const
{
    auto* copy = new PRJRegionCuboid(*this);
    copy->renewSerial();
    return copy;
}

bool PRJRegionCuboid::acceptsAttachmentKind(int code, int) const { return rowsOf(*this).accepts(code); }
bool PRJRegionCuboid::attachAttribute(PRJProperty* attribute, int) { return rowsOf(*this).attach(attribute); }
bool PRJRegionCuboid::detachAttribute(int code, int) { return rowsOf(*this).detach(code); }
PRJProperty* PRJRegionCuboid::getAttribute(int code, int) const { return rowsOf(*this).get(code); }
int PRJRegionCuboid::getAttributeState(int code, int) const { return rowsOf(*this).origin(code); }

void PRJRegionCuboid::link(const char* kind, PRJProperty* attribute)
{
    // Detaching first makes a second fluid replace the first one instead of joining it; with a
    // null attribute the method ends there, with nothing attached.
    attachmentTable().detach(kind, objectLevel);
    if (attribute)
        attachmentTable().attach(attribute, kind, objectLevel);
}

PRJProperty* PRJRegionCuboid::linked(const char* kind) const
{
    return dynamic_cast<PRJProperty*>(attachmentTable().find(kind, objectLevel));
}

void PRJRegionCuboid::attachFluid(PRJProperty* fluid) { link(fluidKind, fluid); }
void PRJRegionCuboid::attachEMOutput(PRJProperty* output) { link(emOutputKind, output); }
void PRJRegionCuboid::detachFluid() { link(fluidKind, nullptr); }
void PRJRegionCuboid::detachEMOutput() { link(emOutputKind, nullptr); }
PRJProperty* PRJRegionCuboid::getFluid() const { return linked(fluidKind); }
PRJProperty* PRJRegionCuboid::getEMOutput() const { return linked(emOutputKind); }

void PRJRegionCuboid::fitToObject(const PRJTransfObj& other)
{
    QARDoubleBox box = other.getGlobalBox();
    CGVector size = box.getSize();
    CGVector min = box.getMin();
    // The size goes first, since resizing may shift the minimum corner and the move then settles
    // it. A box from (1, 2, 3) to (4, 6, 8) gives the size (3, 4, 5), followed by a move to (1, 2,
    // 3).
    setSizeInGlobal(size.x, size.y, size.z, 1);
    moveToInGlobal(min.x, min.y, min.z);
}

std::ostream& PRJRegionCuboid::dump(std::ostream& out) const
{
    PRJCuboid::dump(out);
    out << "fMeanFlow - " << fMeanFlow << '\n';
    return out;
}

void PRJRegionCuboid::getData(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!sheet)
        return;
    qardata::AttachmentDataSet& attachments = sheet->getAttachments();
    attachments.invalidateSurfaceAttachment();
    attachments.invalidateSurfaceExchangeAttachment();
    attachments.invalidateThermalAttachment();
    attachments.invalidateRadiationAttachment();
    attachments.invalidateMaterialAttachment();
    attachments.validateFluidAttachment();
    attachments.initFluidAttachment(getFluid(), false);
    PRJTransfObj::getData(dataSet);
}

void PRJRegionCuboid::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    // Both sheets are needed; if either is missing or of another type, the base class's setData is
    // skipped as well.
    if (!next || !old)
        return;
    old->getAttachments().validateFluidAttachment();
    PRJProperty* chosen = nullptr;
    if (next->getAttachments().getChangedFluidAttachment(chosen)) {
        // The old sheet must take the current fluid before dispatchAttach, which may replace it.
        old->getAttachments().setFluidAttachment(getFluid(), false);
        dispatchAttach(chosen, fluidCode, next->getAttachments().getAttributeNotifier(), 0);
        record.addChangedAttributeType(fluidCode);
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}

void PRJRegionCuboid::visitGridConstraint(KeyListable*, TransientTimeCollector*) {}
