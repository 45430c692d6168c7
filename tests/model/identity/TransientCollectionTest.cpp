/*
 * Checks how transient attributes are gathered from the model, by way of thermal attributes in use
 * and through a fan, and how the list of save times is read. The fixture adds attributes to the
 * project's lists and keeps raw pointers to them, so the collected pointers can be compared
 * directly. Being in a list is not enough for a thermal attribute to count: it must also be
 * attached to an object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/PRJFanP.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/TransientListItem.h"
#include "smartparts/GOFan.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Transients : TreeFixture {
    PRJTransientP* transient() {
        PRJTransientP::Record record;
        auto made = std::make_unique<PRJTransientP>(record);
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        PRJTransientP* raw = made.get();
        project.getAttributeLists()->add(std::move(made));
        return raw;
    }
    // The thermal attribute refers to the given transient, and this link is what the collection
    // follows.
    PRJThermalP* thermal(PRJTransientP* with) {
        PRJThermalP::Record record;
        auto made = std::make_unique<PRJThermalP>(record, with);
        PRJThermalP* raw = made.get();
        project.getAttributeLists()->add(std::move(made));
        return raw;
    }
};

TEST_F(Transients, OnlyAttributesInUseContributeEachTime) {
    PRJTransientP* pulse = transient();
    // This one is in the project's list but is attached to no object, so it must add nothing to
    // the result.
    PRJThermalP* unused = thermal(pulse);
    PRJThermalP* first = thermal(pulse);
    PRJThermalP* second = thermal(pulse);
    ASSERT_NE(unused, nullptr);
    PRJTransfObj* a = make(1, "A");
    PRJTransfObj* b = make(1, "B");
    ASSERT_EQ(project.attachAttribute(a, first, 5, 0, 0), 1);
    ASSERT_EQ(project.attachAttribute(b, second, 5, 0, 0), 1);
    std::vector<PRJTransientP*> out;
    project.collectTransientAttributes(out);
    // The same transient appears twice, once for each attached thermal attribute. Callers that
    // need distinct entries must remove the repeats themselves.
    EXPECT_EQ(out, (std::vector<PRJTransientP*>{pulse, pulse}));
    project.detachAttribute(identityOf(*a), 5, 0, 0);
    project.detachAttribute(identityOf(*b), 5, 0, 0);
}

TEST_F(Transients, TheListItemTakesAFansTransient) {
    PRJTransientP* spin = transient();
    KindRecordBlock block = kindBlock(GOFan::typeCode);
    auto* fan = dynamic_cast<GOFan*>(make(GOFan::typeCode, "Fan", nullptr, &block));
    ASSERT_NE(fan, nullptr);
    PRJFanP::Record record;
    // The fan attribute is given only to the fan and is not added to the project's lists, so the
    // item has to reach the transient through the fan.
    fan->setFanAttribute(new PRJFanP(record, spin));
    TransientListItem item(nullptr, project.getPRJGeometricModel());
    std::vector<PRJTransientP*> out;
    item.collect(out);
    EXPECT_EQ(out, (std::vector<PRJTransientP*>{spin}));
    fan->setFanAttribute(nullptr);
}

TEST_F(Transients, NoSaveTimesGiveAnEmptyList) {
    // The list starts with one entry to show that the call empties it and does not merely add
    // nothing.
    std::vector<float> times{1.0f};
    EXPECT_EQ(project.getSaveTimes(times), 0);
    EXPECT_TRUE(times.empty());
}

}  // namespace
