/*
 * Covers components on a circuit board and the figures that boards and perforated plates report.
 * The fixture creates one board, componentRecord builds the byte record that describes a
 * component, and members lists what the board holds after each change. Records go in through
 * addPCBComponent or setPCBComponentRecord and come back out through getComponentRecord. The tests
 * follow the identity and the material named in a record to the live object, and check that
 * refused calls leave the board's members as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/PCBComponentRecord.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct BoardComponents : TreeFixture {
    GOPCB* board = nullptr;
    void SetUp() override {
        KindRecordBlock block = kindBlock(24);
        board = dynamic_cast<GOPCB*>(make(24, "Board", nullptr, &block));
        ASSERT_NE(board, nullptr);
    }
    // The identity fills the front of the record and the size follows in named float fields. With
    // the default null serial the new component receives one of its own; a test that needs a name
    // clash passes a fixed serial.
    PCBComponentRecord componentRecord(const char* name, const qarserial& serial = qarserial(0, 0, 0, 0)) {
        PCBComponentRecord record;
        identitybytes::write(record.data(), makeIdentity(name, serial));
        record.setFloat(componentrecord::lengthX0, 0.01f);
        record.setFloat(componentrecord::widthY0, 0.01f);
        record.setFloat(componentrecord::heightZ0, 0.002f);
        return record;
    }
    // Asks the board afresh each time, because a list taken before an addition would miss the new
    // component.
    std::vector<PRJTransfObj*> members() {
        std::vector<PRJTransfObj*> out;
        board->getMembers(out);
        return out;
    }
};

TEST_F(BoardComponents, AComponentAddedUnderTheNullSerialIsFoundByItsOwn) {
    PRJMaterialP* copper = project.getCopperMaterial();
    PCBComponentRecord record = componentRecord("Chip");
    // The material's identity lies at byte 132 of the record. The project resolves it to the
    // material object, so getMaterial below returns the same copper pointer.
    identitybytes::write(record.data() + 132, copper);
    project.addPCBComponent(exchangeSerialOf(*board), record, nullptr);
    ASSERT_EQ(members().size(), 1u);
    auto* chip = dynamic_cast<GOComponent*>(members().front());
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*chip)), chip);
    EXPECT_EQ(chip->getMaterial(), copper);

    PCBComponentRecord out;
    ASSERT_EQ(project.getComponentRecord(exchangeSerialOf(*chip), out), 1);
    EXPECT_STREQ(identitybytes::read(out.data()).name, "Chip");
    EXPECT_EQ(project.getEditFlag(), 1);

    // A second component shares the first one's group.
    project.addPCBComponent(exchangeSerialOf(*board), componentRecord("Second"), nullptr);
    ASSERT_EQ(members().size(), 2u);
    EXPECT_EQ(members()[1]->getBlockCorrection(), members()[0]->getBlockCorrection());
    // Two null groups would also compare equal, so this line is what shows that a shared group
    // really exists.
    EXPECT_NE(members()[0]->getBlockCorrection(), nullptr);
}

TEST_F(BoardComponents, RefusalsLeaveTheBoardAlone) {
    PRJTransfObj* block = make(1, "Block");
    project.addPCBComponent(exchangeSerialOf(*board), componentRecord("Chip", qarserial(1, 2, 3, 4)), nullptr);
    ASSERT_EQ(members().size(), 1u);

    // The serial is already taken by the first component, which gives status 6. An owner that is
    // not a board gives status 2 instead.
    EXPECT_EQ(project.addPCBComponent(exchangeSerialOf(*board), componentRecord("Again", qarserial(1, 2, 3, 4)),
                                      nullptr),
              0);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_EQ(project.addPCBComponent(exchangeSerialOf(*block), componentRecord("Chip"), nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(members().size(), 1u);

    PCBComponentRecord out;
    EXPECT_EQ(project.getComponentRecord(exchangeSerialOf(*block), out), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    // The first call fails on the owner, which is a plain block. The second has the right board
    // but a serial that belongs to none of its components.
    EXPECT_EQ(project.setPCBComponentRecord(exchangeSerialOf(*block), qarserial(1, 2, 3, 4), out), 0);
    EXPECT_EQ(project.setPCBComponentRecord(exchangeSerialOf(*board), qarserial(7, 7, 7, 7), out), 0);
}

TEST_F(BoardComponents, SettingARecordGivesTheComponentItsMaterial) {
    project.addPCBComponent(exchangeSerialOf(*board), componentRecord("Chip", qarserial(1, 2, 3, 4)), nullptr);
    PCBComponentRecord renamed = componentRecord("Renamed", qarserial(1, 2, 3, 4));
    // The serial is read back from the component, in the form that lookups take, and written into
    // the record as well, so that the argument and the record name the same component.
    const qarserial chip = exchangeSerialOf(*members().front());
    identitybytes::write(renamed.data(), makeIdentity("Renamed", chip));
    PRJMaterialP* copper = project.getCopperMaterial();
    identitybytes::write(renamed.data() + 132, copper);
    project.setPCBComponentRecord(exchangeSerialOf(*board), chip, renamed);
    EXPECT_EQ(dynamic_cast<GOComponent*>(members().front())->getMaterial(), copper);
}

TEST_F(BoardComponents, FiguresComeOnlyFromBoardsAndPlates) {
    // The entries start at -1, so one that was never written would stand out against the board's
    // own values.
    float figures[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(project.getPCBFigures(exchangeSerialOf(*board), 0, figures), 1);
    EXPECT_FLOAT_EQ(figures[0], board->getTotalComponentPower());
    EXPECT_FLOAT_EQ(figures[1], board->getComponentCoverage(0));
    EXPECT_FLOAT_EQ(figures[4], board->getNormalConductivity());

    KindRecordBlock plateBlock = kindBlock(34);
    auto* plate = dynamic_cast<GOPerforatedPlate*>(make(34, "Plate", nullptr, &plateBlock));
    ASSERT_NE(plate, nullptr);
    float ratio = -1, frequency = -1;
    EXPECT_EQ(project.getPerforatedPlateFigures(exchangeSerialOf(*plate), ratio, frequency), 1);
    // A plate of the empty record has no defined ratio: the same bits either way.
    const float expectedRatio = plate->calculateFreeAreaRatio();
    const float expectedFrequency = plate->getHoleFrequency();
    // An undefined ratio can be NaN, which is unequal even to itself, so an ordinary float
    // comparison would fail on matching results. Comparing the bytes avoids that.
    EXPECT_EQ(std::memcmp(&ratio, &expectedRatio, sizeof ratio), 0);
    EXPECT_EQ(std::memcmp(&frequency, &expectedFrequency, sizeof frequency), 0);

    // Each query refuses the other's kind of part, although both serials are valid.
    EXPECT_EQ(project.getPCBFigures(exchangeSerialOf(*plate), 0, figures), 0);
    EXPECT_EQ(project.getPerforatedPlateFigures(exchangeSerialOf(*board), ratio, frequency), 0);
}

}  // namespace
