#ifndef QARCORE_TESTS_DATASETS_CURVES_CURVETESTSUPPORT_H
#define QARCORE_TESTS_DATASETS_CURVES_CURVETESTSUPPORT_H

#include "datasets/curves/GraphCurve.h"
#include "datasets/curves/GraphProperty.h"
#include "core/qarserial.h"
#include "properties/DataSet.h"
#include "smartparts/GOGenericObject.h"
#include "datasets/curves/GraphAxis.h"
#include "properties/Units.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/support/NullAttributeNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace curvetest {

// A sheet that holds a graph: counts the graph's calls and answers its
// import check as told.
class GraphSheet : public qardata::DataSet {
public:
    void update() override { ++updates; }
    bool validate() override {
        ++validations;
        seenRows = graph ? graph->getImportRows() : std::vector<std::vector<double>>();
        return accept;
    }
    void notifyOwner() override { ++notices; }
    void fillPropertySheet(qardata::PropertySheet*) override {}
    qardata::DataSet* createNew() override { return new GraphSheet; }

    qardata::GraphProperty* graph = nullptr;
    bool accept = true;
    int updates = 0;
    int validations = 0;
    int notices = 0;
    std::vector<std::vector<double>> seenRows;
};

inline std::vector<std::pair<double, double>> storedPoints(const qardata::GraphCurve* curve) {
    std::vector<std::pair<double, double>> out;
    if (curve != nullptr)
        curve->getStoredPoints(out);
    return out;
}

using Points = std::vector<std::pair<double, double>>;

// A graph as the sheets build it: both axes set (x in lengths, y in
// powers), held by a sheet that is its owner.
struct ChartFixture : ::testing::Test {
    ChartFixture() : xProxy(&xUnit), yProxy(&yUnit), graph("chart", 143) {
        graph.setXAxis(new qardata::GraphAxis("x", &xProxy));
        graph.setYAxis(new qardata::GraphAxis("y", &yProxy));
        graph.setOwner(&sheet);
        sheet.graph = &graph;
    }
    qardata::LengthUnit xUnit{0};
    qardata::PowerUnit yUnit{0};
    qardata::UnitProxy xProxy;
    qardata::UnitProxy yProxy;
    GraphSheet sheet;
    qardata::GraphProperty graph;
};

// A smart part that answers the object type it is given; it builds nothing.
class TypedPart : public GOGenericObject {
public:
    explicit TypedPart(int type) : type_(type) {}
    TypedPart(const TypedPart&) = default;
    PRJTransfObj* clone() const override { return new TypedPart(*this); }
    int getObjectType() const override { return type_; }
    int expand() override { return 0; }
    std::uint32_t countPrimitives() const override { return 0; }
    void emptyHook(qardata::DataSet* sheet) override { hooked.push_back(sheet); }
    std::vector<qardata::DataSet*> hooked;

private:
    int type_;
};

// The host's curve and operating-point answers as the curve sheets meet
// them.
class CurveHost : public NullAttributeNotifier {
public:
    struct Asked {
        qarserial serial;
        unsigned type;
    };
    void calculateModifiedCurve(const qardata::GraphCurve* source, qardata::GraphCurve* target) override {
        sources.push_back(source);
        // The host's rule for the test: half the pressure of the source.
        if (source != nullptr && target != nullptr)
            for (const qardata::GraphPoint* p : source->getPoints())
                target->addPoint(p->getStoredX(), p->getStoredY() * 0.5);
    }
    bool getFanOperatingPoint(double& flow, double& pressure, qarserial serial, unsigned type) override {
        asked.push_back({serial, type});
        if (answers.empty())
            return false;
        auto a = answers.front();
        answers.erase(answers.begin());
        flow = a.first;
        pressure = a.second;
        return true;
    }
    bool getCoolerLoad(double& load, qarserial serial, unsigned type) override {
        asked.push_back({serial, type});
        if (loads.empty())
            return false;
        load = loads.front();
        loads.erase(loads.begin());
        return true;
    }
    std::vector<const qardata::GraphCurve*> sources;
    std::vector<Asked> asked;
    std::vector<std::pair<double, double>> answers;
    std::vector<double> loads;
};

} // namespace curvetest

#endif
