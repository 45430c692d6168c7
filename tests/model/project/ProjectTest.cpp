/*
 * Builds Project objects from nothing, from an identity, from a flag word and from a fixed-layout
 * record, and checks the state each way leaves behind. Further tests cover the attribute lists,
 * the mode switches and the change observer. They pick the constructor by the state they need: 0u
 * gives a project without assemblies, 0xFFFFFFFFu one with root, system and domain. The observer
 * is attached only after the setup, so that the strict mock sees just the step under test.
 */
#include "model/project/Project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/PropertyHandler.h"
#include "model/project/VariableControlHelper.h"
#include "ProjectTestSupport.h"

namespace {

// Sets an environment variable for one scope and puts the earlier state back at the end, so that
// tests which read the process environment do not disturb each other. A null value removes the
// variable, which is not the same as setting it to empty text.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old text is copied before the change, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (hadOld_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    // Tells a variable that was set to empty text from one that was not set; old_ is empty in both
    // cases.
    bool hadOld_ = false;
};

TEST(Project, DefaultProjectIsTheTestCaseWithItsDefaults) {
    Project p;
    EXPECT_STREQ(p.getName(), "PENTIUM TEST");
    EXPECT_STREQ(p.getTitle(), "Calvane V2.0 Test Case: Pentium PC Model");
    EXPECT_EQ(p.getPRJGeometricModel()->getRootAssembly(), nullptr);
    EXPECT_EQ(p.getPRJGeometricModel()->getSystemAssembly(), nullptr);
    ASSERT_NE(p.getDefaultConductingAttribute(), nullptr);
    ASSERT_NE(p.getDefaultNonConductingAttribute(), nullptr);
    EXPECT_STREQ(p.getDefaultConductingAttribute()->getName(), "Conducting, power=0");
    EXPECT_EQ(p.getDefaultNonConductingAttribute()->getThermalModel(), 3u);
    // Counted by the add operation and once more by the project itself.
    EXPECT_EQ(p.getDefaultConductingAttribute()->getUseCount(), 2);

    std::vector<std::int32_t> kinds;
    for (const auto& h : p.getPropertyHandlers()) kinds.push_back(h->getKind());
    // The whole vector is compared, so the order counts as well as the set. It is not numeric: 10
    // stands between 3 and 4.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{1, 2, 3, 10, 4, 5, 6, 15, 7, 8, 11, 9, 18, 17, 16, 21}));
    ASSERT_NE(p.getVariableControlHelper(), nullptr);
    EXPECT_EQ(p.getVariableControlHelper()->getCurrentVariable(), 1);
    EXPECT_EQ(p.getStateValue(), 0);
    EXPECT_FALSE(p.getFlagA());
    EXPECT_FALSE(p.getFlagB());
    for (std::int32_t flag : {p.getModeFlag(), p.getChangeFlagA(), p.getEditFlag(), p.getGeometryFlag(),
                              p.getResultsLevel(), p.getStatusCode()})
        EXPECT_EQ(flag, 0);
    // The status tells the two smoothing records apart, 1 for thermal and 2 for EM. The EM record
    // carries the same 2 in its data at offset 92.
    EXPECT_EQ(p.getThermalGridSmooth()->getStatus(), 1);
    EXPECT_EQ(p.getEMGridSmooth()->getStatus(), 2);
    EXPECT_EQ(p.getEMGridSmooth()->record().getInt32(92), 2);
    EXPECT_EQ(p.getPreferences().getInt32(4), 100);
    EXPECT_EQ(p.getPRJOverallControl()->record().getInt32(0), 500);
    EXPECT_EQ(p.getPRJTransientSaveTimeList()->getStatus(), 2);
    EXPECT_EQ(p.getInitVarList()->getOwner(), &p);
}

TEST(Project, IdentityProjectTakesSerialAndNameAndNoDefaults) {
    const qarserial exchange(7, 6, 5, 4);
    Project p(makeIdentity("Rack room", exchange));
    EXPECT_TRUE(p.hasSerial(exchange));
    EXPECT_STREQ(p.getName(), "Rack room");
    EXPECT_STREQ(p.getTitle(), "No Title");
    EXPECT_EQ(p.getDefaultConductingAttribute(), nullptr);
    EXPECT_EQ(p.getPRJGeometricModel()->getRootAssembly(), nullptr);
    EXPECT_EQ(p.getThermalGridSmooth()->getStatus(), 1);

    // Without a serial argument the identity holds four zero words. The constructor must not keep
    // that null serial but make one of its own.
    Project fresh(makeIdentity("New"));
    EXPECT_FALSE(fresh.serial().isNull());
}

TEST(Project, OnlyTheStandardFlagsBuildTheTrees) {
    Project standard(0xFFFFFFFFu);
    EXPECT_STREQ(standard.getName(), "No Name");
    PRJGeometricModel* model = standard.getPRJGeometricModel();
    ASSERT_NE(model->getRootAssembly(), nullptr);
    ASSERT_NE(model->getSystemAssembly(), nullptr);
    EXPECT_STREQ(model->getRootAssembly()->getName(), "Root Assembly");
    EXPECT_STREQ(model->getSystemAssembly()->getName(), "System");
    // Asserted, not expected: the next line dereferences the first child.
    ASSERT_EQ(model->getSystemAssembly()->getChildCount(), 1u);
    EXPECT_STREQ((*model->getSystemAssembly()->beginChildren())->getName(), "Domain");
    EXPECT_NE(standard.getDefaultConductingAttribute(), nullptr);

    // 1u has just the lowest bit and 0xFFFFFFFEu all the others, and neither builds a root
    // assembly. So no single part of the word is enough by itself.
    for (std::uint32_t flags : {0u, 1u, 0xFFFFFFFEu}) {
        Project empty(flags);
        EXPECT_EQ(empty.getPRJGeometricModel()->getRootAssembly(), nullptr) << flags;
    }
}

TEST(Project, OverlapLimitFromTheEnvironmentReadsAsAtoi) {
    struct Row { const char* text; std::int32_t limit; };
    // A missing text or a negative number gives the default of 2500, while text without digits
    // counts as 0 and is a valid limit. Overflow is clamped first: the long positive number ends
    // at INT_MAX, the long negative one stays negative and so falls back to 2500.
    const Row rows[] = {
        {nullptr, 2500}, {"-1", 2500}, {"0", 0}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-", 0},
        {"  +40", 40},   {"-0", 0},    {"99999999999999999999", INT_MAX}, {"-99999999999999999999", 2500},
    };
    for (const Row& r : rows) EXPECT_EQ(overlapLimitFromText(r.text), r.limit) << (r.text ? r.text : "unset");

    {
        ScopedEnv env("MAX_NUMBER_OF_OVERLAPS", "12abc");
        EXPECT_EQ(Project(0u).getMaxNumberOfOverlaps(), 12);
    }
    {
        // Set but without digits means 0, not the default that an unset variable gives.
        ScopedEnv env("MAX_NUMBER_OF_OVERLAPS", "none");
        EXPECT_EQ(Project(0u).getMaxNumberOfOverlaps(), 0);
    }
    // Removes the variable even if the shell that started the tests had set it, so the default
    // really is what gets tested.
    ScopedEnv unset("MAX_NUMBER_OF_OVERLAPS", nullptr);
    EXPECT_EQ(Project(0u).getMaxNumberOfOverlaps(), 2500);
}

// Makes a record whose serial words lie at offsets 0 to 12 in the object's order, so that a
// project built from it answers hasSerial(exchange) with true. The name field has 33 bytes, 32
// characters and the NUL.
ProjectRecord recordWith(const char* name, const qarserial& exchange) {
    ProjectRecord r;
    r.setUInt32(0, exchange.machineId());  // the object holds exchange order: its first word is the index
    r.setUInt32(4, exchange.userId());
    r.setUInt32(8, exchange.seconds());
    r.setUInt32(12, exchange.index());
    r.setText(ProjectRecord::Name, 33, name);
    return r;
}

TEST(Project, RecordConstructorReadsBoundedFieldsAndFlags) {
    const qarserial exchange(0x11, 0x22, 0x33, 0x44);
    ProjectRecord r = recordWith("From record", exchange);
    // The line break comes back as a blank in getTitle.
    r.setText(ProjectRecord::Title, 81, "Line one\nline two");
    // Writes 20 characters although the field gives back 16: the read must stop at the field's
    // size and not run on to the next NUL.
    std::memset(r.data() + ProjectRecord::Text4, 'D', 20);
    std::memset(r.data() + ProjectRecord::Text1, 'A', 33);  // fills its field, no NUL
    // The flag is read as yes or no: 7 makes getFlagA true, and getRecord writes it back as 1.
    r.setInt32(ProjectRecord::GridderFlag, 7);
    r.setInt32(ProjectRecord::StateValue, 2);

    Project p(r);
    EXPECT_TRUE(p.hasSerial(exchange));
    EXPECT_STREQ(p.getName(), "From record");
    EXPECT_STREQ(p.getTitle(), "Line one line two");
    EXPECT_EQ(std::string(p.getText(1)), std::string(32, 'A'));
    EXPECT_EQ(std::string(p.getText(4)), std::string(16, 'D'));
    EXPECT_STREQ(p.getText(2), "");
    EXPECT_TRUE(p.getFlagA());
    EXPECT_EQ(p.getStateValue(), 2);
    EXPECT_EQ(p.getDefaultConductingAttribute(), nullptr);

    ProjectRecord out;
    // The pattern makes bytes visible that getRecord would leave alone. The zeros checked below,
    // at Text3 and at byte 49, show that it clears the record before filling it.
    std::memset(out.data(), 0xEE, out.size);
    p.getRecord(out);
    EXPECT_EQ(out.getInt32(ProjectRecord::GridderFlag), 1);
    EXPECT_EQ(out.getInt32(ProjectRecord::StateValue), 2);
    EXPECT_EQ(out.getUInt32(0), 0x44u);  // the stored index comes first
    // This project has neither notes nor a root assembly, so both serials are written as zero.
    EXPECT_EQ(out.getUInt32(ProjectRecord::NotesSerial), 0u);
    EXPECT_EQ(out.getUInt32(ProjectRecord::RootSerial), 0u);
    EXPECT_EQ(out.data()[ProjectRecord::Text3], 0);
    EXPECT_EQ(out.data()[49], 0);  // bytes the record does not use stay zero

    // Reading the written record back must keep the identity and the cut text, so saving and
    // loading again changes neither.
    Project again(out);
    EXPECT_TRUE(again.hasSameSerial(p));
    EXPECT_STREQ(again.getText(4), p.getText(4));
}

TEST(Project, RecordWithNullSerialAndUnterminatedNameGetsFreshSerialAndBoundedName) {
    // The serial words are not set, so the project has to make its own serial. The two memset
    // calls fill their fields to the last byte, and the reader must still end the texts itself: 32
    // characters out of 33, 80 out of 81.
    ProjectRecord r;
    std::memset(r.data() + ProjectRecord::Name, 'N', 33);
    std::memset(r.data() + ProjectRecord::Title, 'T', 81);
    Project p(r);
    EXPECT_FALSE(p.serial().isNull());
    EXPECT_EQ(std::strlen(p.getName()), 32u);
    EXPECT_EQ(std::string(p.getTitle()), std::string(80, 'T'));

    // Loading a record into a living project replaces the name and marks the project as edited.
    p.setFromRecord(recordWith("Renamed", qarserial(1, 2, 3, 4)));
    EXPECT_STREQ(p.getName(), "Renamed");
    EXPECT_EQ(p.getEditFlag(), 1);
    EXPECT_FALSE(p.getFlagA());
}

TEST(Project, AttributesByKindAppendInListOrderAndUnsupportedKindsWarn) {
    Project p(0u);
    PRJMaterialP* fr4 = p.getFR4Material();
    PRJMaterialP* copper = p.getCopperMaterial();
    PRJMaterialP* epoxy = p.getEpoxyResinMaterial();
    // The null entry at the front shows that getAttributes appends to the vector and does not
    // clear it first.
    std::vector<PRJProperty*> out{nullptr};
    p.getAttributes(2, out);
    EXPECT_EQ(out, (std::vector<PRJProperty*>{nullptr, fr4, copper, epoxy}));

    // Must exist before the call, since it collects messages only while it lives.
    MessageLog log;
    std::vector<PRJProperty*> none;
    p.getAttributes(12, none);
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], "Project::getAttributes unsupported <12>");
    EXPECT_EQ(log.levels[0], 2);

    // Starts at -1 so that a count left unwritten would show. An unsupported kind returns false
    // and still sets the count to 0.
    std::int32_t count = -1;
    EXPECT_TRUE(p.getAttributeCount(3, count));  // the three finishes
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(p.getAttributeCount(17, count));
    EXPECT_EQ(count, 0);
}

TEST(Project, CoordinateTypeSwitchesOnlyOnce) {
    Project p(0u);
    // The result says whether something changed: 1 for the first switch, 0 when the type is
    // already on. The mode flag and the first word of the preferences follow the switch.
    EXPECT_EQ(p.turnCoordTypeOn(), 1);
    EXPECT_EQ(p.turnCoordTypeOn(), 0);
    EXPECT_EQ(p.getModeFlag(), 1);
    EXPECT_EQ(p.getPreferences().getInt32(0), 1);
    EXPECT_EQ(p.turnCoordTypeOff(), 1);
    EXPECT_EQ(p.turnCoordTypeOff(), 0);
    EXPECT_EQ(p.getModeFlag(), 0);
}

TEST(Project, GridSmoothingIsChosenByProductMask) {
    Project p(0u);
    // Bit 1 asks for thermal and bit 2 for EM. With both set, mask 3, thermal wins.
    EXPECT_EQ(p.getGridSmoothFor(1), p.getThermalGridSmooth());
    EXPECT_EQ(p.getGridSmoothFor(3), p.getThermalGridSmooth());
    EXPECT_EQ(p.getGridSmoothFor(2), p.getEMGridSmooth());
    // A mask with neither bit falls back to the thermal record.
    EXPECT_EQ(p.getGridSmoothFor(4), p.getThermalGridSmooth());
}


// A fluid owned by the project's lists and attached to the domain.
PRJProperty* addFluidTo(Project& p, PRJOverAll* domain) {
    auto fluid = std::make_unique<PRJFluidP>();
    // The bare pointer is taken before the move, because the unique_ptr is empty afterwards. It
    // stays valid while the project's lists hold the fluid.
    PRJProperty* raw = fluid.get();
    p.getAttributeLists()->add(std::move(fluid));
    domain->attachFluid(raw);
    return raw;
}

TEST(Project, DestroyingTheProjectDoesNotCallTheObserver) {
    testing::StrictMock<MockObserver> observer;
    auto p = std::make_unique<Project>(0xFFFFFFFFu);
    // findDomain needs the trees that the standard flags build. The cast is there because
    // attachFluid is called on a PRJOverAll.
    auto* domain = dynamic_cast<PRJOverAll*>(p->getPRJGeometricModel()->findDomain(1));
    ASSERT_NE(domain, nullptr);
    PRJProperty* fluid = addFluidTo(*p, domain);
    EXPECT_EQ(fluid->getUseCount(), 1);
    p->setChangeObserver(&observer);
    // A strict mock fails on any call: the project goes without telling.
    p.reset();
}

TEST(Project, DetachingAnAttributeTellsTheObserverAndReportsMisses) {
    // Declared before the project and so destroyed after it; the project's pointer to it stays
    // valid until the project is gone.
    testing::StrictMock<MockObserver> observer;
    Project p(0xFFFFFFFFu);
    auto* domain = dynamic_cast<PRJOverAll*>(p.getPRJGeometricModel()->findDomain(1));
    addFluidTo(p, domain);
    p.setChangeObserver(&observer);
    // Exactly one call, for the domain itself. The change record may hold anything.
    EXPECT_CALL(observer, objectAttributesChanged(domain, testing::_)).Times(1);
    ReferenceIdentity id;
    // detachAttribute finds its object by identity, not by pointer, so the domain's own identity
    // is fetched first.
    domain->getIdentity(id);
    EXPECT_EQ(p.detachAttribute(id, 1, 0, 0), 1);
    EXPECT_EQ(domain->getFluid(), nullptr);
    // A missing object is refused without touching the status code.
    p.setStatusCode(0);
    // No object has this serial. The strict mock also guards this call: a second notification
    // would break the Times(1) above.
    EXPECT_EQ(p.detachAttribute(makeIdentity("x", qarserial(99, 1, 1, 1)), 1, 0, 0), 0);
    EXPECT_EQ(p.getStatusCode(), 0);
}

}  // namespace
