#ifndef QARCORE_TESTS_SUPPORT_RECORDINGKEYPOINTS_H
#define QARCORE_TESTS_SUPPORT_RECORDINGKEYPOINTS_H

#include <array>
#include <vector>

#include "grid/PRJKeyPointList.h"
#include "model/geometry/QARBox.h"

// Key points that keep what the grid-constraint visits of objects report to
// them (boxes with their owners, single points) instead of gridding them.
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
    std::size_t reports() const { return boxes.size() + points.size(); }

    std::vector<QARDoubleBox> boxes;
    std::vector<PRJTransfObj*> owners;
    std::vector<std::array<float, 3>> points;
};

#endif
