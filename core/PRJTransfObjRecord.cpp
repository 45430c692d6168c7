/*
 * Reads and writes fields of a fixed-size byte record by offset, with numbers stored lowest byte
 * first whatever the machine's own order. The field accessors ask fits first; when it refuses,
 * reads give zero or empty values and writes change nothing. assign takes in raw bytes without
 * judging them, so check has to run afterwards to find unterminated names, non-finite numbers and
 * codes out of range.
 */
#include "core/PRJTransfObjRecord.h"

#include <cmath>
#include <cstring>

namespace {

std::uint64_t readLittle(const unsigned char* p, std::size_t width)
{
    std::uint64_t v = 0;
    // Bytes 01 02 00 00 give 1 + 2 * 256 = 513. The cast comes before the shift because a promoted
    // int could not be shifted by 32 or more; width must not exceed 8.
    for (std::size_t i = 0; i < width; ++i)
        v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

void writeLittle(unsigned char* p, std::size_t width, std::uint64_t v)
{
    for (std::size_t i = 0; i < width; ++i)
        p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// The result is false in every case, so a caller can report and return in one statement; why may
// be null.
bool fail(std::string* why, const std::string& text)
{
    if (why)
        *why = text;
    return false;
}

// The identity blocks that carry names, with what they name.
struct NamedBlock {
    std::size_t offset;
    const char* what;
};
// check tests the name of each block listed here, in this order, and puts what into its message.
constexpr NamedBlock namedBlocks[] = {
    {PRJTransfObjRecord::Identity, "object"},
    {PRJTransfObjRecord::BlockCorrection, "block-correction group"},
    {PRJTransfObjRecord::ColdAisle, "cold-aisle group"},
    {PRJTransfObjRecord::HotAisle, "hot-aisle group"},
    {PRJTransfObjRecord::ColdAisleSub, "cold-aisle sub-group"},
    {PRJTransfObjRecord::HotAisleSub, "hot-aisle sub-group"},
    {PRJTransfObjRecord::CracGroup, "air-conditioning group"},
};

} // namespace

bool PRJTransfObjRecord::assign(const unsigned char* source, std::size_t length)
{
    // A source of another length is refused whole, and the record keeps its former bytes.
    if (!source || length != size)
        return false;
    std::memcpy(bytes.data(), source, size);
    return true;
}

// A range that does not fit is skipped entirely, not cleared up to the end.
void PRJTransfObjRecord::clearRange(std::size_t offset, std::size_t width)
{
    if (fits(offset, width))
        std::memset(bytes.data() + offset, 0, width);
}

std::int32_t PRJTransfObjRecord::getInt32(std::size_t offset) const
{
    if (!fits(offset, 4))
        return 0;
    // Going through 32 unsigned bits restores the sign: FF FF FF FF reads as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittle(bytes.data() + offset, 4)));
}

void PRJTransfObjRecord::setInt32(std::size_t offset, std::int32_t value)
{
    if (fits(offset, 4))
        writeLittle(bytes.data() + offset, 4, static_cast<std::uint32_t>(value));
}

double PRJTransfObjRecord::getDouble(std::size_t offset) const
{
    if (!fits(offset, 8))
        return 0.0;
    std::uint64_t bits = readLittle(bytes.data() + offset, 8);
    double v;
    // Copying the bits gives the double without the aliasing trouble of a pointer cast.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void PRJTransfObjRecord::setDouble(std::size_t offset, double value)
{
    if (!fits(offset, 8))
        return;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    writeLittle(bytes.data() + offset, 8, bits);
}

float PRJTransfObjRecord::getFloat(std::size_t offset) const
{
    if (!fits(offset, 4))
        return 0.0f;
    std::uint32_t bits = static_cast<std::uint32_t>(readLittle(bytes.data() + offset, 4));
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void PRJTransfObjRecord::setIdentity(std::size_t offset, const unsigned char* serial, const char* name)
{
    if (!fits(offset, identitySize))
        return;
    unsigned char* block = bytes.data() + offset;
    // Clearing first keeps the tail of a longer old name from showing behind a shorter new one,
    // and leaves a zero serial when none is given. serial and name must therefore not point into
    // this block.
    std::memset(block, 0, identitySize);
    if (serial)
        std::memcpy(block, serial, serialSize);
    if (name) {
        std::size_t n = 0;
        while (n < maxNameLength && name[n] != '\0')
            ++n;
        std::memcpy(block + nameOffset, name, n);
    }
}

void PRJTransfObjRecord::getSerialBytes(std::size_t offset, unsigned char* serial) const
{
    if (!serial)
        return;
    // The caller's buffer must hold serialSize bytes; it is zeroed on refusal, so no stale serial
    // stays in it.
    if (!fits(offset, serialSize)) {
        std::memset(serial, 0, serialSize);
        return;
    }
    std::memcpy(serial, bytes.data() + offset, serialSize);
}

std::string PRJTransfObjRecord::getName(std::size_t offset) const
{
    if (!fits(offset, identitySize))
        return std::string();
    const char* field = reinterpret_cast<const char*>(bytes.data() + offset + nameOffset);
    std::size_t n = 0;
    // The bound lets a name without a terminator be read without running past its field; such a
    // name is cut at maxNameLength.
    while (n < maxNameLength && field[n] != '\0')
        ++n;
    return std::string(field, n);
}

bool PRJTransfObjRecord::isNameTerminated(std::size_t offset) const
{
    if (!fits(offset, identitySize))
        return false;
    const unsigned char* field = bytes.data() + offset + nameOffset;
    return std::memchr(field, 0, nameField) != nullptr;
}

bool PRJTransfObjRecord::hasFiniteNumbers(std::string* why) const
{
    static const char* const axes[] = {"x", "y", "z"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Stops at the first bad value, so why names just that one; it is left alone when all are
        // finite.
        if (!std::isfinite(getDouble(Size + 8 * i)))
            return fail(why, std::string("size along ") + axes[i] + " is not a finite number");
        if (!std::isfinite(getDouble(Position + 8 * i)))
            return fail(why, std::string("position along ") + axes[i] + " is not a finite number");
        if (!std::isfinite(getDouble(Translation + 8 * i)))
            return fail(why, std::string("translation along ") + axes[i] + " is not a finite number");
    }
    for (std::size_t i = 0; i < 9; ++i)
        if (!std::isfinite(getDouble(Matrix + 8 * i)))
            return fail(why, "transform matrix holds a value that is not a finite number");
    if (!std::isfinite(getDouble(Scale)))
        return fail(why, "transform scale is not a finite number");
    if (!std::isfinite(getDouble(RotationAngle)))
        return fail(why, "rotation angle is not a finite number");
    return true;
}

bool PRJTransfObjRecord::check(std::string* why) const
{
    for (const auto& block : namedBlocks)
        if (!isNameTerminated(block.offset))
            return fail(why, std::string("name of the ") + block.what + " is not terminated within 33 bytes");
    // This has to come before the range tests: a NaN is neither below 0 nor equal to 0, so it
    // would pass both the size and the scale test.
    if (!hasFiniteNumbers(why))
        return false;
    static const char* const axes[] = {"x", "y", "z"};
    for (std::size_t i = 0; i < 3; ++i)
        if (getDouble(Size + 8 * i) < 0.0)
            return fail(why, std::string("size along ") + axes[i] + " is negative");
    // A negative scale is accepted, and so is a size of exactly zero above.
    if (getDouble(Scale) == 0.0)
        return fail(why, "transform scale is zero");
    const auto outsideCodes = [](std::int32_t code) { return code < 0 || code > 3; };
    std::int32_t direction = getInt32(CollapseDirection);
    if (outsideCodes(direction))
        return fail(why, "collapse direction " + std::to_string(direction) + " is not 0 to 3");
    std::int32_t collapsedTo = getInt32(CollapsedTo);
    if (outsideCodes(collapsedTo))
        return fail(why, "collapse code " + std::to_string(collapsedTo) + " is not 0 to 3");
    std::int32_t axis = getInt32(RotationAxis);
    if (outsideCodes(axis))
        return fail(why, "rotation axis " + std::to_string(axis) + " is not 0 to 3");
    return true;
}
