#include "smartparts/GODie.h"

#include "datasets/die/DieDataSet.h"
#include "model/geometry/NearlyEqual.h"

#include <algorithm>

namespace {

struct Rectangle {
    double xs, xe, ys, ye;
};

bool outside(double start, double end, double size)
{
    return start < 0.0 || start > size || end < 0.0 || end > size + size * GODie::endTolerance;
}

} // namespace

PRJTransfObj* GODie::clone() const
{
    auto* copy = new GODie(*this);
    copy->renewSerial();
    return copy;
}

int GODie::expand()
{
    // The die's block and sources are built with the die's own expansion;
    // there is nothing to build here yet.
    setExpanded(1);
    return 1;
}

std::uint32_t GODie::countPrimitives() const { return 0; }

int GODie::checkDiscreteSources(const std::vector<std::vector<double>>& rows, std::vector<unsigned>& flags)
{
    flags.assign(rows.size(), 0);
    std::vector<Rectangle> boxes(rows.size(), Rectangle{0, 0, 0, 0});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() < 4) {
            flags[i] = 1;
            continue;
        }
        const Rectangle r{rows[i][0], rows[i][1], rows[i][2], rows[i][3]};
        boxes[i] = r;
        // Written so that a coordinate that is not a number is bad.
        if (outside(r.xs, r.xe, sizeX) || outside(r.ys, r.ye, sizeY) || !(r.xs < r.xe) || !(r.ys < r.ye))
            flags[i] = 1;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (rows[i].size() < 4)
            continue;
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            if (j == i || rows[j].size() < 4)
                continue;
            const double dx = std::min(boxes[i].xe, boxes[j].xe) - std::max(boxes[i].xs, boxes[j].xs);
            const double dy = std::min(boxes[i].ye, boxes[j].ye) - std::max(boxes[i].ys, boxes[j].ys);
            if (!(dx > 0.0 && dy > 0.0))
                continue;
            const double volume = dx * dy * sizeZ;
            if (!nearlyEqual(volume, 0.0)) {
                flags[i] = 1;
                flags[j] = 1;
                break;
            }
        }
    }
    return static_cast<int>(std::count(flags.begin(), flags.end(), 1u));
}

void GODie::refillSheetSources(qardata::DieDataSet* sheet)
{
    if (!sheet)
        return;
    sheet->powerUnit.initialise(powerUnitIndex);
    sheet->sizeLengthUnit.initialise(lengthUnitIndex);
    if (sourceCode == 0) {
        sheet->setDiscreteSources(discreteSources);
    } else {
        sheet->numberInX0Direction.initialise(totalCoverageColumns);
        sheet->numberInY0Direction.initialise(totalCoverageRows);
        sheet->setTotalCoverageValues(totalCoverageValues, totalCoverageColumns, totalCoverageRows);
    }
}
