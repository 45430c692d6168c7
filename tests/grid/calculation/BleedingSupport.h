#ifndef QARCORE_TESTS_GRID_CALCULATION_BLEEDINGSUPPORT_H
#define QARCORE_TESTS_GRID_CALCULATION_BLEEDINGSUPPORT_H

#include <memory>
#include <vector>

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"

// A top grid of unit cells over [0, 4] on every axis with one child over
// [1, 2] x [0, 4] x [0, 4], and its unlocalized twin: the child starts one
// cell in from the domain's low x end.
struct BleedingCase {
    std::unique_ptr<PRJGrid> top;
    std::unique_ptr<PRJGrid> outer;
    BleedingCase() {
        const std::vector<float> unit{0, 1, 2, 3, 4};
        const std::vector<float> inner{1, 1.5f, 2};
        top.reset(make(unit, unit));
        outer.reset(make(unit, unit));
        PRJGrid* child = make(inner, unit);
        child->setGridId(1);
        top->adoptChild(child);
    }
    static PRJGrid* make(const std::vector<float>& x, const std::vector<float>& yz) {
        PRJGridList lx(x.data(), static_cast<int>(x.size()), 1, true, 0, 0);
        PRJGridList ly(yz.data(), static_cast<int>(yz.size()), 2, true, 0, 0);
        PRJGridList lz(yz.data(), static_cast<int>(yz.size()), 3, true, 0, 0);
        return new PRJGrid(new PRJKeyPointList(lx, ly, lz), nullptr);
    }
    void bleed() {
        const int all[6] = {1, 1, 1, 1, 1, 1};
        top->addBleedingLines(*outer, all);
    }
    bool topHasLineAt(float x) const { return top->axisList(1)->findAt(x) != nullptr; }
};

#endif
