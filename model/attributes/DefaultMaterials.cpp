/*
 * Builds the byte records of the six built-in materials, their surface finishes and the two
 * thermal attributes from constant tables. A DefaultMaterial value cast to a number is the column
 * for everything: it picks the identity in materials or finishes and the entry in each Field's
 * values, so the enum and the tables must keep the same order. build writes the identity and then
 * walks a field table, and defaultMaterialRecord adds the finish's serial, which ties a material
 * to what defaultFinishRecord returns for the same value. Nothing here changes between calls, so
 * they may come in any order.
 */
#include "model/attributes/DefaultMaterials.h"

#include <cstddef>

// A const pointer at namespace scope is private to its file by default. These two are visible
// elsewhere because the header included above declares them extern.
const char* const conductingThermalName = "Conducting, power=0";
const char* const nonConductingThermalName = "Non-conducting";

namespace {

// The tables hold every value as a double, and the width picks the setter that converts it. It
// also fixes how many bytes are written: a Double at 432 covers 432 to 439, a Float or Int only
// four bytes.
enum class Width { Int, Float, Double };

// One field of the default records, with its value for each default in the
// order of DefaultMaterial.
struct Field {
    // Bytes from the start of the record, with a meaning that depends on the table: 112 is a Float
    // density in materialFields but a Double colour part in finishFields.
    std::size_t offset;
    Width width;
    // A row with fewer than six values still compiles and leaves the rest zero, so a further
    // default needs a value in every row of both tables.
    double values[6];
};

struct Identity {
    const char* name;
    std::uint32_t serial[4];  // exchange order
};

// Copper, epoxy resin and alumina differ only in the first serial word (0x44, 0x48, 0x3C), so
// materials can be told apart by serial only when all four words are compared.
constexpr Identity materials[6] = {
    {"Copper (Pure)", {0x00000044, 0x3AE84888, 0x19158B63, 0x841CD566}},
    {"FR4", {0x000000DD, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
    {"Typical Plastic Package", {0x000000FD, 0x4EDE3C3F, 0x6DA20065, 0x4A468158}},
    {"Epoxy Resin (Typical)", {0x00000048, 0x3AE84888, 0x19158B63, 0x841CD566}},
    {"Alumina (Typical)", {0x0000003C, 0x3AE84888, 0x19158B63, 0x841CD566}},
    {"Silicon (Pure)", {0x00000028, 0x474C20B9, 0x81008697, 0x1421493A}},
};

// Epoxy resin and alumina share the one "Ceramic" finish: whichever is made
// first brings its emissivity.
constexpr Identity finishes[6] = {
    {"Polished Copper", {0x0000000C, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
    {"FR4", {0x000000DE, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
    {"Typical Plastic Package", {0x000000FF, 0x4EDE3C3F, 0x6DA20065, 0x4A468158}},
    {"Ceramic", {0x000000AE, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
    {"Ceramic", {0x000000AE, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
    {"Polished Plate Aluminium", {0x000000D2, 0x361354DB, 0xFD8436A2, 0x80887FF0}},
};

// Specific heat stands in two rows, as a float at 120 and as a double at 432. A change to one must
// be made to the other, as with copper's 385 in both.
constexpr Field materialFields[] = {
    {112, Width::Float, {8930, 1200, 2000, 1120, 3970, 2330}},      // Density
    {120, Width::Float, {385, 880, 395, 1400, 765, 700}},         // SpecificHeat
    {128, Width::Int, {0, 0, 0, 0, 0, 1}},            // Conductivity type: linear for silicon
    {132, Width::Float, {385, 0.3, 5, 0.2, 16, 117.5}},            // Conductivity
    {136, Width::Float, {0, 0, -0.42, 0, 0, -0.42}},              // Conductivity.Coeff
    {140, Width::Float, {0, 0, 100, 0, 0, 100}},                // Conductivity.TRef
    {144, Width::Float, {0, 0, 1, 0, 0, 0}},                  // orthotropic x, y, z
    {148, Width::Float, {0, 0, 1, 0, 0, 0}},
    {152, Width::Float, {0, 0, 1, 0, 0, 0}},
    {188, Width::Float, {1, 1, 1, 1, 1, 1}},                  // Transmittance
    {204, Width::Float, {1, 1, 1, 1, 1, 1}},                  // Refractive index
    {208, Width::Int, {0, 1, 0, 1, 1, 1}},
    {228, Width::Float, {5.8e7, 0, 0, 0, 0, 0}},
    {232, Width::Float, {1, 0, 0, 0, 0, 0}},
    {236, Width::Float, {1, 0, 0, 0, 0, 0}},
    {240, Width::Float, {1, 0, 0, 0, 0, 0}},
    {252, Width::Float, {1, 0, 0, 0, 0, 0}},
    {256, Width::Float, {1, 0, 0, 0, 0, 0}},
    {260, Width::Float, {1, 0, 0, 0, 0, 0}},
    {268, Width::Int, {1, 1, 1, 1, 1, 1}},
    {280, Width::Float, {1, 1, 1, 1, 1, 1}},
    {284, Width::Float, {1, 1, 1, 1, 1, 1}},
    {288, Width::Float, {1, 1, 1, 1, 1, 1}},
    {292, Width::Float, {1, 1, 1, 1, 1, 1}},
    {296, Width::Float, {1, 4.5, 1, 4.0, 9.8, 9.8}},
    {300, Width::Float, {1, 1, 1, 1, 1, 1}},
    {304, Width::Float, {1, 1, 1, 1, 1, 1}},
    {308, Width::Float, {1, 1, 1, 1, 1, 1}},
    {332, Width::Int, {2, 3, 3, 0, 0, 0}},
    {376, Width::Int, {1, 0, 0, 0, 0, 0}},                    // resistivity model
    {380, Width::Float, {3.2e-8, 0, 0, 0, 1e12, 2930}},  // electrical resistivity
    {388, Width::Float, {8e-11, 0, 0, 0, 0, 0}},              // its temperature coefficient
    {396, Width::Float, {226.85, 0, 0, 0, 0, 0}},             // reference temperature
    {404, Width::Float, {-163.15, 0, 0, 0, 0, 0}},            // range of validity
    {412, Width::Float, {1076.85, 0, 0, 0, 0, 0}},
    {432, Width::Double, {385.0, 880.0, 395.0, 1400.0, 765.0, 700.0}},  // specific heat, widened
    {448, Width::Double, {100000.0, 100000.0, 100000.0, 100000.0, 100000.0, 100000.0}},
    {456, Width::Double, {50.0, 50.0, 50.0, 50.0, 50.0, 50.0}},
};

// The epoxy resin and alumina columns describe one shared finish and differ in emissivity alone,
// 0.9 against 0.89. Any other difference between them would also depend on which finish is made
// first.
constexpr Field finishFields[] = {
    {84, Width::Float, {1, 1, 1, 1, 1, 1}},                 // AreaFactor
    {88, Width::Float, {0.04, 0.9, 0.9, 0.9, 0.89, 0.038}},        // Emissivity
    {92, Width::Float, {0.5, 0, 0, 0, 0, 0.5}},               // Display-Absorptivity
    {96, Width::Float, {1, 0, 0, 0, 0, 1}},                 // Display-Reflectivity
    {104, Width::Double, {0.75, 0.0, 0.4, 0.8, 0.8, 0.75}},      // Colour R, G, B
    {112, Width::Double, {0.75, 0.63, 0.4, 0.8, 0.8, 0.75}},
    {120, Width::Double, {0.0, 0.33, 0.4, 0.8, 0.8, 0.75}},
};

// N is the record's size and R is deduced from the table, so added rows are picked up without a
// count to maintain. For silicon, column 5, the row at 128 writes the integer 1 and the row at 132
// the float 117.5.
template <std::size_t N, std::size_t R>
RecordBuffer<N> build(const Identity& identity, const Field (&fields)[R], std::size_t column) {
    RecordBuffer<N> record;
    for (std::size_t w = 0; w < 4; ++w) record.setUInt32(4 * w, identity.serial[w]);
    record.setText(PRJProperty::nameOffset, ReferenceIdentity::nameSize, identity.name);
    for (const Field& f : fields) {
        const double v = f.values[column];
        switch (f.width) {
            // The cast drops any fraction, which loses nothing as long as Int rows hold whole
            // numbers.
            case Width::Int: record.setInt32(f.offset, static_cast<std::int32_t>(v)); break;
            // Values such as 0.038 have no exact float, so what is read back differs slightly from
            // the double in the table.
            case Width::Float: record.setFloat(f.offset, static_cast<float>(v)); break;
            case Width::Double: record.setDouble(f.offset, v); break;
        }
    }
    return record;
}

}  // namespace

// The pointer is to a string literal: it stays valid for the whole run and must not be freed. The
// index is not checked, so the argument has to be one of the six enumerators.
const char* defaultMaterialName(DefaultMaterial which) { return materials[static_cast<int>(which)].name; }

// The finish's serial goes in after the field table and comes from the same column, so an FR4
// material carries 0xDE, the first serial word of the FR4 finish.
PRJMaterialP::Record defaultMaterialRecord(DefaultMaterial which) {
    const auto column = static_cast<std::size_t>(which);
    PRJMaterialP::Record record = build<PRJMaterialP::Record::size>(materials[column], materialFields, column);
    // The finish's serial; its name is filled in when the finish is made.
    for (std::size_t w = 0; w < 4; ++w)
        record.setUInt32(PRJMaterialP::finishSerialOffset + 4 * w, finishes[column].serial[w]);
    return record;
}

// EpoxyResin and Alumina give records with equal serial and name but different emissivity, so
// equal finish serials do not mean equal bytes.
PRJSurfaceP::Record defaultFinishRecord(DefaultMaterial which) {
    const auto column = static_cast<std::size_t>(which);
    return build<PRJSurfaceP::Record::size>(finishes[column], finishFields, column);
}

namespace {
// Both records come from one value, which keeps the serial inside the material equal to the
// finish's own. Each is assigned whole, so changes made by the caller must follow the call.
void fill(DefaultMaterial which, PRJMaterialP::Record& material, PRJSurfaceP::Record& finish) {
    material = defaultMaterialRecord(which);
    finish = defaultFinishRecord(which);
}
}  // namespace

void initEpoxyResinMaterial(PRJMaterialP::Record& m, PRJSurfaceP::Record& f) { fill(DefaultMaterial::EpoxyResin, m, f); }
void initAluminaMaterial(PRJMaterialP::Record& m, PRJSurfaceP::Record& f) { fill(DefaultMaterial::Alumina, m, f); }
void initCopperMaterial(PRJMaterialP::Record& m, PRJSurfaceP::Record& f) { fill(DefaultMaterial::Copper, m, f); }
void initSiliconMaterial(PRJMaterialP::Record& m, PRJSurfaceP::Record& f) { fill(DefaultMaterial::Silicon, m, f); }

// The selector is only compared with 1, so 0, 2 and negative values act alike: (23, 2) gives epoxy
// resin. Type 40 ignores it, so (40, 1) is still the plastic package.
DefaultMaterial defaultMaterialFor(std::int32_t objectType, std::int32_t selector) {
    switch (objectType) {
        case 24: return selector == 1 ? DefaultMaterial::Copper : DefaultMaterial::FR4;         // board
        case 40: return DefaultMaterial::PlasticPackage;                                         // component
        case 23: return selector == 1 ? DefaultMaterial::Copper : DefaultMaterial::EpoxyResin;  // heat sink
        default: return DefaultMaterial::Copper;
    }
}

ThermalRecord defaultThermalRecord(bool conducting) {
    ThermalRecord record;
    // The model word is set after this call, so that it stands whatever the initialiser leaves at
    // that offset.
    initThermalRecord(record, conducting ? conductingThermalName : nonConductingThermalName, nullptr);
    // Conduction with no power, or a fixed heat flow of nothing per area.
    record.setInt32(thermalModelOffset, conducting ? 0 : 3);
    return record;
}
