/*
 * Tests the electromagnetic attributes: sources with an optional data provider, field components,
 * outputs, vents, and circuits built from elements. Most checks build a record, construct the
 * attribute and look at what it writes back or compares equal to. A circuit makes its elements
 * from records and identifies them by serial, so addElement writes the new serial into the
 * caller's record for a later removeElement. The provider is shared by the sources and must be
 * reset after use.
 */
#include "model/attributes/PRJEMAttributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/entity/QARVisitor.h"
#include "tests/model/attributes2/TransientHelpers.h"

namespace {

// Word 72 marks the data as external; the provider test clears it to get the internal case.
PRJEMSourceP::Record sourceRecord(const char* text) {
    PRJEMSourceP::Record r;
    r.setFloat(60, 2.0f);
    r.setUInt32(68, 5);
    r.setUInt32(72, 1);
    r.setText(76, 256, text);
    return r;
}

PRJCircuitElementP::Record elementRecord(std::int32_t a, std::int32_t b) {
    PRJCircuitElementP::Record r;
    r.setInt32(56, a);
    r.setInt32(60, b);
    r.setFloat(68, 4.7f);
    return r;
}

TEST(EMSource, TextLengthDecidesEqualityWhileUnitsAndTransientsDoNot) {
    PRJTransientP transient = makeTransient("t");
    PRJEMSourceP a(sourceRecord("field.dat"), nullptr);
    PRJEMSourceP::Record r = sourceRecord("field.dat");
    r.setUInt32(64, 9);
    PRJEMSourceP b(r, &transient);
    EXPECT_TRUE(a.equals(b));
    // The texts agree in their first nine characters, so a comparison limited to the shorter
    // length would wrongly call them equal.
    EXPECT_FALSE(a.equals(PRJEMSourceP(sourceRecord("field.dat2"), nullptr)));
    EXPECT_EQ(a.getStatus(), 2);
}

TEST(EMSource, AnUnterminatedTextIsCutAt255Characters) {
    PRJEMSourceP::Record r = sourceRecord("");
    // All 256 bytes of the field are filled, leaving no terminator. One byte is reserved for it,
    // so 255 characters remain and byte 76 + 255 = 331 is written as 0. The empty transient
    // follows directly, with its serial at 332 and name at 348.
    std::memset(r.data() + 76, 'x', 256);
    PRJEMSourceP s(r, nullptr);
    EXPECT_EQ(s.getText(), std::string(255, 'x'));
    PRJEMSourceP::Record out;
    s.getRecord(out);
    EXPECT_EQ(out.data()[76 + 255], 0);
    EXPECT_TRUE(nullSerialAt(out, 332));
    EXPECT_EQ(out.data()[348], 0);
}

// Returns a different number from each query, so a call forwarded to the wrong one shows. The
// third also reports the text's length, which proves that the source passed its own text.
class CountingProvider : public EMSourceDataProvider {
public:
    std::int64_t first(const std::string&) override { return 11; }
    std::int64_t second(const std::string&) override { return 12; }
    std::int64_t third(const std::string& text, std::int64_t& a, std::int64_t& b, std::int64_t& c) override {
        a = 1;
        b = 2;
        c = static_cast<std::int64_t>(text.size());
        return 13;
    }
    std::int64_t fourth(const std::string&) override { return 14; }
};

TEST(EMSource, ProviderQueriesAnswerZeroWithoutAProviderOrExternalData) {
    PRJEMSourceP s(sourceRecord("abc"), nullptr);
    // Starting at 5 shows that the outputs are zeroed even when there is no provider to fill them.
    std::int64_t a = 5, b = 5, c = 5;
    EXPECT_EQ(s.askProvider1(), 0);
    EXPECT_EQ(s.askProvider3(a, b, c), 0);
    EXPECT_EQ(a + b + c, 0);
    CountingProvider provider;
    PRJEMSourceP::setProvider(&provider);
    EXPECT_EQ(s.askProvider2(), 12);
    EXPECT_EQ(s.askProvider3(a, b, c), 13);
    EXPECT_EQ(c, 3);
    PRJEMSourceP::Record internal = sourceRecord("abc");
    internal.setUInt32(72, 0);
    EXPECT_EQ(PRJEMSourceP(internal, nullptr).askProvider4(), 0);
    EXPECT_EQ(s.askProvider4(), 14);
    // The provider is a local object registered for the whole class, so leaving it set would give
    // later tests a dangling pointer.
    PRJEMSourceP::setProvider(nullptr);
}

TEST(EMKinds, FieldComponentKeepsTheCallersStatusBytesAndOutputComparesHiddenWords) {
    PRJFieldComponentP::Record r;
    r.setUInt32(64, 7);
    PRJFieldComponentP f(r);
    PRJFieldComponentP::Record out;
    // The field component does not write its status into the record, so whatever the caller had at
    // byte 56 must survive.
    out.setUInt32(56, 0xDEAD);
    f.getRecord(out);
    EXPECT_EQ(out.getUInt32(56), 0xDEADu);
    EXPECT_EQ(out.getUInt32(64), 7u);
    PRJEMOutputP::Record o;
    PRJEMOutputP a(o), b(o);
    EXPECT_EQ(a.getWord(1), 3u);
    EXPECT_TRUE(a.equals(b));
    o.setUInt32(92, 4);
    EXPECT_FALSE(a.equals(PRJEMOutputP(o)));
}

TEST(CircuitElement, KeepsItsFirstNodeInTheStatusPlaceButTheEnvelopeHasTheStatus) {
    PRJCircuitElementP e(elementRecord(-3, 4), nullptr);
    EXPECT_EQ(e.getFirstNode(), -3);
    AttributeRecord envelope;
    e.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getUInt32(0), 19u);
    EXPECT_EQ(envelope.getUInt32(4), 2u);
    // The record begins at byte 8 of the envelope, which puts the node at 64 and keeps it apart
    // from the status 2 in the second word.
    EXPECT_EQ(envelope.getInt32(8 + 56), -3);
}

TEST(Circuit, NodeNumbersAreDistinctAndAscending) {
    struct Case {
        std::vector<std::pair<int, int>> elements;
        std::vector<std::uint32_t> nodes;
    };
    // Three elements forming a triangle have six ends but three nodes, an element from 5 to 5
    // gives one, and an empty circuit gives none.
    const Case cases[] = {{{{3, 1}, {1, 2}, {2, 3}}, {1, 2, 3}}, {{{5, 5}}, {5}}, {{}, {}}};
    for (const Case& c : cases) {
        PRJCircuitP circuit{PRJCircuitP::Record()};
        for (const auto& e : c.elements) {
            auto r = elementRecord(e.first, e.second);
            circuit.addElement(r, nullptr);
        }
        const std::uint32_t* nodes = nullptr;
        const int n = circuit.getNodeNumbers(&nodes);
        ASSERT_EQ(static_cast<std::size_t>(n), c.nodes.size());
        // For the empty circuit the pointer may still be null, which is fine because adding 0 to
        // it yields an empty range.
        EXPECT_EQ(std::vector<std::uint32_t>(nodes, nodes + n), c.nodes);
    }
}

TEST(Circuit, AddWritesTheSerialBackAndRemoveTakesExactlyThatElement) {
    PRJTransientP transient = makeTransient("t");
    PRJCircuitP circuit{PRJCircuitP::Record()};
    // Both records have the same content, so the serial is the one thing that can tell the two
    // elements apart.
    auto first = elementRecord(1, 2);
    auto second = elementRecord(1, 2);
    circuit.addElement(first, nullptr);
    PRJCircuitElementP* kept = circuit.addElement(second, &transient);
    qarserial s;
    // The serial sits in the first 16 bytes of the record, where addElement has just stored it.
    std::memcpy(&s, first.data(), sizeof s);
    EXPECT_TRUE(circuit.removeElement(s));
    EXPECT_FALSE(circuit.removeElement(s));
    EXPECT_EQ(circuit.getElement(0), kept);
    EXPECT_EQ(circuit.getElement(-1), nullptr);
    EXPECT_EQ(circuit.getElement(1), nullptr);
    PRJCircuitElementP::Record untouched;
    EXPECT_FALSE(circuit.getElementRecord(untouched, 5));
    EXPECT_TRUE(circuit.hasElement(elementRecord(1, 2)));
    // The nodes are compared in order, so an element from 2 to 1 is not the one from 1 to 2.
    EXPECT_FALSE(circuit.hasElement(elementRecord(2, 1)));
    // Removing the element must also release its transient, which the use count confirms.
    circuit.removeElement(kept->getSerial(s));
    EXPECT_EQ(uses(transient), 0);
}

TEST(Circuit, ACopyHasNewElementSerialsAndVisitsElementsInWholeModes) {
    PRJCircuitP circuit{PRJCircuitP::Record()};
    auto r = elementRecord(1, 2);
    circuit.addElement(r, nullptr);
    std::unique_ptr<PRJCircuitP> copy(circuit.duplicate());
    qarserial a, b;
    EXPECT_FALSE(copy->getElement(0)->getSerial(a) == circuit.getElement(0)->getSerial(b));

    struct Counter : QARVisitor {
        int mode = 0;
        int elements = 0;
        int ends = 0;
        int getTraversalMode() override { return mode; }
        void visit(PRJCircuitElementP*) override { ++elements; }
        void endVisit(PRJEntity*) override { ++ends; }
    } counter;
    copy->accept(counter);
    EXPECT_EQ(counter.elements, 0);
    counter.mode = 2;
    copy->accept(counter);
    EXPECT_EQ(counter.elements, 1);
    // The counter is not reset between the two traversals, so the 2 is the sum over both.
    EXPECT_EQ(counter.ends, 2);
}

TEST(EMVent, KeepsItsWordsAndWritesNoEnvelope) {
    PRJEMVentP::Record r;
    r.setText(16, 33, "vent");
    r.setFloat(60, 0.5f);
    r.setUInt32(92, 8);
    PRJEMVentP v(r);
    EXPECT_EQ(v.getType(), 1000u);
    std::unique_ptr<PRJProperty> copy(v.clone());
    PRJEMVentP::Record out;
    // Bytes the vent does not own stay as the caller set them, while its own words, here 60 and
    // 92, survive cloning.
    out.setUInt32(52, 0xAB);
    dynamic_cast<PRJEMVentP&>(*copy).getRecord(out);
    EXPECT_EQ(out.getUInt32(52), 0xABu);
    EXPECT_EQ(out.getFloat(60), 0.5f);
    EXPECT_EQ(out.getUInt32(92), 8u);
    AttributeRecord envelope;
    v.getAttributeRecord(envelope);
    EXPECT_EQ(envelope.getUInt32(0), 0u);
}

}  // namespace
