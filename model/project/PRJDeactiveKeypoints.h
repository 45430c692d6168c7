#ifndef QARCORE_MODEL_PROJECT_PRJDEACTIVEKEYPOINTS_H
#define QARCORE_MODEL_PROJECT_PRJDEACTIVEKEYPOINTS_H

#include <cstddef>
#include <deque>

class QARVisitor;

// The key points of the grid that the user de-activated, kept as positions
// along their axis (1 x, 2 y, 3 z, 0 none) in the order they were added, so
// that the gridder can switch them off again whenever it rebuilds the grid.
// A position may stand in a list more than once.
class PRJDeactiveKeypoints {
public:
    // Two positions closer than this are the same key point: positions come
    // back from the host in single precision, so an exact match would miss.
    static constexpr float sameKeypointTolerance = 1e-6f;

    // What forEach tells its callback besides the position.
    struct Context {
        void* userData;
        int axis;
    };
    // May change the stored position.
    using Callback = void (*)(float& position, const Context& context);

    PRJDeactiveKeypoints() = default;
    virtual ~PRJDeactiveKeypoints() = default;
    virtual void accept(QARVisitor& visitor);

    // The number of positions of the axis; 0 for a code other than 0 to 3.
    std::size_t count(int axis) const;
    // The stored position; codes other than 1 to 3 address the list without
    // an axis. Past the end of the list the answer is a zero that belongs to
    // no list, never a read beyond it.
    const float& element(int axis, std::size_t index) const;
    // Appends the positions in their order. An axis code other than 0 to 3
    // or no positions change nothing.
    void add(int axis, const float* positions, std::size_t n);
    // For each given position in order, erases the first stored position
    // that is the same key point; one erase per given position at most.
    void remove(int axis, const float* positions, std::size_t n);
    // Replaces the positions of the axis.
    void set(int axis, const float* positions, std::size_t n);
    // Empties the list of the axis and gives its storage back.
    void clear(int axis);
    // Every stored position, lists x, y, z and then the one without an axis,
    // each from the front.
    void forEach(Callback callback, void* userData);

    static bool sameKeypoint(float a, float b);

private:
    std::deque<float>* list(int axis);
    const std::deque<float>* list(int axis) const;

    // x, y, z, then the list without an axis.
    std::deque<float> lists_[4];
};

#endif
