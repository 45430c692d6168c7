/*
 * Checks the behaviour that placeable objects share, using small test subclasses: copying,
 * transforms and boxes, grid settings, names, power and links. Most tests build an object, change
 * its own or its parent transform, and compare the resulting box, position or text with worked
 * numbers. The record tests write an object into a PRJTransfObjRecord at byte offsets and build a
 * second object from it. Two sets of cached boxes matter throughout: one must follow each
 * transform change, the other is filled by an explicit call.
 */
#include "TransfObjFixture.h"

#include "core/PRJTransfObjRecord.h"

#include <climits>
#include <cstring>
#include <sstream>
#include <string>

TEST(PRJTransfObj, CategoryFollowsTheTypeCode)
{
    struct Row {
        int type, category;
    };
    // 33 and 37 expect 1 although their neighbours 32, 34 and 36 expect 3, so the codes cannot be
    // folded into ranges. Codes without a group of their own, such as 79 and -1, also end in
    // category 1.
    const Row rows[] = {{1, 2},  {4, 2},  {7, 2},  {13, 2}, {18, 2}, {51, 2}, {71, 2}, {20, 3}, {32, 3}, {33, 1},
                        {34, 3}, {36, 3}, {37, 1}, {42, 3}, {49, 3}, {50, 3}, {75, 3}, {78, 3}, {5, 4},  {52, 4},
                        {54, 4}, {70, 4}, {0, 1},  {6, 1},  {10, 1}, {79, 1}, {-1, 1}};
    for (const auto& r : rows)
        EXPECT_EQ(TestObject(r.type).getObjectCategory(), r.category) << r.type;
}

TEST(PRJTransfObj, CopyIsDetachedAndResetsRotationAndGridFaces)
{
    TestObject container;
    TestObject o;
    o.setParent(&container);
    o.setPositionInParent(3);
    // In global terms the source ends up at 9 + 1 = 10 along x. A copy that reads 1 has kept its
    // own move and dropped only the parent's share.
    o.setParentTransform(CGTransform::makeTranslation(9, 0, 0));
    o.translate(1, 0, 0);
    o.setDeactivated(1);
    o.setLengthUnit(4);
    o.markNonKeypointedFace(1, true, false, 1.0f);
    o.cacheSingleBox();
    TestObject copy(o);
    EXPECT_EQ(copy.getParent(), nullptr);
    EXPECT_EQ(copy.getPositionInParent(), 0);
    expectVector(copy.getGlobalPosition(), 1, 0, 0); // parent transform reset
    EXPECT_EQ(copy.isDeactivated(), 1);
    EXPECT_EQ(copy.getLengthUnit(), 4);
    EXPECT_EQ(copy.getNonKeypointedFaces(), 0u);
    // Only the source had its single box cached, so the copy has to start from a zero bound.
    EXPECT_EQ(copy.getSingleBoxBound(1, 1), 0.0f);
}

TEST(PRJTransfObj, AssignmentDetachesButKeepsOwnParentTransform)
{
    TestObject container;
    TestObject target;
    target.setParent(&container);
    // The y offset of 5 belongs to the target and the x offset of 2 to the source. The expected
    // position (2, 5, 0) therefore shows that assignment replaces the own transform and leaves the
    // parent transform alone.
    target.setParentTransform(CGTransform::makeTranslation(0, 5, 0));
    TestObject source;
    source.translate(2, 0, 0);
    source.setHidden(1);
    target = source;
    EXPECT_EQ(target.getParent(), nullptr);
    EXPECT_EQ(target.isHidden(), 1);
    expectVector(target.getGlobalPosition(), 2, 5, 0);
    // Assigning an object to itself must not lose its placement, so the position is compared once
    // more afterwards.
    TestObject& self = target;
    target = self;
    expectVector(target.getGlobalPosition(), 2, 5, 0);
}

TEST(PRJTransfObj, CachedGlobalBoxFollowsTransformChanges)
{
    TestObject o;
    // This first call fills the cache. Without it the later checks could pass even if a transform
    // change failed to drop the old box.
    expectBox(o.getCachedGlobalBox(), 0, 1, 0, 1, 0, 1);
    // A move must not leave the old box in the cache.
    o.translate(5, 0, 0);
    expectBox(o.getCachedGlobalBox(), 5, 6, 0, 1, 0, 1);
    o.setParentTransform(CGTransform::makeTranslation(0, 0, 10));
    expectBox(o.getCachedGlobalBox(), 5, 6, 0, 1, 10, 11);
    // Only the object's own move of 5 along x is undone. The parent transform stays, which is why
    // z remains 10 to 11.
    o.resetTransform();
    expectBox(o.getCachedGlobalBox(), 0, 1, 0, 1, 10, 11);
}

TEST(PRJTransfObj, SingleBoxAnswersByDimension)
{
    struct Row {
        double sx, sy, sz;
        // Expected answer for each requested dimension, indexed by the number 0 to 3 that is
        // passed to the lookup.
        bool dims[4];
    };
    // A full box answers for all four dimensions, a plate only for 0 and 2, and a line for none of
    // them, not even 1.
    const Row rows[] = {
        {1, 1, 1, {true, true, true, true}},
        {1, 0, 1, {true, false, true, false}}, // a plate thin along y
        {0, 0, 1, {false, false, false, false}}, // a line along z
    };
    for (const auto& r : rows) {
        TestObject o;
        // Zeros in the table become 1e-30, so the extent is tiny but not exactly zero. The lookup
        // must still treat such a side as flat.
        o.scale(r.sx == 0 ? 1e-30 : r.sx, r.sy == 0 ? 1e-30 : r.sy, r.sz == 0 ? 1e-30 : r.sz);
        // The box is cached after scaling, because the lookups below read the stored extents.
        o.cacheSingleBox();
        for (int d = 0; d < 4; ++d) {
            QARDoubleBox box;
            EXPECT_EQ(o.getCachedSingleBox(box, d), r.dims[d]) << r.sx << r.sy << r.sz << " dim " << d;
        }
        QARDoubleBox box;
        // Dimensions outside 0 to 3 are refused for each shape, even for the full box that answers
        // all valid ones.
        EXPECT_FALSE(o.getCachedSingleBox(box, 4));
        EXPECT_FALSE(o.getCachedSingleBox(box, -1));
    }
}

TEST(PRJTransfObj, BaseResizeRefusesButScaleAndOffsetStillMoves)
{
    TestObject o;
    const double d[3] = {1, 1, 1};
    // The refusal must come without side effects: the box compared next is still the unit box.
    EXPECT_FALSE(o.resizeFaces(d, 1, 1, 2, 3));
    expectBox(o.getGlobalBox(), 0, 1, 0, 1, 0, 1);
    const double f[3] = {0, 2, 0};
    const double off[3] = {1, 2, 3};
    // True here does not mean that the factors were used. Along y the factor is 2 and the offset
    // 2, yet the box goes from 0..1 to 2..3 and keeps its length of 1.
    EXPECT_TRUE(o.scaleAndOffset(f, off));
    expectBox(o.getGlobalBox(), 1, 2, 2, 3, 3, 4); // moved, not resized
    // A null array is refused by the return value as well.
    EXPECT_FALSE(o.resizeFaces(nullptr, 1, 1, 1, 1));
}

TEST(PRJTransfObj, GridConstraintLevels)
{
    struct Row {
        int direction, mask;
        const char* level;
    };
    // The direction picks the suffix, 1 to 3 for x to z, and any other direction gives an empty
    // level. The mask picks the prefix: only a mask of exactly 2 gives "em", while 0, 1 and 3 give
    // "thermal".
    const Row rows[] = {{1, 1, "thermal_dirx"}, {2, 3, "thermal_diry"}, {3, 0, "thermal_dirz"},
                        {1, 2, "em_dirx"},      {3, 2, "em_dirz"},      {0, 1, ""},
                        {4, 2, ""}};
    for (const auto& r : rows)
        EXPECT_EQ(PRJTransfObj::makeGridConstraintLevel(r.direction, r.mask), r.level);
}

TEST(PRJTransfObj, NonKeypointedFaces)
{
    // Each axis owns two neighbouring bits: 1 and 2, then 4 and 8, then 16 and 32. In these cases
    // true with false picks the lower bit of the pair, and two equal flags pick the upper one, so
    // axis 2 with false, false gives 8.
    EXPECT_EQ(PRJTransfObj::faceBit(1, true, false), 1u);
    EXPECT_EQ(PRJTransfObj::faceBit(1, true, true), 2u);
    EXPECT_EQ(PRJTransfObj::faceBit(2, false, false), 8u);
    EXPECT_EQ(PRJTransfObj::faceBit(3, true, false), 16u);
    // An axis outside 1 to 3 gives no bit, so combining the result into a mask changes nothing.
    EXPECT_EQ(PRJTransfObj::faceBit(0, true, false), 0u);
    EXPECT_EQ(PRJTransfObj::faceBit(4, true, false), 0u);

    TestObject o;
    o.scale(1, 1e-300, 1); // no extent along y worth the name
    EXPECT_FALSE(o.anyNonKeypointedFaces());
    // Axis 2 with true, false adds bit 4, despite the negligible extent along y. The next call
    // adds 32 for axis 3, and the two calls after it add nothing, which leaves 36.
    o.markNonKeypointedFace(2, true, false, 0.5f);
    o.markNonKeypointedFace(3, false, false, 0.5f);
    o.markNonKeypointedFace(9, true, false, 0.5f); // ignored
    o.markNonKeypointedFace(1, true, false, 0.0f); // not coarse
    EXPECT_EQ(o.getNonKeypointedFaces(), 4u | 32u);
    EXPECT_TRUE(o.anyNonKeypointedFaces());
    EXPECT_TRUE(o.areFacesNonKeypointed(4u | 32u));
    // All requested bits have to be set. Bit 4 is present but bit 1 is not, because the call with
    // size 0.0 was ignored.
    EXPECT_FALSE(o.areFacesNonKeypointed(4u | 1u));
}

TEST(PRJTransfObj, LocalizedGridToggles)
{
    TestObject o;
    EXPECT_FALSE(o.hasLocalizedGrid());
    EXPECT_TRUE(o.toggleLocalizedGrid());
    EXPECT_TRUE(o.hasLocalizedGrid());
    o.toggleLocalizedGrid();
    EXPECT_FALSE(o.hasLocalizedGrid());
    // Only the value 1 counts as switched on. Toggling from 5 therefore leads to 1 and not to 0.
    o.setLocalizedGrid(5);
    o.toggleLocalizedGrid();
    EXPECT_EQ(o.getLocalizedGrid(), 1);
}

TEST(PRJTransfObj, PlacementRulesForMonitorPointsAndHoledBlocks)
{
    EXPECT_FALSE(TestObject(13).allowsPlacement());
    TestObject holed(27);
    EXPECT_TRUE(holed.allowsPlacement());
    TestObject enclosure(26);
    // The same object changes its answer with the type of its parent: refused below type 26,
    // allowed with no parent or below type 5. The answer must follow the current parent and cannot
    // be fixed at construction.
    holed.setParent(&enclosure);
    EXPECT_FALSE(holed.allowsPlacement());
    TestObject assembly(5);
    holed.setParent(&assembly);
    EXPECT_TRUE(holed.allowsPlacement());
}

TEST(PRJTransfObj, GeometryRecordInGlobalAndContainerFrame)
{
    TestObject o;
    o.setName("block");
    o.translate(1, 2, 3);
    o.setParentTransform(CGTransform::makeTranslation(10, 20, 30));
    o.setHidden(1);
    o.setDeactivated(2); // only exactly 1 counts as de-activated
    PRJTransfObjRecord global;
    // The flag selects the frame: true includes the parent transform, false leaves it out. The two
    // records are filled through different methods that take the same flag.
    o.getGeometryRecord(global, true);
    PRJTransfObjRecord local;
    o.fillGeometryRecord(local, false);
    using R = PRJTransfObjRecord;
    EXPECT_DOUBLE_EQ(global.getDouble(R::Translation), 11.0);
    // Offsets count bytes, so the third double starts 16 bytes on. The z value is 3 + 30 = 33.
    EXPECT_DOUBLE_EQ(global.getDouble(R::Translation + 16), 33.0);
    EXPECT_DOUBLE_EQ(local.getDouble(R::Translation), 1.0);
    EXPECT_DOUBLE_EQ(global.getDouble(R::Position + 8), 22.0);
    EXPECT_DOUBLE_EQ(local.getDouble(R::Position + 8), 2.0);
    EXPECT_DOUBLE_EQ(local.getDouble(R::Scale), 1.0);
    EXPECT_EQ(local.getInt32(R::ObjectType), 1);
    EXPECT_EQ(local.getInt32(R::CollapseDirection), 1);
    EXPECT_EQ(local.getInt32(R::Deactivated), 0);
    EXPECT_EQ(local.getInt32(R::Hidden), 1);
    EXPECT_EQ(local.getName(R::Identity), "block");
    // No links: zero serials and empty names.
    for (std::size_t off : {std::size_t(R::BlockCorrection), std::size_t(R::ColdAisle), std::size_t(R::CracGroup)}) {
        unsigned char serial[16];
        local.getSerialBytes(off, serial);
        for (unsigned char b : serial)
            EXPECT_EQ(b, 0);
        // A name is read with the offset of its whole field, the same offset that gives the
        // serial.
        EXPECT_EQ(local.getName(off), "");
    }
    EXPECT_TRUE(local.check());
}

TEST(PRJTransfObj, RecordConstructorRestoresPlacementButNotRotation)
{
    TestObject o;
    o.scale(2, 2, 2);
    o.translate(1, 2, 3);
    o.setLocalizedGrid(1);
    o.setLengthUnit(3);
    // Neither the axis nor the box of the rebuilt object may show this rotation.
    o.setRotation(1, 90);
    PRJTransfObjRecord r;
    o.getGeometryRecord(r, false);

    // The base class is abstract, so a small subclass supplies the type and the local unit box.
    // Everything else about the rebuilt object has to come from the record.
    class Rebuilt : public PRJTransfObj {
    public:
        explicit Rebuilt(const PRJTransfObjRecord& rec) : PRJTransfObj(rec) {}
        PRJTransfObj* clone() const override { return nullptr; }
        int getObjectType() const override { return 1; }
        QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }
    };
    Rebuilt b(r);
    // Each side is 0..1 scaled by 2 and then moved, so x becomes 0 + 1 to 2 + 1, which is 1..3.
    expectBox(b.getParentBox(), 1, 3, 2, 4, 3, 5);
    EXPECT_EQ(b.getLocalizedGrid(), 1);
    EXPECT_EQ(b.getLengthUnit(), 3);
    EXPECT_EQ(b.getRotationAxis(), 0);
    EXPECT_STREQ(b.getName(), o.getName());
}

TEST(PRJTransfObj, DumpLines)
{
    TestObject o;
    o.setName("dumped");
    o.setLocalizedGrid(1);
    std::ostringstream out;
    o.dump(out);
    std::string text = out.str();
    EXPECT_NE(text.find("Name - dumped\n"), std::string::npos);
    std::size_t rel = text.find("Relative Transform - ");
    std::size_t cum = text.find("Cumulative Transform - ");
    ASSERT_NE(rel, std::string::npos);
    // A failed find returns npos, the largest value there is. Without this check a missing
    // cumulative line would still satisfy the order test below.
    ASSERT_NE(cum, std::string::npos);
    EXPECT_LT(rel, cum);
    // The three status lines are searched as one string, so they must follow each other directly
    // and in this order.
    EXPECT_NE(text.find("DeActive Status - 0\nHidden Status - 0\nLocalized Grid Status - 1\n"), std::string::npos);
}

TEST(PRJTransfObj, FaceLabels)
{
    // Odd numbers are the high faces and even numbers the low ones. "Low" carries a trailing blank
    // so that all six labels have seven characters.
    const char* want[] = {"", " X High", " X Low ", " Y High", " Y Low ", " Z High", " Z Low ", ""};
    for (int i = 0; i <= 7; ++i)
        EXPECT_STREQ(PRJTransfObj::faceLabel(i), want[i]) << i;
    EXPECT_STREQ(PRJTransfObj::faceLabel(-3), "");
}

TEST(PRJTransfObj, UnqualifiedNames)
{
    struct Row {
        const char* name;
        int result;
        const char* left;
    };
    // The number must follow the last colon and consist of digits only, otherwise the result is -1
    // and the name stays whole. An empty number counts as 0 and still drops the colon, and a
    // number too large for an int is held at INT_MAX.
    const Row rows[] = {
        {"fan:12", 12, "fan"},     {"fan:12a", -1, "fan:12a"}, {"fan:", 0, "fan"},
        {"plain", -1, "plain"},    {"a:b:7", 7, "a:b"},        {"x:99999999999999999999", INT_MAX, "x"},
    };
    for (const auto& r : rows) {
        TestObject o;
        o.setName(r.name);
        char buffer[33];
        EXPECT_EQ(PRJTransfObj::copyUnqualifiedName(o, buffer, sizeof buffer), r.result) << r.name;
        EXPECT_STREQ(buffer, r.left) << r.name;
    }
    TestObject o;
    o.setName("abcdef:1");
    // Three characters and the terminator fit. The name is cut to the buffer before the colon is
    // looked for, so the number after it is never seen.
    char tiny[4];
    EXPECT_EQ(PRJTransfObj::copyUnqualifiedName(o, tiny, sizeof tiny), -1); // "abc" has no colon
    EXPECT_STREQ(tiny, "abc");
    EXPECT_EQ(PRJTransfObj::copyUnqualifiedName(o, nullptr, 10), -1);
}

TEST(PRJTransfObj, HierarchicalNames)
{
    // The upward walk ends at the first object of type 5 and includes it, so "model" does not
    // appear above "Rack". Blanks around each name are trimmed.
    TestObject root(5), middle(7), leaf(1), top(7);
    root.setName(" Rack ");
    middle.setName("shelf");
    leaf.setName("  board");
    top.setName("model");
    leaf.setParent(&middle);
    middle.setParent(&root);
    root.setParent(&top);
    EXPECT_EQ(leaf.getHierarchicalName(), "Rack->shelf->board");
    EXPECT_EQ(root.getHierarchicalName(), "Rack");
    EXPECT_EQ(PRJTransfObj::getHierarchicalName(nullptr), "");
    // No object of type 5 is in this chain, so the walk goes on to the topmost parent.
    TestObject loose(1);
    TestObject shelf(7);
    loose.setName("x");
    shelf.setName("y");
    loose.setParent(&shelf);
    shelf.setParent(&top);
    EXPECT_EQ(loose.getHierarchicalName(), "model->y->x");
}

TEST(PRJTransfObj, PowerNeedsAThermalAttribute)
{
    TestObject o;
    double power = 7.0;
    std::map<qarserial, std::pair<double, bool>> memo;
    EXPECT_FALSE(o.getPowerValue(power, memo));
    // A failed power lookup leaves the caller's value alone, whereas the failed scaleByArea below
    // sets its argument to zero.
    EXPECT_EQ(power, 7.0);
    double value = 3.0;
    EXPECT_FALSE(o.scaleByArea(value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(o.getAttachedValue(value));
}

TEST(PRJTransfObj, LinksByNumber)
{
    TestObject o;
    // The range includes negative and zero numbers. Without links each of them gives null and
    // false.
    for (int i = -1; i <= 5; ++i) {
        EXPECT_EQ(PRJTransfObj::getLinkedObject(i, o), nullptr);
        EXPECT_FALSE(PRJTransfObj::hasLinkState(i, o));
    }
}

TEST(PRJTransfObj, HostileRecordIsReadWithinBounds)
{
    TestObject o;
    PRJTransfObjRecord r;
    o.getGeometryRecord(r, false);
    // A name field without a terminating zero, running into the spare bytes.
    std::memset(r.data() + 16, 'z', 36);
    r.setInt32(PRJTransfObjRecord::CollapsedTo, 99);
    std::string why;
    // A failed check does not stop the constructor below, which has to cope with such a record by
    // itself.
    EXPECT_FALSE(r.check(&why));
    class Rebuilt : public PRJTransfObj {
    public:
        explicit Rebuilt(const PRJTransfObjRecord& rec) : PRJTransfObj(rec) {}
        PRJTransfObj* clone() const override { return nullptr; }
        int getObjectType() const override { return 1; }
        QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }
    };
    Rebuilt b(r);
    // 36 bytes were filled but 32 come back: reading stops at the end of the name field and does
    // not depend on a terminator.
    EXPECT_EQ(std::string(b.getName()), std::string(32, 'z'));
}

namespace {
// An index of items by box that remembers what it was asked.
struct Index : BoxQueryInterface {
    // Stores the request so that a test can see which box and flags the object passed on.
    void* queryObject(const QARDoubleBox& box, int flags) override
    {
        asked = box;
        lastFlags = flags;
        return answer;
    }
    void queryItems(const QARDoubleBox& box, int, std::vector<void*>& out) override
    {
        asked = box;
        out = items;
    }
    QARDoubleBox asked;
    // Starts at -1 so that a 0 seen later must come from a real query.
    int lastFlags = -1;
    void* answer = nullptr;
    std::vector<void*> items;
};
} // namespace

TEST(PRJTransfObj, BoxQueriesGoThroughTheLookupObject)
{
    TestObject o;
    EXPECT_EQ(o.queryBoxObject(), nullptr);
    EXPECT_TRUE(o.queryBoxItems().empty());
    Index index;
    o.setBoxQuery(&index);
    o.translate(2, 0, 0);
    EXPECT_EQ(o.queryBoxObject(), static_cast<void*>(&index)); // no answer: the lookup object itself
    // The lookup receives the global box, here moved by 2 along x.
    expectBox(index.asked, 2, 3, 0, 1, 0, 1);
    EXPECT_EQ(index.lastFlags, 0);
    int item = 0;
    index.answer = &item;
    EXPECT_EQ(o.queryBoxObject(), &item);
    index.items = {&item};
    EXPECT_TRUE(o.isAmongBoxItems(&item));
    EXPECT_FALSE(o.isAmongBoxItems(&index));
}

TEST(PRJTransfObj, AGlobalBoxOfZerosIsRecomputedEachTime)
{
    struct Point : TestObject {
        // Counts its calls, which shows how often the global box is computed.
        QARDoubleBox getLocalBox() const override
        {
            ++calls;
            return QARDoubleBox(0, 0, 0, 0, 0, 0);
        }
        mutable int calls = 0;
    };
    Point p;
    p.getCachedGlobalBox();
    p.getCachedGlobalBox();
    // An all-zero box cannot be told from an empty cache, so each request computes it again.
    EXPECT_EQ(p.calls, 2);
    TestObject o;
    o.getCachedGlobalBox();
    o.resetCachedBox();
    expectBox(o.getCachedGlobalBox(), 0, 1, 0, 1, 0, 1);
}

namespace {
// A placeable object built from a serial or from a geometry record.
class Recorded : public PRJTransfObj {
public:
    explicit Recorded(const qarserial& s) : PRJTransfObj(s) {}
    explicit Recorded(const PRJTransfObjRecord& r) : PRJTransfObj(r) {}
    PRJTransfObj* clone() const override { return new Recorded(*this); }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }
};
} // namespace

TEST(PRJTransfObjRecord, ObjectRebuiltFromItsRecordKeepsSerialAndName)
{
    Recorded original(qarserial(5, 6, 7, 8));
    original.setName("fan tray");
    PRJTransfObjRecord record;
    original.getGeometryRecord(record, false);
    // The serial is stored index first, as every exchange record holds it.
    EXPECT_EQ(record.getInt32(PRJTransfObjRecord::Identity), 5);
    // The serial takes four 32-bit words, so its last part lies 12 bytes after the first.
    EXPECT_EQ(record.getInt32(PRJTransfObjRecord::Identity + 12), 8);
    Recorded rebuilt(record);
    qarserial a, b;
    original.getSerial(a);
    rebuilt.getSerial(b);
    EXPECT_TRUE(a == b);
    EXPECT_STREQ(rebuilt.getName(), "fan tray");
}
