/*
 * Checks how the product's features decide the status of a new overall object and whether a
 * visitor hears of an object at all. Counter's totals run on across accept calls, so a visit that
 * is held back shows as an unchanged count.
 */
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJOverAll.h"

#include <gtest/gtest.h>

namespace {
struct Counter : QARVisitor {
    using QARVisitor::visit;
    void visit(PRJTransfObj*) override { ++objects; }
    void visit(PRJOverAll*) override { ++overAlls; }
    int objects = 0;
    int overAlls = 0;
};

class Plain : public PRJTransfObj {
public:
    PRJTransfObj* clone() const override { return nullptr; }
    int getObjectType() const override { return 1; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1); }
};
} // namespace

// The product here is thermal for electronics.
TEST(ProductStatus, OverallObjectTakesTheProductsAnalysis)
{
    PRJOverAll o(0);
    EXPECT_EQ(o.getStatus(), 1);
    EXPECT_EQ(o.getRecordValues()[0], 1);
}

TEST(ProductStatus, VisitsFollowTheProductFeatures)
{
    Counter v;
    Plain thermal;
    // The status is a bit mask: 5 holds bit 1, the status this product gives an overall object.
    thermal.setStatus(1 | 4);
    thermal.accept(v);
    EXPECT_EQ(v.objects, 1);
    Plain em;
    em.setStatus(2);
    em.accept(v);
    EXPECT_EQ(v.objects, 1); // the product lacks the electromagnetic analysis
    PRJOverAll hvac(8);
    hvac.accept(v);
    EXPECT_EQ(v.overAlls, 0);
}
