#ifndef QARCORE_MODEL_SETUP_PRJGRAVITY_H
#define QARCORE_MODEL_SETUP_PRJGRAVITY_H

#include <iosfwd>

#include "core/CGVector.h"
#include "model/setup/PRJSetupRecord.h"

namespace qardata {
class DataSet;
class ModelSetupDataChangeRecord;
}  // namespace qardata

// Whether gravity acts, along which direction and how strongly. Its plain
// record (32 bytes): option 0 (0 off, 1 along an axis, 2 along a given
// vector), axis 4 (0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z), the vector's x, y
// and z at 8, 12 and 16, whether g is given 20 (1 given, else standard), g
// 24 (m/s^2) and its unit 28. The unit direction of gravity is derived from
// the record and kept with it.
class PRJGravity : public PRJSetupRecord<PRJGravity, 32> {
public:
    enum Field : std::size_t {
        Option = 0,
        Axis = 4,
        DirectionX = 8,
        DirectionY = 12,
        DirectionZ = 16,
        GivenG = 20,
        G = 24,
        AccelerationUnit = 28,
    };
    static constexpr float standardG = 9.81f;

    // Standard gravity along -y.
    PRJGravity();
    explicit PRJGravity(const Record& record);
    ~PRJGravity() override;

    // The project's initial record; the same as a new one.
    static Record defaultRecord();

    // Copies the record; unless g is given it becomes the standard value.
    void setData(const Record& record);
    using PRJSetupRecord::getData;

    const CGVector& getDirection() const { return direction_; }
    // Derives the direction again from the record. An axis outside 0 to 5
    // keeps the direction it had.
    void updateDirection();

    // Fills a gravity sheet and enables what the gravity option uses; any
    // other sheet is left alone.
    void initialiseDataSet(qardata::DataSet* dataSet);
    // Applies the changed properties of the edited sheet (g taken as given,
    // without the standard-value rule); a change raises the gravity flag of
    // the change record and is told to the sheet's set-up observer.
    void applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                      qardata::ModelSetupDataChangeRecord* change);

    // Leaves the stream in scientific notation with six digits.
    std::ostream& dump(std::ostream& out) const;

private:
    CGVector direction_{0.0, -1.0, 0.0};
};

#endif
