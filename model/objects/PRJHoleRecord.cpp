#include "model/objects/PRJHoleRecord.h"

#include "model/objects/IdentityBytes.h"

#include <cmath>

bool PRJHoleRecord::assignBytes(const unsigned char* bytes, std::size_t length)
{
    if (!bytes || length < size)
        return false;
    assign(bytes);
    return true;
}

ReferenceIdentity PRJHoleRecord::getIdentity(std::size_t offset) const
{
    if (!fits(offset, identitybytes::size))
        return ReferenceIdentity();
    return identitybytes::read(data() + offset);
}

void PRJHoleRecord::setIdentity(std::size_t offset, const PRJEntity* entity)
{
    if (fits(offset, identitybytes::size))
        identitybytes::write(data() + offset, entity);
}

bool PRJHoleRecord::isValid() const
{
    auto within = [this](std::size_t offset, int low, int high) {
        int v = getInt32(offset);
        return v >= low && v <= high;
    };
    auto length = [this](std::size_t offset) {
        double v = getDouble(offset);
        return std::isfinite(v) && v >= 0.0;
    };
    return within(ReplaceWith, 0, 2) && within(ModelLevel, 0, 2) && within(FacePosition, 1, 3) &&
           within(SlotType, 0, 2) && length(Length) && length(Width) && length(Thickness) &&
           std::isfinite(getDouble(OffsetU)) && std::isfinite(getDouble(OffsetV));
}
