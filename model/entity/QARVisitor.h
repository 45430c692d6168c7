#ifndef QARCORE_MODEL_ENTITY_QARVISITOR_H
#define QARCORE_MODEL_ENTITY_QARVISITOR_H

#include <cstdint>

class CountedRef;
class GOBlockWithHoles;
class GOCRACUnit;
class GOComponent;
class GOCylinder;
class GODie;
class GOEnclosure;
class GOExtractRectangle;
class GOFan;
class GOFixedFlow;
class GOGenericObject;
class GOHeatSink;
class GOHoledCuboid;
class GOMonitorArray;
class GONetwork;
class GOPCB;
class GOPerforatedPlate;
class GORack;
class GORecircDev;
class GORecircDevBase;
class GOSlopingPlate;
class GOSquareDiffuser;
class GOSupplyRectangle;
class GOTEC;
class GOWire;
class PRJAmbientP;
class PRJAssembly;
class PRJBlockCorrection;
class PRJCRACGroup;
class PRJCRACUnitP;
class PRJCircuitElementP;
class PRJCircuitP;
class PRJColdAisle;
class PRJColdAisleSub;
class PRJComposite;
class PRJCuboid;
class PRJCutOut;
class PRJCylindricalSurface;
class PRJDeactiveKeypoints;
class PRJDebyeP;
class PRJDoubleExponentialTF;
class PRJEMCAdvCntl;
class PRJEMCBroadbandEmission;
class PRJEMCCellCombining;
class PRJEMCOutputLists;
class PRJEMCSolCntl;
class PRJEMModelData;
class PRJEMOutputP;
class PRJEMSourceP;
class PRJEMVentP;
class PRJEntity;
class PRJExponentialTF;
class PRJExtractRectangle;
class PRJFanP;
class PRJFanPrimRectangle;
class PRJFarField;
class PRJFieldComponentP;
class PRJFixedFlowP;
class PRJFixedFlowPrimRectangle;
class PRJFluidP;
class PRJGaussianTF;
class PRJGeometricModel;
class PRJGlobalSettings;
class PRJGravity;
class PRJGridConstraintP;
class PRJGridPatch;
class PRJGridSmooth;
class PRJHeatPipe;
class PRJHole;
class PRJHotAisle;
class PRJHotAisleSub;
class PRJInitVar;
class PRJInitialSubDomain;
class PRJLinearTF;
class PRJMaterialP;
class PRJModelData;
class PRJMonitorPoint;
class PRJNetwork;
class PRJNetworkAssembly;
class PRJNetworkCuboid;
class PRJNetworkNode;
class PRJNotes;
class PRJOccupancyP;
class PRJOverAll;
class PRJOverallControl;
class PRJPCBPrimitiveCuboid;
class PRJPCBPrimitiveP;
class PRJPoint;
class PRJPowerTF;
class PRJPrism;
class PRJProperty;
class PRJPulseTrainTF;
class PRJRackP;
class PRJRadiationP;
class PRJRange;
class PRJRecircDev;
class PRJRecircDevP;
class PRJRectangle;
class PRJRegionCuboid;
class PRJRegionRectangle;
class PRJResistanceCuboid;
class PRJResistanceP;
class PRJSinusoidalTF;
class PRJSlopingPlate;
class PRJSolControl;
class PRJSolidCuboid;
class PRJSolidInvertedTet;
class PRJSolidPrism;
class PRJSolidTet;
class PRJSourceCuboid;
class PRJSourceP;
class PRJSupplyRectangle;
class PRJSurfExchP;
class PRJSurfaceP;
class PRJTet;
class PRJThermalP;
class PRJTimePatch;
class PRJTransfObj;
class PRJTransientControl;
class PRJTransientP;
class PRJTransientSaveTimeList;
class PRJTransientSubFunction;
class PRJTurbulence;
class PRJVarControl;
class PRJVarTerminator;
class PRJView;
class PRJWirePoint;
class PRJZRNet;
class PRJZRNetLayer;
class PRJZRNetVias;
class PRJdata;
class Project;
class SmartAssembly;

// The base of every traversal of the model. Each visitable class's accept
// operation calls the visit operation for its own class; containers and a
// few records bracket their members with an endVisit. Every operation here
// does nothing, so a concrete visitor overrides only what it cares about.
//
// The walk is done by the accept operations, not by the visitor; the four
// questions at the end let a visitor steer it. A visitor is made and
// destroyed by its own concrete type, as a local object of the code that
// runs the walk, so the destructor is not virtual.
//
// The overloads share a name, so a visitor that overrides some of them would
// hide the rest from calls through its own type: derived visitors declare
// `using QARVisitor::visit;` (and `using QARVisitor::endVisit;`). Accept
// operations always call through QARVisitor&, where every overload is seen.
class QARVisitor {
public:
    virtual void visit(PRJZRNetVias*) {}
    virtual void visit(PRJZRNetLayer*) {}
    virtual void visit(PRJZRNet*) {}
    virtual void visit(GOExtractRectangle*) {}
    virtual void visit(GOSupplyRectangle*) {}
    virtual void visit(GODie*) {}
    virtual void visit(GOTEC*) {}
    virtual void visit(PRJHeatPipe*) {}
    virtual void visit(GOHoledCuboid*) {}
    virtual void visit(SmartAssembly*) {}
    virtual void visit(GOMonitorArray*) {}
    virtual void visit(GOWire*) {}
    virtual void visit(GONetwork*) {}
    virtual void visit(GOPerforatedPlate*) {}
    virtual void visit(GOSquareDiffuser*) {}
    virtual void visit(GOSlopingPlate*) {}
    virtual void visit(GORack*) {}
    virtual void visit(GOCRACUnit*) {}
    virtual void visit(GORecircDev*) {}
    virtual void visit(GORecircDevBase*) {}
    virtual void visit(GOPCB*) {}
    virtual void visit(GOHeatSink*) {}
    virtual void visit(GOFixedFlow*) {}
    virtual void visit(GOFan*) {}
    virtual void visit(GOEnclosure*) {}
    virtual void visit(GOCylinder*) {}
    virtual void visit(GOComponent*) {}
    virtual void visit(GOBlockWithHoles*) {}
    virtual void visit(PRJSupplyRectangle*) {}
    virtual void visit(PRJRegionRectangle*) {}
    virtual void visit(PRJFixedFlowPrimRectangle*) {}
    virtual void visit(PRJFanPrimRectangle*) {}
    virtual void visit(PRJExtractRectangle*) {}
    virtual void visit(PRJSolidInvertedTet*) {}
    virtual void visit(PRJSolidTet*) {}
    virtual void visit(PRJSolidPrism*) {}
    virtual void visit(PRJOverAll*) {}
    virtual void visit(PRJWirePoint*) {}
    virtual void visit(PRJMonitorPoint*) {}
    virtual void visit(PRJNetworkCuboid*) {}
    virtual void visit(PRJHole*) {}
    virtual void visit(PRJNetwork*) {}
    virtual void visit(PRJSourceCuboid*) {}
    virtual void visit(PRJSolidCuboid*) {}
    virtual void visit(PRJResistanceCuboid*) {}
    virtual void visit(PRJRegionCuboid*) {}
    virtual void visit(PRJPCBPrimitiveCuboid*) {}
    virtual void visit(PRJInitialSubDomain*) {}
    virtual void visit(PRJCutOut*) {}
    virtual void visit(PRJNetworkNode*) {}
    virtual void visit(PRJNetworkAssembly*) {}
    virtual void visit(GOGenericObject*) {}
    virtual void visit(PRJSlopingPlate*) {}
    virtual void visit(PRJRectangle*) {}
    virtual void visit(PRJRecircDev*) {}
    virtual void visit(PRJTet*) {}
    virtual void visit(PRJPrism*) {}
    virtual void visit(PRJPoint*) {}
    virtual void visit(PRJCuboid*) {}
    virtual void visit(PRJComposite*) {}
    virtual void visit(PRJPulseTrainTF*) {}
    virtual void visit(PRJGaussianTF*) {}
    virtual void visit(PRJDoubleExponentialTF*) {}
    virtual void visit(PRJSinusoidalTF*) {}
    virtual void visit(PRJPowerTF*) {}
    virtual void visit(PRJExponentialTF*) {}
    virtual void visit(PRJLinearTF*) {}
    virtual void visit(PRJFieldComponentP*) {}
    virtual void visit(PRJDebyeP*) {}
    virtual void visit(PRJEMSourceP*) {}
    virtual void visit(PRJEMOutputP*) {}
    virtual void visit(PRJCircuitElementP*) {}
    virtual void visit(PRJCircuitP*) {}
    virtual void visit(PRJTransientSubFunction*) {}
    virtual void visit(PRJTransientP*) {}
    virtual void visit(PRJThermalP*) {}
    virtual void visit(PRJSurfaceP*) {}
    virtual void visit(PRJSurfExchP*) {}
    virtual void visit(PRJSourceP*) {}
    virtual void visit(PRJResistanceP*) {}
    virtual void visit(PRJRackP*) {}
    virtual void visit(PRJCRACUnitP*) {}
    virtual void visit(PRJRecircDevP*) {}
    virtual void visit(PRJRadiationP*) {}
    virtual void visit(PRJPCBPrimitiveP*) {}
    virtual void visit(PRJOccupancyP*) {}
    virtual void visit(PRJMaterialP*) {}
    virtual void visit(PRJGridConstraintP*) {}
    virtual void visit(PRJFluidP*) {}
    virtual void visit(PRJEMVentP*) {}
    virtual void visit(PRJFixedFlowP*) {}
    virtual void visit(PRJFanP*) {}
    virtual void visit(PRJAmbientP*) {}
    virtual void visit(PRJTransientSaveTimeList*) {}
    virtual void visit(PRJEMCOutputLists*) {}
    virtual void visit(PRJCylindricalSurface*) {}
    virtual void visit(PRJFarField*) {}
    virtual void visit(PRJEMModelData*) {}
    virtual void visit(PRJEMCSolCntl*) {}
    virtual void visit(PRJEMCAdvCntl*) {}
    virtual void visit(PRJEMCBroadbandEmission*) {}
    virtual void visit(PRJEMCCellCombining*) {}
    virtual void visit(Project*) {}
    virtual void visit(PRJView*) {}
    virtual void visit(PRJVarTerminator*) {}
    virtual void visit(PRJVarControl*) {}
    virtual void visit(PRJTurbulence*) {}
    virtual void visit(PRJTransfObj*) {}
    virtual void visit(PRJTimePatch*) {}
    virtual void visit(PRJSolControl*) {}
    virtual void visit(PRJRange*) {}
    virtual void visit(PRJProperty*) {}
    virtual void visit(PRJOverallControl*) {}
    virtual void visit(PRJNotes*) {}
    virtual void visit(CountedRef*) {}
    virtual void visit(PRJModelData*) {}
    virtual void visit(PRJInitVar*) {}
    virtual void visit(PRJGridSmooth*) {}
    virtual void visit(PRJGridPatch*) {}
    virtual void visit(PRJGravity*) {}
    virtual void visit(PRJGlobalSettings*) {}
    virtual void visit(PRJGeometricModel*) {}
    virtual void visit(PRJdata*) {}
    virtual void visit(PRJCRACGroup*) {}
    virtual void visit(PRJHotAisleSub*) {}
    virtual void visit(PRJColdAisleSub*) {}
    virtual void visit(PRJHotAisle*) {}
    virtual void visit(PRJColdAisle*) {}
    virtual void visit(PRJBlockCorrection*) {}
    virtual void visit(PRJEntity*) {}
    virtual void visit(PRJDeactiveKeypoints*) {}
    virtual void visit(PRJTransientControl*) {}
    // 0 walks everything, smart parts through their expansion; 1 also skips
    // de-activated children and members; 2 visits smart parts whole and lets
    // wires, materials and circuits walk their members; 3 is 2 without the
    // geometric model's assemblies.
    virtual int getTraversalMode() { return 0; }
    virtual void endVisit(PRJModelData*) {}
    virtual void endVisit(GORack*) {}
    virtual void endVisit(GOCRACUnit*) {}
    virtual void endVisit(GORecircDev*) {}
    virtual void endVisit(GORecircDevBase*) {}
    virtual void endVisit(GOPCB*) {}
    virtual void endVisit(PRJAssembly*) {}
    virtual void endVisit(PRJComposite*) {}
    virtual void endVisit(PRJGeometricModel*) {}
    virtual void endVisit(PRJTransientP*) {}
    virtual void endVisit(PRJSourceP*) {}
    virtual void endVisit(Project*) {}
    virtual void endVisit(PRJEntity*) {}
    // Whether objects that the running product does not support are
    // visited all the same.
    virtual bool visitsUnavailableObjects() { return false; }
    // Asked by containers for each child that passed the product test.
    virtual bool admitChild(PRJTransfObj*) { return true; }
    // Asked by PCBs and recirculation parts before they walk their members.
    virtual bool visitMembers() { return true; }
    virtual void enterSmartPart(GOGenericObject*) {}
    virtual void leaveSmartPart(GOGenericObject*) {}

    // One junction node of a compact network: the part, the node's junction
    // index and its power.
    virtual void visit(GONetwork*, std::uint32_t /*junctionIndex*/, float /*power*/) {}
    // Announces the attribute-type code of the attributes that follow when a
    // smart assembly visits the attributes it owns, kind by kind.
    virtual void visitAttributeKind(std::uint32_t /*typeCode*/) {}
    // A solid kind that no accept in the library calls yet; the bounding-box
    // visitor counts its box all the same.
    virtual void visitOtherSolid(PRJTransfObj*) {}
};

#endif
