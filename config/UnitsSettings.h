#ifndef QARCORE_CONFIG_UNITSSETTINGS_H
#define QARCORE_CONFIG_UNITSSETTINGS_H

#include <string>

class QARUserConfig;
struct DisplayUnitRecord;

// The unit classes: id, the key the configuration files hold for it, and
// the name of its accessor (the key with only its first letter upper case:
// getLengthUnitIndex). Three keys are not the class names of the conversion
// table (ACCEL, POWERDISSA, POWERDISSV): the files have always held these.
#define QAR_UNIT_CLASSES(X) \
    X(0, LENGTH, Length) \
    X(1, MASS, Mass) \
    X(2, TIME, Time) \
    X(3, ANGLE, Angle) \
    X(4, TEMPERATURE, Temperature) \
    X(5, POWER, Power) \
    X(6, POWERA, Powera) \
    X(7, POWERV, Powerv) \
    X(8, AREA, Area) \
    X(9, VOLUME, Volume) \
    X(10, VELOCITY, Velocity) \
    X(11, VOLRATE, Volrate) \
    X(12, FORCE, Force) \
    X(13, PRESSURE, Pressure) \
    X(14, MDOT, Mdot) \
    X(15, MDOTA, Mdota) \
    X(16, DVISC, Dvisc) \
    X(17, DENSITY, Density) \
    X(18, COND, Cond) \
    X(19, HTC, Htc) \
    X(20, CP, Cp) \
    X(21, ENERGY, Energy) \
    X(22, EXPAND, Expand) \
    X(23, STEFAN, Stefan) \
    X(24, DIFF, Diff) \
    X(25, ANGVEL, Angvel) \
    X(26, DKDT, Dkdt) \
    X(27, DVISDT, Dvisdt) \
    X(28, RESIST, Resist) \
    X(29, ACCEL, Accel) \
    X(30, SPENERGY, Spenergy) \
    X(31, SPDISP, Spdisp) \
    X(32, RTIME, Rtime) \
    X(33, POWERDISS, Powerdiss) \
    X(34, HTCA, Htca) \
    X(35, RHTC, Rhtc) \
    X(36, PCOEFF, Pcoeff) \
    X(37, FORCEV, Forcev) \
    X(38, POWERDISSA, Powerdissa) \
    X(39, POWERDISSV, Powerdissv) \
    X(40, MDOTV, Mdotv) \
    X(41, DELTAT, Deltat) \
    X(42, RLENGTH, Rlength) \
    X(43, DIMENSIONLESS, Dimensionless) \
    X(44, CONCENTRATION, Concentration) \
    X(45, PCOEFFVOL, Pcoeffvol) \
    X(46, PCOEFFAREA, Pcoeffarea) \
    X(47, TCOEFFVOL, Tcoeffvol) \
    X(48, FREQUENCY, Frequency) \
    X(49, ECONDUCT, Econduct) \
    X(50, MCONDUCT, Mconduct) \
    X(51, VOLTAGE, Voltage) \
    X(52, IMPEDANCE, Impedance) \
    X(53, INDUCTANCE, Inductance) \
    X(54, CAPACITANCE, Capacitance) \
    X(55, EFIELD, Efield) \
    X(56, HFIELD, Hfield) \
    X(57, CURRENT, Current) \
    X(58, LENGTHTIME, Lengthtime) \
    X(59, ELECRESISTIVITY, Elecresistivity) \
    X(60, ELECRESISTIVITYCOEFF, Elecresistivitycoeff) \
    X(61, THICKNESS, Thickness) \
    X(62, THERMALCAPACITANCE, Thermalcapacitance) \
    X(63, TEMPERATUREL, Temperaturel) \
    X(64, VOLRATEOVERPOWER, Volrateoverpower) \
    X(65, SPECEXTCOEFF, Specextcoeff) \
    X(66, TIMESOLAR, Timesolar) \
    X(67, CURRENTA, Currenta) \
    X(68, CURRENTV, Currentv) \
    X(69, ELECRESAREA, Elecresarea)

// The unit shown for each unit class, kept by the user configuration in its
// "Units" group under a fixed key per class. A small holder: build one where
// it is needed.
class UnitsSettings {
public:
    // Unit-class ids with a key: 0 to kClassCount - 1.
    static constexpr int kClassCount = 70;

    UnitsSettings();

    // The class's key ("LENGTH" for 0); empty for an id without one.
    static std::string unitClassName(int id);
    // The stored unit index of the class; 0 when none is stored or the id
    // has no key.
    int getUnitIndex(int id) const;
    // Stores the index in memory; an id without a key is refused.
    void setUnitIndex(int id, int index);
    // Fills every position of the record that has a unit class; the others
    // keep what the caller put there.
    void readAll(DisplayUnitRecord& record) const;

    // The unit index of one class, by its id.
    template <int Id>
    int unitIndexOf() const {
        static_assert(Id >= 0 && Id < kClassCount, "no unit class with this id");
        return getUnitIndex(Id);
    }

    // One accessor per class, named after its key (getLengthUnitIndex for
    // LENGTH), each the stored unit index of that class.
#define QAR_UNIT_ACCESSOR(id, key, name) \
    int get##name##UnitIndex() const { return unitIndexOf<id>(); }
    QAR_UNIT_CLASSES(QAR_UNIT_ACCESSOR)
#undef QAR_UNIT_ACCESSOR

private:
    QARUserConfig* config_;
};

namespace qarcore {
namespace testing {
// Empties the key table, so that the next look-up builds it again.
void resetUnitClassNames();
}  // namespace testing
}  // namespace qarcore

#endif
