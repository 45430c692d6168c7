/*
 * Imports a three-point fan curve from a CSV file into a fan sheet and lets a host object supply
 * what the sheet can't work out alone. The sheet is given the host, the units and an owner, then
 * the import fills the user's curve, and a refresh makes the sheet ask for the operating point.
 * The host computes that point from the same curve, through a pointer the step sets beforehand.
 * The step passes with four curves and one operating point on the graph.
 */
#include "DemoNotifier.h"
#include "DemoStep.h"

#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/curves/GraphProperty.h"
#include "properties/Units.h"
#include "smartparts/GOGenericObject.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <list>
#include <string>
#include <unistd.h>
#include <utility>

using namespace qardata;

namespace {

// The host's side of a fan chart: its modified curve is the fan's pressure
// less the loss of an inlet grille (k q^2), and the operating point is where
// the fan's curve meets the system's resistance curve p = r q^2.
class FanHost : public DemoNotifier {
public:
    void calculateModifiedCurve(const GraphCurve* source, GraphCurve* target) override {
        if (source == nullptr || target == nullptr)
            return;
        for (const GraphPoint* p : source->getPoints()) {
            const double q = p->getStoredX();
            // The loss grows with the square of the flow: a source point (0.5, 300) loses 100 *
            // 0.25 = 25 and becomes (0.5, 275). At (1, 0) the difference would be -100, so it is
            // held at zero.
            target->addPoint(q, std::fmax(0.0, p->getStoredY() - grilleLoss * q * q));
        }
    }
    // Returns false, leaving both outputs untouched, when no curve is set or no segment crosses
    // the resistance curve. The first crossing found wins.
    bool getFanOperatingPoint(double& flow, double& pressure, qarserial, unsigned) override {
        if (curve == nullptr)
            return false;
        const auto& points = curve->getPoints();
        // Starts at 1 because each pass looks at the segment between a point and the one before
        // it; fewer than two points give no segment.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double q0 = points[i - 1]->getStoredX(), p0 = points[i - 1]->getStoredY();
            const double q1 = points[i]->getStoredX(), p1 = points[i]->getStoredY();
            // Bisect for the flow where the fan's pressure equals r q^2.
            auto excess = [&](double q) { return p0 + (p1 - p0) * (q - q0) / (q1 - q0) - resistance * q * q; };
            // A segment holds the crossing when the fan's excess pressure is not negative at its
            // start and not positive at its end. For (0, 400), (0.5, 300), (1, 0) the excess at
            // 0.5 is 300 - 200 = 100, so the first segment is skipped; at 1 it is -800, so the
            // second is taken and the flow comes out near 0.569.
            if (excess(q0) < 0 || excess(q1) > 0)
                continue;
            double lo = q0, hi = q1;
            // Each pass moves the end that lies on the midpoint's side, so the crossing stays
            // between lo and hi. Sixty halvings shrink the interval to the limits of a double, so
            // no tolerance is needed.
            for (int k = 0; k < 60; ++k)
                (excess(0.5 * (lo + hi)) > 0 ? lo : hi) = 0.5 * (lo + hi);
            flow = 0.5 * (lo + hi);
            pressure = resistance * flow * flow;
            return true;
        }
        return false;
    }
    // Points to a curve that belongs to the sheet; this class only reads it.
    const GraphCurve* curve = nullptr;
    double grilleLoss = 100.0;
    double resistance = 800.0;
};

// A fan part: the sheet asks the host for its operating point.
class DemoFan : public GOGenericObject {
public:
    PRJTransfObj* clone() const override { return new DemoFan(*this); }
    int getObjectType() const override { return 28; }
    // Builds nothing and counts no primitives: the part is here to own the sheet, not to give
    // geometry.
    int expand() override { return 0; }
    std::uint32_t countPrimitives() const override { return 0; }
};

void printCurve(const GraphCurve* curve) {
    if (curve == nullptr)
        return;
    std::printf("    %-21s", curve->getName().c_str());
    for (const GraphPoint* p : curve->getPoints())
        std::printf(" (%.3f, %.1f)", p->getStoredX(), p->getStoredY());
    std::printf("\n");
}

} // namespace

static DemoStep fanCurve(130, "A fan curve imported from CSV, derated, with the host's curves", [] {
    // The process id in the name keeps two hosts running at once from sharing a file.
    const std::string file = "/tmp/qarhost-fan-" + std::to_string(::getpid()) + ".csv";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(file) << "0,400\n0.5,300\n1,0\n";

    PressureUnit pressure(0);
    VolRateUnit flow(0);
    UnitProxy pressureProxy(&pressure), flowProxy(&flow);
    FanHost host;
    DemoFan fan;
    FanCurveDataSet sheet(&host, &pressureProxy, &pressure, &flowProxy, &flow);
    NumericValue<double> factor("deratingFactor", 4, 161, 0.8, nullptr);
    sheet.setOwner(&fan);
    sheet.enableCurve(true);
    // The fan's stored curve is empty; the fill only takes the factor.
    sheet.setCurvePoints(std::deque<std::pair<float, float>>(), &factor);
    GraphCurve* user = sheet.getOrCreateCurve();
    // Must be set before the operating point is refreshed, as the host finds none without a curve.
    host.curve = user;

    const bool imported = sheet.getGraphProperty()->importCurve(file, user);
    std::remove(file.c_str());
    // The imported points replace what the sheet knew, so the operating point has to be asked for
    // again.
    sheet.refreshOperatingPoint();
    std::printf("  Imported %s (flow m^3/s, pressure Pa), derating factor %.1f:\n", imported ? "yes" : "no",
                factor.getStoredValue());
    std::list<GraphCurve*> curves;
    sheet.getGraphProperty()->getCurves(curves);
    for (const GraphCurve* c : curves)
        printCurve(c);
    std::list<GraphPoint*> operating;
    sheet.getGraphProperty()->getFreePoints(operating);
    for (const GraphPoint* p : operating)
        std::printf("    operating point: %.3f m^3/s at %.1f Pa\n", p->getStoredX(), p->getStoredY());
    return imported && curves.size() == 4 && operating.size() == 1 ? 0 : 1;
});
