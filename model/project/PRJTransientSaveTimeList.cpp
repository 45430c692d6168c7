#include "model/project/PRJTransientSaveTimeList.h"

#include <cmath>
#include <ostream>

#include "datasets/transient/SaveTimesListProperty.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "properties/TransientSolutionNotifier.h"

bool isSameSaveTime(float a, float b) {
    const double x = a;
    const double y = b;
    double d = (std::fabs(x) + std::fabs(y)) * 0.5;
    if (x == 0.0 || y == 0.0) d += 5.9604644775390625e-8;
    return std::fabs(x - y) / d <= 2.384185791015625e-7;
}

PRJTransientSaveTimeList::PRJTransientSaveTimeList() { setStatus(ProductFeature::EM); }

// A copy serves the thermal analysis whatever the source served.
PRJTransientSaveTimeList::PRJTransientSaveTimeList(const PRJTransientSaveTimeList& other)
    : PRJEntity(other), times_(other.times_), spare_(other.spare_) {
    setStatus(ProductFeature::Thermal);
}

PRJTransientSaveTimeList::~PRJTransientSaveTimeList() = default;

void PRJTransientSaveTimeList::accept(QARVisitor& visitor) { visitor.visit(this); }

void PRJTransientSaveTimeList::addSaveTime(const float& t) {
    // A time that is not a number equals nothing, not even itself, and would
    // break the ordering: it is no instant at which to save.
    if (!std::isfinite(t)) return;
    for (float existing : times_)
        if (isSameSaveTime(existing, t)) return;
    times_.push_back(t);
    times_.sort();
}

void PRJTransientSaveTimeList::removeSaveTime(float t) {
    times_.remove_if([t](float existing) { return isSameSaveTime(existing, t); });
}

float PRJTransientSaveTimeList::getSaveTime(std::uint64_t i) const {
    if (i >= times_.size()) return 0.0f;
    auto it = times_.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(i));
    return *it;
}

void PRJTransientSaveTimeList::getSaveTimes(std::vector<double>& times) const {
    for (float t : times_) times.push_back(t);
}

void PRJTransientSaveTimeList::clear() { times_.clear(); }

std::ostream& PRJTransientSaveTimeList::dump(std::ostream& out) const {
    out << " --------------------------------------------- " << '\n';
    out << " TransientSaveTimeList " << '\n';
    return out;
}

void PRJTransientSaveTimeList::getData(qardata::SaveTimesListProperty* property) const {
    if (!property) return;
    property->clear();
    for (float t : times_) property->addSaveTime(t);
}

void PRJTransientSaveTimeList::setData(qardata::SaveTimesListProperty* edited,
                                       qardata::SaveTimesListProperty* previous) {
    if (!edited) return;
    std::vector<double> values;
    edited->getSaveTimes(values);
    if (previous) {
        getData(previous);
        previous->setModified();
    }
    TransientSolutionNotifier* notifier = edited->getNotifier();
    if (notifier)
        for (float t : times_) notifier->saveTimeRemoved(t);
    times_.clear();
    for (double v : values) {
        const float f = static_cast<float>(v);
        // A time that is not finite (or too large for a float) is never
        // kept, so the host is not told of it either.
        if (!std::isfinite(f)) continue;
        addSaveTime(f);
        if (notifier) notifier->saveTimeAdded(f);
    }
}
