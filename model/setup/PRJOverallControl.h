#ifndef QARCORE_MODEL_SETUP_PRJOVERALLCONTROL_H
#define QARCORE_MODEL_SETUP_PRJOVERALLCONTROL_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "model/setup/PRJSetupRecord.h"

struct DisplayUnitRecord;

namespace qardata {
class DataSet;
}

// The solver's overall control: outer iterations, block corrections, the
// flow freeze, error storage, the estimated free-convection velocity, fan
// relaxation, the coupling of the solvers, the stop by monitor-point
// convergence and a few solver switches. It serves the thermal product,
// which its status says. The overall-control sheet shows it.
class PRJOverallControl : public PRJSetupRecord<PRJOverallControl, 80> {
public:
    enum Field : std::size_t {
        OuterIterations = 0,
        PressureBlockCorrection = 4,
        TemperatureBlockCorrection = 8,
        FreezeFlow = 12,
        StoreErrorVariable = 16,
        StoreError = 20,
        FreeConvectionVelocity = 24,  // float, base unit
        VelocityUnit = 28,
        SolverCoupling = 40,
        FanRelaxation = 36,           // float
        TerminationPrecision = 44,    // float
        MonitorPointConvergence = 48,
        RequiredAccuracy = 52,        // float
        MonitorIterations = 56,
        ResidualThreshold = 60,       // float
        PlateConduction = 64,
        MultiGridDamping = 68,
        DoublePrecisionSolver = 72,
        NetworkBlockCorrection = 76,
    };
    static constexpr std::int32_t productBit = 1;

    PRJOverallControl();
    explicit PRJOverallControl(const Record& record);
    ~PRJOverallControl() override;

    // The project's initial record.
    static Record defaultRecord();

    // Copies the record in. A temperature block correction of type 1 is not
    // kept (0), nor a coupling of 0 (1), and a float that is no number takes
    // its default: the solver could not run on it.
    void setData(const Record& record);

    // The labelled lines of the record.
    std::ostream& dump(std::ostream& out) const;

    // Fills an overall-control sheet (any other sheet is left alone); the
    // display units and the monitor-point section are the caller's.
    void initialiseDataSet(qardata::DataSet* sheet, const DisplayUnitRecord* units, bool monitorSection);
    // Takes the values edited in the new sheet, the former values going to
    // the old sheet; the sheet's listener hears of a change once.
    void applyDataSet(qardata::DataSet* newSheet, qardata::DataSet* oldSheet);
};

namespace qarcore::testing {
// Forgets the host's answer whether the network-assembly block correction
// is offered, so that the next fill asks again.
void resetBlockCorrectionAnswer();
}  // namespace qarcore::testing

#endif
