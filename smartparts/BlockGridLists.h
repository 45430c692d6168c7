#ifndef QARCORE_SMARTPARTS_BLOCKGRIDLISTS_H
#define QARCORE_SMARTPARTS_BLOCKGRIDLISTS_H

#include <vector>

// The in-plane grid by which a block with holes is cut: the block's edges
// and the holes' edges along the two in-plane axes u and v, in ascending
// order. Two lines closer than the tolerance (a ten-thousandth of the
// smaller in-plane extent) are one line, so that holes drawn edge to edge
// by hand do not leave slivers.
struct BlockGridLists {
    std::vector<double> u;
    std::vector<double> v;
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    double tolerance = 0.0;

    void init(double uLow, double uHigh, double vLow, double vHigh);
    // Each coordinate joins its list when it lies within the block (with
    // the tolerance) and no line lies within the tolerance of it.
    void addPoint(double pu, double pv);
    // 0 at or below the first line, the last index at or above the last,
    // otherwise the first line from the second on within the tolerance of
    // x; -1 when none is.
    int indexOf(const std::vector<double>& list, double x) const;
    // The i-th line; 0 for an index outside the list.
    static double coordinateAt(const std::vector<double>& list, int i);

private:
    void insert(std::vector<double>& list, double x, double low, double high) const;
};

#endif
