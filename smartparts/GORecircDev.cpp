#include "smartparts/GORecircDev.h"

#include "model/attributes/PRJRecircDevP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/AttributeLink.h"
#include "model/objects/PRJRecircDev.h"

namespace {
AttributeLink<PRJRecircDevP> recircLink(const GORecircDev& device) { return {device, "recircdev"}; }
} // namespace

GORecircDev::GORecircDev() { declareKinds(); }

GORecircDev::GORecircDev(const qarserial& storedSerial) : GORecircDevBase(storedSerial) { declareKinds(); }

GORecircDev::GORecircDev(const PRJTransfObjRecord& record) : GORecircDevBase(record) { declareKinds(); }

GORecircDev::GORecircDev(const GORecircDev& other) : GORecircDevBase(other) { declareKinds(); }

GORecircDev::~GORecircDev() = default;

void GORecircDev::declareKinds() { recircLink(*this).declare(); }

void GORecircDev::accept(QARVisitor& visitor)
{
    visitor.visit(this);
    acceptMembers(visitor);
    visitor.endVisit(this);
}

PRJTransfObj* GORecircDev::clone() const
{
    auto* copy = new GORecircDev(*this);
    copy->renewSerial();
    return copy;
}

PRJRecircDev* GORecircDev::createPrimitive()
{
    auto* body = new PRJRecircDev();
    body->setName("RecircDevPrimitive");
    body->attachRecircDev(getRecircAttribute());
    return body;
}

void GORecircDev::attachRecircAttribute(PRJRecircDevP* attribute) { recircLink(*this).attach(attribute); }

PRJRecircDevP* GORecircDev::getRecircAttribute() const { return recircLink(*this).get(); }
