/*
 * Helpers shared by the solid cuboid tests: they build attributes from default records and compare
 * a box with six expected bounds.
 */
#ifndef QARCORE_TESTS_MODEL_SOLIDS_SOLIDFIXTURES_H
#define QARCORE_TESTS_MODEL_SOLIDS_SOLIDFIXTURES_H

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"

#include <gtest/gtest.h>

#include "core/QARBox.h"

#include <cmath>
#include <memory>

// Attributes are owned by the test; attachments only count uses, so every
// test declares its attributes before the objects that hold them.
template <class T>
std::unique_ptr<T> make()
{
    return std::make_unique<T>(typename T::Record());
}

// Builds a thermal attribute with the given model number, stored at offset 60 of its record. The
// caller owns the result and has to delete it; the tests wrap it in a unique_ptr.
inline PRJThermalP* thermalWithModel(std::uint32_t model)
{
    PRJThermalP::Record record;
    record.setUInt32(60, model);
    return new PRJThermalP(record);
}

// Bounds are given as low and high per axis. The box stores a corner and a size, so the high ends
// are summed first. A failure names the first bound off by more than 1e-9, counted from 0: bound 3
// is the high y.
inline ::testing::AssertionResult nearBox(const QARDoubleBox& box, double x0, double x1, double y0, double y1, double z0,
                                          double z1)
{
    CGVector lo = box.getMin();
    CGVector hi = lo;
    hi += box.getSize();
    const double want[6] = {x0, x1, y0, y1, z0, z1};
    const double got[6] = {lo.x, hi.x, lo.y, hi.y, lo.z, hi.z};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(want[i] - got[i]) > 1e-9)
            return ::testing::AssertionFailure() << "bound " << i << " is " << got[i] << ", wanted " << want[i];
    return ::testing::AssertionSuccess();
}

#endif
