#include "smartparts/GODie.h"

#include "datasets/die/DieDataSet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/IdentityBytes.h"
#include "model/geometry/NearlyEqual.h"

#include <algorithm>
#include <cmath>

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
    // A row is bad when its rectangle overlaps any other, taken over the
    // die's thickness. Sorted by x start, a row can only overlap the rows
    // that start before it ends, so the others need not be looked at. Rows
    // with a coordinate that is not a number overlap nothing (and are bad
    // already); they stay out of the sort.
    std::vector<std::size_t> order;
    order.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rectangle& r = boxes[i];
        if (rows[i].size() >= 4 && !std::isnan(r.xs) && !std::isnan(r.xe) && !std::isnan(r.ys) && !std::isnan(r.ye))
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].xs < boxes[b].xs || (boxes[a].xs == boxes[b].xs && a < b);
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Rectangle& a = boxes[order[k]];
        for (std::size_t m = k + 1; m < order.size() && boxes[order[m]].xs < a.xe; ++m) {
            const Rectangle& b = boxes[order[m]];
            const double dx = std::min(a.xe, b.xe) - b.xs;
            const double dy = std::min(a.ye, b.ye) - std::max(a.ys, b.ys);
            if (dx > 0.0 && dy > 0.0 && !nearlyEqual(dx * dy * sizeZ, 0.0)) {
                flags[order[k]] = 1;
                flags[order[m]] = 1;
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

bool GODie::setFromRecord(const KindRecord& record, PRJMaterialP* material)
{
    kindRecord_ = record;
    if (material)
        attachMaterial(material);
    else
        detachMaterial();
    setExpanded(0);
    return true;
}

KindRecord& GODie::getRecord(KindRecord& record) const
{
    record = kindRecord_;
    identitybytes::write(record.data(), this);
    identitybytes::write(record.data() + materialOffset, getMaterial());
    return record;
}
