#include "model/objects/PRJOverAll.h"

#include "model/attributes/PRJProperty.h"
#include "model/entity/AttachmentTable.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PlainRecord.h"
#include "core/PRJTransfObjRecord.h"

#include <algorithm>

namespace {
constexpr int fluidType = 1;
const std::string objectLevel("object");

int productStatus() { return static_cast<int>(getProductFeatureMasks().analysis); }
} // namespace

const std::string& PRJOverAll::fluidKind()
{
    static const std::string kind("fluid");
    return kind;
}

PRJOverAll::PRJOverAll(int status)
{
    setStatus(status != 0 ? status : productStatus());
    recordValues[0] = getStatus();
    attachmentTable().addKind(fluidKind());
}

PRJOverAll::PRJOverAll(const qarserial& serial) : PRJCutOut(serial)
{
    defaultStatusFromProduct(serial.machineId() == 0);
    attachmentTable().addKind(fluidKind());
}

PRJOverAll::PRJOverAll(const PRJTransfObjRecord& record) : PRJCutOut(record)
{
    defaultStatusFromProduct(record.getInt32(PRJTransfObjRecord::Identity) == 0);
    attachmentTable().addKind(fluidKind());
}

PRJOverAll::PRJOverAll(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJCutOut(serial, position, size)
{
    defaultStatusFromProduct(serial.machineId() == 0);
    attachmentTable().addKind(fluidKind());
}

PRJOverAll::PRJOverAll(const unsigned char* plainRecord, std::size_t length) : PRJCutOut(plainRecord, length)
{
    if (PlainRecord(plainRecord, length).getUInt32(0) == 0)
        setStatus(productStatus());
    readRecordValues(plainRecord, length);
    attachmentTable().addKind(fluidKind());
}

PRJOverAll::PRJOverAll(const PRJOverAll& other) : PRJCutOut(other)
{
    std::copy(other.recordValues, other.recordValues + 5, recordValues);
    std::copy(other.extraValues, other.extraValues + 6, extraValues);
    attachmentTable().addKind(fluidKind());
}

PRJOverAll& PRJOverAll::operator=(const PRJOverAll& other)
{
    if (this != &other) {
        PRJCutOut::operator=(other);
        std::copy(other.extraValues, other.extraValues + 6, extraValues);
    }
    return *this;
}

PRJOverAll::~PRJOverAll() = default;

void PRJOverAll::defaultStatusFromProduct(bool serialIsNull)
{
    if (serialIsNull)
        setStatus(productStatus());
    recordValues[0] = getStatus();
    recordValues[1] = 0;
    recordValues[2] = 1;
    recordValues[3] = 0;
    recordValues[4] = 0;
}

void PRJOverAll::readRecordValues(const unsigned char* plainRecord, std::size_t length)
{
    PlainRecord r(plainRecord, length);
    for (int i = 0; i < 5; ++i)
        recordValues[i] = r.getInt32(80 + 4 * static_cast<std::size_t>(i));
}

void PRJOverAll::setFromRecord(const unsigned char* plainRecord, std::size_t length)
{
    PRJCutOut::setFromRecord(plainRecord, length);
    readRecordValues(plainRecord, length);
}

PRJProperty* PRJOverAll::getFluid() const
{
    return dynamic_cast<PRJProperty*>(const_cast<PRJOverAll*>(this)->attachmentTable().find(fluidKind(), objectLevel));
}

void PRJOverAll::attachFluid(PRJProperty* fluid) { attachmentTable().attach(fluid, fluidKind(), objectLevel); }

void PRJOverAll::detachFluid() { attachmentTable().detach(fluidKind(), objectLevel); }

void PRJOverAll::accept(QARVisitor& visitor)
{
    if (hasProductFeatures(static_cast<std::uint32_t>(getStatus())) || visitor.visitsUnavailableObjects())
        visitor.visit(this);
}

PRJTransfObj* PRJOverAll::clone() const
{
    auto* copy = new PRJOverAll(*this);
    copy->renewSerial();
    return copy;
}

int PRJOverAll::getObjectType() const { return 10; }

bool PRJOverAll::acceptsAttachmentKind(int kind, int level) const
{
    return kind == fluidType || PRJCutOut::acceptsAttachmentKind(kind, level);
}

bool PRJOverAll::attachAttribute(PRJProperty* attribute, int face)
{
    if (attribute && static_cast<int>(attribute->getType()) == fluidType) {
        attachFluid(attribute);
        return true;
    }
    return PRJCutOut::attachAttribute(attribute, face);
}

bool PRJOverAll::detachAttribute(int kind, int face)
{
    if (kind == fluidType) {
        detachFluid();
        return true;
    }
    return PRJCutOut::detachAttribute(kind, face);
}

PRJProperty* PRJOverAll::getAttribute(int kind, int face) const
{
    return kind == fluidType ? getFluid() : PRJCutOut::getAttribute(kind, face);
}

int PRJOverAll::getAttributeState(int kind, int face) const
{
    if (kind == fluidType)
        return getFluid() ? 3 : 0;
    return PRJCutOut::getAttributeState(kind, face);
}

std::ostream& PRJOverAll::dump(std::ostream& out) const
{
    PRJCutOut::dump(out);
    if (PRJProperty* fluid = getFluid()) {
        out << "fluid attached " << '\n';
        fluid->printOn(out);
    }
    out << '\n';
    return out;
}

void PRJOverAll::visitGridConstraints(KeyListable* receiver) { PRJTransfObj::visitGridConstraints(receiver); }
