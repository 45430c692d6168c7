#ifndef QARCORE_PROPERTIES_UNITCONVERSION_H
#define QARCORE_PROPERTIES_UNITCONVERSION_H

namespace qardata {

// Result codes of the conversion.
enum UnitConversionResult : int {
    UnitConverted = 0,
    UnitClassOutOfRange = 1,
    UnitIndexOutOfRange = 3,
    UnitTableMismatch = 5
};

// The fixed conversion table: 71 unit classes (ids 0 to 70), each with
// its units in a fixed order and unit 0 as its base unit. Class 70 is a
// sentinel in which every conversion fails.
constexpr int kUnitClassCount = 71;

// A converter of one class: converts *value in place from one unit index
// of the class to another.
using UnitConverter = int (*)(int unitClass, int fromUnit, int toUnit, double* value);

// Multiplies by the factor of the to-unit, then divides by that of the
// from-unit. Returns 0.
int linearUnitConverter(int unitClass, int fromUnit, int toUnit, double* value);
// Celsius 0, Fahrenheit 1, kelvin 2, Rankine 3, with their offsets.
// Returns 5 and leaves the value alone for any other index.
int temperatureUnitConverter(int unitClass, int fromUnit, int toUnit, double* value);

// Converts value from one unit of a class to another and writes it to
// *result only on success (result may point at the value's own variable).
// 0 done, 1 class out of range, 3 unit index out of range, 5 table mismatch.
int convertUnitValue(int unitClass, int fromUnit, int toUnit, double value, double* result);

// The class's unit count; 0 for a class of 71 or more.
int getUnitCount(unsigned unitClass);
// The unit's symbol as the table writes it; "UnitClassOutofrange" or
// "TypeOutofrange" when the class or the index is out of range.
const char* getUnitName(int unitClass, int unitIndex);
// The class's name ("LENGTH"); "UnitClassOutofrange" for 71 or more.
const char* getUnitClassName(unsigned unitClass);

} // namespace qardata

#endif
