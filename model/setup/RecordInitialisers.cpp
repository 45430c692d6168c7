/*
 * Fills fixed-length byte records with default values, driven mostly by constant tables that give
 * a byte offset, a storage kind, a value and a slot or axis for each field. An initialiser first
 * clears its record, writes a name where the kind carries one, and then lets writeRows walk the
 * kind's table. Fields a table can't express (configured values, quotients, angles, repeated
 * blocks, material identities) are written after that pass, because the clear would wipe them and
 * the rows could overwrite them. Object initialisers also pass their sizes through absolute(),
 * whose verdict becomes their return value. The records share no state here; the product
 * configuration is read afresh on each call that needs it.
 */
#include "model/setup/RecordInitialisers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "config/ProductConfig.h"
#include "io/Messenger.h"
#include "model/setup/RecordIdentity.h"

using namespace recordinit;

namespace {

// How one default field is written.
enum class K : std::uint8_t {
    U32,      // an unsigned word: value
    F32,      // a single-precision value
    F64,      // a double-precision value
    Unit,     // the display unit of slot `arg`, or `value` without units
    SizeF32,  // `value` times the size along axis `arg`, single precision
    SizeF64,  // the same in double precision
    SizeF64R, // the same, the size first rounded to single precision
};

// One table entry. The value is held as a double for all kinds, which keeps a 32-bit word exact,
// and is narrowed when writeRows stores it.
struct Row {
    std::uint16_t at;
    K kind;
    double value;
    // Has two meanings: a display-unit slot for K::Unit, an axis for the size kinds. Rows of the
    // other kinds leave it 0.
    std::uint8_t arg;
};

constexpr Row u(std::uint16_t at, double v) { return {at, K::U32, v, 0}; }
constexpr Row f(std::uint16_t at, double v) { return {at, K::F32, v, 0}; }
constexpr Row d(std::uint16_t at, double v) { return {at, K::F64, v, 0}; }
// The third argument is the code stored when the caller has no display units. It is 0 unless
// given: un(332, FREQUENCY, 3) stores 3 without units and the caller's frequency unit with them.
constexpr Row un(std::uint16_t at, UnitSlot slot, double withoutUnits = 0) { return {at, K::Unit, withoutUnits, slot}; }
// The axis comes before the factor here, the reverse of their order in Row. sf(100, X, 0.5) stores
// half the x size at byte 100.
constexpr Row sf(std::uint16_t at, std::uint8_t axis, double factor = 1.0) { return {at, K::SizeF32, factor, axis}; }
constexpr Row sd(std::uint16_t at, std::uint8_t axis, double factor = 1.0) { return {at, K::SizeF64, factor, axis}; }
// Takes no factor, because writeRows ignores the row's value for this kind.
constexpr Row sdr(std::uint16_t at, std::uint8_t axis) { return {at, K::SizeF64R, 1.0, axis}; }

// Positions in the caller's size array and in AbsSizes::v alike.
constexpr std::uint8_t X = 0, Y = 1, Z = 2;

// Looks up the unit code for a slot and falls back to withoutUnits both for a null pointer and for
// a slot past the end of the unit table. Only the code is looked up: the default values themselves
// are stored as the tables give them, with no conversion to the chosen display unit.
std::uint32_t unitOf(const Units* units, std::uint8_t slot, double withoutUnits) {
    if (!units || slot >= Units::kPositions) return static_cast<std::uint32_t>(withoutUnits);
    return static_cast<std::uint32_t>(units->units[slot]);
}

// Both lengths are deduced, so a table can grow without a count to keep in step. A row's offset
// plus its width (4 bytes for words and floats, 8 for doubles) must stay within N. Rows are
// applied in table order, so of two rows at one offset the later would win.
template <std::size_t N, std::size_t M>
void writeRows(Record<N>& r, const Row (&rows)[M], const Units* units, const double* sizes) {
    for (const Row& row : rows) {
        // Worked out for every row, including those that don't use it. A unit row's arg may be as
        // high as 67, far past the three sizes, so an arg of 3 or more is redirected to index 0;
        // the value read that way is not used. Without sizes the size rows store 0.
        const double size = sizes ? sizes[row.arg < 3 ? row.arg : 0] : 0.0;
        switch (row.kind) {
            case K::U32: r.setUInt32(row.at, static_cast<std::uint32_t>(row.value)); break;
            case K::F32: r.setFloat(row.at, static_cast<float>(row.value)); break;
            case K::F64: r.setDouble(row.at, row.value); break;
            case K::Unit: r.setUInt32(row.at, unitOf(units, row.arg, row.value)); break;
            // The product is formed in double precision and rounded once, on storing.
            case K::SizeF32: r.setFloat(row.at, static_cast<float>(row.value * size)); break;
            case K::SizeF64: r.setDouble(row.at, row.value * size); break;
            // Rounds before widening, so a size of 0.1 is stored as about 0.1000000015 and equals
            // the same size kept elsewhere as a float. Changing this to a plain double would alter
            // the stored bytes.
            case K::SizeF64R: r.setDouble(row.at, static_cast<double>(static_cast<float>(size))); break;
        }
    }
}

// Zero-fills the record and writes the name.
template <std::size_t N>
void begin(Record<N>& r, const char* name) {
    // The clear has to come before the name, which it would otherwise erase.
    r.clear();
    recordidentity::writeName(r, name);
}

// For records that don't depend on an object's size. It passes no sizes, so a size row in a table
// used here would store 0; such tables need sized() instead.
template <std::size_t N, std::size_t M>
void named(Record<N>& r, const char* name, const Units* units, const Row (&rows)[M]) {
    begin(r, name);
    writeRows(r, rows, units, nullptr);
}

// The absolute sizes; a missing or unusable size counts as 0. False when a
// size was no number.
struct AbsSizes {
    double v[3] = {0.0, 0.0, 0.0};
    bool usable = true;
};

// Works on each axis separately: {-0.2, NaN, 0.05} becomes {0.2, 0, 0.05} with usable false.
// Infinities are treated like NaN.
AbsSizes absolute(Sizes sizes) {
    AbsSizes out;
    // Having no sizes is not an error: all three stay 0 and usable stays true, so the initialiser
    // still returns true.
    if (!sizes) return out;
    for (int i = 0; i < 3; ++i) {
        if (std::isfinite(sizes[i])) {
            out.v[i] = std::fabs(sizes[i]);
        } else {
            out.usable = false;
        }
    }
    // Placed after the loop so that several bad axes give one message.
    if (!out.usable) Messenger().message(1000, 1, 999, "Object size is not a number: taken as 0");
    return out;
}

// The counterpart of named() for objects with sizes. The cleaned sizes come back through s so that
// the caller can derive further fields from the same numbers the rows used. The record is filled
// completely even when the result is false.
template <std::size_t N, std::size_t M>
bool sized(Record<N>& r, const char* name, const Units* units, Sizes sizes, const Row (&rows)[M], AbsSizes& s) {
    begin(r, name);
    s = absolute(sizes);
    writeRows(r, rows, units, s.v);
    return s.usable;
}

// ---- configuration defaults ------------------------------------------------

void reportConfigured(const char* key, double value) {
    // std::to_string prints six decimals, so a very small refused value such as 1e-10 appears in
    // the message as 0.000000.
    const std::string text =
        std::string("Configured default \"defaultValues.") + key + "\" <" + std::to_string(value) + "> is not usable";
    Messenger().message(1000, 1, 999, text.c_str());
}

// A configured float within [low, high], or nothing.
bool configuredFloat(const char* key, double low, double high, float& out) {
    double value = 0.0;
    // A key that isn't configured is the normal case and gives no message. On either false return,
    // out is left untouched.
    if (!ProductConfig::instance().getDefaultDouble(key, &value)) return false;
    // The range test is written as a negation so that NaN, which fails both comparisons, is
    // refused; testing value < low || value > high would let it through. The FLT_MAX test keeps
    // the cast below in range even for a caller that passes wider limits.
    if (!(value >= low && value <= high) || std::fabs(value) > FLT_MAX) {
        reportConfigured(key, value);
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// ---- attribute tables ------------------------------------------------------

constexpr Row thermalRows[] = {un(68, POWER), un(88, POWER), un(72, TEMPERATURE), un(80, POWERA),
                               un(152, CURRENT), un(160, VOLTAGE)};
// Holds no unit rows, which is why its initialiser needs no unit settings.
constexpr Row tecSideRows[] = {u(52, 6), d(56, 2.5), d(64, 25.0), d(72, 33.4), d(80, 68.0), d(88, 3.9), d(96, 15.4)};
// The per-volume unit field keeps index 2 whatever the caller's units.
constexpr Row sourceRows[] = {u(64, 2), u(144, 0), u(76, 2)};
constexpr Row gridConstraintRows[] = {f(64, 1e-5), u(72, 1), f(76, 1.0), u(84, 1), u(104, 1), u(136, 1),
                                      un(68, LENGTH), un(80, LENGTH), un(96, LENGTH), un(112, LENGTH),
                                      un(128, LENGTH), un(144, LENGTH)};
// Bytes 68 and 188 hold the same temperature and have to change together; initAmbientRecord
// replaces both when one is configured. Byte 92 has no row and stays 0 unless a coefficient is
// configured.
constexpr Row ambientRows[] = {f(68, 35.0), f(76, 1e-10), f(84, 1e-10), f(188, 35.0), un(64, PRESSURE),
                               un(72, TEMPERATURE), un(192, TEMPERATURE), un(80, SPENERGY), un(88, SPDISP),
                               un(96, HTC), un(104, VELOCITY), un(112, VELOCITY), un(120, VELOCITY),
                               un(184, CONCENTRATION)};
// The diffusivity at 148 is absent on purpose: initFluidRecord computes it from the values at 92
// and 120 once these are final.
constexpr Row fluidRows[] = {f(64, 0.0261), f(72, 5.65544e-5), f(80, 26.5), f(92, 1.84e-5), f(100, 3.987e-8),
                             f(108, 26.5), f(120, 1.1614), f(128, 28.966), f(132, 1005.0), f(140, 0.0033333334),
                             un(68, COND), un(76, DKDT), un(84, TEMPERATURE), un(112, TEMPERATURE), un(96, DVISC),
                             un(104, DVISDT), un(124, DENSITY), un(136, CP), un(144, EXPAND), un(152, DIFF)};
// The frequency unit at 332 is the one unit row here with a fallback other than 0; without unit
// settings it stores 3.
constexpr Row materialRows[] = {
    f(112, 1.0), f(120, 1.0), f(132, 1.0), f(136, -0.42), f(140, 100.0), f(144, 1.0), f(148, 1.0), f(152, 1.0),
    f(188, 1.0), f(204, 1.0), u(268, 1),
    // Relative permeability, relative permittivity and the four after them.
    f(280, 1.0), f(284, 1.0), f(288, 1.0), f(292, 1.0), f(296, 1.0), f(300, 1.0), f(304, 1.0), f(308, 1.0),
    f(312, 1.0), f(316, 1.0), f(320, 1.0), f(324, 1.0),
    // The record constructor reads a melt band of 0 as 1.0.
    d(432, 1.0), d(448, 100000.0), d(456, 50.0), d(472, 0.0),
    un(116, DENSITY), un(124, CP), un(156, DKDT), un(160, COND), un(168, COND), un(172, COND), un(176, COND),
    un(164, TEMPERATURE), un(244, ECONDUCT), un(264, MCONDUCT), un(276, IMPEDANCE), un(332, FREQUENCY, 3),
    un(384, ELECRESISTIVITY), un(392, ELECRESISTIVITYCOEFF), un(400, TEMPERATURE), un(408, TEMPERATURE),
    un(416, TEMPERATURE)};
constexpr Row surfaceRows[] = {f(84, 1.0),     f(88, 1.0),   d(104, 0.5),  d(112, 0.5),
                               d(120, 0.5),    un(64, LENGTH), un(72, RHTC), un(80, RHTC),
                               un(144, ELECRESAREA)};
constexpr Row radiationRows[] = {u(60, 1), f(64, 1.0), un(68, LENGTH), un(76, AREA)};
// Three blocks of 32 bytes: a factor of 1.0 and its length and two
// reference-length units.
constexpr Row resistanceRows[] = {
    f(72, 1.0),  un(80, LENGTH),  un(88, RLENGTH),  un(96, RLENGTH),  f(104, 1.0), un(112, LENGTH),
    un(120, RLENGTH), un(128, RLENGTH), f(136, 1.0), un(144, LENGTH), un(152, RLENGTH), un(160, RLENGTH),
    f(252, 1.0), un(244, RLENGTH), un(256, LENGTH)};
constexpr Row surfExchRows[] = {f(96, 1.0),      u(108, 1),      un(68, HTC),     un(80, TEMPERATURE),
                                un(92, LENGTH),  un(112, RESIST), un(116, VELOCITY)};
constexpr Row occupancyRows[] = {un(72, POWER)};
constexpr Row transientRows[] = {un(144, TEMPERATURE), un(148, TIME)};
constexpr Row timeFunctionRows[] = {un(64, TIME), un(72, TIME), un(92, TIME), un(100, TIME), un(108, TIME),
                                    un(84, RTIME)};
// As in the material table, the frequency unit falls back to 3, while the time unit falls back to
// 0.
constexpr Row debyeRows[] = {f(56, 1.0), f(64, 1.0), un(60, FREQUENCY, 3), un(68, TIME)};
// C++ has no arrays of length zero, so a record without defaults of its own gets one row that
// rewrites a 0 the clear already put there.
constexpr Row noRows[] = {u(52, 0)};
constexpr Row circuitElementRows[] = {u(56, 0),          u(60, 1),          un(84, IMPEDANCE),
                                      un(88, INDUCTANCE), un(92, CAPACITANCE), un(96, VOLTAGE)};
constexpr Row fieldComponentRows[] = {u(60, 1), u(64, 1), u(68, 1)};
constexpr Row emOutputRows[] = {u(64, 1), u(68, 1), u(88, 1), u(92, 1)};
constexpr Row emSourceRows[] = {un(64, EFIELD)};
constexpr Row rackRows[] = {f(60, 0.2265348), f(92, 124.541), f(104, 3000.0), f(112, 11.11111), f(120, 7.551159e-05),
                            u(128, 1), f(132, 35.0), f(140, 1.368648), f(148, 9.055556), f(156, 80.0),
                            un(64, VOLRATE), un(144, VOLRATE), un(96, PRESSURE), un(108, POWER), un(116, DELTAT),
                            un(152, DELTAT), un(124, VOLRATEOVERPOWER), un(136, TEMPERATURE)};
constexpr Row cracRows[] = {
    f(60, 1.368648), f(92, 498.164), f(108, 50000.0), f(124, 1.368648), f(140, 1.368648), f(148, 0.5427396),
    f(156, 25.0), f(164, 11.11111), f(172, 1.368648), f(180, 0.6843238), f(192, 20.0), u(200, 1), f(204, 20.0),
    f(212, 1.368648), f(220, 9.055556), un(64, VOLRATE), un(128, VOLRATE), un(144, VOLRATE), un(152, VOLRATE),
    un(176, VOLRATE), un(184, VOLRATE), un(216, VOLRATE), un(96, PRESSURE), un(112, POWER), un(120, POWER),
    un(160, TEMPERATURE), un(196, TEMPERATURE), un(208, TEMPERATURE), un(168, DELTAT), un(224, DELTAT)};
// The temperature change at 116 is a difference and the coefficient at 140
// is a coefficient times an area: their unit fields take those classes.
constexpr Row recircRows[] = {
    f(60, 0.008), f(92, 45.0), f(352, 1.0), u(360, 1), un(64, VOLRATE), un(220, VOLRATE), un(328, VOLRATE),
    un(68, LENGTH), un(72, LENGTH), un(96, PRESSURE), un(108, VELOCITY), un(120, DELTAT), un(136, TEMPERATURE),
    un(344, TEMPERATURE), un(376, TEMPERATURE), un(128, POWER), un(368, POWER), un(144, HTCA), un(356, DELTAT)};

// ---- set-up tables ---------------------------------------------------------

constexpr Row transientControlRows[] = {f(8, 1.0), f(24, 1.0), f(32, 1e-5)};
// The rows holding 0.0 change nothing after the clear; they spell out the whole triple (0, -1, 0)
// at bytes 8 to 19.
constexpr Row gravityRows[] = {u(0, 1), u(4, 3), f(8, 0.0), f(12, -1.0), f(16, 0.0), f(24, 9.81)};
constexpr Row globalSettingsRows[] = {f(0, 101325.0), u(4, 4), f(8, 35.0), f(16, 35.0)};
// The one set-up table with unit rows, so its initialiser is the one in that group that takes the
// caller's units. The rows are not in offset order, which is harmless as no two share an offset.
constexpr Row modelDataRows[] = {u(4, 1),  f(40, 50.0), un(44, LENGTH), u(48, 1),  f(52, 7600.0),
                                 un(56, SPECEXTCOEFF), un(64, SPECEXTCOEFF), f(60, 1.0), f(72, 8.0), f(76, 1.0),
                                 u(92, 1), u(112, 1), u(140, 1)};
constexpr Row turbulenceRows[] = {f(4, 1.0), u(12, 1), f(16, 0.025)};
// From byte 16 the table repeats in steps of 20 bytes: 1 at +0 and +8, 9e-6 at +12 and 100.0 at
// +16, for the blocks at 16, 36 and 56. The last block, at 76, has just the two words.
constexpr Row gridSmoothRows[] = {u(0, 1),  u(4, 3),  u(8, 1),  u(12, 1),  u(16, 1),  u(24, 1), f(28, 9e-6),
                                  f(32, 100.0), u(36, 1), u(44, 1), f(48, 9e-6), f(52, 100.0), u(56, 1), u(64, 1),
                                  f(68, 9e-6), f(72, 100.0), u(76, 1), u(84, 1)};
constexpr Row overallControlRows[] = {u(0, 500), u(16, 1), f(24, 0.2), f(36, 1.0), u(40, 2),
                                      f(52, 0.5), u(56, 30), f(60, 10.0)};

constexpr Row timePatchRows[] = {f(60, 1.0), f(76, 0.1), f(88, 1.5), un(56, TIME), un(64, TIME), un(80, TIME)};
constexpr Row gridPatchRows[] = {f(64, 1.0), u(76, 1), f(92, 1.0), un(60, LENGTH), un(68, LENGTH), un(84, LENGTH)};

// ---- object tables ---------------------------------------------------------

constexpr Row transfObjRows[] = {u(60, 1), d(264, 1.0), un(84, LENGTH), un(336, ANGLE)};
// No unit rows, in line with initDieRecord, which passes no units on. The material identity from
// byte 112 is written separately.
constexpr Row dieRows[] = {u(52, 2), u(56, 5), sd(64, X), sd(72, Y), sd(80, Z), u(104, 5), u(108, 5), u(164, 1)};
constexpr Row tecRows[] = {d(56, 2.5),   sd(64, X),    sd(72, Y),    sd(80, Z),    d(88, 25.0),  d(96, 50.0),
                           d(104, 33.4), d(112, 68.0), d(120, 3.9),  d(128, 15.4), d(136, 36.7), d(144, 77.0),
                           d(152, 3.9),  d(160, 16.36), d(224, 0.00075), un(232, LENGTH), un(236, CURRENT),
                           un(240, TEMPERATURE), un(244, POWER), un(248, VOLTAGE), un(252, DELTAT)};
// The first length is a fraction of the second: an x size of 0.1 stores 0.08 at 64 and 0.1 at 72.
// Byte 180 has no row, so the location is 0 unless initFanRecord finds a usable configured one.
constexpr Row fanRows[] = {
    sd(64, X, 0.8), sd(72, X), sd(80, Z), u(88, 4), f(96, 0.008), f(104, 45.0), u(112, 1), f(152, 1.0), f(156, 1.0),
    f(160, 90.0), f(184, 90.0), f(192, 0.008), f(200, 45.0), f(316, 1.0), un(56, LENGTH), un(100, VOLRATE),
    un(196, VOLRATE), un(108, PRESSURE), un(204, PRESSURE), un(124, ANGVEL), un(132, POWER), un(164, ANGLE),
    un(176, ANGLE), un(188, ANGLE)};
// These sizes go through single precision although their fields are doubles; see K::SizeF64R.
constexpr Row blockWithHolesRows[] = {sdr(56, X), sdr(64, Y), sdr(72, Z), u(112, 3), un(52, LENGTH)};
constexpr Row holeRows[] = {d(56, 0.1), d(64, 0.1), u(204, 2), u(208, 1), d(216, 0.01), u(232, 1), un(52, LENGTH)};
constexpr Row wireRows[] = {f(68, 0.001), un(56, LENGTH), un(72, LENGTH), un(60, VOLTAGE), un(64, IMPEDANCE)};
// Byte 64 takes half the x size, so x = 0.02 stores 0.01, and byte 72 takes the z size. The y size
// isn't used.
constexpr Row cylinderRows[] = {u(52, 2), u(56, 1), u(60, 2), sd(64, X, 0.5), sd(72, Z), u(84, 1), un(80, LENGTH)};
// Bytes 60 and 72 are left out because they combine two sizes, which one row can't do;
// initSlopingPlateRecord fills them.
constexpr Row slopingPlateRows[] = {sf(56, Z), sf(64, Z, 0.1), u(80, 1), f(88, 1.0), f(92, 1.0),
                                    un(68, LENGTH), un(76, ANGLE)};
// The z size comes first here, ahead of x and y, unlike in most of the other object tables.
constexpr Row extractRows[] = {u(56, 3), sf(68, Z), sf(72, X), sf(76, Y), f(80, 1e-6), un(84, LENGTH)};
constexpr Row supplyRows[] = {u(56, 3),   sf(72, X),   sf(76, Y),      f(80, 1e-6),      f(100, 1.0),
                              f(104, 1.0), u(124, 2),  un(84, LENGTH), un(112, SPENERGY), un(120, SPDISP)};
constexpr Row squareDiffuserRows[] = {sf(60, X), sf(64, Y), f(128, 1.0), f(132, 1.0), un(56, LENGTH),
                                      un(76, VOLRATE), un(84, VELOCITY), un(96, TEMPERATURE), un(104, SPENERGY),
                                      un(112, SPDISP)};
constexpr Row overAllRows[] = {sf(60, X), sf(64, Y), sf(68, Z), u(80, 2), u(84, 2), u(88, 2), un(56, LENGTH)};
constexpr Row enclosureRows[] = {u(52, 1), sdr(56, X), sdr(64, Y), sdr(72, Z), u(100, 1), un(80, LENGTH),
                                 un(96, LENGTH)};
// Apart from fixed values, the lengths are fractions of the sizes: x = 0.04 stores 0.04 at 96,
// 0.02 at 100 and 104, and 0.002 at 144. With no sizes they are all 0.
constexpr Row networkRows[] = {
    u(64, 3), u(72, 1), sf(96, X), sf(100, X, 0.5), sf(104, X, 0.5), sf(108, Y), sf(112, Y, 0.5), sf(116, Y, 0.5),
    sf(120, Z, 0.3), sf(124, Z, 0.5), sf(128, Z, 0.3), sf(136, Z, 0.3), sf(140, Z, 0.5), sf(144, X, 0.05),
    sf(148, Y, 0.05), f(168, 1e10), f(172, 1e10), f(180, 1), f(184, 1), f(188, 1e10), f(192, 1e10), f(248, 1),
    un(56, LENGTH), un(88, POWER), un(160, AREA), un(164, RESIST)};
constexpr Row perforatedPlateRows[] = {sf(52, X),      sf(56, Y),      sf(60, Y),  sf(72, X, 0.05), u(76, 1),
                                       sf(80, X, 0.1), sf(84, X, 0.1), f(88, 1.0), u(92, 1),        u(96, 2),
                                       u(100, 1),      u(132, 1),      un(64, LENGTH)};
// Byte 100 depends on the mean of two sizes and is written by initComponentRecord.
constexpr Row componentRows[] = {u(68, 1), u(72, 1), sf(92, X), sf(96, Y), u(104, 1),
                                 un(88, LENGTH), un(128, RESIST), un(188, POWER)};
// The overall sizes are stored y first (160), then x (168). The three fin blocks start at 368, 440
// and 512 with identical factors, so a change to one has to be repeated 72 and 144 bytes further
// on to keep them alike. For y = 0.1 the 0.05 rows give 0.005 and the 0.15 rows 0.015.
constexpr Row heatSinkRows[] = {
    sd(160, Y), sd(168, X), d(176, 0.005), u(200, 3), u(204, 3), u(240, 3), u(244, 2), sd(272, Z, 0.95),
    sd(280, Y, 0.05), sd(288, Y, 0.05), sd(296, Y, 0.05), sd(304, Y, 0.05), sd(312, Y, 0.05), sd(328, Z, 0.025),
    sd(336, Z, 0.05), sd(344, Y, 0.05), un(184, LENGTH),
    // Three fin blocks of 72 bytes.
    sd(368, Z, 0.95), sd(376, Y, 0.05), sd(384, Y, 0.05), sd(400, Y, 0.15), sd(408, Y, 0.05), sd(416, Y, 0.05),
    sd(440, Z, 0.95), sd(448, Y, 0.05), sd(456, Y, 0.05), sd(472, Y, 0.15), sd(480, Y, 0.05), sd(488, Y, 0.05),
    sd(512, Z, 0.95), sd(520, Y, 0.05), sd(528, Y, 0.05), sd(544, Y, 0.15), sd(552, Y, 0.05), sd(560, Y, 0.05)};
// The value at 64 is a fixed 0.0016: the z size isn't used at all. The floats from 404 to 531 and
// the text at 544 are written by initPCBRecord.
constexpr Row pcbRows[] = {sf(56, X), sf(60, Y), f(64, 0.0016), u(76, 2), u(80, 1), f(84, 10.0), u(108, 1),
                           u(268, 1), u(532, 1), u(536, 1), un(68, LENGTH), un(72, LENGTH), un(92, LENGTH),
                           un(100, LENGTH), un(400, LENGTH), un(104, MASS)};

// Library materials the smart parts start with, by identity.
constexpr std::uint32_t dieMaterialSerial[4] = {0x00000028, 0x474C20B9, 0x81008697, 0x1421493A};
// Four words that go in front of the material's name; the two together form the identity
// writeIdentityAt stores.
constexpr std::uint32_t tecCeramicSerial[4] = {0x0000003C, 0x3AE84888, 0x19158B63, 0x841CD566};

// Writes an embedded identity: 16 bytes of serial at `at`, then the name field directly behind. It
// must run after the record has been cleared, and the 16 + nameField bytes must not reach the next
// field in use.
template <std::size_t N>
void writeIdentityAt(Record<N>& r, std::size_t at, const std::uint32_t (&words)[4], const char* name) {
    for (std::size_t i = 0; i < 4; ++i) r.setUInt32(at + 4 * i, words[i]);
    r.setText(at + 16, recordidentity::nameField, name);
}

}  // namespace

// ---- attributes ------------------------------------------------------------

void initThermalRecord(Record<size::thermal>& r, const char* name, const Units* u) { named(r, name, u, thermalRows); }

void initTECThermalSideRecord(Record<size::tecThermalSide>& r) { named(r, "TECThermProp", nullptr, tecSideRows); }

void initSourceRecord(Record<size::source>& r, const char* name) { named(r, name, nullptr, sourceRows); }

void initGridConstraintRecord(Record<size::gridConstraint>& r, const char* name, const Units* u) {
    named(r, name, u, gridConstraintRows);
}

void initAmbientRecord(Record<size::ambient>& r, const char* name, const Units* u) {
    // The built-in values go in first, so a key that is missing or refused simply leaves them
    // standing.
    named(r, name, u, ambientRows);
    // Above absolute zero in the base unit (degrees Celsius).
    float value = 0.0f;
    // The lower limit is inclusive, so -273.15 itself is accepted.
    if (configuredFloat("ambientTemperature", -273.15, 1e30, value)) {
        r.setFloat(68, value);
        r.setFloat(188, value);
    }
    // Zero is allowed here, unlike for the fluid values, since nothing in this record divides by
    // it.
    if (configuredFloat("ambientHTC", 0.0, 1e30, value)) r.setFloat(92, value);
}

void initFluidRecord(Record<size::fluid>& r, const char* name, const Units* u) {
    named(r, name, u, fluidRows);
    float value = 0.0f;
    // Both must be positive: the diffusivity divides one by the other.
    if (configuredFloat("fluidViscosity", FLT_MIN, 1e30, value)) r.setFloat(92, value);
    // FLT_MIN is the smallest normal positive float. As a lower limit it refuses 0, negatives and
    // values so tiny that the cast to float would lose precision or reach 0, which would spoil the
    // division below.
    if (configuredFloat("fluidDensity", FLT_MIN, 1e30, value)) r.setFloat(120, value);
    // Reads both operands back from the record, so it uses whichever values won, configured or
    // built in, and must stay after both writes. With the built-in values 1.84e-5 / 1.1614 gives
    // about 1.584e-5; with a configured viscosity of 2e-5 it gives about 1.722e-5.
    r.setFloat(148, r.getFloat(92) / r.getFloat(120));
}

void initMaterialRecord(Record<size::material>& r, const char* name, const Units* u) {
    named(r, name, u, materialRows);
}
void initSurfaceRecord(Record<size::surface>& r, const char* name, const Units* u) { named(r, name, u, surfaceRows); }
void initRadiationRecord(Record<size::radiation>& r, const char* name, const Units* u) {
    named(r, name, u, radiationRows);
}
void initResistanceRecord(Record<size::resistance>& r, const char* name, const Units* u) {
    named(r, name, u, resistanceRows);
}
void initSurfExchRecord(Record<size::surfExch>& r, const char* name, const Units* u) {
    named(r, name, u, surfExchRows);
}
void initOccupancyRecord(Record<size::occupancy>& r, const char* name, const Units* u) {
    named(r, name, u, occupancyRows);
}
void initTransientRecord(Record<size::transient>& r, const char* name, const Units* u) {
    named(r, name, u, transientRows);
}
void initTimeFunctionRecord(Record<size::timeFunction>& r, const char* name, const Units* u) {
    named(r, name, u, timeFunctionRows);
}
void initDebyeRecord(Record<size::debye>& r, const char* name, const Units* u) { named(r, name, u, debyeRows); }
void initCircuitRecord(Record<size::circuit>& r, const char* name) { named(r, name, nullptr, noRows); }
void initCircuitElementRecord(Record<size::circuitElement>& r, const char* name, const Units* u) {
    named(r, name, u, circuitElementRows);
}
void initFieldComponentRecord(Record<size::fieldComponent>& r, const char* name) {
    named(r, name, nullptr, fieldComponentRows);
}
void initEMOutputRecord(Record<size::emOutput>& r, const char* name) { named(r, name, nullptr, emOutputRows); }
void initEMSourceRecord(Record<size::emSource>& r, const char* name, const Units* u) {
    named(r, name, u, emSourceRows);
}
void initRackRecord(Record<size::rack>& r, const char* name, const Units* u) { named(r, name, u, rackRows); }
void initCRACUnitRecord(Record<size::cracUnit>& r, const char* name, const Units* u) { named(r, name, u, cracRows); }
void initRecircDevRecord(Record<size::recircDev>& r, const char* name, const Units* u) {
    named(r, name, u, recircRows);
}

// ---- set-up records --------------------------------------------------------

void initTransientControlRecord(Record<size::transientControl>& r) {
    // The set-up records carry no serial or name, so they are cleared directly instead of through
    // begin(), and their fields may start at byte 0.
    r.clear();
    writeRows(r, transientControlRows, nullptr, nullptr);
}
void initGravityRecord(Record<size::gravity>& r) {
    r.clear();
    writeRows(r, gravityRows, nullptr, nullptr);
}
void initGlobalSettingsRecord(Record<size::globalSettings>& r) {
    r.clear();
    writeRows(r, globalSettingsRows, nullptr, nullptr);
}
void initModelDataRecord(Record<size::modelData>& r, const Units* u) {
    r.clear();
    writeRows(r, modelDataRows, u, nullptr);
}
void initTurbulenceRecord(Record<size::turbulence>& r) {
    r.clear();
    writeRows(r, turbulenceRows, nullptr, nullptr);
}
void initGridSmoothRecord(Record<size::gridSmooth>& r) {
    r.clear();
    writeRows(r, gridSmoothRows, nullptr, nullptr);
}
void initOverallControlRecord(Record<size::overallControl>& r) {
    r.clear();
    writeRows(r, overallControlRows, nullptr, nullptr);
}

// ---- the project's own entries ---------------------------------------------

namespace {
// Keeps the serial and name the caller put in bytes 0..48 and clears the
// rest.
template <std::size_t N>
void clearAfterIdentity(Record<N>& r) {
    // Taken from the identity layout, so the kept part follows any change of the name field. It
    // must not exceed N.
    constexpr std::size_t keep = recordidentity::nameOffset + recordidentity::nameField;
    std::fill(r.data() + keep, r.data() + N, static_cast<unsigned char>(0));
}

// A range of variable numbers, both ends included, that share a unit class. The ranges don't
// overlap, so the order of the rows doesn't matter.
struct VariableUnitClass {
    std::uint32_t first, last, unitClass;
};
// The unit class of an initial value by its variable; the slot of each
// class in the display units is the class itself.
constexpr VariableUnitClass initVarClasses[] = {
    {1, 1, 13},  {2, 4, 10},   {5, 5, 30},   {6, 6, 31},   {7, 7, 4},    {8, 12, 44},
    {84, 93, 44}, {13, 13, 17}, {15, 15, 16}, {104, 104, 51},
};
}  // namespace

void initVarControlRecord(Record<size::varControl>& r) { clearAfterIdentity(r); }

// This clears byte 52 as well, so the variable number has to be stored after this call and before
// initInitVarUnits, which reads it.
void initInitVarRecord(Record<size::initVar>& r, const Units* u) {
    clearAfterIdentity(r);
    // Starts the unit as a length, which agrees with the class of 0 (LENGTH) that the clear leaves
    // at byte 68.
    r.setUInt32(72, unitOf(u, LENGTH, 0));
}

void initInitVarUnits(Record<size::initVar>& r, const Units* u) {
    const std::uint32_t variable = r.getUInt32(52);
    for (const VariableUnitClass& row : initVarClasses) {
        // Numbers in no range, such as 14 or 0, run through the loop and leave both unit fields as
        // they were.
        if (variable < row.first || variable > row.last) continue;
        // The class is stored whether or not there are unit settings; only the display unit
        // depends on them. Variable 3 falls in 2 to 4 and gets class 10, with the caller's
        // velocity unit at 72, or 0 without units.
        r.setUInt32(68, row.unitClass);
        r.setUInt32(72, unitOf(u, static_cast<std::uint8_t>(row.unitClass), 0));
        return;
    }
}

// Has no table: apart from the name and the code the record is all zeros.
void initGroupRecord(Record<size::group>& r, const char* name, std::uint32_t code) {
    begin(r, name);
    r.setUInt32(52, code);
}

void initTimePatchRecord(Record<size::timePatch>& r, const char* name, const Units* u) {
    named(r, name, u, timePatchRows);
}
void initGridPatchRecord(Record<size::gridPatch>& r, const char* name, const Units* u) {
    named(r, name, u, gridPatchRows);
}

// ---- objects ---------------------------------------------------------------

bool initTransfObjRecord(Record<size::transfObj>& r, std::uint32_t objectType, const char* name,
                         const Record<size::transfObj>* source, const Units* u) {
    // Clears r before the source is read further down, so source must not be the same record as r.
    named(r, name, u, transfObjRows);
    r.setUInt32(56, objectType);
    // Takes the status of a freshly constructed entity, so the record starts with whatever that
    // constructor sets.
    r.setUInt32(320, static_cast<std::uint32_t>(PRJEntity().getStatus()));
    // Assemblies and the like start at unit scale; other primitives take a
    // tenth of the object they are made beside.
    double scale[3] = {1.0, 1.0, 1.0};
    // These four types keep a scale of 1.0, and so do types of 20 and above other than 51, which
    // fail the next test.
    const bool unitScale = objectType == 5 || objectType == 10 || objectType == 13 || objectType == 18;
    bool usable = true;
    if (!unitScale && (objectType < 20 || objectType == 51)) {
        for (int i = 0; i < 3; ++i) {
            // Reads the source's own scale at 112, 120 and 128: a source scale of 2.0 gives 0.2.
            // Without a source each axis gets 0.1.
            const double given = source ? source->getDouble(112 + 8 * i) / 10.0 : 0.1;
            usable = usable && std::isfinite(given);
            // Replaces just the axis that is no number; the other axes keep their tenth of the
            // source.
            scale[i] = std::isfinite(given) ? given : 0.1;
        }
    }
    for (int i = 0; i < 3; ++i) {
        r.setDouble(112 + 8 * i, scale[i]);
        // The scale is stored twice. Steps of 32 bytes are four doubles, so these writes land on
        // elements 0, 4 and 8 of the nine doubles from 192, the diagonal of a three by three block
        // whose other elements stay 0.
        r.setDouble(192 + 32 * i, scale[i]);
    }
    if (!usable) Messenger().message(1000, 1, 999, "Source object scale is not a number: 0.1 taken");
    return usable;
}

bool initDieRecord(Record<size::die>& r, const char* name, const Units*, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, nullptr, sizes, dieRows, s);
    // Has to follow sized(), which clears the whole record.
    writeIdentityAt(r, 112, dieMaterialSerial, "Silicon (Pure)");
    return ok;
}

bool initTECRecord(Record<size::tec>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, tecRows, s);
    writeIdentityAt(r, 168, tecCeramicSerial, "Alumina (Typical)");
    return ok;
}

bool initFanRecord(Record<size::fan>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, fanRows, s);
    int location = 0;
    if (ProductConfig::instance().getDefaultInt("fanPrimLocation", &location)) {
        // The fan sheet offers two locations, codes 0 and 1.
        if (location == 0 || location == 1) {
            // Bytes 180 to 183 are already 0 from the clear, so only code 1 changes the record; a
            // refused code is reported and leaves 0.
            r.setInt32(180, location);
        } else {
            reportConfigured("fanPrimLocation", location);
        }
    }
    return ok;
}

bool initBlockWithHolesRecord(Record<size::blockWithHoles>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, blockWithHolesRows, s);
}

void initHoleRecord(Record<size::hole>& r, const char* name, const Units* u) { named(r, name, u, holeRows); }
void initWireRecord(Record<size::wire>& r, const char* name, const Units* u) { named(r, name, u, wireRows); }

bool initCylinderRecord(Record<size::cylinder>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, cylinderRows, s);
}

bool initSlopingPlateRecord(Record<size::slopingPlate>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, slopingPlateRows, s);
    // The length of the slope from its x and y extents: 0.03 and 0.04 give 0.05 here and an angle
    // of about 36.87 degrees at 72. Using the cleaned sizes keeps both results finite for negative
    // or unusable input.
    r.setFloat(60, static_cast<float>(std::sqrt(s.v[X] * s.v[X] + s.v[Y] * s.v[Y])));
    // The arc tangent of x over y, 90 degrees for a plate of no depth; a
    // plate of no size at all lies flat rather than at an angle of no
    // number.
    r.setFloat(72, static_cast<float>(std::atan2(s.v[X], s.v[Y]) * 57.29577951308232));
    return ok;
}

bool initExtractRectangleRecord(Record<size::extractRectangle>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, extractRows, s);
}

bool initSupplyRectangleRecord(Record<size::supplyRectangle>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, supplyRows, s);
}

bool initSquareDiffuserRecord(Record<size::squareDiffuser>& r, float supplyTemperature, const char* name,
                              const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, squareDiffuserRows, s);
    r.setFloat(92, supplyTemperature);
    return ok;
}

bool initOverAllRecord(Record<size::overAll>& r, std::uint32_t code, const char* name, const Units* u,
                       Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, overAllRows, s);
    // Written after the table pass, which has no row for byte 72.
    r.setUInt32(72, code);
    return ok;
}

bool initEnclosureRecord(Record<size::enclosure>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, enclosureRows, s);
    // Walls of a small enclosure are meshed at a quarter of its smallest
    // size; 0.002 itself counts as small.
    const double smallest = static_cast<float>(std::min({s.v[X], s.v[Y], s.v[Z]}));
    const double limit = 0.002;
    // A float nearest to 0.002 is about 0.0020000000950, slightly above the limit, so a plain
    // less-than would miss it. The tolerance of 0.002 * 2^-22, about 4.8e-10, takes in that
    // rounding difference.
    const bool small = smallest < limit || std::fabs(smallest - limit) <= limit * std::ldexp(1.0, -22);
    // A smallest size of 0.002 gives a cell of 0.0005, and 0.01 gives the fixed 0.001. If any size
    // is 0, or none are given, the cell is 0.
    const double cell = small ? smallest / 4.0 : 0.001;
    r.setDouble(88, cell);
    // Six wall blocks of 72 bytes from 104 to 535, which is exactly the record's length of 536; a
    // larger count or stride needs a longer record. Each wall repeats the cell size stored at 88.
    for (std::size_t wall = 0; wall < 6; ++wall) {
        const std::size_t at = 104 + 72 * wall;
        r.setUInt32(at, 1);
        r.setUInt32(at + 4, 2);
        r.setDouble(at + 8, cell);
        r.setUInt32(at + 16, unitOf(u, LENGTH, 0));
    }
    return ok;
}

bool initNetworkRecord(Record<size::network>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, networkRows, s);
}

bool initPerforatedPlateRecord(Record<size::perforatedPlate>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, perforatedPlateRows, s);
}

bool initComponentRecord(Record<size::component>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, componentRows, s);
    // The z size plays no part. Sizes of 0.02 and 0.04 give 0.03, a single nonzero size gives its
    // half, and only when both are 0 does the fallback of 0.1 apply.
    const double mean = (s.v[X] + s.v[Y]) / 2.0;
    r.setFloat(100, static_cast<float>(mean == 0.0 ? 0.1 : mean));
    return ok;
}

bool initHeatSinkRecord(Record<size::heatSink>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    return sized(r, name, u, sizes, heatSinkRows, s);
}

bool initPCBRecord(Record<size::pcb>& r, const char* name, const Units* u, Sizes sizes) {
    AbsSizes s;
    const bool ok = sized(r, name, u, sizes, pcbRows, s);
    // Sets 32 consecutive floats, from 404 up to but not including 532, where the table's own word
    // begins.
    for (std::size_t at = 404; at < 532; at += 4) r.setFloat(at, 100.0f);
    // The length of 7 covers the six characters and a closing zero.
    r.setText(544, 7, "<None>");
    return ok;
}
