/*
 * Stands in for a real grid, so that a test can fix which calls a project makes, their order and
 * their arguments without any grid line changing.
 */
#ifndef QARCORE_TESTS_MODEL_SERVICES2_MOCKGRID_H
#define QARCORE_TESTS_MODEL_SERVICES2_MOCKGRID_H

#include <gmock/gmock.h>

#include "grid/PRJGrid.h"

// A grid of our own that records what the project asks of it.
class MockGrid : public PRJGrid {
public:
    MOCK_METHOD(void, limitCellSizeX, (const float&, float), (override));
    MOCK_METHOD(void, limitCellSizeY, (const float&, float), (override));
    MOCK_METHOD(void, limitCellSizeZ, (const float&, float), (override));
    MOCK_METHOD(void, ensureCellCountX, (const int&, float), (override));
    MOCK_METHOD(void, ensureCellCountY, (const int&, float), (override));
    MOCK_METHOD(void, ensureCellCountZ, (const int&, float), (override));
    MOCK_METHOD(int, hasKeyPointAt, (const int&, float), (override));
    MOCK_METHOD(void, deactivateKeyPoint, (const int&, const float*), (override));
    // Without an action set by the test, gMock returns null for the two pointer results here and 0
    // for hasKeyPointAt.
    MOCK_METHOD(PRJKeyPointList*, keyPoints, (), (override));
    MOCK_METHOD(PRJGridList*, axisList, (const int&), (override));
};

#endif
