#include "model/project/PRJDeactiveKeypoints.h"

#include "model/entity/QARVisitor.h"

void PRJDeactiveKeypoints::accept(QARVisitor& visitor) { visitor.visit(this); }

std::vector<float>* PRJDeactiveKeypoints::points(int direction) {
    return direction >= 1 && direction <= 3 ? &points_[direction - 1] : nullptr;
}

const std::vector<float>* PRJDeactiveKeypoints::points(int direction) const {
    return direction >= 1 && direction <= 3 ? &points_[direction - 1] : nullptr;
}

std::size_t PRJDeactiveKeypoints::count(int direction) const {
    const auto* p = points(direction);
    return p ? p->size() : 0;
}

float PRJDeactiveKeypoints::element(int direction, std::size_t index) const {
    const auto* p = points(direction);
    return p && index < p->size() ? (*p)[index] : 0.0f;
}

void PRJDeactiveKeypoints::add(int direction, const float* positions, std::size_t n) {
    auto* p = points(direction);
    if (!p || !positions) return;
    p->insert(p->end(), positions, positions + n);
}

void PRJDeactiveKeypoints::set(int direction, const float* positions, std::size_t n) {
    clear(direction);
    add(direction, positions, n);
}

void PRJDeactiveKeypoints::clear(int direction) {
    if (auto* p = points(direction)) p->clear();
}
