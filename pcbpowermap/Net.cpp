/*
 * Owns the layers and vias of one net and turns a freshly read model into the form its users
 * query. Loading runs the reader, measures the layers, computes the via boxes and prints the
 * summary; an exception from the reader passes through before anything is printed. Vias hold plain
 * pointers to layers, so the layers have to outlive them. Measuring changes both the meaning of
 * the offsets and the slot order, so it is to run once per load.
 */
#include "pcbpowermap/Net.h"

#include "pcbpowermap/ClassicStream.h"
#include "pcbpowermap/NetReader.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace zr {

namespace {

// What every load does after reading: measure from the top, place the vias
// and say what was loaded.
std::unique_ptr<net> finishLoad(std::unique_ptr<net> n)
{
    n->measureLayers();
    n->computeViaBoxes();
    std::cout << "CSV file has been loaded " << std::endl;
    n->print(std::cout);
    std::cout << std::endl;
    return n;
}

}  // namespace

net::net(const std::string& netName) : name(netName) {}

net::~net()
{
    vias.clear();
    layers.clear();
}

std::unique_ptr<net> net::load(const std::string& path)
{
    net_reader reader(path);
    return finishLoad(reader.read());
}

std::unique_ptr<net> net::load(const char* bytes, std::size_t size, const std::string& sourceName)
{
    net_reader reader(sourceName);
    return finishLoad(reader.read(bytes, size));
}

layer* net::layerAt(std::uint64_t index) const
{
    return index < layers.size() ? layers[index].get() : nullptr;
}

layer* net::getLayer(std::int64_t i) const
{
    if (i < 0)
        return nullptr;
    // Counts only filled slots with power. A measured net has its top layer first, so 0 then gives
    // the lowest powered layer.
    std::int64_t found = 0;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (!*it || !(*it)->hasPower())
            continue;
        if (found == i)
            return it->get();
        ++found;
    }
    return nullptr;
}

float net::getHalfMinCellSize() const
{
    return dy > dx ? 0.5f * dx : 0.5f * dy;
}

float net::getTotalThickness() const
{
    // Before measuring, the last slot is the top layer, and height plus thickness gives the stack
    // height. Afterwards it is the bottom layer, whose depth plus thickness gives the same height
    // if that layer started at 0.
    if (layers.empty() || !layers.back())
        return 0.0f;
    return layers.back()->getOffset() + layers.back()->getThickness();
}

void net::clear()
{
    vias.clear();
    layers.clear();
}

void net::setLayerCount(std::int32_t n)
{
    clear();
    // Tested before the cast, which would turn -1 into a huge size. The old layers and vias are
    // already gone by then.
    if (n < 0)
        throw std::length_error("vector<T> too long");
    layers.resize(static_cast<std::size_t>(n));
}

bool net::setLayer(std::int32_t index, const std::string& layerName, float offset, float thickness)
{
    if (index < 0 || static_cast<std::size_t>(index) >= layers.size())
        return false;
    // A layer already in the slot is destroyed here, so layers belong in place before the vias
    // that point to them.
    layers[static_cast<std::size_t>(index)] = std::make_unique<layer>(layerName, offset, thickness);
    return true;
}

bool net::addVia(std::int64_t startIndex, std::int64_t endIndex, float centreX, float centreY, float diameter,
                 float power, float wallThickness)
{
    if (startIndex < 0 || endIndex < 0 || !layerAt(static_cast<std::uint64_t>(startIndex)) ||
        !layerAt(static_cast<std::uint64_t>(endIndex)))
        return false;
    vias.push_back(
        std::make_unique<via>(this, startIndex, endIndex, centreX, centreY, diameter, power, wallThickness));
    return true;
}

void net::setGrid(float xOffset, float yOffset, float cellDx, float cellDy, std::int64_t cellsX,
                  std::int64_t cellsY)
{
    x_offset = xOffset * kInch;
    y_offset = yOffset * kInch;
    dx = cellDx * kInch;
    dy = cellDy * kInch;
    nx = static_cast<std::uint64_t>(cellsX);
    ny = static_cast<std::uint64_t>(cellsY);
}

void net::measureLayers()
{
    // Offsets are read as heights of lower faces above the bottom; the model
    // wants depths of upper faces below the top, with the top layer first.
    const float top = getTotalThickness();
    // Both minima start at 100 metres, which is also the result when no layer has power.
    float thinnest = 100.0f;
    float narrowestGap = 100.0f;
    float previousTop = 0.0f;
    for (auto& l : layers) {
        if (!l)
            continue;
        const float t = l->getOffset();
        const float h = l->getThickness();
        // With a stack height of 0.003, a layer at height 0 and 0.001 thick gets the depth 0.002.
        l->setOffset(top - (t + h));
        if (l->hasPower()) {
            thinnest = std::min(h, thinnest);
            // Gaps run from the previous powered layer's top, or from the bottom of the stack for
            // the first one. Touching or overlapping layers give no gap, so the minimum never
            // becomes zero or negative through them.
            if (t > 0.0f && t > previousTop)
                narrowestGap = std::min(t - previousTop, narrowestGap);
            previousTop = t + h;
        }
    }
    // This moves the owning pointers and not the layers, so the vias' pointers stay good, but slot
    // i of n becomes slot n - 1 - i.
    std::reverse(layers.begin(), layers.end());
    minZSize = std::min(thinnest, narrowestGap);
}

void net::computeViaBoxes()
{
    for (auto& v : vias)
        v->computeBox();
}

void net::buildSideWalls()
{
    for (auto& l : layers)
        if (l)
            l->buildSideWalls(*this);
}

std::ostream& net::print(std::ostream& out) const
{
    ClassicStream classic(out);
    out << "Net : name=" << name << " x_offset=" << x_offset << " y_offset=" << y_offset << " dx=" << dx
        << " dy=" << dy << " nx=" << nx << " ny=" << ny << " fTotalPower=" << fTotalPower << std::endl;
    out << "Number of vias [" << vias.size() << "]" << std::endl;
    return out;
}

}  // namespace zr
