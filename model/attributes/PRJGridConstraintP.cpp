#include "model/attributes/PRJGridConstraintP.h"

#include "model/entity/QARVisitor.h"
#include "model/geometry/QARBox.h"
#include "model/objects/PlainRecord.h"

#include <cstring>

namespace {
constexpr std::size_t statusOffset = 56;
} // namespace

PRJGridConstraintP::PRJGridConstraintP() = default;

PRJGridConstraintP::PRJGridConstraintP(const PRJGridConstraintP& other) : PRJProperty(other), stored(other.stored) {}

PRJGridConstraintP::~PRJGridConstraintP() = default;

std::uint32_t PRJGridConstraintP::getType() const { return typeCode; }

void PRJGridConstraintP::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJProperty* PRJGridConstraintP::clone() const
{
    auto* copy = new PRJGridConstraintP(*this);
    copy->renewSerial();
    return copy;
}

bool PRJGridConstraintP::setFromRecord(const unsigned char* record, std::size_t length)
{
    if (!record || length != recordSize)
        return false;
    std::memcpy(stored.data(), record, recordSize);
    setStatus(static_cast<std::int32_t>(word(statusOffset)));
    return true;
}

std::uint32_t PRJGridConstraintP::word(std::size_t offset) const
{
    return PlainRecord(stored.data(), recordSize).getUInt32(offset);
}

float PRJGridConstraintP::real(std::size_t offset) const
{
    return PlainRecord(stored.data(), recordSize).getFloat(offset);
}

float PRJGridConstraintP::getInflation(int side, int axis, const QARDoubleBox& box) const
{
    std::size_t block;
    if (side == 0)
        block = lowSideBlock;
    else if (side == 1)
        block = highSideBlock;
    else
        return 0.0f;
    switch (word(block + inflationType)) {
    case 1:
        return real(block + inflationSize);
    case 0: {
        float extent = static_cast<float>(box.getMaxAlong(axis) - box.getMinAlong(axis));
        return extent / 100.0f * real(block + inflationPercentage);
    }
    default:
        return 0.0f;
    }
}
