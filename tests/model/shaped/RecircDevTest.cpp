/*
 * Tests the recirculation device and its body, PRJRecircDev. The device expands into the body,
 * plus a thermostat point when its record asks for one, while the openings are members that expand
 * on their own into one rectangle each. The body answers for those rectangles by going through the
 * device that holds it: it counts, collects, measures, moves and dumps them. Tests therefore have
 * to fill and expand the device before they ask, and a body without a device must give empty
 * answers.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordingKeyPoints.h"
#include "model/attributes/PRJRecircDevP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRecircDev.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GORectangle.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cstring>
#include <deque>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The primitive at a 1-based position of the part's child list as it stands.
PRJTransfObj* primitiveAt(const PRJComposite& part, std::size_t position)
{
    std::vector<PRJTransfObj*> primitives;
    part.getChildren(primitives);
    // Position 0 and positions past the end give null. The range test comes before the
    // subtraction, which would wrap round for 0.
    return position >= 1 && position <= primitives.size() ? primitives[position - 1] : nullptr;
}

// An opening of a recirculation device as its smart part stands in the
// device's member list: of the supply (35) or extract (36) kind, expanding
// into the one rectangle of that kind.
template <class Primitive, int Type>
class Opening : public GORectangle {
public:
    explicit Opening(double width, double height) : width_(width), height_(height) { setValid(1); }
    PRJTransfObj* clone() const override { return new Opening(*this); }
    int getObjectType() const override { return Type; }
    std::uint32_t countPrimitives() const override { return 1; }
    // Builds the rectangle once: while the expanded flag is set, the call returns 1 and leaves it
    // alone. Otherwise old primitives are cleared first, so that a rebuild does not leave two, and
    // the flag is set last.
    int expand() override
    {
        if (isExpanded())
            return 1;
        clearPrimitives();
        const double size[2] = {width_, height_};
        ReferenceIdentity id;
        // The format is bounded by the size of the name field, and the name tells the two kinds
        // apart in dumps.
        std::snprintf(id.name, sizeof id.name, "%s", Type == 35 ? "Supply" : "Extract");
        addChild(new Primitive(id, CGVector(0, 0, 0), size));
        setExpanded(1);
        return 1;
    }

private:
    double width_;
    double height_;
};
using SupplyOpening = Opening<PRJSupplyRectangle, 35>;
using ExtractOpening = Opening<PRJExtractRectangle, 36>;

// A recirculation device with a supply and then an extract member, both
// expanded, and the device expanded into its body.
struct Device {
    GORecircDev device{PRJRecircDevP::Record(), nullptr, nullptr};
    // The sizes give the areas that the tests expect: 2 by 3 is 6 for the supply, and 1 by 4 is 4
    // for the extract.
    SupplyOpening* supply = new SupplyOpening(2.0, 3.0);
    ExtractOpening* extract = new ExtractOpening(1.0, 4.0);
    PRJRecircDev* body = nullptr;

    // The openings are added and expanded before the device, and the body is fetched last, because
    // it exists only after the device's expansion. If the first child were of another class, body
    // would be null, so a test should check it before relying on it.
    Device()
    {
        device.setValid(1);
        device.addMember(supply);
        device.addMember(extract);
        supply->expand();
        extract->expand();
        device.expand();
        body = dynamic_cast<PRJRecircDev*>(primitiveAt(device, 1));
    }
};

TEST(RecircDevTest, ExpansionBuildsTheBodyAndTheThermostat)
{
    PRJRecircDevP::Record record;
    record.setUInt32(88, 1); // the thermostat switch
    record.setFloat(84, 0.25f);
    GORecircDev device(record, nullptr, nullptr);
    device.setValid(0);
    // The return value tells success from failure: 0 for a device marked invalid, 1 once it is
    // valid and on repeated calls.
    EXPECT_EQ(device.expand(), 0); // not valid
    device.setValid(1);
    ASSERT_EQ(device.expand(), 1);
    PRJRecircDevP* attribute = device.recircAttribute();
    auto* body = dynamic_cast<PRJRecircDev*>(primitiveAt(device, 1));
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->getName(), "RecircDevPrimitive");
    EXPECT_EQ(body->getRecircDev(), attribute);
    ASSERT_NE(body->getThermostat(), nullptr);
    // The thermostat is one object reached in two ways: through the body's link and as the
    // device's second child, right behind the body.
    EXPECT_EQ(body->getThermostat(), primitiveAt(device, 2));
    EXPECT_STREQ(body->getThermostat()->getName(), "Thermostat");
    float p[3];
    body->getThermostat()->getPosition(p);
    // The float stored at offset 84 of the record comes back as the thermostat's z coordinate.
    EXPECT_EQ(p[2], 0.25f);
    EXPECT_EQ(device.expand(), 1);
    EXPECT_EQ(primitiveAt(device, 1), body); // current: not rebuilt
}

TEST(RecircDevTest, SpeaksForTheOpeningsInMemberOrder)
{
    Device d;
    ASSERT_NE(d.body, nullptr);
    EXPECT_EQ(d.body->countSupplies(), 1u);
    EXPECT_EQ(d.body->countExtracts(), 1u);
    EXPECT_FLOAT_EQ(d.body->getTotalSupplyArea(), 6.0f);
    EXPECT_FLOAT_EQ(d.body->getTotalExtractArea(), 4.0f);
    std::deque<PRJTransfObj*> sides;
    d.body->collectSides(sides);
    // The size has to be settled before the two elements are read by index.
    ASSERT_EQ(sides.size(), 2u);
    // The supply, type 65, was added first and so precedes the extract, type 64; the order does
    // not follow the type codes.
    EXPECT_EQ(sides[0]->getObjectType(), 65);
    EXPECT_EQ(sides[1]->getObjectType(), 64);
    // The body carries the device's own attribute.
    std::ostringstream attribute;
    ASSERT_NE(d.body->getRecircDev(), nullptr);
    d.body->getRecircDev()->printOn(attribute);
    // The expected text is put together in the order of the dump: base text, attribute, supply,
    // extract. Changing a label or swapping two parts in the dump breaks this comparison.
    const std::string expected = baseDumpOf(*d.body) + "Attached PRJRecircDevP - \n" + attribute.str() + "Supply - \n" +
                                 dumpOf(*sides[0]) + "Extract - \n" + dumpOf(*sides[1]);
    EXPECT_EQ(dumpOf(*d.body), expected);
    // A deactivated opening drops out of the count although it is still a member of the device.
    // The count changes without a new expansion.
    d.extract->setDeactivated(1);
    EXPECT_EQ(d.body->countExtracts(), 0u);
}

TEST(RecircDevTest, AnOpeningNotYetExpandedIsNoSide)
{
    GORecircDev device(PRJRecircDevP::Record(), nullptr, nullptr);
    auto* opening = new SupplyOpening(1.0, 1.0);
    device.addMember(opening);
    device.expand();
    // Takes the rectangle away but leaves the opening a member. Sides are rectangles, so none is
    // collected, while countSupplies goes by the openings and still gives 1.
    opening->clearPrimitives();
    auto* body = dynamic_cast<PRJRecircDev*>(primitiveAt(device, 1));
    ASSERT_NE(body, nullptr);
    std::deque<PRJTransfObj*> sides;
    body->collectSides(sides);
    EXPECT_TRUE(sides.empty());
    EXPECT_EQ(body->countSupplies(), 1u);
}

TEST(RecircDevTest, MovingTheBodyPlacesTheOpenings)
{
    Device d;
    // The openings are built at the origin, so moving the body by 5 in x must bring the low x
    // bound of both from 0 to 5.
    d.body->translate(5.0, 0.0, 0.0);
    std::deque<PRJTransfObj*> sides;
    d.body->collectSides(sides);
    for (PRJTransfObj* side : sides)
        EXPECT_NEAR(side->getGlobalBox().xmin, 5.0, 1e-12);
}

TEST(RecircDevTest, GridRequestsGoToTheOpenings)
{
    RecordingKeyPoints receiver;
    Device d;
    d.body->visitGridConstraint(&receiver, nullptr);
    // One box comes from each opening and none from the body itself. The lone body below adds
    // nothing, so the same receiver stays at 2.
    EXPECT_EQ(receiver.boxes.size(), 2u);
    PRJRecircDev alone;
    alone.visitGridConstraint(&receiver, nullptr);
    EXPECT_EQ(receiver.boxes.size(), 2u);
}

TEST(RecircDevTest, WithoutADeviceEveryQueryIsEmpty)
{
    // A body made on its own has no device to ask. Counts and areas are then 0, searches give
    // null, the queue stays empty and the local box shrinks to the origin.
    PRJRecircDev body;
    std::deque<PRJTransfObj*> queue;
    EXPECT_EQ(body.countSupplies(), 0u);
    EXPECT_EQ(body.countExtracts(), 0u);
    EXPECT_EQ(body.collectSupplies(queue), 0u);
    body.collectSides(queue);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(body.getTotalSupplyArea(), 0.0f);
    EXPECT_EQ(body.findSupply(ReferenceIdentity()), nullptr);
    EXPECT_TRUE(nearBox(body.getLocalBox(), 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(dumpOf(body), baseDumpOf(body) + "No Attached PRJRecircDevP\n");
}

TEST(RecircDevTest, HoldsMonitorPointsAndOpeningsOnly)
{
    PRJRecircDev body;
    // Running through all codes from 0 to 79 checks the refusals as well as the three accepted
    // types: 13 is the monitor point, 64 the extract and 65 the supply.
    for (int type = 0; type < 80; ++type)
        EXPECT_EQ(body.acceptsChildType(type), type == 13 || type == 64 || type == 65) << type;
}

TEST(RecircDevTest, CommonValueAccumulator)
{
    PRJRecircDev body;
    // The first value after a reset becomes the reference, so it always agrees. The reset below
    // forgets this 3, which is why 5 is then accepted.
    EXPECT_EQ(body.accumulateCommonValue(3), 1); // a new body starts as reset
    EXPECT_EQ(body.resetCommonValue(), 1);
    EXPECT_EQ(body.accumulateCommonValue(5), 1);
    EXPECT_EQ(body.accumulateCommonValue(5), 1);
    EXPECT_EQ(body.isCommonValue(), 1);
    // 7 differs from the reference 5 and gives 0. The next 5 gives 1 again, so the reference was
    // not replaced, but isCommonValue stays 0: one mismatch is remembered until the next reset.
    EXPECT_EQ(body.accumulateCommonValue(7), 0);
    EXPECT_EQ(body.isCommonValue(), 0);
    EXPECT_EQ(body.accumulateCommonValue(5), 1);
    EXPECT_EQ(body.isCommonValue(), 0);
    body.resetCommonValue();
    EXPECT_EQ(body.isCommonValue(), 1);
}

TEST(RecircDevTest, AttributeLinkChecksItsClass)
{
    auto attribute = std::make_unique<PRJRecircDevP>(PRJRecircDevP::Record(), nullptr, nullptr);
    auto other = make<PRJMaterialP>();
    PRJRecircDev body;
    EXPECT_EQ(body.getRecircDev(), nullptr);
    body.attachRecircDev(attribute.get());
    EXPECT_EQ(body.getRecircDev(), attribute.get());
    // Puts a material into the slot where the recirculation attribute is looked up. getRecircDev
    // has to check the class and answer null instead of returning the material under the wrong
    // type.
    body.attachmentTable().attach(other.get(), "recircdev", "object");
    EXPECT_EQ(body.getRecircDev(), nullptr);
    body.detachRecircDev();
    // Detaching goes by the slot and not by the class of what it holds, so the material is
    // released too.
    EXPECT_EQ(other->getUseCount(), 0);
}

TEST(RecircDevTest, CopiesKeepTheThermostatLink)
{
    Device d;
    PRJMonitorPoint* thermostat = d.body->getThermostat();
    std::unique_ptr<PRJTransfObj> clone(d.body->clone());
    // The link is compared as a pointer: clone and assignment carry it over as it is and do not
    // make a second thermostat. Only the serial has to differ.
    EXPECT_EQ(static_cast<PRJRecircDev*>(clone.get())->getThermostat(), thermostat);
    EXPECT_FALSE(clone->hasSameSerial(*d.body));
    PRJRecircDev assigned;
    assigned = *d.body;
    EXPECT_EQ(assigned.getThermostat(), thermostat);
}

// endVisit is logged at the level of PRJEntity, so "end" shows that the visit was closed.
struct AcceptLog : QARVisitor {
    using QARVisitor::visit;
    using QARVisitor::endVisit;
    std::string seen;
    void visit(PRJTransfObj*) override { seen += "object "; }
    void visit(PRJRecircDev*) override { seen += "body "; }
    void endVisit(PRJEntity*) override { seen += "end "; }
};

TEST(RecircDevTest, BodyIsVisitedEvenWhereTheProductLacksItsFeatures)
{
    PRJRecircDev body;
    AcceptLog log;
    body.accept(log);
    EXPECT_EQ(log.seen, "object body end ");
    body.setStatus(0x40);
    log.seen.clear();
    body.accept(log);
    // With this status the generic object visit is left out, while the body's own visit and the
    // closing call still come.
    EXPECT_EQ(log.seen, "body end ");
}

TEST(RecircDevTest, FindsOpeningsByIdentity)
{
    // The openings the body finds are the device's own children of the
    // kind, here placed straight into the device.
    GORecircDev device;
    auto* body = new PRJRecircDev();
    device.addChild(body);
    auto* supply = new PRJSupplyRectangle();
    supply->setName("Grille");
    device.addChild(supply);
    ReferenceIdentity id;
    // The identity is taken after the name is set, so it holds both the serial and "Grille".
    supply->getIdentity(id);
    EXPECT_EQ(body->findSupply(id), supply);
    // The search is limited to one kind, so the supply's identity finds nothing among the
    // extracts.
    EXPECT_EQ(body->findExtract(id), nullptr);
    // Only the name changes and the serial stays. The lookup then fails, so both have to match.
    std::strcpy(id.name, "Other");
    EXPECT_EQ(body->findSupply(id), nullptr);
}

} // namespace
