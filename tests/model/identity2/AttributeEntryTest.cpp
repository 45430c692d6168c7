/*
 * Checks the entries kept inside attributes: variables of a source, time functions of a transient,
 * elements of a circuit and Debye terms of a material. Each is edited through fixed-size byte
 * records that carry a serial and a name at the front and the values at known offsets. A time
 * function, circuit element or Debye term gets its serial when it is added, and that serial,
 * written back into the caller's record, is the key for later calls. A source variable is found by
 * its code instead. The tests also fix which status code and edit flag follow a failed lookup.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/attributes/PRJDebyeP.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/PRJTransientSubFunction.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Entries : AttributeFixture<500> {
    template <std::size_t N>
    void putSerial(RecordBuffer<N>& record, std::size_t offset, const PRJEntity& entity) {
        const qarserial serial = identityOf(entity).serial;
        std::memcpy(record.data() + offset, &serial, sizeof serial);
    }
    template <std::size_t N>
    RecordBuffer<N> named(const char* name, const qarserial& serial = qarserial(0, 0, 0, 0)) {
        RecordBuffer<N> record;
        identitybytes::write(record.data(), makeIdentity(name, serial));
        return record;
    }
    // Passed where a call takes the serial of a parent smart assembly, to say that there is none.
    const qarserial none{0, 0, 0, 0};
};

// ---- source variables ----

struct SourceVariables : Entries {
    PRJSourceP* source = attribute<PRJSourceP>("Heat");
    PRJTransientP* transient = attribute<PRJTransientP>("Ramp");

    // The record begins with the identity of the source that owns the variable, followed by the
    // variable's code at byte 60 and its option at byte 64. A transient can be named by its serial
    // at byte 148.
    Project::SourceVariableRecord variable(std::int32_t code, std::uint32_t option) {
        Project::SourceVariableRecord record;
        identitybytes::write(record.data(), identityOf(*source));
        record.setInt32(60, code);
        record.setUInt32(64, option);
        return record;
    }
};

TEST_F(SourceVariables, SetAddsTheEntryWithTheRecordsTransientAndChecksCompareIt) {
    Project::SourceVariableRecord record = variable(7, 2);
    putSerial(record, 148, *transient);
    EXPECT_EQ(project.setSourceVariable(record, none), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    ASSERT_NE(source->findVariable(7), nullptr);
    // The serial in the record has been resolved: the source now returns the transient object
    // itself for variable 7.
    EXPECT_EQ(source->getTransient(7), transient);
    EXPECT_EQ(project.sourceVariableEquals(record), 1);
    // The check returns 1 because the source already has variable 7. The status then says how it
    // compares: 35 when the record is equal and 36, further down, when it differs.
    EXPECT_EQ(project.checkSourceVariable(record, none), 1);
    EXPECT_EQ(project.getStatusCode(), 35);

    Project::SourceVariableRecord other = record;
    // The code stays 7 and only the option goes from 2 to 3, so the record names the same variable
    // with other contents.
    other.setUInt32(64, 3);
    EXPECT_EQ(project.sourceVariableEquals(other), 0);
    EXPECT_EQ(project.checkSourceVariable(other, none), 1);
    EXPECT_EQ(project.getStatusCode(), 36);

    // Clearing the 16 bytes of the serial makes the record name no transient. The replacement
    // takes over the whole record, so the old link is dropped along with the old option.
    std::memset(other.data() + 148, 0, 16);
    EXPECT_EQ(project.replaceSourceVariable(other), 1);
    EXPECT_EQ(source->getOption(7), 3u);
    EXPECT_EQ(source->getTransient(7), nullptr) << "the replacing record names no transient";
    EXPECT_EQ(source->getVariableCount(), 1u);
}

TEST_F(SourceVariables, AVariableTheSourceLacksIsNeitherCheckedNorRemoved) {
    const Project::SourceVariableRecord record = variable(4, 2);
    project.setStatusCode(0);
    // For a variable that the source does not have, the check returns 0 and leaves the status
    // alone. The removal that follows also returns 0 and does not raise the edit flag.
    EXPECT_EQ(project.checkSourceVariable(record, none), 0);
    EXPECT_EQ(project.getStatusCode(), 0);
    EXPECT_EQ(project.removeSourceVariable(record), 0);
    EXPECT_EQ(project.getEditFlag(), 0);

    ASSERT_EQ(project.setSourceVariable(record, none), 1);
    EXPECT_EQ(project.removeSourceVariable(record), 1);
    EXPECT_EQ(source->findVariable(4), nullptr);
}

TEST_F(SourceVariables, AMissingOrWrongKindSourceGivesStatusTwoAndChangesNothing) {
    Project::SourceVariableRecord record = variable(7, 2);
    identitybytes::write(record.data(), identityOf(*transient));  // a transient, not a source
    using Op = std::int32_t (*)(Project&, const Project::SourceVariableRecord&);
    // Lambdas without captures convert to plain function pointers, so one loop can put all five
    // calls through the same checks although two of them take an extra serial.
    const Op ops[] = {
        [](Project& p, const Project::SourceVariableRecord& r) { return p.setSourceVariable(r, qarserial(0, 0, 0, 0)); },
        [](Project& p, const Project::SourceVariableRecord& r) { return p.replaceSourceVariable(r); },
        [](Project& p, const Project::SourceVariableRecord& r) { return p.removeSourceVariable(r); },
        [](Project& p, const Project::SourceVariableRecord& r) { return p.sourceVariableEquals(r); },
        [](Project& p, const Project::SourceVariableRecord& r) { return p.checkSourceVariable(r, qarserial(0, 0, 0, 0)); },
    };
    for (Op op : ops) {
        // The status is reset on each pass so that the 2 must come from the call under test and
        // not from the one before.
        project.setStatusCode(0);
        EXPECT_EQ(op(project, record), 0);
        EXPECT_EQ(project.getStatusCode(), 2);
    }
    EXPECT_EQ(project.getEditFlag(), 0);
    // The real source was not touched by any of the five calls.
    EXPECT_EQ(source->getVariableCount(), 0u);
}

// ---- time functions ----

struct TimeFunctions : Entries {
    PRJTransientP* transient = attribute<PRJTransientP>("Cycle");
    // Members are initialised in the order of their declaration, so transient has to stay above
    // id, which reads it.
    ReferenceIdentity id = identityOf(*transient);

    // Builds a record of 112 bytes with a null serial, so adding it creates a new function unless
    // the test has put a serial in first.
    Project::TimeFunctionRecord function(const char* name, std::uint32_t kind, float start, float end) {
        auto record = named<112>(name);
        record.setUInt32(PRJTransientSubFunction::typeOffset, kind);
        record.setFloat(PRJTransientSubFunction::tStartOffset, start);
        record.setFloat(PRJTransientSubFunction::tEndOffset, end);
        return record;
    }
};

TEST_F(TimeFunctions, AddWritesTheSerialBackAndAnAddUnderThatSerialReplaces) {
    auto record = function("Rise", 0, 0.0f, 5.0f);
    ASSERT_EQ(project.addTimeFunction(id, none, record), 1);
    // The record went in with a null serial and comes back with a real one. The later calls in
    // this test rely on that change.
    EXPECT_FALSE(identitybytes::read(record.data()).serial.reversed().isNull());
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.hasEqualTimeFunction(id, record), 1);

    record.setFloat(PRJTransientSubFunction::tEndOffset, 8.0f);
    // The record now carries the serial of the stored function, so this add replaces it: the count
    // stays 1 and the end time goes from 5 to 8.
    ASSERT_EQ(project.addTimeFunction(id, none, record), 1);
    EXPECT_EQ(project.getTimeFunctionCount(id), 1);
    EXPECT_FLOAT_EQ(transient->getTimeFunction(0)->getTEnd(), 8.0f);
    EXPECT_STREQ(project.getTimeFunctionIdentity(id, 0).name, "Rise");
}

TEST_F(TimeFunctions, AKindOutsideTheSevenAddsNothingAndKeepsTheOldFunction) {
    auto record = function("Rise", 0, 0.0f, 5.0f);
    ASSERT_EQ(project.addTimeFunction(id, none, record), 1);
    // 7 is outside the accepted kinds. The record still holds the serial of the stored function,
    // so the add would be a replacement, and it must be refused before the old function is given
    // up.
    record.setUInt32(PRJTransientSubFunction::typeOffset, 7);
    EXPECT_EQ(project.addTimeFunction(id, none, record), 0);
    EXPECT_EQ(project.getTimeFunctionCount(id), 1);
    // Setting with the bad kind is refused as well, and the function keeps its end time of 5.
    EXPECT_EQ(project.setTimeFunction(id, record), 0);
    EXPECT_FLOAT_EQ(transient->getTimeFunction(0)->getTEnd(), 5.0f);
}

TEST_F(TimeFunctions, SetAndGetFindTheFunctionBySerial) {
    auto first = function("Rise", 0, 0.0f, 5.0f);
    auto second = function("Fall", 0, 5.0f, 9.0f);
    ASSERT_EQ(project.addTimeFunction(id, none, first), 1);
    ASSERT_EQ(project.addTimeFunction(id, none, second), 1);

    // The add call wrote a serial into second, and set uses it to find the function. Only the
    // function at index 1 changes.
    second.setFloat(PRJTransientSubFunction::tEndOffset, 12.0f);
    EXPECT_EQ(project.setTimeFunction(id, second), 1);
    EXPECT_FLOAT_EQ(transient->getTimeFunction(1)->getTEnd(), 12.0f);
    EXPECT_FLOAT_EQ(transient->getTimeFunction(0)->getTEnd(), 5.0f);

    Project::TimeFunctionRecord read;
    // Only the 16 bytes of the serial are supplied. The call finds the function by them and fills
    // in the rest of the record, including the name.
    std::memcpy(read.data(), second.data(), 16);
    EXPECT_EQ(project.getTimeFunctionRecord(id, read), 1);
    EXPECT_FLOAT_EQ(read.getFloat(PRJTransientSubFunction::tEndOffset), 12.0f);
    EXPECT_STREQ(identitybytes::read(read.data()).name, "Fall");
}

TEST_F(TimeFunctions, AnUnknownSerialOrTransientGivesTheStatusCodes) {
    const auto stranger = function("Nobody", 0, 0.0f, 1.0f);
    // Setting a function that the transient does not have gives status 2 and leaves the edit flag
    // at 0.
    EXPECT_EQ(project.setTimeFunction(id, stranger), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getEditFlag(), 0);

    // Removing an unknown function differs from setting one: the status is 5, and the edit flag
    // becomes 1 although nothing was removed.
    EXPECT_EQ(project.removeTimeFunction(id, stranger), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
    EXPECT_EQ(project.getEditFlag(), 1);

    project.setStatusCode(0);
    const ReferenceIdentity missing = makeIdentity("Gone", qarserial(9999, 3, 2, 1));
    EXPECT_EQ(project.findTransient(missing), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
    // An identity has to be returned even when the transient is missing, so the result is a blank
    // one with a null serial and an empty name. An index past the end, as in the last check, gives
    // an empty name too.
    const ReferenceIdentity blank = project.getTimeFunctionIdentity(missing, 0);
    EXPECT_TRUE(blank.serial.reversed().isNull());
    EXPECT_STREQ(blank.name, "");
    EXPECT_EQ(project.getTimeFunctionIdentity(id, 3).name[0], '\0');
}

TEST_F(TimeFunctions, AnAddWithAParentFindsATransientThatOnlyTheSmartAssemblyHolds) {
    PRJTransfObjRecord geometry = geometryRecord(SmartAssembly::typeCode, "Kit");
    KindRecordBlock block = kindBlock(SmartAssembly::typeCode);
    auto* kit = dynamic_cast<SmartAssembly*>(make(geometry, nullptr, &block));
    ASSERT_NE(kit, nullptr);
    PRJTransientP::Record own;
    identitybytes::write(own.data(), makeIdentity("Kit cycle", qarserial(777, 3, 2, 1)));
    // This transient is put only into the kit and not into the project's lists, so an ordinary
    // lookup by serial cannot find it.
    auto* held = new PRJTransientP(own);
    ASSERT_TRUE(kit->insertAttribute(held));

    auto record = function("Rise", 0, 0.0f, 5.0f);
    // Without a parent the call fails with status 2. With the kit's serial as parent, the same
    // transient is found inside the kit and the function is added there.
    EXPECT_EQ(project.addTimeFunction(identityOf(*held), none, record), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.addTimeFunction(identityOf(*held), exchangeSerialOf(*kit), record), 1);
    EXPECT_EQ(held->getTimeFunctionCount(), 1u);
    // The fixture's own transient must not have received the function by mistake.
    EXPECT_EQ(transient->getTimeFunctionCount(), 0u);
}

TEST_F(TimeFunctions, CopyTransientCurveTakesTheSecondsProfile) {
    PRJTransientP* source = attribute<PRJTransientP>("Profile");
    ASSERT_EQ(project.insertTransientPoint(identityOf(*source), 1.0f, 2.0f), 1);
    ASSERT_EQ(project.insertTransientPoint(identityOf(*source), 3.0f, 4.0f), 1);
    // The first identity is the target and the second is the source. Both points arrive in order,
    // so index 1 reads (3, 4).
    EXPECT_EQ(project.copyTransientCurve(id, identityOf(*source)), 1);
    ASSERT_EQ(project.getTransientPointCount(id), 2);
    float x = 0, y = 0;
    project.getTransientPoint(id, 1, x, y);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);

    project.setStatusCode(0);
    // When the source is missing, the target keeps the two points copied earlier, so the old curve
    // is not cleared before the lookup has succeeded.
    EXPECT_EQ(project.copyTransientCurve(id, makeIdentity("Gone", qarserial(9999, 3, 2, 1))), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getTransientPointCount(id), 2);
}

// ---- circuit elements and Debye terms ----

TEST_F(Entries, CircuitElementsAreAddedSetAndRemovedBySerialWithTheirTransient) {
    // Follows one circuit element through its whole life: add, compare, set, read and remove. The
    // serial that the add call puts into record is what lets the later calls find the element.
    PRJCircuitP* circuit = attribute<PRJCircuitP>("Loop");
    PRJTransientP* transient = attribute<PRJTransientP>("Pulse");
    const ReferenceIdentity id = identityOf(*circuit);
    auto record = named<156>("R1");
    record.setInt32(56, 1);
    record.setInt32(60, 4);
    // Byte 104 holds the serial of the element's transient, which the project resolves to the
    // object when the element is added.
    putSerial(record, 104, *transient);
    ASSERT_EQ(project.addCircuitElement(id, none, record), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    ASSERT_EQ(project.getCircuitElementCount(id), 1);
    EXPECT_EQ(circuit->getElement(0)->getTransient(), transient);
    EXPECT_EQ(project.hasEqualCircuitElement(id, record), 1);
    EXPECT_STREQ(project.getCircuitElementIdentity(id, 0).name, "R1");

    record.setInt32(60, 9);
    // With the serial cleared, setting the element removes its transient and changes the second
    // node from 4 to 9 in the same call.
    std::memset(record.data() + 104, 0, 16);
    EXPECT_EQ(project.setCircuitElement(id, record), 1);
    EXPECT_EQ(circuit->getElement(0)->getSecondNode(), 9);
    EXPECT_EQ(circuit->getElement(0)->getTransient(), nullptr);

    Project::CircuitElementRecord read;
    // As with time functions, only the serial is given and the call fills in the remaining fields.
    std::memcpy(read.data(), record.data(), 16);
    EXPECT_EQ(project.getCircuitElementRecord(id, read), 1);
    EXPECT_EQ(read.getInt32(60), 9);

    const auto stranger = named<156>("R2", qarserial(4242, 3, 2, 1));
    // The status depends on the operation: an unknown serial gives 2 when setting and 5 when
    // removing.
    EXPECT_EQ(project.setCircuitElement(id, stranger), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.removeCircuitElement(id, stranger), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
    EXPECT_EQ(project.removeCircuitElement(id, record), 1);
    EXPECT_EQ(project.getCircuitElementCount(id), 0);
}

TEST_F(Entries, DebyeTermsAreAddedSetAndRemovedBySerial) {
    PRJMaterialP* material = attribute<PRJMaterialP>("Ceramic");
    const ReferenceIdentity id = identityOf(*material);
    auto record = named<88>("Pole");
    record.setFloat(56, 2.5f);
    ASSERT_EQ(project.addDebyeTerm(id, none, record), 1);
    EXPECT_EQ(project.getDebyeTermCount(id), 1);
    EXPECT_EQ(project.hasEqualDebyeTerm(id, record), 1);

    // The copy carries the serial written by the add call, so it names the same term with another
    // value at byte 56.
    auto changed = record;
    changed.setFloat(56, 4.0f);
    // The comparison looks at the contents and not only at the serial: 4.0 against the stored 2.5
    // is not equal until the term has been set.
    EXPECT_EQ(project.hasEqualDebyeTerm(id, changed), 0);
    EXPECT_EQ(project.setDebyeTerm(id, changed), 1);
    EXPECT_EQ(project.hasEqualDebyeTerm(id, changed), 1);

    Project::DebyeTermRecord read;
    std::memcpy(read.data(), record.data(), 16);
    EXPECT_EQ(project.getDebyeTermRecord(id, read), 1);
    EXPECT_FLOAT_EQ(read.getFloat(56), 4.0f);
    EXPECT_STREQ(project.getDebyeTermIdentity(id, 0).name, "Pole");

    // The material has one term but not this serial, so the removal fails with status 5 and the
    // stored term remains for the next line to remove.
    EXPECT_EQ(project.removeDebyeTerm(id, named<88>("Other", qarserial(4343, 3, 2, 1))), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
    EXPECT_EQ(project.removeDebyeTerm(id, record), 1);
    EXPECT_EQ(project.getDebyeTermCount(id), 0);
}

TEST_F(Entries, OwnersOfAnotherKindAreNotFound) {
    PRJMaterialP* material = attribute<PRJMaterialP>("Steel");
    PRJCircuitP* circuit = attribute<PRJCircuitP>("Net");
    EXPECT_EQ(project.findMaterial(identityOf(*material)), material);
    EXPECT_EQ(project.findCircuit(identityOf(*circuit)), circuit);

    project.setStatusCode(0);
    // The identity is valid, but it belongs to a material. The typed lookup then acts as if
    // nothing had been found, returning null with status 2, and does not cast the object to the
    // wrong class.
    EXPECT_EQ(project.findCircuit(identityOf(*material)), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
    project.setStatusCode(0);
    EXPECT_EQ(project.findMaterial(identityOf(*circuit)), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
    auto term = named<88>("Pole");
    // Calls built on the typed lookup inherit the refusal: the add returns 0 and the identity
    // getter gives an empty name.
    EXPECT_EQ(project.addDebyeTerm(identityOf(*circuit), none, term), 0);
    EXPECT_EQ(project.getDebyeTermIdentity(identityOf(*circuit), 0).name[0], '\0');
}

TEST_F(Entries, FluidsAreReadByPositionInTheFluidList) {
    // The project may already hold fluids, so the count is taken first. The new fluid goes to the
    // end of list 1, which makes its position equal to the old count.
    const auto count = static_cast<std::int32_t>(project.getAttributeLists()->count(1));
    PRJFluidP* fluid = attribute<PRJFluidP>("Oil");
    EXPECT_EQ(project.getFluidAt(count), fluid);
    // Positions outside the list give null on both sides, whether one past the end or negative.
    EXPECT_EQ(project.getFluidAt(count + 1), nullptr);
    EXPECT_EQ(project.getFluidAt(-1), nullptr);
}

} // namespace
