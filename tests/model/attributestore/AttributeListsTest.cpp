/*
 * Checks the containers beneath a project: the maps keyed by serial, the attribute lists kept per
 * kind, and the handlers that search those lists in a fixed order. Attributes and notes go in as
 * unique pointers, and one that cannot be stored stays with or returns to the caller. Serials come
 * in two forms: the maps take the stored form from serial(), while the lists take the exchange
 * form found in an identity. Mixing them makes look-ups miss.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/project/NotesBySerial.h"
#include "model/project/ObjectIndex.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/PropertyHandler.h"
#include "tests/model/attributestore/AttributeStoreSupport.h"

namespace {

std::unique_ptr<PRJProperty> fluid(const char* name) {
    auto f = std::make_unique<PRJFluidP>();
    f->setName(name);
    return f;
}

TEST(SerialMaps, KeysOrderByIndexThenSecondsUserAndMachine) {
    // Stored-order serials: (index, seconds, user, machine) given in exchange order.
    PRJNotes a, b, c;
    // The first argument weighs most: b and c have 1 there and come before a with 2, then the last
    // argument puts 3 before 9, which gives c, b, a.
    a.serial() = qarserial(2, 0, 0, 1);
    b.serial() = qarserial(1, 0, 0, 9);
    c.serial() = qarserial(1, 0, 0, 3);
    // The index holds plain pointers and does not own them; the notes here live on the stack.
    ObjectIndex index;
    EXPECT_TRUE(index.insert(&a));
    EXPECT_TRUE(index.insert(&b));
    EXPECT_TRUE(index.insert(&c));
    std::vector<PRJEntity*> order;
    for (const auto& entry : index) order.push_back(entry.second);
    EXPECT_EQ(order, (std::vector<PRJEntity*>{&c, &b, &a}));

    PRJNotes twin;
    twin.serial() = a.serial();
    EXPECT_FALSE(index.insert(&twin));  // the entry already there stays
    EXPECT_EQ(index.find(a.serial()), &a);
    // Erasing a serial that is not present changes nothing.
    index.erase(qarserial(7, 7, 7, 7));
    EXPECT_EQ(index.size(), 3u);
    // The twin was refused but bears a's serial, so erasing by serial alone would drop the entry
    // of a, which is still alive.
    index.erase(a.serial(), &twin);  // names another entity: kept
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ(ObjectIndex().find(qarserial(0, 0, 0, 0)), nullptr);
}

TEST(SerialMaps, ASecondNoteUnderATakenSerialStaysWithTheCaller) {
    NotesBySerial store;
    auto first = std::make_unique<PRJNotes>("first");
    auto second = std::make_unique<PRJNotes>("second");
    second->serial() = first->serial();
    // Copied before the insert, which empties the pointer when it succeeds.
    const qarserial key = first->serial();
    EXPECT_TRUE(store.insert(first));
    EXPECT_EQ(first, nullptr);
    // The pointer is passed by reference and is emptied only on success; a parameter taken by
    // value would destroy the refused note.
    EXPECT_FALSE(store.insert(second));
    ASSERT_NE(second, nullptr);  // not lost, not stored
    EXPECT_STREQ(store.find(key)->getText(), "first");
    auto taken = store.take(key);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.take(key), nullptr);
    // Put back so that destroyAll has a note to delete.
    store.insert(taken);
    store.destroyAll();
    EXPECT_EQ(store.size(), 0u);
}

TEST(AttributeLists, AnAttributeOfAKindWithoutAListComesBack) {
    ProjectAttributeLists lists;
    unsigned char identity[52] = {};
    auto primitive = std::make_unique<PRJPCBPrimitiveP>(identity, 0.0f, 0.0f, 0.0f, 0.0f);
    PRJProperty* raw = primitive.get();
    // add returns what it could not store and null when it stored it, so the caller can tell the
    // outcomes apart and nothing leaks.
    std::unique_ptr<PRJProperty> back = lists.add(std::move(primitive));
    EXPECT_EQ(back.get(), raw);
    for (std::int32_t kind : ProjectAttributeLists::kinds) EXPECT_EQ(lists.count(kind), 0u);
    // A kind without a list yields an empty identity instead of an error, as does a position past
    // the end.
    const ReferenceIdentity none = lists.getIdentity(12, 0);
    EXPECT_TRUE(none.serial.reversed().isNull());
    EXPECT_STREQ(none.name, "");
}

TEST(AttributeLists, LookUpsTakeTheFirstOfTheKindAndCheckPositions) {
    ProjectAttributeLists lists;
    auto first = fluid("first");
    auto second = fluid("second");
    // The lists accept two attributes with one serial, where the maps refuse the second; the
    // look-up then answers the one added first.
    second->serial() = first->serial();
    PRJProperty* one = first.get();
    const qarserial exchange = identityOf(*one).serial;
    EXPECT_EQ(lists.add(std::move(first)), nullptr);
    lists.add(std::move(second));
    EXPECT_EQ(lists.findBySerial(1, exchange), one);
    EXPECT_EQ(lists.findBySerial(2, exchange), nullptr);  // another kind's list
    // Two fluids occupy positions 0 and 1, so 2 is the first position out of range.
    EXPECT_EQ(lists.at(1, 2), nullptr);
    EXPECT_EQ(lists.at(12, 0), nullptr);
    EXPECT_STREQ(lists.getIdentity(1, 1).name, "second");
    EXPECT_STREQ(lists.getIdentity(1, 9).name, "");
}

TEST(AttributeLists, DuplicateCopiesUnderTheGivenNameWithANewSerial) {
    ProjectAttributeLists lists;
    PRJMaterialP::Record r;
    r.setText(16, 33, "Steel");
    auto steel = std::make_unique<PRJMaterialP>(r);
    const ReferenceIdentity source = identityOf(*steel);
    lists.add(std::move(steel));

    ReferenceIdentity copy;
    std::memset(copy.name, 'x', sizeof copy.name);  // 33 characters, no terminator
    // The name is cut to 32 characters plus terminator, and the serial of the copy is written back
    // into the identity passed in.
    EXPECT_EQ(lists.duplicate(source, copy, 2), 1);
    ASSERT_EQ(lists.getMaterialCount(), 2);
    const PRJProperty* made = lists.at(2, 1);
    EXPECT_EQ(std::strlen(made->getName()), 32u);
    EXPECT_NE(copy.serial, source.serial);
    EXPECT_EQ(lists.findBySerial(2, copy.serial), made);

    ReferenceIdentity other;
    // The serial exists, but among the materials; neither a wrong kind nor a kind without a list
    // may add anything, so the count stays 2.
    EXPECT_EQ(lists.duplicate(source, other, 1), 0);  // not a fluid
    EXPECT_EQ(lists.duplicate(source, other, 12), 0);
    EXPECT_EQ(lists.getMaterialCount(), 2);
}

TEST(AttributeLists, TakingOverLeavesOneOwnerInAppendOrder) {
    ProjectAttributeLists mine, theirs;
    mine.add(fluid("old"));
    theirs.add(fluid("a"));
    theirs.add(fluid("b"));
    theirs.add(std::make_unique<PRJMaterialP>(PRJMaterialP::Record()));
    // Appends behind what is there, so "old" keeps position 0, and empties the source; otherwise
    // both would delete the same attributes.
    mine.takeAttributesFrom(theirs);
    ASSERT_EQ(mine.count(1), 3u);
    EXPECT_STREQ(mine.at(1, 1)->getName(), "a");
    EXPECT_STREQ(mine.at(1, 2)->getName(), "b");
    EXPECT_EQ(mine.count(2), 1u);
    for (std::int32_t kind : ProjectAttributeLists::kinds) EXPECT_EQ(theirs.count(kind), 0u);
    mine.deleteAll();
    for (std::int32_t kind : ProjectAttributeLists::kinds) EXPECT_EQ(mine.count(kind), 0u);
    // Deleting from lists that are already empty must be harmless.
    mine.deleteAll();
}

TEST(PropertyHandlers, SixteenInSearchOrderAndTheKindFreeLookUpFindsTheFluidFirst) {
    Project p(0u);
    ASSERT_EQ(p.getPropertyHandlers().size(), 16u);
    std::deque<std::unique_ptr<PropertyHandler>> handlers;
    PropertyHandler::fill(*p.getAttributeLists(), handlers);
    // The second fill replaces the first, leaving 16 handlers and not 32.
    PropertyHandler::fill(*p.getAttributeLists(), handlers);
    ASSERT_EQ(handlers.size(), 16u);
    EXPECT_EQ(handlers[0]->getKind(), 1);
    // The index is a search position and not the kind less one: kind 1 sits at 0, but kind 5 sits
    // at 5.
    EXPECT_EQ(handlers[5]->getKind(), 5);
    EXPECT_EQ(handlers[15]->getKind(), 21);

    auto thermal = std::make_unique<PRJThermalP>();
    auto f = fluid("shared");
    f->serial() = thermal->serial();
    PRJProperty* theFluid = f.get();
    const qarserial exchange = identityOf(*theFluid).serial;
    // The thermal is added first, yet the fluid is found, because the order of the handlers
    // decides and not the order of adding.
    p.getAttributeLists()->add(std::move(thermal));
    p.getAttributeLists()->add(std::move(f));
    EXPECT_EQ(p.findInAttributeCollections(exchange), theFluid);
    EXPECT_EQ(p.findInAttributeCollections(qarserial(5, 5, 5, 5)), nullptr);
}

}  // namespace
