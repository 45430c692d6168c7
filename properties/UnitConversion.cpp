/*
 * Converts values between the units of one class and supplies unit and class names, all from two
 * constant tables: a flat list of units, and a list of classes that each own one run of it.
 * convertUnitValue is the checked entry: it tests the class, both unit indices and the tables' own
 * numbering, then calls the converter stored with the class. Temperatures have their own converter
 * because their scales start at different zero points; the other classes only scale by factors.
 * Compile-time checks tie the sizes and offsets of the tables together, and nothing is modified at
 * run time, so calls can come in any order.
 */
#include "properties/UnitConversion.h"

namespace qardata {

namespace {

// A value in the base unit times factor gives the value in this unit: 2 m times 100 is 200 cm. The
// linear converter also divides by the source unit's factor, so a factor must not be zero. The
// temperature records carry factors too, but temperatureUnitConverter does not read them.
struct UnitRecord {
    // How many of this unit make one base unit of its class.
    double factor;
    // The unit's position in its class; the sentinel class breaks the rule
    // on purpose so that every conversion in it is refused.
    int index;
    // Points at a string literal, so getUnitName hands it out without a copy and the caller must
    // not free it.
    const char* name;
};

// One class as a slice of kUnits. MASS starts at 8 and has 3 units, so its unit 2, lbm, is entry
// 10 of the flat list, counted from zero.
struct UnitClassRecord {
    int firstUnit; // offset into kUnits
    int unitCount;
    // Repeats the row's position in kClasses. convertUnitValue compares the two and refuses the
    // conversion if a row has ended up in the wrong place.
    int id;
    const char* name;
    // Changes the value in place and relies on the indices having been checked by
    // convertUnitValue.
    UnitConverter converter;
};

// Factors are the exact doubles the stored projects were made with, so
// some keep their historic roundings: the rack unit "U" and its inverse,
// and "rad", which is not quite pi/180.
constexpr UnitRecord kUnits[] = {
    // 0 LENGTH
    {1.0, 0, "m"},
    {100.0, 1, "cm"},
    {1000.0, 2, "mm"},
    {1000000.0, 3, "micron"},
    {39.370078740157474, 4, "in"},
    {3.280839895013123, 5, "ft"},
    {22.49718785, 6, "U"},
    {39370.07874015747, 7, "mil"},
    // 1 MASS
    {1.0, 0, "kg"},
    {1000.0, 1, "g"},
    {2.2046229620740916, 2, "lbm"},
    // 2 TIME
    {1.0, 0, "s"},
    {1000.0, 1, "ms"},
    {0.016666666666666666, 2, "min"},
    {0.0002777777777777778, 3, "hr"},
    {1.1574074074074073e-5, 4, "day"},
    {1000000.0, 5, "micro-s"},
    {1000000000.0, 6, "nano-s"},
    {1000000000000.0, 7, "pico-s"},
    // 3 ANGLE
    {1.0, 0, "deg"},
    {0.017453292522222223, 1, "rad"},
    // 4 TEMPERATURE
    {1.0, 0, "degC"},
    {1.8, 1, "degF"},
    {1.0, 2, "K"},
    {1.8, 3, "R"},
    // 5 POWER
    {1.0, 0, "W"},
    {3.4095199531840215, 1, "Btu/hr"},
    {0.0009470888758844504, 2, "Btu/s"},
    {0.23866234528713468, 3, "Cal/s"},
    {0.7375622512939719, 4, "(ft lbf)/s"},
    {1000.0, 5, "mW"},
    {0.001, 6, "kW"},
    // 6 POWERA
    {1.0, 0, "W/m^2"},
    {0.31675476859145335, 1, "Btu/(hr ft^2)"},
    {0.0006451600000000002, 2, "W/in^2"},
    // 7 POWERV
    {1.0, 0, "W/m^3"},
    {0.09654685346667499, 1, "Btu/(hr ft^3)"},
    {1e-6, 2, "mW/mm^3"},
    // 8 AREA
    {1.0, 0, "m^2"},
    {1550.0031000061995, 1, "in^2"},
    {10.76391041670972, 2, "ft^2"},
    {1000000.0, 3, "mm^2"},
    // 9 VOLUME
    {1.0, 0, "m^3"},
    {1000000.0, 1, "cm^3"},
    {1000000000.0, 2, "mm^3"},
    {61023.744094732254, 3, "in^3"},
    {35.31466672148858, 4, "ft^3"},
    // 10 VELOCITY
    {1.0, 0, "m/s"},
    {100.0, 1, "cm/s"},
    {3.280839895013123, 2, "ft/s"},
    {196.85039370078738, 3, "ft/min"},
    {3.6, 4, "km/hr"},
    // 11 VOLRATE
    {1.0, 0, "m^3/s"},
    {3600.0, 1, "m^3/hr"},
    {1000.0, 2, "l/s"},
    {2118.8800032893146, 3, "cfm"},
    // 12 FORCE
    {1.0, 0, "N"},
    {0.22480897419440266, 1, "lbf"},
    // 13 PRESSURE
    {1.0, 0, "Pa"},
    {0.00401474213311279, 1, "in H2O"},
    {0.007500637554192106, 2, "mm_Hg"},
    {0.0002952998016471232, 3, "in Hg"},
    {9.869232667160129e-6, 4, "Atm"},
    {0.00014503775779126088, 5, "psi"},
    // 14 MDOT
    {1.0, 0, "kg/s"},
    {2.2046229620740916, 1, "lb/s"},
    // 15 MDOTA
    {1.0, 0, "kg/(m^2s)"},
    {0.20481617523048787, 1, "lb/(ft^2s)"},
    // 16 DVISC
    {1.0, 0, "N s/m^2"},
    {1000.0, 1, "Centipoise"},
    {0.010197162129779282, 2, "gmf s/cm^2"},
    {0.02088543712194156, 3, "lbf s/ft^2"},
    // 17 DENSITY
    {1.0, 0, "kg/m^3"},
    {0.001, 1, "gm/cm^3"},
    {0.06242797021025271, 2, "lb/ft^3"},
    {3.612729757537773e-5, 3, "lb/in^3"},
    // 18 COND
    {1.0, 0, "W/(m K)"},
    {0.577345378739161, 1, "Btu/(hr ft F)"},
    {0.002386623452871347, 2, "Cal/(s cm C)"},
    {0.577345378739161, 3, "Btu/(hr ft R)"},
    // 19 HTC
    {1.0, 0, "W/(m^2 K)"},
    {0.17597487143969628, 1, "Btu/(hr ft^2 F)"},
    // 20 CP
    {1.0, 0, "J/(kg K)"},
    {0.00023866234528713469, 1, "Cal/(gm C)"},
    {0.00023866234528713466, 2, "Btu/(lb F)"},
    // 21 ENERGY
    {1.0, 0, "J"},
    {0.001, 1, "kJ"},
    {0.23866234528713468, 2, "Cal"},
    {10000000.0, 3, "erg"},
    {9.470888758844504e-9, 4, "Therm"},
    {0.0009470888758844504, 5, "Btu"},
    // 22 EXPAND
    {1.0, 0, "1/K"},
    {1.0, 1, "1/C"},
    {0.5555555555555556, 2, "1/F"},
    {0.5555555555555556, 3, "1/R"},
    // 23 STEFAN
    {1.0, 0, "W/(m^2 K^4)"},
    {0.030174017736573435, 1, "Btu/(hr ft^2 R^4)"},
    // 24 DIFF
    {1.0, 0, "m^2/s"},
    {1550.0031000061995, 1, "in^2/s"},
    // 25 ANGVEL
    {1.0, 0, "rad/s"},
    {9.549296584266841, 1, "rpm"},
    // 26 DKDT
    {1.0, 0, "W/(m K^2)"},
    {0.32074743263286726, 1, "Btu/(hr ft F^2)"},
    {0.002386623452871347, 2, "Cal/(s cm C^2)"},
    {0.32074743263286726, 3, "Btu/(hr ft R^2)"},
    // 27 DVISDT
    {1.0, 0, "(N s)/(m^2 K)"},
    {1000.0, 1, "Centipoise/C"},
    {0.010197162129779282, 2, "(gmf s)/(cm^2 C)"},
    {0.011603020623300868, 3, "(lbf s)/(ft^2 F)"},
    // 28 RESIST
    {1.0, 0, "K/W"},
    {0.5279335580127777, 1, "(F hr)/Btu"},
    {0.001, 2, "K/mW"},
    {1000.0, 3, "mK/W"},
    // 29 ACCELERATION
    {1.0, 0, "m/s^2"},
    {3.280839895013123, 1, "ft/s^2"},
    // 30 SPENERGY
    {1.0, 0, "J/kg"},
    {0.001, 1, "kJ/kg"},
    {0.0004295922215168424, 2, "Btu/lb"},
    {0.00023866234528713469, 3, "Cal/gm"},
    // 31 SPDISP
    {1.0, 0, "W/kg"},
    {0.3345525579576107, 1, "(ft lbf)/(lb s)"},
    // 32 RTIME
    {1.0, 0, "1/s"},
    {0.001, 1, "1/ms"},
    {60.0, 2, "1/min"},
    {3600.0, 3, "1/hr"},
    {86400.0, 4, "1/day"},
    {1e-6, 5, "1/micro-s"},
    {1e-9, 6, "1/nano-s"},
    {1e-12, 7, "1/pico-s"},
    // 33 POWERDISS
    {1.0, 0, "W/s"},
    {0.7375622512939719, 1, "(ft lbf)/s^2"},
    // 34 HTCA
    {1.0, 0, "W/K"},
    {1.8941777517689007, 1, "BTU/(hr F)"},
    // 35 RHTC
    {1.0, 0, "(K m^2)/W"},
    {5.682629524424365, 1, "(F ft^2 hr)/Btu"},
    {1550.0031000061995, 2, "(C in^2)/W"},
    // 36 PCOEFF
    {1.0, 0, "m s"},
    {3.280839895013123, 1, "ft s"},
    // 37 FORCEV
    {1.0, 0, "N/m^3"},
    {0.006365881234767789, 1, "lbf/ft^3"},
    // 38 POWDISSA
    {1.0, 0, "W/(s m^2)"},
    {0.06852177533445394, 1, "ft lbf/(s^2 ft^2)"},
    // 39 POWDISSV
    {1.0, 0, "W/(m^3 s)"},
    {0.020885437121941564, 1, "ft lbf/(ft^3 s^2)"},
    // 40 MDOTV
    {1.0, 0, "kg/(m^3 s)"},
    {0.06242797021025271, 1, "lb/(ft^3 s)"},
    // 41 DELTAT
    {1.0, 0, "degC"},
    {1.8, 1, "degF"},
    // 42 RLENGTH
    {1.0, 0, "1/m"},
    {0.01, 1, "1/cm"},
    {0.001, 2, "1/mm"},
    {1e-6, 3, "1/micron"},
    {0.025400000000000002, 4, "1/in"},
    {0.3048, 5, "1/ft"},
    {0.044450000003000374, 6, "1/U"},
    {2.5400000000000008e-5, 7, "1/mil"},
    // 43 DIMENSIONLESS
    {1.0, 0, "Dimensionless"},
    // 44 CONCENTRATION
    {1.0, 0, "kg/kg"},
    {1.0, 1, "lb/lb"},
    {1000000.0, 2, "ppm"},
    // 45 PCOEFFVOL
    {1.0, 0, "s/m^2"},
    {0.09290304000000002, 1, "s/ft^2"},
    // 46 PCOEFFAREA
    {1.0, 0, "s/m"},
    {0.3048, 1, "s/ft"},
    // 47 TCOEFFVOL
    {1.0, 0, "W/(K m^3)"},
    {1.8941777517689007, 1, "Btu/(hr F m^3)"},
    // 48 FREQUENCY
    {1.0, 0, "Hz"},
    {0.001, 1, "KHz"},
    {1e-6, 2, "MHz"},
    {1e-9, 3, "GHz"},
    // 49 ECONDUCT
    {1.0, 0, "Siemens/m"},
    {1.0, 1, "mhos/m"},
    // 50 MCONDUCT
    {1.0, 0, "ohms/m"},
    // 51 VOLTAGE
    {1.0, 0, "V"},
    {1000.0, 1, "mV"},
    {0.001, 2, "KV"},
    // 52 IMPEDANCE
    {1.0, 0, "Ohm"},
    {1000.0, 1, "mOhm"},
    {0.001, 2, "KOhm"},
    {1e-6, 3, "MOhm"},
    // 53 INDUCTANCE
    {1.0, 0, "H"},
    {1000.0, 1, "milliH"},
    {1000000.0, 2, "microH"},
    {1000000000.0, 3, "nanoH"},
    // 54 CAPACITANCE
    {1.0, 0, "F"},
    {1000.0, 1, "milliF"},
    {1000000.0, 2, "microF"},
    {1000000000.0, 3, "nanoF"},
    {1000000000000.0, 4, "picoF"},
    // 55 EFIELD
    {1.0, 0, "V/m"},
    {1000.0, 1, "mV/m"},
    {0.001, 2, "KV/m"},
    // 56 HFIELD
    {1.0, 0, "A/m"},
    // 57 CURRENT
    {1.0, 0, "A"},
    {1000.0, 1, "mA"},
    // 58 LENGTHTIME
    {1.0, 0, "m"},
    {100.0, 1, "cm"},
    {1000.0, 2, "mm"},
    {1000000.0, 3, "micron"},
    {39.370078740157474, 4, "in"},
    {3335.6409519815206, 5, "ps"},
    {3.3356409519815204, 6, "ns"},
    {0.0033356409519815205, 7, "us"},
    {3.3356409519815205e-6, 8, "ms"},
    // 59 ELECRESISTIVITY
    {1.0, 0, "Ohm m"},
    {100000000.0, 1, "micro-Ohm cm"},
    // 60 ELECRESISTIVITYCOEFF
    {1.0, 0, "OhmMetre/K"},
    {100000000.0, 1, "MicroOhmCMetre/K"},
    // 61 THICKNESS
    {1.0, 0, "Oz"},
    {0.034, 1, "mm"},
    {34.0, 2, "micron"},
    {1.338582677165354, 3, "mil"},
    // 62 THERMALCAPACITANCE
    {1.0, 0, "J/K"},
    {1000.0, 1, "mJ/K"},
    // 63 TEMPERATUREL
    {1.0, 0, "degC/m"},
    {0.001, 1, "degC/mm"},
    {0.025400000000000002, 2, "degC/in"},
    {0.3048, 3, "degC/ft"},
    {2.5400000000000008e-5, 4, "degC/mil"},
    {1.8, 5, "degF/m"},
    {0.0018, 6, "degF/mm"},
    {0.04572000000000001, 7, "degF/in"},
    {0.5486400000000001, 8, "degF/ft"},
    {4.572000000000001e-5, 9, "degF/mil"},
    // 64 VOLRATEOVERPOWER
    {1.0, 0, "(m^3/s)/W"},
    {1000.0, 1, "(m^3/s)/kW"},
    {1000000.0, 2, "(l/s)/kW"},
    {2118880.0032893145, 3, "cfm/kW"},
    // 65 SPECEXTCOEFF
    {1.0, 0, "m^2/kg"},
    {0.001, 1, "m^2/g"},
    // 66 TIMESOLAR
    {1.0, 0, "hr"},
    {3600.0, 1, "s"},
    // 67 CURRENTA
    {1.0, 0, "Amps/m^2"},
    {0.0001, 1, "Amps/cm^2"},
    {1e-6, 2, "Amps/mm^2"},
    {0.001, 3, "milliAmps/mm^2"},
    {6.451600000000003e-7, 4, "milliAmps/mil^2"},
    // 68 CURRENTV
    {1.0, 0, "Amps/m^3"},
    {1000.0, 1, "mAmps/m^3"},
    // 69 ELECRESAREA
    {1.0, 0, "Ohm m^2"},
    {10000.0, 1, "Ohm cm^2"},
    {1000000.0, 2, "Ohm mm^2"},
    {10000000.0, 3, "mOhm cm^2"},
    // 70 ENDUNIT
    {1.0, 70, "ENDUNIT"},
};

// A row's position is the class number callers pass, so inserting a class in the middle renumbers
// those behind it. A unit added to one class raises that row's unitCount and the firstUnit of
// every later row: with a fourth MASS unit, TIME would start at 12 instead of 11.
constexpr UnitClassRecord kClasses[] = {
    {0, 8, 0, "LENGTH", linearUnitConverter},
    {8, 3, 1, "MASS", linearUnitConverter},
    {11, 8, 2, "TIME", linearUnitConverter},
    {19, 2, 3, "ANGLE", linearUnitConverter},
    {21, 4, 4, "TEMPERATURE", temperatureUnitConverter},
    {25, 7, 5, "POWER", linearUnitConverter},
    {32, 3, 6, "POWERA", linearUnitConverter},
    {35, 3, 7, "POWERV", linearUnitConverter},
    {38, 4, 8, "AREA", linearUnitConverter},
    {42, 5, 9, "VOLUME", linearUnitConverter},
    {47, 5, 10, "VELOCITY", linearUnitConverter},
    {52, 4, 11, "VOLRATE", linearUnitConverter},
    {56, 2, 12, "FORCE", linearUnitConverter},
    {58, 6, 13, "PRESSURE", linearUnitConverter},
    {64, 2, 14, "MDOT", linearUnitConverter},
    {66, 2, 15, "MDOTA", linearUnitConverter},
    {68, 4, 16, "DVISC", linearUnitConverter},
    {72, 4, 17, "DENSITY", linearUnitConverter},
    {76, 4, 18, "COND", linearUnitConverter},
    {80, 2, 19, "HTC", linearUnitConverter},
    {82, 3, 20, "CP", linearUnitConverter},
    {85, 6, 21, "ENERGY", linearUnitConverter},
    {91, 4, 22, "EXPAND", linearUnitConverter},
    {95, 2, 23, "STEFAN", linearUnitConverter},
    {97, 2, 24, "DIFF", linearUnitConverter},
    {99, 2, 25, "ANGVEL", linearUnitConverter},
    {101, 4, 26, "DKDT", linearUnitConverter},
    {105, 4, 27, "DVISDT", linearUnitConverter},
    {109, 4, 28, "RESIST", linearUnitConverter},
    {113, 2, 29, "ACCELERATION", linearUnitConverter},
    {115, 4, 30, "SPENERGY", linearUnitConverter},
    {119, 2, 31, "SPDISP", linearUnitConverter},
    {121, 8, 32, "RTIME", linearUnitConverter},
    {129, 2, 33, "POWERDISS", linearUnitConverter},
    {131, 2, 34, "HTCA", linearUnitConverter},
    {133, 3, 35, "RHTC", linearUnitConverter},
    {136, 2, 36, "PCOEFF", linearUnitConverter},
    {138, 2, 37, "FORCEV", linearUnitConverter},
    {140, 2, 38, "POWDISSA", linearUnitConverter},
    {142, 2, 39, "POWDISSV", linearUnitConverter},
    {144, 2, 40, "MDOTV", linearUnitConverter},
    {146, 2, 41, "DELTAT", linearUnitConverter},
    {148, 8, 42, "RLENGTH", linearUnitConverter},
    {156, 1, 43, "DIMENSIONLESS", linearUnitConverter},
    {157, 3, 44, "CONCENTRATION", linearUnitConverter},
    {160, 2, 45, "PCOEFFVOL", linearUnitConverter},
    {162, 2, 46, "PCOEFFAREA", linearUnitConverter},
    {164, 2, 47, "TCOEFFVOL", linearUnitConverter},
    {166, 4, 48, "FREQUENCY", linearUnitConverter},
    {170, 2, 49, "ECONDUCT", linearUnitConverter},
    {172, 1, 50, "MCONDUCT", linearUnitConverter},
    {173, 3, 51, "VOLTAGE", linearUnitConverter},
    {176, 4, 52, "IMPEDANCE", linearUnitConverter},
    {180, 4, 53, "INDUCTANCE", linearUnitConverter},
    {184, 5, 54, "CAPACITANCE", linearUnitConverter},
    {189, 3, 55, "EFIELD", linearUnitConverter},
    {192, 1, 56, "HFIELD", linearUnitConverter},
    {193, 2, 57, "CURRENT", linearUnitConverter},
    {195, 9, 58, "LENGTHTIME", linearUnitConverter},
    {204, 2, 59, "ELECRESISTIVITY", linearUnitConverter},
    {206, 2, 60, "ELECRESISTIVITYCOEFF", linearUnitConverter},
    {208, 4, 61, "THICKNESS", linearUnitConverter},
    {212, 2, 62, "THERMALCAPACITANCE", linearUnitConverter},
    {214, 10, 63, "TEMPERATUREL", linearUnitConverter},
    {224, 4, 64, "VOLRATEOVERPOWER", linearUnitConverter},
    {228, 2, 65, "SPECEXTCOEFF", linearUnitConverter},
    {230, 2, 66, "TIMESOLAR", linearUnitConverter},
    {232, 5, 67, "CURRENTA", linearUnitConverter},
    {237, 2, 68, "CURRENTV", linearUnitConverter},
    {239, 4, 69, "ELECRESAREA", linearUnitConverter},
    {243, 1, 70, "ENDUNIT", linearUnitConverter},
};

// A unit added or dropped stops the build here until the number follows; classesTileUnits then
// requires the class rows to match as well.
static_assert(sizeof(kUnits) / sizeof(kUnits[0]) == 244, "the table holds 244 units");
// The range checks in the functions below compare with kUnitClassCount, so they protect kClasses
// only while it has exactly that many rows.
static_assert(sizeof(kClasses) / sizeof(kClasses[0]) == kUnitClassCount,
              "the table holds 71 classes");

// Keeps a running offset and requires each class to start where the one before it ended: LENGTH
// covers 0 to 7, so MASS starts at 8, and its 3 units put TIME at 11. This rules out gaps and
// overlaps, but it does not look at the unit records themselves.
constexpr bool classesTileUnits() {
    int next = 0;
    for (const UnitClassRecord& c : kClasses) {
        if (c.firstUnit != next)
            return false;
        next += c.unitCount;
    }
    // The last class must end exactly where the list does, 243 plus 1 being 244; otherwise units
    // at the end could belong to no class.
    return next == static_cast<int>(sizeof(kUnits) / sizeof(kUnits[0]));
}
static_assert(classesTileUnits(), "every class owns a contiguous run of units");

// Checks nothing, so both arguments must be in range. An index past the class silently reads a
// neighbour: class 1 with index 3 would be entry 11, the s of TIME.
const UnitRecord& unitAt(int unitClass, int unitIndex) {
    return kUnits[kClasses[unitClass].firstUnit + unitIndex];
}

// The absolute zero offset and its Rankine counterpart. The Rankine
// constant is the double product of the two, one unit in the last place
// below 491.67; stored temperatures were converted with it.
constexpr double kKelvinOffset = 273.15;
constexpr double kFahrenheitScale = 1.8;
constexpr double kRankineOffset = kKelvinOffset * kFahrenheitScale;

} // namespace

// Passes through the base unit in one expression: 5 in to cm is 5 * 100 / 39.370078740157474,
// about 12.7. Multiplying before dividing is part of the result, since the other order can round
// differently in the last digit. The indices are not checked here.
int linearUnitConverter(int unitClass, int fromUnit, int toUnit, double* value) {
    *value = *value * unitAt(unitClass, toUnit).factor / unitAt(unitClass, fromUnit).factor;
    return UnitConverted;
}

int temperatureUnitConverter(int, int fromUnit, int toUnit, double* value) {
    // Matters for direct calls, since convertUnitValue has already limited both indices to the
    // four units of the class. On refusal the value stays as it was.
    if (fromUnit < 0 || fromUnit > 3 || toUnit < 0 || toUnit > 3)
        return UnitTableMismatch;
    const double v = *value;
    // Starting from the input lets the default branch return a value converted to its own unit
    // unchanged, without any rounding.
    double r = v;
    // Packs the pair into one number: degF to K is 1 * 4 + 2, or 6. With both indices between 0
    // and 3, no two pairs share a number.
    switch (fromUnit * 4 + toUnit) {
    case 0 * 4 + 1: r = v * kFahrenheitScale + 32; break;
    case 0 * 4 + 2: r = v + kKelvinOffset; break;
    case 0 * 4 + 3: r = (v + kKelvinOffset) * kFahrenheitScale; break;
    case 1 * 4 + 0: r = (v - 32) / kFahrenheitScale; break;
    // The 32 must go before the division and the kelvin offset must come after it: 212 becomes
    // 180, then 100, then 373.15.
    case 1 * 4 + 2: r = (v - 32) / kFahrenheitScale + kKelvinOffset; break;
    // Both scales have degrees of the same size, so only the zero point moves: 32 degF becomes
    // about 491.67 R.
    case 1 * 4 + 3: r = v - 32 + kRankineOffset; break;
    case 2 * 4 + 0: r = v - kKelvinOffset; break;
    case 2 * 4 + 1: r = (v - kKelvinOffset) * kFahrenheitScale + 32; break;
    case 2 * 4 + 3: r = v * kFahrenheitScale; break;
    // Scales to kelvin first and only then takes off the offset: 671.67 becomes 373.15 and then
    // 100.
    case 3 * 4 + 0: r = v / kFahrenheitScale - kKelvinOffset; break;
    case 3 * 4 + 1: r = v + 32 - kRankineOffset; break;
    case 3 * 4 + 2: r = v / kFahrenheitScale; break;
    default: break; // the same unit
    }
    *value = r;
    return UnitConverted;
}

// Returns a status code and writes the result only on success, so after a refusal the caller's
// variable still holds its old content. The checks go from the class to its unit count to the unit
// records, because each one reads an entry that the check before has shown to exist. The value
// itself is not tested.
int convertUnitValue(int unitClass, int fromUnit, int toUnit, double value, double* result) {
    // The cast turns a negative class into a very large number, so one comparison refuses both
    // ends of the range.
    if (static_cast<unsigned>(unitClass) >= static_cast<unsigned>(kUnitClassCount))
        return UnitClassOutOfRange;
    const UnitClassRecord& c = kClasses[unitClass];
    // The limit belongs to the class: index 5 is fine for ENERGY with its 6 units but refused for
    // MASS with 3. Without this test unitAt would pick a unit of another class.
    if (fromUnit < 0 || fromUnit >= c.unitCount || toUnit < 0 || toUnit >= c.unitCount)
        return UnitIndexOutOfRange;
    // Compares the numbers stored in the tables with the positions they were read from. ENDUNIT is
    // the class that fails here: its single unit passes the range check as index 0 but is recorded
    // as 70, so even converting 0 to 0 is refused.
    if (c.id != unitClass || unitAt(unitClass, fromUnit).index != fromUnit ||
        unitAt(unitClass, toUnit).index != toUnit)
        return UnitTableMismatch;
    // The converters work in place, so they get a copy and the result is written in one step at
    // the end.
    double local = value;
    // The converter has checked nothing the table has not; its own code
    // adds nothing here.
    c.converter(unitClass, fromUnit, toUnit, &local);
    *result = local;
    return UnitConverted;
}

// An unknown class counts as having no units, so a loop up to the count does nothing. ENDUNIT
// still reports 1, although conversions in it are refused.
int getUnitCount(unsigned unitClass) {
    if (unitClass >= static_cast<unsigned>(kUnitClassCount))
        return 0;
    return kClasses[unitClass].unitCount;
}

// Never returns null: a bad class or unit index gives one of two marker texts, with the class
// tested first. Compare the index with getUnitCount to tell a marker from a real name. Class 4
// with unit 1 reads entry 22 and gives degF.
const char* getUnitName(int unitClass, int unitIndex) {
    if (unitClass < 0 || unitClass >= kUnitClassCount)
        return "UnitClassOutofrange";
    if (unitIndex < 0 || unitIndex >= kClasses[unitClass].unitCount)
        return "TypeOutofrange";
    return unitAt(unitClass, unitIndex).name;
}

// The class is unsigned, so a negative number passed in arrives as a large one and gets the marker
// text from the single test.
const char* getUnitClassName(unsigned unitClass) {
    if (unitClass >= static_cast<unsigned>(kUnitClassCount))
        return "UnitClassOutofrange";
    return kClasses[unitClass].name;
}

} // namespace qardata
