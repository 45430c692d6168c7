#ifndef QARCORE_PCBPOWERMAP_NET_H
#define QARCORE_PCBPOWERMAP_NET_H

#include "pcbpowermap/FaceDataGrid.h"

#include <boost/numeric/ublas/matrix_sparse.hpp>

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The in-memory form of a PCB power map: one net of a board with its stack
// of layers, each carrying the powers of its cells, and the vias that join
// two layers. All lengths are metres; the file gives inches, converted where
// each value enters the model. Once loaded a net is only read.
namespace zr {

class net;
class layer;

struct point2f {
    float x = 0.0f;
    float y = 0.0f;
};

struct point3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One non-zero cell power as the reader collects it, in reading order.
struct power_triplet {
    std::int64_t row = 0;
    std::int64_t column = 0;
    double value = 0.0;
};

using power_matrix = boost::numeric::ublas::compressed_matrix<double>;

class layer {
public:
    // Offset (height of the lower face above the bottom of the stack) and
    // thickness in inches, as the file gives them.
    layer(const std::string& name, float offset, float thickness);
    layer(const layer&) = delete;
    layer& operator=(const layer&) = delete;

    const std::string& getName() const { return name; }
    // As read: height of the lower face; once the net is measured: depth of
    // the upper face below the top of the stack.
    float getOffset() const { return offset; }
    float getThickness() const { return thickness; }
    void setOffset(float value) { offset = value; }

    const std::vector<outline>& getOutlines() const { return outlines; }
    std::vector<outline>& getOutlines() { return outlines; }
    const std::vector<std::vector<point3f>>& getSideWalls() const { return sideWalls; }
    const power_matrix& getPowerMatrix() const { return powerMatrix; }
    bool hasPower() const { return powerFlag; }

    // Rebuilds the matrix, rows x columns, from the pending triplets (which
    // are emptied, keeping their capacity). The triplets must lie inside the
    // matrix and name each cell once; the layer has power from the first
    // triplet on.
    void setPowerRows(std::vector<power_triplet>& triplets, std::uint64_t rows, std::uint64_t columns);

    // Sweeps every outline through the layer's thickness into closed wall
    // quadrilaterals, once: later calls keep the walls first built.
    void buildSideWalls(const net& owner);

private:
    std::string name;
    float offset = 0.0f;
    float thickness = 0.0f;
    std::vector<outline> outlines;
    std::vector<std::vector<point3f>> sideWalls;
    power_matrix powerMatrix;
    bool powerFlag = false;
};

class via;

// The square outline and wire frame of a via's column, built on demand.
class via_shape {
public:
    void buildSquare(const via& v);
    void buildWireframe(const via& v);
    // Builds each list only while it is empty.
    bool build(const via& v);
    const std::vector<point2f>& getSquare() const { return square; }
    const std::vector<point3f>& getWireframe() const { return wireframe; }

private:
    std::vector<point2f> square;
    std::vector<point3f> wireframe;
};

// A plated hole between two layers, modelled as a square column of the
// circle's area so that it sits on a rectangular grid.
class via {
public:
    // A via of nothing: no layers, no read values, an empty box.
    explicit via(net* owner);
    // Both indices must name filled layer slots of the owner (the net checks
    // this before building one). Lengths in inches, power as read.
    via(net* owner, std::int64_t startIndex, std::int64_t endIndex, float centreX, float centreY,
        float diameter, float power, float wallThickness);
    via(const via&) = delete;
    via& operator=(const via&) = delete;

    void computeBox();
    void holeBox(double (&min)[3], double (&max)[3]) const;
    void zRange(double& low, double& high) const;
    float startLayerEnd() const;
    float endLayerStart() const;
    // The (x, y) corners of the box.
    void getBox2D(double (&min)[2], double (&max)[2]) const;
    void getBox(double (&min)[3], double (&max)[3]) const;

    double getOuterArea() const { return outerArea; }
    double getHoleArea() const { return holeArea; }
    bool isFilled() const { return filled; }
    double getWallThickness() const { return wallThickness; }
    float getCentreX() const { return centreX; }
    float getCentreY() const { return centreY; }
    float getDiameter() const { return diameter; }
    float getPower() const { return power; }
    const layer* getStartLayer() const { return startLayer; }
    const layer* getEndLayer() const { return endLayer; }
    const net* getNet() const { return owner; }
    via_shape& getShape() { return shape; }
    const via_shape& getShape() const { return shape; }
    // Half the side of the square of the via's area.
    float halfSide() const;

    // One line, no line end.
    std::ostream& print(std::ostream& out) const;

private:
    // The z of the box at the end layer (A) and at the start layer (B).
    void boxZ(double& zA, double& zB) const;
    // The box of a square column of half side h between the two layers.
    void squareBox(float h, double (&min)[3], double (&max)[3]) const;

    net* owner = nullptr;
    layer* startLayer = nullptr;
    layer* endLayer = nullptr;
    float centreX = 0.0f;
    float centreY = 0.0f;
    float diameter = 0.0f;
    float power = 0.0f;
    via_shape shape;
    double boxMin[3] = {0.0, 0.0, 0.0};
    double boxMax[3] = {0.0, 0.0, 0.0};
    double wallThickness = 0.0;
    double holeArea = 0.0;
    double outerArea = 0.0;
    bool filled = false;
};

class net {
public:
    using layer_list = std::vector<std::unique_ptr<layer>>;
    using via_list = std::vector<std::unique_ptr<via>>;

    explicit net(const std::string& name);
    net(const net&) = delete;
    net& operator=(const net&) = delete;
    ~net();

    // Reads a power-map file, measures its layers from the top of the stack,
    // computes the via boxes, prints the summary on standard output and
    // hands the net to the caller. Every refusal is a ZRPMReadException.
    static std::unique_ptr<net> load(const std::string& path);
    // The same for a file's bytes already in memory; sourceName stands for
    // the file in messages.
    static std::unique_ptr<net> load(const char* bytes, std::size_t size, const std::string& sourceName);

    const std::string& getName() const { return name; }
    layer_list& getLayers() { return layers; }
    const layer_list& getLayers() const { return layers; }
    std::int64_t numLayers() const { return static_cast<std::int64_t>(layers.size()); }
    // Null for an index at or past the number of slots (or an empty slot).
    layer* layerAt(std::uint64_t index) const;
    // The (i+1)-th layer with power counting from the last slot back.
    layer* getLayer(std::int64_t i) const;
    via_list& getVias() { return vias; }
    const via_list& getVias() const { return vias; }

    std::uint64_t getNx() const { return nx; }
    std::uint64_t getNy() const { return ny; }
    float getDx() const { return dx; }
    float getDy() const { return dy; }
    float getXOffset() const { return x_offset; }
    float getYOffset() const { return y_offset; }
    float getMinZSize() const { return minZSize; }
    float getHalfMinCellSize() const;
    // Offset plus thickness of the layer in the last slot; 0 without one.
    float getTotalThickness() const;
    float getTotalPower() const { return fTotalPower; }

    void clear();
    // Drops every layer and via, then makes n empty slots; a negative count
    // is refused with std::length_error.
    void setLayerCount(std::int32_t n);
    // False (and nothing changed) for an index outside the slots.
    bool setLayer(std::int32_t index, const std::string& layerName, float offset, float thickness);
    // False (and no via) unless both indices name filled slots.
    bool addVia(std::int64_t startIndex, std::int64_t endIndex, float centreX, float centreY, float diameter,
                float power, float wallThickness);
    void setGrid(float xOffset, float yOffset, float cellDx, float cellDy, std::int64_t cellsX,
                 std::int64_t cellsY);
    void setTotalPower(float value) { fTotalPower = value; }

    void measureLayers();
    void computeViaBoxes();
    void buildSideWalls();

    // The two summary lines.
    std::ostream& print(std::ostream& out) const;

private:
    std::string name;
    // Declared before the vias so that the vias, which point into the
    // layers, go first.
    layer_list layers;
    via_list vias;
    float x_offset = 0.0f;
    float y_offset = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float minZSize = 0.0f;
    std::uint64_t nx = 0;
    std::uint64_t ny = 0;
    float fTotalPower = 0.0f;
};

// Inch to metre and square inch to square metre, as single-precision
// factors applied where a file value enters the model.
constexpr float kInch = 0.0254f;
constexpr float kSquareInch = 0.00064516f;

}  // namespace zr

#endif
