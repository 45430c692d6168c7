#include "smartparts/GONetworkRecord.h"

#include "model/objects/IdentityBytes.h"

#include <cstring>

namespace {

using R = GONetworkRecord;

// Where each word of the record lies. Every field is four bytes; the two
// identities are written by the identity helpers.
struct IntField {
    std::size_t offset;
    std::int32_t R::*field;
};
struct WordField {
    std::size_t offset;
    std::uint32_t R::*field;
};
struct FloatField {
    std::size_t offset;
    float R::*field;
};

constexpr std::size_t identityOffset = 0;
constexpr std::size_t fillMaterialOffset = 196;

constexpr WordField wordFields[] = {{52, &R::reserved52}, {76, &R::reserved76}, {176, &R::reserved176}};

constexpr IntField intFields[] = {
    {56, &R::constructionLengthUnit}, {60, &R::packageType},        {64, &R::ballPinsCoverage},
    {68, &R::topStyle},               {72, &R::modelType},          {80, &R::leadsInterconnect},
    {88, &R::powerUnit},              {92, &R::radiationOn},        {160, &R::areaUnit},
    {164, &R::resistanceUnit},        {180, &R::numberOfLeadsNodes}, {184, &R::numberOfSideNodes},
    {248, &R::displayedJunction},
};

constexpr FloatField floatFields[] = {
    {84, &R::junctionPower},
    {96, &R::bodyLengthX0},
    {100, &R::topCoreLengthX0},
    {104, &R::bottomCoreLengthX0},
    {108, &R::bodyWidthY0},
    {112, &R::topCoreWidthY0},
    {116, &R::bottomCoreWidthY0},
    {120, &R::topLayerThicknessZ0},
    {124, &R::twoRTopThickness},
    {128, &R::middleLayerThicknessZ0},
    {132, &R::standoffThickness},
    {136, &R::bottomLayerThicknessZ0},
    {140, &R::twoRBottomThickness},
    {144, &R::xoExtent},
    {148, &R::yoExtent},
    {152, &R::standoffAreaInnerBallsPins},
    {156, &R::standoffAreaOuterBallsPins},
    {168, &R::interconnectInner},
    {172, &R::interconnectOuter},
    {188, &R::junctionToCaseResistance},
    {192, &R::junctionToBoardResistance},
    {252, &R::calculationFactor},
};

static_assert(fillMaterialOffset + sizeof(ReferenceIdentity) == 248, "the fill identity ends at the shown junction");

template <class T>
void load(const unsigned char* bytes, std::size_t offset, T& value)
{
    static_assert(sizeof(T) == 4, "record words are four bytes");
    std::memcpy(&value, bytes + offset, sizeof value);
}

template <class T>
void store(unsigned char* bytes, std::size_t offset, const T& value)
{
    std::memcpy(bytes + offset, &value, sizeof value);
}

} // namespace

GONetworkRecord GONetworkRecord::read(const unsigned char* bytes)
{
    GONetworkRecord r;
    if (!bytes)
        return r;
    r.identity = identitybytes::read(bytes + identityOffset);
    r.fillMaterial = identitybytes::read(bytes + fillMaterialOffset);
    for (const WordField& f : wordFields)
        load(bytes, f.offset, r.*f.field);
    for (const IntField& f : intFields)
        load(bytes, f.offset, r.*f.field);
    for (const FloatField& f : floatFields)
        load(bytes, f.offset, r.*f.field);
    return r;
}

void GONetworkRecord::write(unsigned char* bytes) const
{
    if (!bytes)
        return;
    std::memset(bytes, 0, size);
    identitybytes::write(bytes + identityOffset, identity);
    identitybytes::write(bytes + fillMaterialOffset, fillMaterial);
    for (const WordField& f : wordFields)
        store(bytes, f.offset, this->*f.field);
    for (const IntField& f : intFields)
        store(bytes, f.offset, this->*f.field);
    for (const FloatField& f : floatFields)
        store(bytes, f.offset, this->*f.field);
}
