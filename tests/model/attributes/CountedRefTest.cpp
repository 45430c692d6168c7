/*
 * Checks how a counted handle keeps a use of a fluid: taken when the handle is built, moved by a
 * reset and given back when the handle goes away. The fluids are stack objects declared before
 * their handles, so they outlive the last access to them. Further tests read the handle's
 * fixed-size binary record by byte offset and check its two text names, its setters and its
 * visitor call.
 */
#include "model/attributes/CountedRef.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/entity/PRJEntity.h"
#include "model/entity/QARVisitor.h"

namespace {

// Copies the bytes out because a byte array need not be aligned for a 32-bit read.
std::uint32_t wordAt(const unsigned char* r, std::size_t offset) {
    std::uint32_t w;
    std::memcpy(&w, r + offset, 4);
    return w;
}

TEST(CountedRef, HoldsOneUseOfItsFluidForItsLifetime) {
    PRJEntity fluid;
    {
        CountedRef ref(1, 1, &fluid, 0);
        EXPECT_EQ(fluid.getUseCount(), 1);
        EXPECT_EQ(ref.get(), &fluid);
    }
    EXPECT_EQ(fluid.getUseCount(), 0);
    CountedRef empty;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(empty.getNumber(), 0u);
}

TEST(CountedRef, ResetMovesTheUseFromOneFluidToAnother) {
    PRJEntity a, b;
    std::unique_ptr<CountedRef> ref(CountedRef::create(3, 0, &a, 0));
    ref->reset(&a);
    EXPECT_EQ(a.getUseCount(), 1) << "resetting to the fluid held keeps its count";
    ref->reset(&b);
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(b.getUseCount(), 1);
    ref->reset(nullptr);
    EXPECT_EQ(b.getUseCount(), 0);
    EXPECT_EQ(ref->get(), nullptr);
}

TEST(CountedRef, RecordCarriesNumberSolveWordFluidIdentityAndReverse) {
    PRJEntity fluid;
    fluid.setName("Water");
    CountedRef ref(7, 1, &fluid, 5);
    unsigned char r[CountedRef::recordSize];
    std::memset(r, 0xAB, sizeof r);
    ref.getRecord(r);
    EXPECT_EQ(wordAt(r, 0), 7u);
    EXPECT_EQ(wordAt(r, 4), 1u);
    qarserial s;
    fluid.getSerial(s);
    EXPECT_EQ(std::memcmp(r + 8, &s, 16), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 24), "Water");
    // Water takes bytes 24 to 28, so the name field is zero from 29 to 59; the 0xAB fill
    // beforehand exposes a byte left unwritten.
    for (std::size_t i = 24 + 5; i < 60; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(wordAt(r, 60), 5u);

    CountedRef none(2, 0, nullptr, 1);
    std::memset(r, 0xAB, sizeof r);
    none.getRecord(r);
    for (std::size_t i = 8; i < 60; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(wordAt(r, 60), 1u);

    CountedRef::Record bounded;
    EXPECT_EQ(none.getRecord(bounded).getUInt32(60), 1u);
    EXPECT_EQ(bounded.getUInt32(0), 2u);
}

TEST(CountedRef, NamesComeFromTheNumberAndTheFluid) {
    std::string text = "stale";
    CountedRef fifteen(15, 0, nullptr, 0);
    fifteen.getConcentrationName(text);
    EXPECT_EQ(text, "Concentration 15");
    // 14 characters of prefix plus two digits; a counted terminator would make 17.
    EXPECT_EQ(text.size(), 16u);
    fifteen.getName(text);
    EXPECT_TRUE(text.empty());

    PRJEntity fluid;
    fluid.setName("abcdefghijklmnopqrstuvwxyz0123456789");
    CountedRef ref(3, 0, &fluid, 0);
    ref.getConcentrationName(text);
    EXPECT_EQ(text, "Concentration 3");
    ref.getName(text);
    // The name given has 36 characters and 32 come back: 26 letters and the digits 0 to 5.
    EXPECT_EQ(text, "abcdefghijklmnopqrstuvwxyz012345");
}

TEST(CountedRef, SettersAndVisitor) {
    struct Seen : QARVisitor {
        CountedRef* last = nullptr;
        void visit(CountedRef* r) override { last = r; }
    } seen;
    CountedRef ref(4, 0, nullptr, 0);
    ref.setId(1);
    ref.setReverse(2);
    EXPECT_EQ(ref.getId(), 1u);
    EXPECT_EQ(ref.getReverse(), 2u);
    ref.accept(seen);
    EXPECT_EQ(seen.last, &ref);
}

}  // namespace
