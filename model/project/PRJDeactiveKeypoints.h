#ifndef QARCORE_MODEL_PROJECT_PRJDEACTIVEKEYPOINTS_H
#define QARCORE_MODEL_PROJECT_PRJDEACTIVEKEYPOINTS_H

#include <cstddef>
#include <vector>

class QARVisitor;

// The key points that de-activated objects left in the grid, per direction
// (1 x, 2 y, 3 z), kept as positions so that the gridder can switch them off
// again when it rebuilds the grid. Directions outside 1 to 3 hold nothing.
class PRJDeactiveKeypoints {
public:
    PRJDeactiveKeypoints() = default;
    virtual ~PRJDeactiveKeypoints() = default;
    virtual void accept(QARVisitor& visitor);

    std::size_t count(int direction) const;
    // 0 past the end.
    float element(int direction, std::size_t index) const;
    void add(int direction, const float* positions, std::size_t n);
    void set(int direction, const float* positions, std::size_t n);
    void clear(int direction);

private:
    std::vector<float>* points(int direction);
    const std::vector<float>* points(int direction) const;

    std::vector<float> points_[3];
};

#endif
