// The time-grid operations of the grid list: time patches, the smallest
// step and the step statistics of the overall transient sheet.
#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

#include "grid/PRJGridList.h"
#include "core/NearlyEqual.h"
#include "model/setup/PRJTimePatchList.h"
#include "properties/DataSet.h"
#include "properties/Value.h"

namespace {

constexpr int keyPointKind = 1;

// The step rules of a grid patch.
enum class StepRule { Additional, AtLeast, MaxSize };

// What a time patch asks for: its steps type names the rule by meaning
// (0 at least that many steps, 1 steps no larger than the step size,
// 2 that many steps more). Codes outside the choice read as the first.
StepRule ruleOf(std::int32_t stepsType) {
    switch (stepsType) {
        case 1: return StepRule::MaxSize;
        case 2: return StepRule::Additional;
        default: return StepRule::AtLeast;
    }
}

bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

// The grid list's refusal: a point nearer to a neighbour than the spacing,
// or practically at the spacing, is not taken.
bool tooClose(float distance, float spacing) {
    const double d = static_cast<double>(distance) - spacing;
    const double ad = std::fabs(d);
    return spacing > distance || ad / (ad * 0.5 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
}

// One stretch between two neighbouring points of the patch's interval and
// the number of steps placed in it so far.
struct Stretch {
    double low;
    double length;
    std::uint64_t points;
    double cell() const { return length / static_cast<double>(points + 1); }
};

struct NarrowerCell {
    const std::vector<Stretch>* stretches;
    bool operator()(std::size_t a, std::size_t b) const {
        const double ca = (*stretches)[a].cell();
        const double cb = (*stretches)[b].cell();
        // The first of equal cells is split first.
        return ca < cb || (ca == cb && a > b);
    }
};

// Evenly spaced points in each stretch; the widest cell takes the next
// point, so that the cells of the interval end as even as its fixed points
// allow.
void distributeUniformly(std::vector<Stretch>& stretches, std::uint64_t count, std::vector<float>& out) {
    if (stretches.empty()) return;
    std::vector<std::size_t> order(stretches.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::priority_queue<std::size_t, std::vector<std::size_t>, NarrowerCell> widest(NarrowerCell{&stretches},
                                                                                     std::move(order));
    for (std::uint64_t n = 0; n < count; ++n) {
        const std::size_t i = widest.top();
        widest.pop();
        ++stretches[i].points;
        widest.push(i);
    }
    for (const Stretch& s : stretches)
        for (std::uint64_t j = 1; j <= s.points; ++j)
            out.push_back(static_cast<float>(s.low + s.length * static_cast<double>(j) / static_cast<double>(s.points + 1)));
}

// The points of a power-law distribution over [a, a + length]: rising
// (1) gathers them at the start, falling (2) at the end.
void distributeByPower(int distribution, double a, double length, std::uint64_t count, float power,
                       std::vector<float>& out) {
    for (std::uint64_t j = 1; j <= count; ++j) {
        const double t = static_cast<double>(j) / static_cast<double>(count + 1);
        const float tf = static_cast<float>(j) / static_cast<float>(count + 1);
        if (distribution == 1) {
            const auto grow = static_cast<float>(std::pow(t, static_cast<double>(power)));
            out.push_back(static_cast<float>(a + grow * length));
        } else {
            const auto fall = static_cast<float>(std::pow(1.0 - tf, static_cast<double>(power)));
            out.push_back(static_cast<float>(a + (1.0f - fall) * length));
        }
    }
}

}  // namespace

bool PRJGridList::applyTimePatch(const PRJTimePatch* patch) {
    if (!patch || entries_.size() < 2) return false;
    const float a = patch->getStartTime();
    const float b = patch->getEndTime();
    if (!(a < b) || !std::isfinite(a) || !std::isfinite(b)) return false;
    const float first = entries_.front().position();
    const float last = entries_.back().position();
    if ((a < first && !nearly(a, first)) || (b > last && !nearly(b, last))) return false;
    const float lo = std::max(a, first);
    const float hi = std::min(b, last);
    if (!(lo < hi)) return false;

    std::int32_t distribution = 0;
    float power = 1.0f;
    patch->getDistribution(distribution, power);
    const StepRule rule = ruleOf(patch->getStepsType());
    const float maxSize = patch->getMaxSize();
    // A step size is placed only uniformly, and only when it is a size the
    // spacing rule can keep.
    if (rule == StepRule::MaxSize &&
        (distribution != 0 || !(maxSize > 0.0f) || !std::isfinite(maxSize) || currentSpacing_ > maxSize))
        return false;

    // The fixed points of the interval: its ends and the list's points
    // between them.
    const auto byPosition = [](const PRJBasePoint& p, float x) { return p.position() < x; };
    const auto beforePoint = [](float x, const PRJBasePoint& p) { return x < p.position(); };
    const auto from = std::lower_bound(entries_.begin(), entries_.end(), lo, byPosition);
    const auto to = std::upper_bound(entries_.begin(), entries_.end(), hi, beforePoint);
    std::vector<double> bounds{lo};
    for (auto it = from; it != to; ++it)
        if (it->position() > bounds.back() && it->position() < hi) bounds.push_back(it->position());
    bounds.push_back(hi);
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) stretches.push_back({bounds[i], bounds[i + 1] - bounds[i], 0});

    const auto room = static_cast<double>(maxTimePoints) - static_cast<double>(entries_.size()) - 3.0;
    const std::int32_t cells = std::max<std::int32_t>(0, patch->getNumCells());
    double steps = 0.0;
    if (rule == StepRule::MaxSize) {
        const double largest = static_cast<double>(maxSize) + currentSpacing_;
        for (Stretch& s : stretches) {
            const double n = std::max(0.0, std::ceil(s.length / largest) - 1.0);
            if (!(n <= room)) return false;
            steps += n;
            s.points = static_cast<std::uint64_t>(n);
        }
    } else if (rule == StepRule::AtLeast) {
        // The interval's fixed points count as steps already there.
        steps = std::max(0.0, static_cast<double>(cells) - static_cast<double>(stretches.size()));
    } else {
        steps = cells;
    }
    if (!(steps <= room)) return false;
    const auto count = static_cast<std::uint64_t>(steps);

    std::vector<float> run;
    std::vector<float> keys{lo, hi};
    const double length = static_cast<double>(hi) - lo;
    if (rule == StepRule::MaxSize) {
        distributeUniformly(stretches, 0, run);
    } else if (distribution == 0) {
        distributeUniformly(stretches, count, run);
    } else if (distribution == 1 || distribution == 2) {
        distributeByPower(distribution, lo, length, count, power, run);
    } else if (distribution == 3) {
        // Each half gathers its points towards the middle.
        const double middle = lo + length * 0.5;
        keys.push_back(static_cast<float>(middle));
        distributeByPower(1, lo, length * 0.5, count / 2, power, run);
        distributeByPower(2, middle, length * 0.5, count / 2, power, run);
    }
    const int kind = distribution == 0 ? PRJBasePoint::gridPointKind : keyPointKind;

    // The ends of the interval first, as key points; then the run, sorted,
    // merged in one pass under the insertion rule with the points of the
    // interval and its two outer neighbours. Only that stretch of the list
    // is rebuilt, so patches that follow one another in time cost no more
    // than their own points.
    for (float k : keys) insertBasePoint(PRJBasePoint(keyPointKind, k));
    run.erase(std::remove_if(run.begin(), run.end(), [lo, hi](float p) { return !(p > lo && p < hi); }), run.end());
    std::sort(run.begin(), run.end());
    auto start = static_cast<std::size_t>(std::lower_bound(entries_.begin(), entries_.end(), lo, byPosition) -
                                          entries_.begin());
    auto end = static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), hi, beforePoint) -
                                        entries_.begin());
    if (start > 0) --start;
    end = std::min(entries_.size(), end + 1);
    std::vector<PRJBasePoint> segment;
    segment.reserve(end - start + run.size());
    std::size_t i = start;
    for (float p : run) {
        while (i < end && entries_[i].position() <= p) segment.push_back(entries_[i++]);
        const bool clearBelow = segment.empty() || !tooClose(p - segment.back().position(), currentSpacing_);
        const bool clearAbove = i >= end || !tooClose(entries_[i].position() - p, currentSpacing_);
        if (clearBelow && clearAbove) segment.emplace_back(kind, p);
    }
    segment.insert(segment.end(), entries_.begin() + static_cast<std::ptrdiff_t>(i),
                   entries_.begin() + static_cast<std::ptrdiff_t>(end));
    // The stretch only grows: open room for the new points behind it, then
    // write the rebuilt stretch over it.
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(end), segment.size() - (end - start),
                    PRJBasePoint());
    std::copy(segment.begin(), segment.end(), entries_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

void PRJGridList::fillTransientOverallDataSet(qardata::DataSet* dataSet) const {
    if (!dataSet) return;
    auto* steps = dynamic_cast<qardata::Value<double>*>(dataSet->getProperty(106));
    auto* size = dynamic_cast<qardata::Value<double>*>(dataSet->getProperty(107));
    auto* location = dynamic_cast<qardata::Value<double>*>(dataSet->getProperty(108));
    if (!steps || !size || !location) return;
    float low = 0.0f;
    const float smallest = smallestCell(low);
    steps->resetState();
    size->resetState();
    location->resetState();
    steps->initialise(static_cast<double>(numEntries()) - 1.0);
    size->initialise(smallest);
    location->initialise(low);
}
