#ifndef QARCORE_GRID_FACECONTACTINDEX_H
#define QARCORE_GRID_FACECONTACTINDEX_H

#include <cstddef>
#include <map>
#include <vector>

// The boxes that may be in face contact with a given box, found without a
// scan over all of them. Two boxes touch face to face only when, along some
// axis, a bound of one nearly equals the opposite bound of the other; so
// per axis the low and the high bounds are kept sorted, and the boxes whose
// opposite bound lies within the relative tolerance of a face of the query
// box are the candidates. The callers decide each candidate with the exact
// relation, so the index only has to miss none of them.
//
// Entries are numbered 0, 1, ... in the order they are added; boxes can be
// added between queries. Bounds are single precision in the order xmin,
// xmax, ymin, ymax, zmin, zmax.
class FaceContactIndex {
public:
    // The entry's number.
    int add(const float bounds[6]);
    std::size_t size() const { return count_; }

    // The entries whose opposite bound may equal a face of the query box,
    // ascending and each once: with axis index 0, 1 or 2 and side 0 (low)
    // or 1 (high) that one face, otherwise every face. Entries with a bound
    // that is no finite number are always among them.
    void candidates(const float query[6], int axisIndex, int side, std::vector<int>& out) const;

private:
    using Bounds = std::multimap<float, int>;
    // Per axis the entries by low bound and by high bound.
    Bounds low_[3];
    Bounds high_[3];
    std::vector<int> unbounded_;
    std::size_t count_ = 0;

    static void collect(const Bounds& bounds, float value, std::vector<int>& out);
};

#endif
