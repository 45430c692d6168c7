#ifndef QARCORE_MODEL_SETUP_PRJTURBULENCE_H
#define QARCORE_MODEL_SETUP_PRJTURBULENCE_H

#include <iosfwd>

#include "model/setup/PRJSetupRecord.h"

namespace qardata {
class DataSet;
class ModelSetupDataChangeRecord;
}  // namespace qardata

// The flow regime of the model and the parameters of the algebraic
// turbulence models. Its plain record (32 bytes): type 0 (0 laminar, 1 or 2
// turbulent), velocity scale 4 (m/s), its unit 8, algebraic model 12 (1 to
// 3), length scale 16 (m), its unit 20, stratification 24, multiplier 28.
class PRJTurbulence : public PRJSetupRecord<PRJTurbulence, 32> {
public:
    enum Field : std::size_t {
        Type = 0,
        VelocityScale = 4,
        VelocityUnit = 8,
        AlgebraicModel = 12,
        LengthScale = 16,
        LengthUnit = 20,
        Stratification = 24,
        Multiplier = 28,
    };

    // Turbulent flow with the first algebraic model, scales of 1 m/s and
    // 25 mm and a multiplier of 1.
    PRJTurbulence();
    explicit PRJTurbulence(const Record& record);
    ~PRJTurbulence() override;

    // The project's initial record: laminar flow, no multiplier.
    static Record defaultRecord();
    static Record newRecord();

    bool isLaminar() const { return record_.getInt32(Type) == 0; }
    // The k-epsilon model of turbulent flow.
    bool isLvelKEpsilon() const;

    // Fills a turbulence sheet; any other sheet is left alone.
    void initialiseDataSet(qardata::DataSet* dataSet);
    // Applies the changed properties of the edited sheet; the type, the
    // model and the stratification raise the turbulence flag of the change
    // record. The sheet's set-up observer hears of any change.
    void applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                      qardata::ModelSetupDataChangeRecord* change);

    std::ostream& dump(std::ostream& out) const;
};

#endif
