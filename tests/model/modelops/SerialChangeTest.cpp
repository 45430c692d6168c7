#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/ObjectIndex.h"
#include "model/project/Project.h"

// An entity may take a new serial while the project has it indexed. The
// index trusts its entries without asking the entities only while no serial
// can have changed; these tests change serials behind its back in every way
// the library does and check that no entity is handed out under a serial it
// no longer bears.
namespace {

qarserial exchangeOf(const PRJEntity& e) {
    qarserial s;
    return e.getSerial(s);
}

// The old look-up, kept as the reference: the entry under the serial, asked
// every time whether it still bears it.
PRJEntity* checkedFind(const ObjectIndex& index, const qarserial& stored) {
    PRJEntity* found = index.find(stored);
    return found && storedSerialOf(*found) == stored ? found : nullptr;
}

// Random insertions, removals, renewals, writes through the writable serial
// and assignments of entities, with look-ups in between: every answer is
// the reference's. Writes reuse serials of other entities, so that stale
// entries and entries of entities that took another's serial both occur.
TEST(SerialChangeIndex, AnswersAsTheCheckedLookupThroughEveryKindOfChange) {
    std::mt19937 rng(11);
    std::vector<std::unique_ptr<PRJNotes>> entities;
    std::vector<qarserial> serials;
    for (int i = 0; i < 400; ++i) {
        entities.push_back(std::make_unique<PRJNotes>());
        serials.push_back(storedSerialOf(*entities.back()));
    }
    ObjectIndex index;
    for (int step = 0; step < 30000; ++step) {
        PRJNotes* e = entities[rng() % entities.size()].get();
        // The entity's own serial is asked for before and after the step,
        // so that a change is made to an entry just seen to match.
        const qarserial before = storedSerialOf(*e);
        ASSERT_EQ(index.findBearer(before), checkedFind(index, before)) << "step " << step;
        switch (rng() % 8) {
            case 0: index.insert(e); break;
            case 1: index.assign(e); break;
            case 2: index.erase(before, e); break;
            case 3:
                e->renewSerial();
                serials.push_back(storedSerialOf(*e));
                break;
            case 4: e->serial() = serials[rng() % serials.size()]; break;
            case 5: static_cast<PRJEntity&>(*e) = *entities[rng() % entities.size()]; break;
            default: break;  // look-ups only
        }
        const qarserial after = storedSerialOf(*e);
        for (const qarserial& probe : {before, after, serials[rng() % serials.size()]})
            ASSERT_EQ(index.findBearer(probe), checkedFind(index, probe)) << "step " << step;
    }
}

struct SerialChange {
    const char* name;
    // Changes the block's serial while it is indexed; the serial it bears
    // afterwards is read from it.
    std::function<void(PRJCutOut& block, const PRJCutOut& other)> change;
};

void PrintTo(const SerialChange& change, std::ostream* out) { *out << change.name; }

class SerialChanges : public ::testing::TestWithParam<SerialChange> {
protected:
    Project project{0xFFFFFFFFu};
    PRJCutOut* add(PRJAssembly* into = nullptr) {
        auto* block = new PRJCutOut();
        EXPECT_EQ(project.insertObject(into, block), 1);
        return block;
    }
};

// The block is found once before the change, so that its entry has been
// seen to match; after the change its old serial names nothing and its new
// one names it; a change back makes the old serial name it again.
TEST_P(SerialChanges, TheOldSerialNoLongerNamesTheObjectAndTheNewOneDoes) {
    auto* group = new PRJAssembly();
    ASSERT_EQ(project.insertObject(nullptr, group), 1);
    std::vector<PRJCutOut*> blocks;
    for (int i = 0; i < 20; ++i) blocks.push_back(add(group));
    PRJCutOut* block = blocks[7];
    const PRJCutOut outside;  // a serial no object of the project bears
    const qarserial before = exchangeOf(*block);
    for (PRJCutOut* b : blocks) ASSERT_EQ(project.findBySerial(exchangeOf(*b)), b);

    GetParam().change(*block, outside);
    const qarserial after = exchangeOf(*block);
    ASSERT_NE(after, before);
    int where = -1;
    EXPECT_EQ(project.findBySerial(before, &where), nullptr);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(project.findBySerial(after, &where), block);
    EXPECT_EQ(where, 1);
    for (PRJCutOut* b : blocks) {
        if (b == block) continue;
        EXPECT_EQ(project.findBySerial(exchangeOf(*b)), b);
    }

    block->serial() = before.reversed();
    EXPECT_EQ(project.findBySerial(before), block);
    EXPECT_EQ(project.findBySerial(after), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, SerialChanges,
    ::testing::Values(SerialChange{"Renewal", [](PRJCutOut& b, const PRJCutOut&) { b.renewSerial(); }},
                      SerialChange{"WritableReference",
                                   [](PRJCutOut& b, const PRJCutOut& other) {
                                       b.serial() = storedSerialOf(other);
                                   }},
                      SerialChange{"EntityAssignment",
                                   [](PRJCutOut& b, const PRJCutOut& other) {
                                       static_cast<PRJEntity&>(b) = static_cast<const PRJEntity&>(other);
                                   }}),
    [](const ::testing::TestParamInfo<SerialChange>& info) { return std::string(info.param.name); });

// A serial written over another object's, as a smart part stamps its own on
// its primitives: the object indexed under it first keeps answering, and the
// stamped object's old serial names nothing.
TEST_F(SerialChanges, AnObjectStampedWithAnothersSerialLeavesTheFirstBearerFound) {
    PRJCutOut* first = add();
    PRJCutOut* stamped = add();
    const qarserial stampedBefore = exchangeOf(*stamped);
    ASSERT_EQ(project.findBySerial(exchangeOf(*first)), first);
    ASSERT_EQ(project.findBySerial(stampedBefore), stamped);
    stamped->serial() = storedSerialOf(*first);
    EXPECT_EQ(project.findBySerial(exchangeOf(*first)), first);
    EXPECT_EQ(project.findBySerial(stampedBefore), nullptr);
}

// A copy shares its source's serial until it is renewed: the source stays
// the one found under it, and the copy, once in the model, under its own.
TEST_F(SerialChanges, ACopyRenewedAndAddedIsFoundUnderItsOwnSerialOnly) {
    PRJCutOut* source = add();
    const qarserial serial = exchangeOf(*source);
    ASSERT_EQ(project.findBySerial(serial), source);
    auto* copy = new PRJCutOut(*source);
    copy->renewSerial();
    EXPECT_EQ(project.findBySerial(serial), source);
    ASSERT_EQ(project.insertObject(nullptr, copy), 1);
    EXPECT_EQ(project.findBySerial(exchangeOf(*copy)), copy);
    EXPECT_EQ(project.findBySerial(serial), source);
}

}  // namespace
