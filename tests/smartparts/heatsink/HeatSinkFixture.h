#ifndef QARCORE_TESTS_SMARTPARTS_HEATSINK_HEATSINKFIXTURE_H
#define QARCORE_TESTS_SMARTPARTS_HEATSINK_HEATSINKFIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "smartparts/GOHeatSink.h"

namespace hstest {

namespace hs = heatsinkrecord;

// A plate heat sink 0.1 m wide, 0.2 m long, with n internal fins of 2 mm
// and standard end fins, 30 mm high on a 5 mm base.
inline HeatSinkRecord plate(int n) {
    HeatSinkRecord r = HeatSinkRecord::defaults();
    r.setDouble(hs::WidthY0, 0.1);
    r.setDouble(hs::LengthX0, 0.2);
    r.setDouble(hs::ThicknessZ0, 0.005);
    r.setInt32(hs::NumberOfInternalFins, n);
    r.setDouble(hs::Width, 0.002);
    r.setDouble(hs::FinHeight, 0.03);
    r.setInt32(hs::EndFinsShared, 0);
    return r;
}

// A pin field of nx columns of ny pins, 2 mm square, 20 mm high.
inline HeatSinkRecord pins(int nx, int ny, bool staggered = false) {
    HeatSinkRecord r = HeatSinkRecord::defaults();
    r.setInt32(hs::Type, hs::pinFin);
    r.setDouble(hs::WidthY0, 0.1);
    r.setDouble(hs::LengthX0, 0.1);
    r.setDouble(hs::ThicknessZ0, 0.005);
    r.setInt32(hs::PinsInXoDirection, nx);
    r.setInt32(hs::NumberOfInternalFins, ny);
    r.setDouble(hs::Width, 0.002);
    r.setDouble(hs::UniformLength, 0.002);
    r.setDouble(hs::FinHeight, 0.02);
    r.setInt32(hs::PinArrangement, staggered ? hs::staggered : hs::inLine);
    return r;
}

inline HeatSinkEndFin endFin(double height, double width, bool bracket, double footLength = 0.0,
                             double footThickness = 0.0) {
    HeatSinkEndFin f;
    f.finHeight = height;
    f.finUniformWidth = width;
    f.finBracket = bracket ? 1 : 0;
    f.finFootLength = footLength;
    f.finFootThickness = footThickness;
    return f;
}

// A material with a constant conductivity (type 0) unless told otherwise.
inline std::unique_ptr<PRJMaterialP> material(const char* name, float conductivity, std::uint32_t type = 0,
                                             PRJSurfaceP* finish = nullptr) {
    PRJMaterialP::Record r;
    r.setText(16, 33, name);
    r.setUInt32(0, 7);
    r.setUInt32(128, type);
    r.setFloat(132, conductivity);
    return std::make_unique<PRJMaterialP>(r, finish);
}

inline std::vector<std::string> childNames(const PRJComposite& part) {
    std::vector<PRJTransfObj*> children;
    part.getChildren(children);
    std::vector<std::string> names;
    for (const PRJTransfObj* child : children) names.emplace_back(child->getName());
    return names;
}

inline std::vector<PRJTransfObj*> children(const PRJComposite& part) {
    std::vector<PRJTransfObj*> out;
    part.getChildren(out);
    return out;
}

// The codes a check writes into a list of room enough, element 0 left out.
template <class Part>
std::vector<std::uint32_t> codes(const Part& part) {
    std::vector<std::uint32_t> list(64, 0);
    const int n = part.check(&list);
    return std::vector<std::uint32_t>(list.begin() + 1, list.begin() + 1 + n);
}

// Collects the numbers of the messages sent while it is installed.
class MessageLog : public MessageHandler {
public:
    MessageLog() { Messenger().setHandler(this); }
    ~MessageLog() override { Messenger().setHandler(nullptr); }
    void message(int group, int level, int number) override { record(group, level, number); }
    void message(int group, int level, int number, std::wstring) override { record(group, level, number); }
    void message(int group, int level, int number, const char*) override { record(group, level, number); }
    std::vector<int> numbers;
    int lastGroup = 0;
    int lastLevel = 0;

private:
    void record(int group, int level, int number) {
        numbers.push_back(number);
        lastGroup = group;
        lastLevel = level;
    }
};

} // namespace hstest

#endif
