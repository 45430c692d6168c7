#include "model/objects/PRJMonitorPoint.h"

#include "datasets/object/LocationDataSet.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/AttributeLink.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"

#include <cmath>

namespace {

constexpr int fieldComponentCode = 21;

AttributeLink<PRJProperty> fieldComponentLink(const PRJMonitorPoint& point) { return {point, "fieldcomponent"}; }

CGVector positionOf(const PRJMonitorPointRecord& record)
{
    using R = PRJMonitorPointRecord;
    // A position that is not a finite number leaves that axis at 0.
    auto finite = [](float v) { return std::isfinite(v) ? static_cast<double>(v) : 0.0; };
    return CGVector(finite(record.getFloat(R::PositionX)), finite(record.getFloat(R::PositionY)),
                    finite(record.getFloat(R::PositionZ)));
}

// The identity carries the serial in exchange order, index word first.
bool isNullSerialWord(const ReferenceIdentity& identity) { return identity.serial.reversed().isNull(); }

} // namespace

bool PRJMonitorPointRecord::assignBytes(const unsigned char* bytes, std::size_t length)
{
    if (!bytes || length < size)
        return false;
    assign(bytes);
    return true;
}

ReferenceIdentity PRJMonitorPointRecord::getIdentity() const { return identitybytes::read(data() + Identity); }

bool PRJMonitorPointRecord::hasFinitePosition() const
{
    return std::isfinite(getFloat(PositionX)) && std::isfinite(getFloat(PositionY)) &&
           std::isfinite(getFloat(PositionZ));
}

PRJMonitorPoint::PRJMonitorPoint()
{
    takeDefaultStatus(true);
    declareKinds();
}

PRJMonitorPoint::PRJMonitorPoint(const PRJMonitorPointRecord& record)
    : PRJPoint(record.getIdentity(), positionOf(record))
{
    setFromRecord(record);
    takeDefaultStatus(isNullSerialWord(record.getIdentity()));
    declareKinds();
}

PRJMonitorPoint::PRJMonitorPoint(const ReferenceIdentity& identity) : PRJPoint(identity)
{
    takeDefaultStatus(isNullSerialWord(identity));
    declareKinds();
}

PRJMonitorPoint::PRJMonitorPoint(const PRJTransfObjRecord& record) : PRJPoint(record)
{
    const ReferenceIdentity identity = identitybytes::read(record.data() + PRJTransfObjRecord::Identity);
    takeDefaultStatus(isNullSerialWord(identity) && getStatus() == 0);
    declareKinds();
}

PRJMonitorPoint::PRJMonitorPoint(const ReferenceIdentity& identity, const CGVector& position)
    : PRJPoint(identity, position)
{
    takeDefaultStatus(isNullSerialWord(identity));
    declareKinds();
}

PRJMonitorPoint::PRJMonitorPoint(const PRJMonitorPoint& other)
    : PRJPoint(other), firstSetting(other.firstSetting), secondSetting(other.secondSetting), flag(other.flag)
{
    declareKinds();
}

PRJMonitorPoint& PRJMonitorPoint::operator=(const PRJMonitorPoint& other)
{
    if (this == &other)
        return *this;
    PRJPoint::operator=(other);
    firstSetting = other.firstSetting;
    secondSetting = other.secondSetting;
    flag = other.flag;
    return *this;
}

PRJMonitorPoint::~PRJMonitorPoint() = default;

void PRJMonitorPoint::declareKinds() { fieldComponentLink(*this).declare(); }

void PRJMonitorPoint::takeDefaultStatus(bool newSerial)
{
    // A point the library makes afresh requires the running product's
    // analysis; one that comes with an identity keeps what it came with.
    if (newSerial)
        setStatus(static_cast<std::int32_t>(getProductFeatureMasks().analysis));
}

void PRJMonitorPoint::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJMonitorPoint::clone() const
{
    auto* copy = new PRJMonitorPoint(*this);
    copy->renewSerial();
    return copy;
}

bool PRJMonitorPoint::acceptsAttachmentKind(int code, int) const { return code == fieldComponentCode; }

bool PRJMonitorPoint::attachAttribute(PRJProperty* attribute, int)
{
    if (!attribute || static_cast<int>(attribute->getType()) != fieldComponentCode)
        return false;
    fieldComponentLink(*this).attach(attribute);
    return true;
}

bool PRJMonitorPoint::detachAttribute(int code, int)
{
    if (code != fieldComponentCode)
        return false;
    fieldComponentLink(*this).detach();
    return true;
}

PRJProperty* PRJMonitorPoint::getAttribute(int code, int) const
{
    return code == fieldComponentCode ? fieldComponentLink(*this).get() : nullptr;
}

int PRJMonitorPoint::getAttributeState(int code, int face) const { return getAttribute(code, face) ? 3 : 0; }

std::ostream& PRJMonitorPoint::dump(std::ostream& out) const { return PRJPoint::dump(out); }

void PRJMonitorPoint::getData(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (!sheet)
        return;
    sheet->size.setValid(false);
    sheet->collapse.setValid(false);
    sheet->localizeGrid.setValid(false);
    qardata::AttachmentDataSet& attachments = sheet->getAttachments();
    attachments.invalidateSurfaceAttachment();
    attachments.invalidateSurfaceExchangeAttachment();
    attachments.invalidateThermalAttachment();
    attachments.invalidateRadiationAttachment();
    attachments.invalidateMaterialAttachment();
    attachments.invalidateGridConstraintAttachment();
    PRJPoint::getData(dataSet);
}

void PRJMonitorPoint::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    if (dynamic_cast<qardata::LocationDataSet*>(newSet))
        PRJPoint::setData(newSet, oldSet, record);
}

void PRJMonitorPoint::visitGridConstraint(KeyListable*, TransientTimeCollector*) {}

void PRJMonitorPoint::setFromRecord(const PRJMonitorPointRecord& record)
{
    firstSetting = record.getUInt32(PRJMonitorPointRecord::FirstSetting);
    secondSetting = record.getUInt32(PRJMonitorPointRecord::SecondSetting);
    flag = record.getUInt32(PRJMonitorPointRecord::Flag) != 0;
}

void PRJMonitorPoint::fillRecord(PRJMonitorPointRecord& record) const
{
    ReferenceIdentity identity;
    getIdentity(identity);
    identitybytes::write(record.data() + PRJMonitorPointRecord::Identity, identity);
    float position[3];
    getPosition(position);
    record.setFloat(PRJMonitorPointRecord::PositionX, position[0]);
    record.setFloat(PRJMonitorPointRecord::PositionY, position[1]);
    record.setFloat(PRJMonitorPointRecord::PositionZ, position[2]);
    record.setUInt32(PRJMonitorPointRecord::FirstSetting, firstSetting);
    record.setUInt32(PRJMonitorPointRecord::SecondSetting, secondSetting);
    record.setUInt32(PRJMonitorPointRecord::Flag, flag ? 1u : 0u);
}

void PRJMonitorPoint::markUsed()
{
    if (getUseCount() == 0)
        addRef();
}

void PRJMonitorPoint::markUnused()
{
    if (getUseCount() != 0)
        release();
}
