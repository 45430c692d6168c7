/*
 * Gives object tests a minimal concrete object and coordinate-by-coordinate checks for vectors and
 * boxes. A test changes the object's transform, reads the counter that the hook raises, and
 * compares the resulting geometry within a tolerance.
 */
#ifndef QARCORE_TESTS_MODEL_OBJECTS_TRANSFOBJFIXTURE_H
#define QARCORE_TESTS_MODEL_OBJECTS_TRANSFOBJFIXTURE_H

#include "model/objects/PRJTransfObj.h"

#include <gtest/gtest.h>

// The smallest concrete placeable object: a unit cube of a chosen type code
// that counts how often its transform changed.
class TestObject : public PRJTransfObj {
public:
    explicit TestObject(int type = 1) : type(type) {}
    TestObject(const TestObject&) = default;
    TestObject& operator=(const TestObject&) = default;

    PRJTransfObj* clone() const override
    {
        // The copy takes over the type and the change count, so a clone of an object with 3
        // changes also starts at 3. Only the copy gets its serial renewed.
        auto* c = new TestObject(*this);
        c->renewSerial();
        return c;
    }
    int getObjectType() const override { return type; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(0, 1, 0, 1, 0, 1, 0, 3); }
    void onTransformChanged() override { ++changes; }

    int type;
    int changes = 0;
};

inline void expectVector(const CGVector& v, double x, double y, double z, double tol = 1e-12)
{
    // EXPECT rather than ASSERT, so one failure still reports the other coordinates.
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

inline void expectBox(const QARDoubleBox& b, double x0, double x1, double y0, double y1, double z0, double z1,
                      double tol = 1e-12)
{
    EXPECT_NEAR(b.xmin, x0, tol);
    EXPECT_NEAR(b.xmax, x1, tol);
    EXPECT_NEAR(b.ymin, y0, tol);
    EXPECT_NEAR(b.ymax, y1, tol);
    EXPECT_NEAR(b.zmin, z0, tol);
    EXPECT_NEAR(b.zmax, z1, tol);
}

#endif
