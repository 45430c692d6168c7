/*
 * Exercises two kinds of placed object, PRJCutOut and PRJOverAll, through face boundary states,
 * attached attributes, copying, raw records, text dumps and visitor dispatch. Byte images from
 * plainRecord go into the record constructors or setFromRecord, and dumps are caught as strings by
 * dumpOf. Face number 0 addresses the object as a whole and 1 to 6 its single faces. Attributes
 * are declared ahead of the objects that hold them, so the holders are destroyed first, and
 * getUseCount shows when a holder has let go.
 */
#include "Attributes.h"
#include "TransfObjFixture.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"
#include "core/PRJTransfObjRecord.h"

#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string dumpOf(const PRJTransfObj& o)
{
    std::ostringstream out;
    o.dump(out);
    return out.str();
}

// Lays out three position floats from byte 56 and three extent floats from byte 68, so byte 80 is
// the first one behind them. The copies are not bounds-checked, so size must be at least 80. The
// floats are stored in the byte order of the host.
std::vector<unsigned char> plainRecord(std::size_t size, const float position[3], const float extent[3])
{
    std::vector<unsigned char> r(size, 0);
    r[0] = 7; // a non-null index word
    for (int i = 0; i < 3; ++i) {
        std::memcpy(&r[56 + 4 * i], &position[i], 4);
        std::memcpy(&r[68 + 4 * i], &extent[i], 4);
    }
    return r;
}

// Tells the two kinds apart by which overload accept reaches. The using-declaration keeps the
// base's other visit overloads from being hidden by these two.
struct Recorder : QARVisitor {
    using QARVisitor::visit;
    void visit(PRJCutOut*) override { ++cutOuts; }
    void visit(PRJOverAll*) override { ++overAlls; }
    int cutOuts = 0;
    int overAlls = 0;
};

} // namespace

TEST(PRJCutOut, NewCutOutDumpsSevenOpenSides)
{
    PRJCutOut c;
    EXPECT_EQ(c.getObjectType(), 12);
    EXPECT_EQ(c.getStatus(), 1);
    std::string text = dumpOf(c);
    std::string want = "CollapsedTo - 0\nCollDirn - 1\n";
    for (int f = 0; f <= 6; ++f)
        want += " side " + std::to_string(f) + " open \n";
    // Without this check a short dump would make the substr start below wrap around. Only the tail
    // is compared, so lines ahead of the collapse data are not pinned down here.
    ASSERT_GE(text.size(), want.size());
    EXPECT_EQ(text.substr(text.size() - want.size()), want);
    c.setFaceSymmetry(2);
    c.setFaceState2(3);
    text = dumpOf(c);
    // Symmetry is printed as a word, while the state from setFaceState2 leaves just the side
    // number.
    EXPECT_NE(text.find(" side 2 symmetry \n side 3\n"), std::string::npos);
}

TEST(PRJCutOut, FaceBoundaries)
{
    PRJCutOut c;
    // Face 0 fills its own entry and those of the six faces; the later setFaceOpen(4) then changes
    // one entry alone.
    c.setFaceSymmetry(0);
    for (int f = 0; f <= 6; ++f)
        EXPECT_EQ(c.getFaceBoundary(f), 1) << f;
    c.setFaceOpen(4);
    EXPECT_EQ(c.getFaceBoundary(4), 0);
    EXPECT_EQ(c.getFaceBoundary(3), 1);
    PRJCutOut d;
    d.setFaceSymmetry(9); // out of range addresses entry 0 alone
    EXPECT_EQ(d.getFaceBoundary(0), 1);
    // The getter folds face 9 onto entry 0 just as the setter did.
    EXPECT_EQ(d.getFaceBoundary(9), 1);
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(d.getFaceBoundary(f), 0) << f;
    // A negative face is out of range too, so -5 overwrites the 1 in entry 0 with 2.
    d.setFaceState2(-5);
    EXPECT_EQ(d.getFaceBoundary(0), 2);
    // Turned a quarter about z, global face y high (3) is the own x high (1).
    PRJCutOut turned;
    turned.setFaceSymmetry(1);
    turned.rotate('z', 90);
    EXPECT_EQ(turned.getGlobalFaceBoundary(3), 1);
    EXPECT_EQ(turned.getGlobalFaceBoundary(1), 0);
}

TEST(PRJCutOut, AmbientsByFace)
{
    // The constructor argument is the attribute kind that the lookups ask for: 9 is an ambient, 1
    // a fluid.
    TypedAttribute all(9), own(9), fluid(1);
    PRJCutOut c;
    EXPECT_TRUE(c.acceptsAttachmentKind(9, 0));
    EXPECT_FALSE(c.acceptsAttachmentKind(1, 0));
    EXPECT_TRUE(c.attachAttribute(&all, 0));
    // State 2 means that face 3 is served by the attribute on face 0. Once the face has one of its
    // own the state becomes 1, and 0 means nothing was found.
    EXPECT_EQ(c.getAttributeState(9, 3), 2);
    EXPECT_EQ(c.getAttribute(9, 3), &all);
    EXPECT_TRUE(c.attachAttribute(&own, 3));
    EXPECT_EQ(c.getAttributeState(9, 3), 1);
    EXPECT_EQ(c.getAttribute(9, 3), &own);
    EXPECT_EQ(c.getAttribute(5, 3), nullptr);
    EXPECT_EQ(c.getAttributeState(5, 3), 0);
    EXPECT_FALSE(c.attachAttribute(&fluid, 0));
    // A refused attribute must not be counted as used, or its count would never return to 0.
    EXPECT_EQ(fluid.getUseCount(), 0);
    EXPECT_FALSE(c.attachAttribute(nullptr, 0));
    EXPECT_TRUE(c.detachAttribute(9, 3));
    // Removing the face's own ambient uncovers the object-wide one again.
    EXPECT_EQ(c.getAttribute(9, 3), &all);
    EXPECT_EQ(own.getUseCount(), 0);
    EXPECT_FALSE(c.detachAttribute(1, 0));
}

TEST(PRJCutOut, AmbientOfAGlobalFace)
{
    TypedAttribute low(9);
    PRJCutOut c;
    c.attachAttribute(&low, 2);
    EXPECT_EQ(c.getAttribute(9, 2), &low);
    c.rotate('z', 90);
    // The quarter turn carries x low (2) to y low (4), so the ambient has to be found under 4 and
    // no longer under an x face.
    int global = c.getGlobalFace(2);
    EXPECT_EQ(global, 4);
    EXPECT_EQ(c.getAttributeForGlobalFace(9, global), &low);
    EXPECT_EQ(c.getAttributeForGlobalFace(9, 1), nullptr);
    EXPECT_EQ(c.getAttributeForGlobalFace(3, global), nullptr);
}

TEST(PRJCutOut, CopiesAndClones)
{
    TypedAttribute a(9);
    PRJCutOut c;
    c.setStatus(3);
    c.setFaceSymmetry(5);
    c.attachAttribute(&a, 5);
    PRJCutOut copy(c);
    // A copy starts with status 1 like a new object and does not take over the 3, whereas face
    // states and attributes do come along.
    EXPECT_EQ(copy.getStatus(), 1);
    EXPECT_EQ(copy.getFaceBoundary(5), 1);
    // The attribute is shared: the copy points to the same object.
    EXPECT_EQ(copy.getAttribute(9, 5), &a);
    std::unique_ptr<PRJTransfObj> clone(c.clone());
    EXPECT_TRUE(clone->hasDifferentSerial(c));
    EXPECT_EQ(static_cast<PRJCutOut*>(clone.get())->getFaceBoundary(5), 1);
    PRJCutOut assigned;
    assigned = c;
    EXPECT_EQ(assigned.getFaceBoundary(5), 1);
    EXPECT_EQ(assigned.getAttribute(9, 5), &a);
}

TEST(PRJCutOut, PlainRecordPlacesTheBox)
{
    const float position[3] = {1, 2, 3};
    const float extent[3] = {4, 5, 6};
    auto r = plainRecord(PRJCutOut::plainRecordSize, position, extent);
    PRJCutOut c(r.data(), r.size());
    // The box runs from position to position plus extent, for example x from 1 to 1 + 4 = 5.
    expectBox(c.getParentBox(), 1, 5, 2, 7, 3, 9, 1e-6);
    EXPECT_EQ(c.serial().index(), 7u);
    c.translate(100, 0, 0);
    // Loading replaces the placement instead of adding to it, so the shift by 100 must be gone.
    c.setFromRecord(r.data(), r.size());
    expectBox(c.getParentBox(), 1, 5, 2, 7, 3, 9, 1e-6);
    // A truncated record reads its missing fields as 0: sizes that cannot be
    // applied leave the unit cube, and nothing is read past the end.
    PRJCutOut cut(r.data(), 60);
    expectVector(cut.getSize(), 1, 1, 1, 1e-12);
}

TEST(PRJCutOut, GeometryRecordStatusRule)
{
    PRJCutOut c;
    c.setStatus(2);
    PRJTransfObjRecord r;
    c.getGeometryRecord(r, false);
    PRJCutOut back(r);
    EXPECT_EQ(back.getStatus(), 2);
    // With the index word at 0 the record's status 2 is ignored and the object keeps the 1 of a
    // new one.
    r.setInt32(PRJTransfObjRecord::Identity, 0);
    PRJCutOut fresh(r);
    EXPECT_EQ(fresh.getStatus(), 1);
}

TEST(PRJCutOut, AcceptVisitsAsCutOut)
{
    PRJCutOut c;
    Recorder v;
    c.accept(v);
    // Status 1 does not keep the plain recorder away here, unlike for PRJOverAll further down.
    EXPECT_EQ(v.cutOuts, 1);
}

TEST(PRJOverAll, StatusFromArgumentOrProduct)
{
    PRJOverAll given(5);
    EXPECT_EQ(given.getStatus(), 5);
    // The status argument also lands in the first record word.
    EXPECT_EQ(given.getRecordValues()[0], 5);
    EXPECT_EQ(given.getObjectType(), 10);
    // Without a product configuration the product has no analysis features.
    PRJOverAll fromProduct(0);
    EXPECT_EQ(fromProduct.getStatus(), 0);
    EXPECT_EQ(fromProduct.getRecordValues()[2], 1);
}

TEST(PRJOverAll, FluidAndAmbients)
{
    TypedAttribute fluid(1), other(1), ambient(9);
    PRJOverAll o(1);
    EXPECT_TRUE(o.acceptsAttachmentKind(1, 0));
    EXPECT_TRUE(o.acceptsAttachmentKind(9, 0));
    EXPECT_EQ(o.getAttributeState(1, 0), 0);
    // The fluid belongs to the whole object: attached through face 4, it is found through faces 0
    // and 6 as well, with state 3.
    EXPECT_TRUE(o.attachAttribute(&fluid, 4));
    EXPECT_EQ(o.getAttributeState(1, 0), 3);
    EXPECT_EQ(o.getFluid(), &fluid);
    EXPECT_EQ(o.getAttribute(1, 6), &fluid);
    // A second fluid takes the place of the first, which must be released.
    o.attachFluid(&other);
    EXPECT_EQ(fluid.getUseCount(), 0);
    EXPECT_TRUE(o.attachAttribute(&ambient, 0));
    EXPECT_EQ(o.getAttributeState(9, 4), 2);
    EXPECT_TRUE(o.detachAttribute(1, 0));
    EXPECT_EQ(o.getFluid(), nullptr);
    EXPECT_EQ(other.getUseCount(), 0);
}

TEST(PRJOverAll, DumpEndsWithTheFluidAndAnEmptyLine)
{
    TypedAttribute fluid(1);
    fluid.setName("Air");
    PRJOverAll o(1);
    std::string plain = dumpOf(o);
    // The expected tail is 15 characters long, counting both line ends.
    EXPECT_EQ(plain.substr(plain.size() - 15), " side 6 open \n\n");
    o.attachFluid(&fluid);
    std::string text = dumpOf(o);
    std::size_t at = text.find(" side 6 open \nfluid attached \nSerial - ");
    ASSERT_NE(at, std::string::npos);
    // Searching from the fluid section on keeps an earlier name line from satisfying the test.
    EXPECT_NE(text.find("Name - Air\n", at), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

TEST(PRJOverAll, PlainRecordCarriesItsFiveWords)
{
    const float position[3] = {0, 0, 0};
    const float extent[3] = {2, 2, 2};
    auto r = plainRecord(PRJOverAll::plainRecordSize, position, extent);
    // The words start at byte 80, right behind the extents. Setting the low byte alone is enough
    // for values 10 to 14.
    for (int i = 0; i < 5; ++i)
        r[80 + 4 * i] = static_cast<unsigned char>(10 + i);
    PRJOverAll o(r.data(), r.size());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o.getRecordValues()[i], 10 + i);
    expectVector(o.getSize(), 2, 2, 2, 1e-6);
    PRJOverAll copy(o);
    EXPECT_EQ(copy.getRecordValues()[4], 14);
    PRJOverAll assigned(3);
    assigned = o;
    EXPECT_EQ(assigned.getRecordValues()[0], 3); // the record words stay
    // The words at 80 and 84 are complete, but the one at 88 has two of its four bytes, so it
    // reads as 0 and not as 12.
    PRJOverAll shortRecord(r.data(), 90); // ends inside the third word
    EXPECT_EQ(shortRecord.getRecordValues()[1], 11);
    EXPECT_EQ(shortRecord.getRecordValues()[2], 0);
}

TEST(PRJOverAll, AcceptNeedsTheProductOrAWillingVisitor)
{
    struct Willing : Recorder {
        bool visitsUnavailableObjects() override { return true; }
    };
    // Status 1 asks for thermal analysis, which the unconfigured product lacks; status 0 below
    // asks for nothing, so the plain recorder gets its visit.
    PRJOverAll needsThermal(1);
    Recorder plain;
    needsThermal.accept(plain);
    EXPECT_EQ(plain.overAlls, 0);
    Willing willing;
    needsThermal.accept(willing);
    EXPECT_EQ(willing.overAlls, 1);
    PRJOverAll none(0);
    none.accept(plain);
    EXPECT_EQ(plain.overAlls, 1);
}

TEST(PRJCutOut, AttributeStatesThroughTheBaseHelpers)
{
    TypedAttribute all(9), own(9);
    PRJCutOut c;
    int state = -1;
    EXPECT_EQ(c.getOwnAttribute(9, 3, state), nullptr);
    EXPECT_EQ(state, -1); // no attribute, no state
    c.attachAttribute(&all, 0);
    EXPECT_EQ(c.getOwnAttribute(9, 3, state), &all);
    EXPECT_EQ(state, 2);
    c.attachAttribute(&own, 3);
    // Starting from true shows that the call really writes false. When nothing is found, the flag
    // comes back as true.
    bool inherited = true;
    EXPECT_EQ(c.getAttributeWithState(9, 3, inherited, state), &own);
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(inherited);
    EXPECT_EQ(c.getAttributeWithState(5, 3, inherited, state), nullptr);
    EXPECT_TRUE(inherited);
    // This lookup takes no face, so it returns the object-wide ambient even though face 3 has its
    // own.
    EXPECT_EQ(c.getAttributeAndInheritance(9, inherited), &all);
    EXPECT_FALSE(inherited); // only a material counts as inherited
}

TEST(PRJCutOut, PlainRecordWithDamagedNumbersKeepsAFiniteBox)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each component is judged by itself: x keeps its extent 4 from origin 0, y keeps its position
    // 2 with extent 1, and z falls back on both.
    const float position[3] = {nan, 2, inf};
    const float extent[3] = {4, nan, -inf};
    auto r = plainRecord(PRJCutOut::plainRecordSize, position, extent);
    PRJCutOut c(r.data(), r.size());
    // Unusable sizes keep the unit extent, unusable positions the origin.
    expectBox(c.getParentBox(), 0, 4, 2, 3, 0, 1, 1e-6);
}
