/*
 * Checks the unit choices that numeric properties use to show and accept values. Each choice is an
 * enumeration over a list shared by its class; the selected index picks the unit, and the unit
 * code is mapped to the class number under which the conversion tables do the work. The tests run
 * over a table of factories for broad rules, then look at single classes for keywords, bad
 * indices, cloning and the map itself. A conversion that fails returns a code and leaves the value
 * as it was.
 */
#include "properties/NumericValue.h"
#include "properties/UnitConversion.h"
#include "properties/Units.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

using namespace qardata;

namespace {

// Serves as a factory in the tables below, so each test gets a fresh choice at index 0 and no
// selection carries over from one test to another.
template <typename U>
std::unique_ptr<UnitEnum> make() {
    return std::make_unique<U>(0);
}

// Every unit class of the model.
const std::function<std::unique_ptr<UnitEnum>()> kAllUnits[] = {
    make<PowerUnit>, make<PowerAreaUnit>, make<PowerVolumeUnit>, make<PowerDissipationUnit>,
    make<PowerDissipationAreaUnit>, make<PowerDissipationVolumeUnit>, make<SpecificPowerUnit>,
    make<SpecificEnergyUnit>, make<SpecificHeatUnit>, make<ThermalCapacitanceUnit>,
    make<TemperatureUnit>, make<TemperatureDifferenceUnit>, make<ExpansivityUnit>,
    make<HeatXFerCoeffUnit>, make<HeatXFerCoeffTimesAreaUnit>,
    make<ReciprocalOfHeatTransferCoefficientUnit>, make<ResistanceUnit>, make<ConductivityUnit>,
    make<ConductivityCoefficientUnit>, make<SpecificExtinctionCoeffUnit>, make<CurrentUnit>,
    make<CurrentDensityUnit>, make<CurrentPerVolumeUnit>, make<VoltageUnit>,
    make<ElectricalResistanceUnit>, make<ElectricalResistanceCoeffUnit>,
    make<ElectricalResistanceAreaUnit>, make<LengthUnit>, make<AngleUnit>, make<PressureUnit>,
    make<VolRateUnit>, make<VolumeRateOverPowerUnit>, make<AngularVelocityUnit>, make<NoiseUnit>,
    make<DensityUnit>, make<InverseLengthUnit>, make<AccelerationUnit>, make<AreaUnit>,
    make<ConcentrationUnit>, make<DiffusivityUnit>, make<DynamicViscosityUnit>,
    make<ViscosityCoefficientUnit>, make<MassUnit>, make<VelocityUnit>, make<TimeUnit>,
    make<MassFlowratePerAreaUnit>, make<MassFlowratePerVolumeUnit>, make<ForceVolumeUnit>,
    make<ForceUnit>, make<PressureCoefficientUnit>, make<MassFlowrateUnit>,
    make<ReciprocalOfTimeUnit>,
};

std::string display(const Property& p) {
    std::string text;
    unsigned occ = 0;
    p.getDisplayString(text, occ);
    return text;
}

// Looks the keyword up through a const reference, so the current selection is not changed.
unsigned indexOf(const UnitEnum& u, const std::string& keyword) {
    unsigned index = 0;
    u.stringToValue(index, keyword);
    return index;
}

} // namespace

// Keywords must be distinct because a choice can be made by text: with a duplicate, the lookup
// would answer both with one index and fail for the other.
TEST(Units, EveryClassOffersConvertibleEnabledItems) {
    std::set<std::string> names;
    std::set<unsigned> codes;
    for (const auto& factory : kAllUnits) {
        std::unique_ptr<UnitEnum> u = factory();
        SCOPED_TRACE(u->getName());
        names.insert(u->getName());
        codes.insert(u->getUnitType());
        const std::vector<EnumValueItem>* items = u->getItems();
        ASSERT_NE(nullptr, items);
        ASSERT_FALSE(items->empty());
        const int classUnits = getUnitCount(static_cast<unsigned>(u->getUnitClass()));
        // These two offer fewer items than their class has units; for the other classes, item
        // index and unit index must cover the same range.
        if (u->getUnitType() == UnitEnum::Resistance || u->getUnitType() == UnitEnum::ThermalCapacitance)
            EXPECT_LT(static_cast<int>(items->size()), classUnits);
        else
            EXPECT_EQ(classUnits, static_cast<int>(items->size()));
        for (unsigned i = 0; i < items->size(); ++i) {
            const EnumValueItem& item = (*items)[i];
            EXPECT_TRUE(item.enabled);
            EXPECT_TRUE(item.messageKey.empty());
            EXPECT_EQ(0u, item.conditionCode);
            EXPECT_FALSE(item.keyword.empty());
            EXPECT_EQ(i, indexOf(*u, item.keyword)) << "keywords of a class are distinct";
            // The conversions use the selected index, so the item has to be selected first.
            ASSERT_TRUE(u->setValue(i));
            double v = 1.0;
            EXPECT_EQ(0, u->convertFromBaseUnit(&v));
            EXPECT_EQ(0, u->convertToBaseUnit(&v));
            EXPECT_NEAR(1.0, v, 1e-12);
        }
        EXPECT_FALSE(u->isEnumeration());
        EXPECT_EQ(6u, u->getId());
        EXPECT_EQ(7u, u->getType());
    }
    // Sets drop duplicates, so 52 entries from 52 factories mean that no two classes share a name
    // or a unit code.
    EXPECT_EQ(52u, names.size());
    EXPECT_EQ(52u, codes.size());
}

TEST(Units, LengthInMillimetresThroughANumericValue) {
    LengthUnit mm(2);
    UnitProxy proxy(&mm);
    NumericValue<double> length("length", 4, 1, 0.0, &proxy);
    length.initialise(0.001);
    double shown = 0;
    length.getValue(shown);
    EXPECT_DOUBLE_EQ(1, shown);
    ASSERT_TRUE(length.setValue(25.4));
    double stored = 0;
    length.getModifiedValue(stored);
    EXPECT_DOUBLE_EQ(0.0254, stored);
}

TEST(Units, SelectingUnits) {
    LengthUnit u(0);
    u.initialise(0);
    // Length has eight items, so 8 is the first bad index; the refusal keeps the earlier choice.
    EXPECT_FALSE(u.setValue(8));
    EXPECT_EQ(0u, u.getSelectedIndex());
    EXPECT_TRUE(u.setFromDisplayString("mil", 0));
    EXPECT_EQ(7u, u.getSelectedIndex());
    EXPECT_EQ("mil", display(u));
}

// A unit index past the list converts nothing, so values show as stored.
TEST(Units, IndexPastTheListConvertsNothing) {
    // Unlike setValue, the constructor accepts an index without checking it, so a choice can exist
    // with nothing valid selected.
    LengthUnit u(9);
    EXPECT_EQ("Invalid Index", display(u));
    double v = 2.5;
    EXPECT_EQ(3, u.convertFromBaseUnit(&v));
    EXPECT_EQ(2.5, v);
    UnitProxy proxy(&u);
    NumericValue<double> length("length", 4, 1, 0.0, &proxy);
    length.initialise(2.5);
    double shown = 0;
    length.getValue(shown);
    EXPECT_EQ(2.5, shown);
}

// Resistance and thermal capacitance offer fewer items than their classes
// hold units; the hidden units are no more usable than any index past the
// list, in either direction.
TEST(Units, UnitsWithoutAnItemConvertNothing) {
    struct Row {
        std::function<std::unique_ptr<UnitEnum>(unsigned)> make;
        unsigned index;
    };
    // Each index is a unit the conversion tables may hold but the list does not offer. Checking
    // against the unit count of the class, rather than the list, would let these through.
    const Row rows[] = {
        {[](unsigned i) { return std::make_unique<ResistanceUnit>(i); }, 3},
        {[](unsigned i) { return std::make_unique<ThermalCapacitanceUnit>(i); }, 2},
        {[](unsigned i) { return std::make_unique<ThermalCapacitanceUnit>(i); }, 4},
    };
    for (const Row& r : rows) {
        std::unique_ptr<UnitEnum> u = r.make(r.index);
        SCOPED_TRACE(u->getName());
        EXPECT_EQ("Invalid Index", display(*u));
        double v = 2.5;
        EXPECT_EQ(3, u->convertFromBaseUnit(&v));
        EXPECT_EQ(3, u->convertToBaseUnit(&v));
        EXPECT_EQ(2.5, v);
        UnitProxy proxy(u.get());
        NumericValue<double> value("value", 4, 1, 0.0, &proxy);
        ASSERT_TRUE(value.setValue(7.0));
        // getModifiedValue overwrites v before it is compared; if it fails, 0.0 stands in and the
        // check fails. The 7.0 was stored as entered, because the conversion to the base unit did
        // nothing.
        EXPECT_EQ(7.0, value.getModifiedValue(v) ? v : 0.0);
    }
    // The last offered unit still converts with its own factor.
    ResistanceUnit mk(2);
    double v = 1;
    EXPECT_EQ(0, mk.convertFromBaseUnit(&v));
    EXPECT_EQ(0.001, v);
}

TEST(Units, InstancesAndClonesShareOneList) {
    // The list belongs to the class and not to the instance, so two choices with different
    // selections give the same pointer. A change made through one would show in all.
    PowerUnit a(0), b(3);
    EXPECT_EQ(a.getItems(), b.getItems());
    ASSERT_EQ(7u, a.getItems()->size());
    EXPECT_EQ("W", (*a.getItems())[0].keyword);
    EXPECT_EQ("ft lbf/s", (*a.getItems())[4].keyword);

    LengthUnit inches(4);
    std::unique_ptr<Property> copy(inches.clone());
    auto* c = dynamic_cast<LengthUnit*>(copy.get());
    ASSERT_NE(nullptr, c);
    // typeid gives the dynamic type when applied to a reference to a polymorphic object, so this
    // shows that clone built a LengthUnit and not just a base part.
    const Property& cloned = *copy;
    EXPECT_EQ(typeid(LengthUnit), typeid(cloned));
    EXPECT_EQ(4u, c->getSelectedIndex());
    EXPECT_EQ(UnitEnum::Length, c->getUnitType());
    EXPECT_EQ(inches.getItems(), c->getItems());
    double v = 1;
    EXPECT_EQ(0, c->convertFromBaseUnit(&v));
    EXPECT_EQ(39.370078740157474, v);
    EXPECT_EQ(0, c->convertToBaseUnit(&v));
    EXPECT_EQ(1, v);
}

TEST(Units, DegreeSignIsOneByte) {
    // The literal is split because a hex escape takes in every hex digit that follows: written as
    // one, the C would become part of the escape. The same goes for the F on the next line.
    EXPECT_EQ(std::string("\xB0" "C"), getDegreesCelsiusSymbol());
    EXPECT_EQ(std::string("\xB0" "F"), getDegreesFahrenheitSymbol());
    EXPECT_EQ(std::string(1, '\xB0'), getDegreeSymbol());
    TemperatureUnit t(0);
    TemperatureDifferenceUnit d(0);
    EXPECT_EQ(std::string("\xB0" "C"), (*t.getItems())[0].keyword);
    EXPECT_EQ(2u, (*d.getItems())[0].keyword.size());
    HeatXFerCoeffUnit h(0);
    // The length counts bytes, so a degree sign stored as two bytes would make this keyword longer
    // and fail.
    EXPECT_EQ(16u, (*h.getItems())[1].keyword.size());
}

// Keywords are compared byte for byte: the table's own names and the
// UTF-8 form of the degree sign select nothing, and leave the choice.
TEST(Units, KeywordLookupRefusesOtherSpellings) {
    struct Row {
        std::function<std::unique_ptr<UnitEnum>()> make;
        const char* text;
        bool found;
        unsigned index;
    };
    // The underscore form is what getUnitName returns for this pressure unit, while the keyword
    // has a space, so the two spellings cannot be used for each other.
    const Row rows[] = {
        {make<TemperatureUnit>, "\xB0" "C", true, 0},
        {make<TemperatureUnit>, "degC", false, 0},
        {make<TemperatureUnit>, "\xC2\xB0" "C", false, 0},
        {make<PressureUnit>, "mm Hg", true, 2},
        {make<PressureUnit>, "mm_Hg", false, 0},
        {make<ViscosityCoefficientUnit>, "Centipoise/\xB0" "C", true, 1},
        {make<ViscosityCoefficientUnit>, "Centipoise/\xC2\xB0" "C", false, 0},
        {make<ViscosityCoefficientUnit>, "Centipoise/C", false, 0},
        {make<VoltageUnit>, "KV", false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        std::unique_ptr<UnitEnum> u = r.make();
        // Selects item 0 first, so that the index read after a refused text shows the choice was
        // kept.
        u->initialise(0);
        EXPECT_EQ(r.found, u->setFromDisplayString(r.text, 0));
        EXPECT_EQ(r.index, u->getSelectedIndex());
    }
}

TEST(Units, ConversionsThroughTheChosenUnit) {
    struct Row {
        std::function<std::unique_ptr<UnitEnum>()> make;
        unsigned index;
        double base, shown;
    };
    // The two temperature rows show the offset at work: an absolute 0 becomes 273.15, while a
    // difference of 1 is only scaled to 1.8. One second becomes 1 / 86400 of a day, and the single
    // noise unit passes 42 through.
    const Row rows[] = {
        {make<ThermalCapacitanceUnit>, 1, 2.5, 2500},
        {make<TimeUnit>, 4, 1, 1.1574074074074073e-5},
        {make<AngleUnit>, 1, 180, 3.1415926540000002},
        {make<TemperatureUnit>, 2, 0, 273.15},
        {make<TemperatureDifferenceUnit>, 1, 1, 1.8},
        {make<NoiseUnit>, 0, 42, 42},
    };
    for (const Row& r : rows) {
        std::unique_ptr<UnitEnum> u = r.make();
        SCOPED_TRACE(u->getName());
        ASSERT_TRUE(u->setValue(r.index));
        double v = r.base;
        EXPECT_EQ(0, u->convertFromBaseUnit(&v));
        EXPECT_DOUBLE_EQ(r.shown, v);
    }
    TimeUnit t(0);
    EXPECT_EQ("day", (*t.getItems())[4].keyword);
    NoiseUnit n(0);
    ASSERT_EQ(1u, n.getItems()->size());
    EXPECT_EQ("dB", (*n.getItems())[0].keyword);
}

// A choice may carry its own name, so that one owner can hold several of the same kind. The name
// affects neither the list nor the conversion: 1 m still gives 1000 mm.
TEST(Units, NamedLengthAndTimeChoices) {
    LengthUnit size("sizeLengthUnit", 2);
    EXPECT_EQ("sizeLengthUnit", size.getName());
    EXPECT_EQ(LengthUnit(2).getItems(), size.getItems());
    double v = 1;
    size.convertFromBaseUnit(&v);
    EXPECT_EQ(1000, v);
    TimeUnit t("startTimeUnit", 0);
    EXPECT_EQ("startTimeUnit", t.getName());
    EXPECT_EQ("lengthUnit", LengthUnit(0).getName());
}

// The map leads from unit code to conversion class, and several codes may share a class: 11 and 56
// both lead to 43.
TEST(UnitEnum, ClassMapIsBuiltOnFirstUseAndAfterAReset) {
    detail::testing::resetUnitClassMap();
    const std::map<int, int>& map = UnitEnum::getUnitClassMap();
    EXPECT_EQ(57u, map.size());
    EXPECT_EQ(43, map.at(11));
    EXPECT_EQ(43, map.at(56));
    EXPECT_EQ(54, map.at(UnitEnum::ThermalCapacitance));
    EXPECT_EQ(0u, map.count(57));
    // After this reset the map is first needed by getUnitClass, not by getUnitClassMap, so that
    // path must build it as well. The reference taken above is not used again; the last check
    // fetches the map anew.
    detail::testing::resetUnitClassMap();
    EXPECT_EQ(4, TemperatureUnit(0).getUnitClass());
    EXPECT_EQ(57u, UnitEnum::getUnitClassMap().size());
}

namespace {
// A unit choice under a code the map does not know.
class UnmappedUnit : public UnitEnum {
public:
    // 57 is not a key of the map, as the test above confirms.
    UnmappedUnit() : UnitEnum("unmapped", 0, 57) {}
    Property* clone() const override { return new UnmappedUnit(*this); }
    // Borrows the length list; the pointer outlives the temporary because the list is shared by
    // the class. With a valid item at index 0, the conversion cannot fail on the index and has to
    // reach the class lookup.
    std::vector<EnumValueItem>* getItems() const override { return LengthUnit(0).getItems(); }
};
} // namespace

TEST(UnitEnum, UnknownCodeConvertsNothing) {
    UnmappedUnit u;
    // A code without an entry falls back to class 70, which has no converter. That is why the
    // result is 5 and not the 3 of a bad index.
    EXPECT_EQ(70, u.getUnitClass());
    double v = 3;
    EXPECT_EQ(5, u.convertFromBaseUnit(&v));
    EXPECT_EQ(3, v);
}
