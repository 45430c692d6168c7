#ifndef QARCORE_TESTS_SUPPORT_RECORDINGKEYPOINTS_H
#define QARCORE_TESTS_SUPPORT_RECORDINGKEYPOINTS_H

#include <array>
#include <vector>

#include "grid/PRJKeyPointList.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "core/QARBox.h"

// One application of grid constraints as the key points received it. The
// constraints may be gone afterwards, so each axis keeps the constraint's
// address and its minimum number of cells (0 for none).
struct AppliedConstraints {
    QARDoubleBox box;
    const PRJGridConstraintP* constraint[3] = {nullptr, nullptr, nullptr};
    int cells[3] = {0, 0, 0};
    GridSpace* space = nullptr;
    bool hasReference = false;
    QARDoubleBox reference;
};

// Key points that keep what the grid-constraint visits of objects report to
// them (boxes with their owners, single points, constraint applications)
// instead of gridding them.
struct RecordingKeyPoints : PRJKeyPointList {
    RecordingKeyPoints() : PRJKeyPointList(nullptr, 0, nullptr, 0, nullptr, 0, false) {}

    using PRJKeyPointList::addBoxKeyPoints;
    using PRJKeyPointList::addKeyPoints;
    void addBoxKeyPoints(const QARDoubleBox& box, PRJTransfObj* owner) override {
        boxes.push_back(box);
        owners.push_back(owner);
    }
    void addKeyPoints(const float position[3]) override {
        points.push_back({position[0], position[1], position[2]});
    }
    void applyGridConstraints(const QARBox<double>& box, const PRJGridConstraintP* x, const PRJGridConstraintP* y,
                              const PRJGridConstraintP* z, GridSpace* space,
                              const QARBox<double>* reference) override {
        AppliedConstraints a;
        a.box = QARDoubleBox(box);
        const PRJGridConstraintP* c[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            a.constraint[i] = c[i];
            int kind = 0;
            if (c[i]) c[i]->getMinimumNumber(&kind, &a.cells[i]);
        }
        a.space = space;
        a.hasReference = reference != nullptr;
        if (reference) a.reference = QARDoubleBox(*reference);
        applied.push_back(a);
    }
    std::size_t reports() const { return boxes.size() + points.size(); }

    std::vector<QARDoubleBox> boxes;
    std::vector<PRJTransfObj*> owners;
    std::vector<std::array<float, 3>> points;
    std::vector<AppliedConstraints> applied;
};

#endif
