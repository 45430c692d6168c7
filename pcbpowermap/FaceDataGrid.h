#ifndef QARCORE_PCBPOWERMAP_FACEDATAGRID_H
#define QARCORE_PCBPOWERMAP_FACEDATAGRID_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zr {

// Storage-order tags of the face counters.
struct row_major {};
struct col_major {};

// One signed counter per node of a power-map cell grid: rows + 1 by
// columns + 1 nodes behind a leading element that no index pair reaches, so
// a run walked towards lower indices always stops at a zero before the
// array's start. No index is tested against the extents: the owner keeps
// within them.
class face_data_container {
public:
    face_data_container() = default;
    face_data_container(const face_data_container&) = delete;
    face_data_container& operator=(const face_data_container&) = delete;

    virtual std::int32_t& elementAt(std::uint64_t i, std::uint64_t j) = 0;
    virtual std::uint64_t linearIndex(std::uint64_t i, std::uint64_t j) const = 0;
    virtual void indicesOf(std::uint64_t k, std::uint64_t& i, std::uint64_t& j) const = 0;

    // Drops the old counters and makes (rows + 1) x (columns + 1) zeros.
    void resize(std::uint64_t rows, std::uint64_t columns);
    void clear();

    std::uint64_t getSize0() const { return size0; }
    std::uint64_t getSize1() const { return size1; }
    std::uint64_t getCount() const { return count; }
    std::int32_t getBase() const { return base; }
    std::int32_t* getData() { return data.get(); }
    const std::int32_t* getData() const { return data.get(); }

protected:
    ~face_data_container() = default;

    std::uint64_t size0 = 0;
    std::uint64_t size1 = 0;
    std::uint64_t count = 0;
    std::int32_t base = 1;
    std::unique_ptr<std::int32_t[]> data;
};

template <typename Order>
class face_data_container_T;

template <>
class face_data_container_T<row_major> final : public face_data_container {
public:
    face_data_container_T() = default;
    face_data_container_T(std::uint64_t rows, std::uint64_t columns) { resize(rows, columns); }
    std::int32_t& elementAt(std::uint64_t i, std::uint64_t j) override { return data[linearIndex(i, j)]; }
    std::uint64_t linearIndex(std::uint64_t i, std::uint64_t j) const override
    {
        return static_cast<std::uint64_t>(base) + i * size1 + j;
    }
    void indicesOf(std::uint64_t k, std::uint64_t& i, std::uint64_t& j) const override
    {
        const std::uint64_t rel = k - static_cast<std::uint64_t>(base);
        i = rel / size1;
        j = rel - i * size1;
    }
};

template <>
class face_data_container_T<col_major> final : public face_data_container {
public:
    face_data_container_T() = default;
    face_data_container_T(std::uint64_t rows, std::uint64_t columns) { resize(rows, columns); }
    std::int32_t& elementAt(std::uint64_t i, std::uint64_t j) override { return data[linearIndex(i, j)]; }
    std::uint64_t linearIndex(std::uint64_t i, std::uint64_t j) const override
    {
        return static_cast<std::uint64_t>(base) + i + j * size0;
    }
    void indicesOf(std::uint64_t k, std::uint64_t& i, std::uint64_t& j) const override
    {
        const std::uint64_t rel = k - static_cast<std::uint64_t>(base);
        j = rel / size0;
        i = rel - j * size0;
    }
};

// A corner of an outline: cell-grid node by column (x) and row (y).
struct grid_node {
    std::uint64_t column = 0;
    std::uint64_t row = 0;

    bool operator==(const grid_node& o) const { return column == o.column && row == o.row; }
    bool operator!=(const grid_node& o) const { return !(*this == o); }
};

// One closed boundary of a powered region (or of a hole in it) along the
// cell-grid lines. The last point repeats the first.
struct outline {
    float perimeter = 0.0f;      // metres
    std::int32_t twiceArea = 0;  // in cells; positive outside, negative for a hole
    std::vector<grid_node> points;
};

// The working grid of one layer while its rows are read: every powered
// cell adds its four edges with a sign, so edges shared by two powered cells
// cancel and only the region boundaries keep a mark, whose sign gives the
// walking direction.
class face_data_grid {
public:
    face_data_grid() = default;

    // Stores the extents and makes both counter arrays (all zero) afresh;
    // no cell is marked afterwards.
    void resize(std::uint64_t rows, std::uint64_t columns);
    void clear();

    void setDx(float value) { dx = value; }
    void setDy(float value) { dy = value; }
    void getDxDy(float& x, float& y) const
    {
        x = dx;
        y = dy;
    }

    face_data_container_T<row_major>& yFaces() { return yFacesData; }
    face_data_container_T<col_major>& xFaces() { return xFacesData; }
    std::uint64_t getRows() const { return rows; }
    std::uint64_t getColumns() const { return columns; }

    // Records a powered cell. Tracing needs every counter to stay at -1, 0
    // or +1, so a cell outside the grid or one already marked since the last
    // resize is refused (false) and leaves the counters alone.
    bool markCell(std::uint64_t row, std::uint64_t column);
    bool isMarked(std::uint64_t row, std::uint64_t column) const;

    // Appends the outlines of every marked region, in the row-major order of
    // their first horizontal edge, and leaves every counter walked at 0.
    void extractOutlines(std::vector<outline>& outlines);

private:
    void traceOutline(std::vector<outline>& outlines, std::uint64_t start, std::int32_t w);

    face_data_container_T<row_major> yFacesData;
    face_data_container_T<col_major> xFacesData;
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    // One bit per cell: the cells marked since the last resize.
    std::vector<bool> marked;
};

}  // namespace zr

#endif
