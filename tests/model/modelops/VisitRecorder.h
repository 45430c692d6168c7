#ifndef QARCORE_TESTS_MODEL_MODELOPS_VISITRECORDER_H
#define QARCORE_TESTS_MODEL_MODELOPS_VISITRECORDER_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/entity/QARVisitor.h"

// Every call a walk makes on its visitor, as one line each: the overload and
// the object, numbered in the order the walk first met it. Pointers differ
// from run to run; first-met numbers do not.
class VisitRecorder : public QARVisitor {
public:
    VisitRecorder(int mode, bool unavailable, std::function<bool(PRJTransfObj*)> admit)
        : mode_(mode), unavailable_(unavailable), admit_(std::move(admit)) {}

    const std::vector<std::string>& lines() const { return lines_; }

#define X(T) \
    void visit(T* p) override { note("visit " #T, p); }
    X(CountedRef)
    X(GOBlockWithHoles)
    X(GOCRACUnit)
    X(GOComponent)
    X(GOCylinder)
    X(GODie)
    X(GOEnclosure)
    X(GOExtractRectangle)
    X(GOFan)
    X(GOFixedFlow)
    X(GOGenericObject)
    X(GOHeatSink)
    X(GOHoledCuboid)
    X(GOMonitorArray)
    X(GONetwork)
    X(GOPCB)
    X(GOPerforatedPlate)
    X(GORack)
    X(GORecircDev)
    X(GORecircDevBase)
    X(GOSlopingPlate)
    X(GOSquareDiffuser)
    X(GOSupplyRectangle)
    X(GOTEC)
    X(GOWire)
    X(PRJAmbientP)
    X(PRJBlockCorrection)
    X(PRJCRACGroup)
    X(PRJCRACUnitP)
    X(PRJCircuitElementP)
    X(PRJCircuitP)
    X(PRJColdAisle)
    X(PRJColdAisleSub)
    X(PRJComposite)
    X(PRJCuboid)
    X(PRJCutOut)
    X(PRJCylindricalSurface)
    X(PRJDeactiveKeypoints)
    X(PRJDebyeP)
    X(PRJDoubleExponentialTF)
    X(PRJEMCAdvCntl)
    X(PRJEMCBroadbandEmission)
    X(PRJEMCCellCombining)
    X(PRJEMCOutputLists)
    X(PRJEMCSolCntl)
    X(PRJEMModelData)
    X(PRJEMOutputP)
    X(PRJEMSourceP)
    X(PRJEMVentP)
    X(PRJEntity)
    X(PRJExponentialTF)
    X(PRJExtractRectangle)
    X(PRJFanP)
    X(PRJFanPrimRectangle)
    X(PRJFarField)
    X(PRJFieldComponentP)
    X(PRJFixedFlowP)
    X(PRJFixedFlowPrimRectangle)
    X(PRJFluidP)
    X(PRJGaussianTF)
    X(PRJGeometricModel)
    X(PRJGlobalSettings)
    X(PRJGravity)
    X(PRJGridConstraintP)
    X(PRJGridPatch)
    X(PRJGridSmooth)
    X(PRJHeatPipe)
    X(PRJHole)
    X(PRJHotAisle)
    X(PRJHotAisleSub)
    X(PRJInitVar)
    X(PRJInitialSubDomain)
    X(PRJLinearTF)
    X(PRJMaterialP)
    X(PRJModelData)
    X(PRJMonitorPoint)
    X(PRJNetwork)
    X(PRJNetworkAssembly)
    X(PRJNetworkCuboid)
    X(PRJNetworkNode)
    X(PRJNotes)
    X(PRJOccupancyP)
    X(PRJOverAll)
    X(PRJOverallControl)
    X(PRJPCBPrimitiveCuboid)
    X(PRJPCBPrimitiveP)
    X(PRJPoint)
    X(PRJPowerTF)
    X(PRJPrism)
    X(PRJProperty)
    X(PRJPulseTrainTF)
    X(PRJRackP)
    X(PRJRadiationP)
    X(PRJRange)
    X(PRJRecircDev)
    X(PRJRecircDevP)
    X(PRJRectangle)
    X(PRJRegionCuboid)
    X(PRJRegionRectangle)
    X(PRJResistanceCuboid)
    X(PRJResistanceP)
    X(PRJSinusoidalTF)
    X(PRJSlopingPlate)
    X(PRJSolControl)
    X(PRJSolidCuboid)
    X(PRJSolidInvertedTet)
    X(PRJSolidPrism)
    X(PRJSolidTet)
    X(PRJSourceCuboid)
    X(PRJSourceP)
    X(PRJSupplyRectangle)
    X(PRJSurfExchP)
    X(PRJSurfaceP)
    X(PRJTet)
    X(PRJThermalP)
    X(PRJTimePatch)
    X(PRJTransfObj)
    X(PRJTransientControl)
    X(PRJTransientP)
    X(PRJTransientSaveTimeList)
    X(PRJTransientSubFunction)
    X(PRJTurbulence)
    X(PRJVarControl)
    X(PRJVarTerminator)
    X(PRJView)
    X(PRJWirePoint)
    X(PRJZRNet)
    X(PRJZRNetLayer)
    X(PRJZRNetVias)
    X(PRJdata)
    X(Project)
    X(SmartAssembly)
#undef X
#define X(T) \
    void endVisit(T* p) override { note("end " #T, p); }
    X(PRJModelData)
    X(GORack)
    X(GOCRACUnit)
    X(GORecircDev)
    X(GORecircDevBase)
    X(GOPCB)
    X(PRJAssembly)
    X(PRJComposite)
    X(PRJGeometricModel)
    X(PRJTransientP)
    X(PRJSourceP)
    X(Project)
    X(PRJEntity)
#undef X
    int getTraversalMode() override { return mode_; }
    bool visitsUnavailableObjects() override { return unavailable_; }
    bool admitChild(PRJTransfObj* child) override {
        const bool admitted = !admit_ || admit_(child);
        note(admitted ? "admit" : "refuse", child);
        return admitted;
    }
    void enterSmartPart(GOGenericObject* p) override { note("enter", p); }
    void leaveSmartPart(GOGenericObject* p) override { note("leave", p); }
    void visit(GONetwork* p, std::uint32_t junction, float power) override {
        note("junction " + std::to_string(junction) + " " + std::to_string(power), p);
    }
    void visitAttributeKind(std::uint32_t code) override { lines_.push_back("kind " + std::to_string(code)); }
    void visitOtherSolid(PRJTransfObj* p) override { note("other", p); }

private:
    void note(const std::string& what, const void* p) {
        auto found = ids_.emplace(p, ids_.size()).first;
        lines_.push_back(what + " #" + std::to_string(found->second));
    }

    int mode_;
    bool unavailable_;
    std::function<bool(PRJTransfObj*)> admit_;
    std::map<const void*, std::size_t> ids_;
    std::vector<std::string> lines_;
};

#endif
