#ifndef QARCORE_MODEL_ATTRIBUTES_PHASECHANGE_H
#define QARCORE_MODEL_ATTRIBUTES_PHASECHANGE_H

#include <cstddef>
#include <cstdint>

// The melting model of a material: whether it melts, the specific heat of
// its liquid phase, the latent heat, and the band of temperatures around
// the melting temperature in which it melts. Its record form is 56 bytes.
class PhaseChange {
public:
    static constexpr std::size_t recordSize = 56;

    PhaseChange() = default;

    bool isEnabled() const { return enabled; }
    double getLiquidSpecificHeat() const { return liquidSpecificHeat; }
    std::uint32_t getLatentHeatUnit() const { return latentHeatUnit; }
    double getLatentHeat() const { return latentHeat; }
    double getMeltTemperature() const { return meltTemperature; }
    std::uint32_t getMeltTemperatureBandUnit() const { return meltTemperatureBandUnit; }
    double getMeltTemperatureBand() const { return meltTemperatureBand; }
    void setEnabled(bool v) { enabled = v; }
    void setLiquidSpecificHeat(double v) { liquidSpecificHeat = v; }
    void setLatentHeatUnit(std::uint32_t v) { latentHeatUnit = v; }
    void setLatentHeat(double v) { latentHeat = v; }
    void setMeltTemperature(double v) { meltTemperature = v; }
    void setMeltTemperatureBandUnit(std::uint32_t v) { meltTemperatureBandUnit = v; }
    void setMeltTemperatureBand(double v) { meltTemperatureBand = v; }

    double getSolidusTemperature() const { return meltTemperature - 0.5 * meltTemperatureBand; }
    double getLiquidusTemperature() const { return meltTemperature + 0.5 * meltTemperatureBand; }

    // From the 56-byte record form: only a word of exactly 1 turns melting
    // on, and a band of zero (or NaN) reads as 1.0, the width a melting band
    // needs to exist at all.
    void fromRecord(const unsigned char* record);
    // Writes the record form; the gaps are left as they were.
    void toRecord(unsigned char* record) const;

    // The switch and the four values exactly equal (NaN never is); the units
    // are not compared.
    bool operator==(const PhaseChange& other) const;
    bool operator!=(const PhaseChange& other) const { return !(*this == other); }

    // Members public to the field table of the record form.
    bool enabled = false;
    double liquidSpecificHeat = 0.0;
    std::uint32_t latentHeatUnit = 0;
    double latentHeat = 0.0;
    double meltTemperature = 0.0;
    std::uint32_t meltTemperatureBandUnit = 0;
    double meltTemperatureBand = 1.0;
};

#endif
