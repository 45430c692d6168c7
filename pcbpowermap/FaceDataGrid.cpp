#include "pcbpowermap/FaceDataGrid.h"

#include <stdexcept>

namespace zr {

void face_data_container::resize(std::uint64_t rows, std::uint64_t columns)
{
    data.reset();
    size0 = size1 = count = 0;
    const std::uint64_t n = static_cast<std::uint64_t>(base) + (rows + 1) * (columns + 1);
    data.reset(new std::int32_t[n]());
    size0 = rows + 1;
    size1 = columns + 1;
    count = n;
}

void face_data_container::clear()
{
    data.reset();
    size0 = size1 = count = 0;
}

void face_data_grid::resize(std::uint64_t r, std::uint64_t c)
{
    rows = r;
    columns = c;
    yFacesData.resize(r, c);
    xFacesData.resize(r, c);
    marked.assign(r * c, false);
}

void face_data_grid::clear()
{
    rows = columns = 0;
    yFacesData.clear();
    xFacesData.clear();
    marked.clear();
}

bool face_data_grid::isMarked(std::uint64_t row, std::uint64_t column) const
{
    return row < rows && column < columns && marked[row * columns + column];
}

bool face_data_grid::markCell(std::uint64_t row, std::uint64_t column)
{
    if (row >= rows || column >= columns || marked[row * columns + column])
        return false;
    marked[row * columns + column] = true;
    yFacesData.elementAt(row, column) += 1;
    yFacesData.elementAt(row + 1, column) -= 1;
    xFacesData.elementAt(row, column) -= 1;
    xFacesData.elementAt(row, column + 1) += 1;
    return true;
}

void face_data_grid::extractOutlines(std::vector<outline>& outlines)
{
    const std::uint64_t n = yFacesData.getCount();
    const std::int32_t* y = yFacesData.getData();
    for (std::uint64_t s = 0; s < n; ++s)
        if (y[s] != 0)
            traceOutline(outlines, s, y[s]);
}

namespace {

// One run of unit edges of a single direction from the node at (row,
// column), zeroing the counters it walks; answers the node where it ends and
// the number of edges walked. A node from which no edge leaves (or enters)
// means the marks are not those of whole cells: tracing would never close.
std::uint64_t walkRun(face_data_container& faces, grid_node& node)
{
    std::int32_t* d = faces.getData();
    const std::uint64_t count = faces.getCount();
    std::uint64_t k = faces.linearIndex(node.row, node.column);
    std::int32_t v = d[k];
    if (v == 0) {
        k -= 1;
        v = d[k];
    }
    if (v != 1 && v != -1)
        throw std::logic_error("power-map outline tracing met a boundary that does not close");
    d[k] = 0;
    std::uint64_t e = k;
    for (std::uint64_t n = k + static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); n < count;
         n += static_cast<std::uint64_t>(static_cast<std::int64_t>(v))) {
        if (d[n] != v) {
            e = n;
            break;
        }
        d[n] = 0;
    }
    std::uint64_t steps = e - k;
    if (v < 0) {
        steps = k - e;
        e += 1;
    }
    faces.indicesOf(e, node.row, node.column);
    return steps;
}

}  // namespace

void face_data_grid::traceOutline(std::vector<outline>& outlines, std::uint64_t s, std::int32_t w)
{
    outlines.emplace_back();
    outline& o = outlines.back();

    grid_node start;
    yFacesData.indicesOf(s, start.row, start.column);
    if (w < 0) {
        // The top edge of a hole is walked right to left: start where its run
        // ends, so that the walk returns to its start node.
        const std::int32_t* y = yFacesData.getData();
        for (std::uint64_t n = s + 1; n < yFacesData.getCount(); ++n)
            if (y[n] != w) {
                yFacesData.indicesOf(n, start.row, start.column);
                break;
            }
    }
    o.points.push_back(start);

    std::uint64_t horizontal = 0;
    std::uint64_t vertical = 0;
    std::uint32_t area = 0;  // wraps like the 32-bit sum it is
    grid_node current = start;
    auto append = [&](const grid_node& previous) {
        o.points.push_back(current);
        area += static_cast<std::uint32_t>(previous.column * current.row - previous.row * current.column);
    };
    for (;;) {
        grid_node previous = current;
        horizontal += walkRun(yFacesData, current);
        append(previous);
        previous = current;
        vertical += walkRun(xFacesData, current);
        append(previous);
        if (current == start)
            break;
    }
    o.perimeter = static_cast<float>(horizontal) * dx + static_cast<float>(vertical) * dy;
    o.twiceArea = static_cast<std::int32_t>(area);
}

}  // namespace zr
