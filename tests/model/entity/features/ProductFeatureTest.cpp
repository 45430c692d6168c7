/*
 * Checks how the configured analysis and market become feature bits, and how those bits decide
 * which attributes a visitor sees. The fixture writes a configuration into a temporary directory,
 * points the environment at it and clears the cached state, so the next query reads the new file.
 * The order matters because the masks are kept for the process once asked for. The remaining tests
 * cover the attribute base class itself: its type code, cloning of attachments and deletion
 * through its bases.
 */
#include "model/entity/ProductFeature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/EnvironmentSetup.h"
#include "config/ProductConfig.h"
#include "io/objectstream/COItem.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/StreamHelpers.h"

namespace {

// Runs each test against a product configuration of its own: writes
// product.cfg with the given attributes and forgets every cached answer.
class Product : public ::testing::Test {
protected:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    // The variable and the caches are process-wide, so both are cleared here. Otherwise a later
    // test could still get answers that came from this test's directory.
    void TearDown() override {
        ::unsetenv("QARPRODUCTCONFIG");
        forget();
    }

    // With forgetMasks false the file and the environment change while the kept masks stay, which
    // is how a configuration change in mid-process is imitated. A failed write leaves only this
    // function, as ASSERT_TRUE returns from the function it stands in, so the calling test would
    // go on.
    void configure(const Keys& keys, bool forgetMasks = true) {
        Tree root = makeComposite("ProductConfig");
        for (const auto& [key, value] : keys) {
            root->add(key.c_str());
            root->setString(value.c_str(), key.c_str());
        }
        COItem* item = root.get();
        ASSERT_TRUE(COItem::write(item, (dir / "product.cfg").c_str(), COItem::BinaryForm));
        ::setenv("QARPRODUCTCONFIG", dir.path().c_str(), 1);
        // The resets follow the write and the setenv so that whatever is read next comes from the
        // new directory.
        qarcore::testing::resetProductConfig();
        qarcore::testing::resetEnvironmentSetup();
        if (forgetMasks) qarcore::testing::resetProductFeatureMasks();
    }

    static void forget() {
        qarcore::testing::resetProductConfig();
        qarcore::testing::resetEnvironmentSetup();
        qarcore::testing::resetProductFeatureMasks();
    }

    TempDir dir;
};

TEST_F(Product, MasksComeFromAnalysisAndMarket) {
    struct Row {
        const char* analysis;
        const char* market;
        std::uint32_t analysisMask;
        std::uint32_t marketMask;
    };
    const Row rows[] = {
        {"Thermal", "HVAC", ProductFeature::Thermal, ProductFeature::HVAC},
        {"EM", "Electronics", ProductFeature::EM, ProductFeature::Electronics},
        // Values are compared exactly: case, blanks and unknown words set no bit.
        {"thermal", "hvac", 0, 0},
        {"Thermal ", "Electronics2", 0, 0},
        {"Thermal EM", "ElectronicsHVAC", 0, 0},
    };
    // Each row needs a full configure, because masks kept from the row before would otherwise
    // answer for this one.
    for (const Row& row : rows) {
        configure({{"analysis", row.analysis}, {"market", row.market}});
        const ProductFeatureMasks& masks = getProductFeatureMasks();
        EXPECT_EQ(masks.analysis, row.analysisMask) << row.analysis;
        EXPECT_EQ(masks.market, row.marketMask) << row.market;
    }
}

TEST_F(Product, EveryBitOfTheMaskMustBePresent) {
    configure({{"analysis", "Thermal"}, {"market", "HVAC"}});
    EXPECT_TRUE(hasProductFeatures(0));
    // Thermal with HVAC gives the combined bits 1 and 8, that is 9. A query holds when its bits
    // are all among them, so 0 holds trivially.
    EXPECT_TRUE(hasProductFeatures(1));
    EXPECT_TRUE(hasProductFeatures(8));
    EXPECT_TRUE(hasProductFeatures(9));
    EXPECT_FALSE(hasProductFeatures(2));
    // 5 is 4 + 1. Bit 1 is present but bit 4 is not, and a partial match does not count.
    EXPECT_FALSE(hasProductFeatures(5));
    EXPECT_FALSE(hasProductFeatures(16));
    EXPECT_FALSE(hasProductFeatures(0xFFFFFFFFu));
}

TEST_F(Product, WithoutTheAttributesOnlyTheEmptyMaskHolds) {
    configure({{"name", "something"}});
    EXPECT_EQ(getProductFeatureMasks().analysis, 0u);
    EXPECT_EQ(getProductFeatureMasks().market, 0u);
    EXPECT_TRUE(hasProductFeatures(0));
    for (std::uint32_t bit : {1u, 2u, 4u, 8u}) EXPECT_FALSE(hasProductFeatures(bit)) << bit;
}

TEST_F(Product, TheProcessKeepsTheFirstAnswer) {
    configure({{"analysis", "Thermal"}, {"market", "Electronics"}});
    const ProductFeatureMasks& first = getProductFeatureMasks();
    EXPECT_TRUE(hasProductFeatures(ProductFeature::Thermal | ProductFeature::Electronics));
    // A different configuration later in the process changes no answer of
    // the kept pair, while a freshly made pair reads it.
    configure({{"analysis", "EM"}}, false);
    // Comparing addresses shows that the same kept object is returned, not an equal one built
    // anew.
    EXPECT_EQ(&getProductFeatureMasks(), &first);
    EXPECT_EQ(getProductFeatureMasks().analysis, ProductFeature::Thermal);
    EXPECT_TRUE(hasProductFeatures(ProductFeature::Thermal));
    // Constructing a pair directly goes past the kept one and reads the current file. That file
    // has no market attribute, hence the zero below.
    const ProductFeatureMasks fresh;
    EXPECT_EQ(fresh.analysis, ProductFeature::EM);
    EXPECT_EQ(fresh.market, 0u);
}

// Smallest concrete attribute for these tests. The copy constructor alone would leave the clone
// with the serial of its source, so clone renews it before handing the copy to the caller, who
// owns it.
class Attribute : public PRJProperty {
public:
    Attribute* clone() const override {
        auto* copy = new Attribute(*this);
        copy->renewSerial();
        return copy;
    }
};

// Notes visited attributes in order without owning them. The using declaration keeps the other
// visit overloads visible, which the override here would otherwise hide.
class Recorder : public QARVisitor {
public:
    using QARVisitor::visit;
    explicit Recorder(bool unavailableToo) : unavailableToo_(unavailableToo) {}
    void visit(PRJProperty* attribute) override { seen.push_back(attribute); }
    bool visitsUnavailableObjects() override { return unavailableToo_; }
    std::vector<PRJProperty*> seen;

private:
    bool unavailableToo_;
};

TEST_F(Product, AttributesOfOtherProductsAreVisitedOnlyOnRequest) {
    configure({{"analysis", "Thermal"}, {"market", "Electronics"}});
    Attribute emOnly;
    // The status serves as a mask of required features. EM is not configured here, so a plain
    // visitor skips this attribute, while everyProduct keeps its initial status and is visited.
    emOnly.setStatus(ProductFeature::EM);
    Attribute everyProduct;
    Attribute thermal;
    thermal.setStatus(ProductFeature::Thermal | ProductFeature::Electronics);

    Recorder plain(false);
    emOnly.accept(plain);
    everyProduct.accept(plain);
    thermal.accept(plain);
    EXPECT_EQ(plain.seen, (std::vector<PRJProperty*>{&everyProduct, &thermal}));

    Recorder all(true);
    emOnly.accept(all);
    EXPECT_EQ(all.seen, (std::vector<PRJProperty*>{&emOnly}));

    // The entity side and the attribute side visit alike.
    Recorder viaSides(false);
    // The casts choose which base's accept is called. Both must apply the same status check, so
    // everyProduct is recorded twice and emOnly not at all.
    static_cast<PRJEntity&>(everyProduct).accept(viaSides);
    static_cast<Interface::IProperty&>(everyProduct).accept(viaSides);
    static_cast<PRJEntity&>(emOnly).accept(viaSides);
    EXPECT_EQ(viaSides.seen, (std::vector<PRJProperty*>{&everyProduct, &everyProduct}));
}

TEST_F(Product, AttributeBaseHasTheUntypedCodeAndCopiesItsAttachments) {
    Attribute thermal;
    EXPECT_EQ(thermal.getType(), 1000u);
    Attribute transient;
    thermal.attachmentTable().addKind("transient");
    thermal.attachmentTable().attach(&transient, "transient", "property");
    std::set<Interface::IProperty*> clones;
    std::map<Interface::IProperty*, Interface::IProperty*> cloneOf;
    static_cast<Interface::IProperty&>(thermal).cloneAttachments(clones, cloneOf);
    ASSERT_EQ(clones.size(), 1u);
    // The clone is handed over through the map, and the test takes ownership of it here.
    std::unique_ptr<Interface::IProperty> copy(cloneOf.at(&transient));
    // The table holds entity pointers and the map holds property pointers. The cast across the
    // bases is needed before the two addresses can be compared.
    EXPECT_EQ(thermal.attachmentTable().find("transient", "property"), dynamic_cast<Interface::IEntity*>(copy.get()));
    // The table now refers to the clone, so the original has lost the use that attaching gave it.
    EXPECT_EQ(transient.getUseCount(), 0);
    // The copy is declared after thermal and so destroyed before it. Detaching first keeps the
    // table from holding a pointer to a deleted object.
    thermal.attachmentTable().detach("transient", "property");
}

// There are no expectations here: each delete relies on a virtual destructor in the base it goes
// through, and a mistake would show as a crash or in a memory checker.
TEST_F(Product, DeletingAnAttributeThroughAnyBaseDeletesItWhole) {
    Interface::IProperty* asAttribute = new Attribute();
    delete asAttribute;
    Interface::IEntity* asEntity = new Attribute();
    delete asEntity;
    Interface::ICountable* asCountable = new Attribute();
    delete asCountable;
}

}  // namespace
