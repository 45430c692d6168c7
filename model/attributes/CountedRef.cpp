/*
 * Ties a numbered record to a fluid entity that it keeps alive by reference counting. The
 * constructor and reset take a reference, and the destructor and reset give one back, so the held
 * fluid is counted once per record. The fluid may be null throughout. Names and the byte record
 * are built on request from the fluid's current identity.
 */
#include "model/attributes/CountedRef.h"

#include <cstring>

#include "model/entity/PRJEntity.h"
#include "model/entity/QARVisitor.h"
#include "core/ReferenceIdentity.h"

namespace {
constexpr std::size_t identityOffset = 8;
// The identity block starts at 8 and has 52 bytes before this word, which is written after it.
constexpr std::size_t reverseOffset = 60;

void putWord(unsigned char* record, std::size_t offset, std::uint32_t word) {
    std::memcpy(record + offset, &word, sizeof word);
}
}  // namespace

CountedRef::CountedRef(std::uint32_t number, std::uint32_t solveWord, PRJEntity* fluid, std::uint32_t reverse)
    : number(number), solveWord(solveWord), fluid(fluid), reverse(reverse) {
    if (fluid) fluid->addRef();
}

CountedRef::~CountedRef() {
    if (fluid) fluid->release();
}

CountedRef* CountedRef::create(std::uint32_t number, std::uint32_t solveWord, PRJEntity* fluid,
                               std::uint32_t reverse) {
    return new CountedRef(number, solveWord, fluid, reverse);
}

void CountedRef::reset(PRJEntity* newFluid) {
    // Count the new fluid before releasing the old one, so that resetting to
    // the fluid already held never lets its count pass through zero.
    if (newFluid) newFluid->addRef();
    if (fluid) fluid->release();
    // Passing null simply drops the fluid, leaving the record without one.
    fluid = newFluid;
}

void CountedRef::getName(std::string& out) const {
    out.clear();
    if (!fluid) return;
    ReferenceIdentity identity;
    fluid->getIdentity(identity);
    // The length is bounded by the field size, so a name that fills its field without a terminator
    // is still read correctly.
    out.assign(identity.name, strnlen(identity.name, ReferenceIdentity::nameSize));
}

// The buffer must hold at least 64 bytes, as the last word occupies bytes 60 to 63.
void CountedRef::getRecord(unsigned char* record) const {
    if (!record) return;
    putWord(record, 0, number);
    putWord(record, 4, solveWord);
    ReferenceIdentity identity;
    if (fluid) fluid->getIdentity(identity);
    unsigned char block[sizeof(ReferenceIdentity)] = {};
    // Field by field, so that the padding after the name is always zero.
    std::memcpy(block, &identity.serial, sizeof identity.serial);
    std::memcpy(block + sizeof identity.serial, identity.name, ReferenceIdentity::nameSize);
    std::memcpy(record + identityOffset, block, sizeof block);
    putWord(record, reverseOffset, reverse);
}

void CountedRef::accept(QARVisitor& visitor) { visitor.visit(this); }

// The text depends on the number alone, so record 2 reads "Concentration 2" whatever fluid it
// holds.
void CountedRef::getConcentrationName(std::string& out) const { out = "Concentration " + std::to_string(number); }
