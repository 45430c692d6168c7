/*
 * Reduces a list of chosen serials to those whose objects lie in no other chosen object, at
 * whatever depth, and checks what that does to the output list. Each test builds the same small
 * tree, fills an input list, runs selectTopLevelSerials and compares the output in order. Objects
 * are looked up under a root and a system assembly, either of which may be null, and serials found
 * in neither are dropped. The survivors are added under the input's tag, so the usual tag rules of
 * Dlist decide whether earlier output is kept.
 */
#include "model/entity/SerialList.h"

#include "model/assemblies/PRJAssembly.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The least that makes a placeable object concrete; the tests use only its serial and its place in
// the tree.
class Part : public PRJTransfObj {
public:
    PRJTransfObj* clone() const override { return new Part(*this); }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }
};

qarserial serialOf(const PRJEntity& e)
{
    qarserial s;
    e.getSerial(s);
    return s;
}

// root: assembly (a1, a2, inner (deep)), block
// system: fixture
struct Model {
    PRJAssembly root;
    PRJAssembly system;
    // These pointers are handles for the tests. Model passes the objects to addChild and does not
    // delete them itself.
    PRJAssembly* assembly = new PRJAssembly;
    PRJAssembly* inner = new PRJAssembly;
    Part* a1 = new Part;
    Part* a2 = new Part;
    Part* deep = new Part;
    Part* block = new Part;
    Part* fixture = new Part;

    Model()
    {
        EXPECT_TRUE(inner->addChild(deep));
        EXPECT_TRUE(assembly->addChild(a1));
        EXPECT_TRUE(assembly->addChild(a2));
        EXPECT_TRUE(assembly->addChild(inner));
        EXPECT_TRUE(root.addChild(assembly));
        EXPECT_TRUE(root.addChild(block));
        EXPECT_TRUE(system.addChild(fixture));
    }
};

// The default 19 is the tag of a new list. Filling a list that holds elements under another tag
// drops them at the first add, and an object named twice is entered once.
Dlist<qarserial>& fill(Dlist<qarserial>& list, const std::vector<const PRJEntity*>& objects, std::uint32_t tag = 19)
{
    for (const PRJEntity* e : objects)
        list.add(serialOf(*e), tag);
    return list;
}

// Reads through forEach so that the reading position stays where the tested call left it; a later
// next() in the same test relies on that.
std::vector<qarserial> contents(Dlist<qarserial>& list)
{
    std::vector<qarserial> out;
    list.forEach([&](const qarserial& s) { out.push_back(s); });
    return out;
}

// Keeps the given order, so comparing with it checks the order of the output as well as its
// members.
std::vector<qarserial> serials(const std::vector<const PRJEntity*>& objects)
{
    std::vector<qarserial> out;
    for (const PRJEntity* e : objects)
        out.push_back(serialOf(*e));
    return out;
}

}  // namespace

TEST(SelectTopLevelSerials, KeepsOnlyObjectsThatNoChosenObjectHolds)
{
    Model m;
    struct Row {
        const char* what;
        std::vector<const PRJEntity*> chosen;
        // Expected in the order of the choice. For deep, assembly, block the result is assembly,
        // block: deep lies in inner, which is not chosen, but inner lies in assembly, which is.
        std::vector<const PRJEntity*> top;
    } rows[] = {
        {"an assembly and its member", {m.assembly, m.a1}, {m.assembly}},
        {"a member before its assembly", {m.a1, m.assembly}, {m.assembly}},
        {"two members of an unchosen assembly", {m.a1, m.a2}, {m.a1, m.a2}},
        {"an object two levels down", {m.deep, m.assembly, m.block}, {m.assembly, m.block}},
        {"an object and its direct container", {m.deep, m.inner}, {m.inner}},
        {"the root itself", {m.block, &m.root}, {&m.root}},
        {"an object of the system assembly", {m.fixture, m.a1}, {m.fixture, m.a1}},
    };
    for (const Row& r : rows) {
        Dlist<qarserial> input;
        fill(input, r.chosen);
        Dlist<qarserial> output;
        selectTopLevelSerials(input, &m.root, output, &m.system);
        EXPECT_EQ(contents(output), serials(r.top)) << r.what;
        EXPECT_EQ(output.getTag(), 19u);
        // The input is only read.
        EXPECT_EQ(contents(input), serials(r.chosen)) << r.what;
    }
}

TEST(SelectTopLevelSerials, DropsSerialsThatNoObjectBears)
{
    Model m;
    // Belongs to no object of the model, so it can be found under neither assembly.
    const qarserial unknown(77, 1, 2, 3);
    Dlist<qarserial> input;
    fill(input, {m.a2});
    input.add(unknown, 19);
    Dlist<qarserial> output;
    selectTopLevelSerials(input, &m.root, output, &m.system);
    EXPECT_EQ(contents(output), serials({m.a2}));

    // Without the system assembly its objects are not found either.
    Dlist<qarserial> fixtureOnly;
    fill(fixtureOnly, {m.fixture});
    Dlist<qarserial> none;
    selectTopLevelSerials(fixtureOnly, &m.root, none, nullptr);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.atEnd());
}

TEST(SelectTopLevelSerials, AListOfUnknownSerialsLeavesTheOutputAlone)
{
    Model m;
    Dlist<qarserial> input;
    input.add(qarserial(77, 1, 2, 3), 5);
    Dlist<qarserial> output;
    fill(output, {m.block}, 9);
    selectTopLevelSerials(input, &m.root, output, &m.system);
    // The input has tag 5, but the output is emptied and retagged only by an actual addition. With
    // nothing found, it keeps tag 9 and its block.
    EXPECT_EQ(output.getTag(), 9u);
    EXPECT_EQ(contents(output), serials({m.block}));
}

TEST(SelectTopLevelSerials, AddsToTheOutputUnderTheInputsTag)
{
    Model m;
    Dlist<qarserial> input;
    fill(input, {m.a1, m.block}, 5);
    {
        // Another tag: emptied at the first addition and given the tag.
        Dlist<qarserial> output;
        fill(output, {m.deep}, 9);
        selectTopLevelSerials(input, &m.root, output, &m.system);
        EXPECT_EQ(output.getTag(), 5u);
        // The deep object held before is gone, because the first addition under tag 5 restarted
        // the list.
        EXPECT_EQ(contents(output), serials({m.a1, m.block}));
    }
    {
        // The same tag: added to what it held, each serial once.
        Dlist<qarserial> output;
        fill(output, {m.deep, m.block}, 5);
        selectTopLevelSerials(input, &m.root, output, &m.system);
        EXPECT_EQ(output.getTag(), 5u);
        // The block was there already and keeps its second place; only a1 is new and goes to the
        // end.
        EXPECT_EQ(contents(output), serials({m.deep, m.block, m.a1}));
        // Its reading starts at the first element.
        qarserial first;
        ASSERT_TRUE(output.next(first));
        EXPECT_EQ(first, serialOf(*m.deep));
    }
}

TEST(SelectTopLevelSerials, ASerialChosenTwiceComesOutOnce)
{
    Model m;
    Dlist<qarserial> input;
    input.add(serialOf(*m.a1), 19);
    input.add(serialOf(*m.a2), 19);
    // A list of another origin may hold a serial twice under one tag.
    Dlist<qarserial> twice;
    input.copyTo(twice);
    // Unlike add, append makes no duplicate check, so the list now reads a1, a2, a1 under one tag.
    twice.append(std::make_unique<qarserial>(serialOf(*m.a1)));
    Dlist<qarserial> output;
    selectTopLevelSerials(twice, &m.root, output, &m.system);
    // The second a1 neither adds an entry nor moves the first, and equal serials do not count as
    // holding each other.
    EXPECT_EQ(contents(output), serials({m.a1, m.a2}));
}

TEST(SelectTopLevelSerials, NoRootFindsOnlyInTheSystemAssembly)
{
    Model m;
    Dlist<qarserial> input;
    fill(input, {m.a1, m.fixture});
    Dlist<qarserial> output;
    // With a null root, a1 cannot be found and is dropped like an unknown serial, while the
    // fixture is still found through the system assembly.
    selectTopLevelSerials(input, nullptr, output, &m.system);
    EXPECT_EQ(contents(output), serials({m.fixture}));
}
