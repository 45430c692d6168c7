#ifndef QARCORE_MODEL_GEOMETRY_MODELSETUPDATACHANGERECORD_H
#define QARCORE_MODEL_GEOMETRY_MODELSETUPDATACHANGERECORD_H

#include <cstddef>
#include <type_traits>

namespace qardata {

// Which parts of the model set-up an edit changed. The host creates the
// record cleared and passes it to the set-up write-back; the apply steps only
// ever raise flags, and the host reads them afterwards. The layout is shared
// with the host: twelve one-byte flags in this order and nothing else.
class ModelSetupDataChangeRecord {
public:
    ModelSetupDataChangeRecord() = default;

    bool radiationTypeChanged() const { return m_flags[RadiationType]; }
    bool transientChanged() const { return m_flags[Transient]; }
    bool solarChanged() const { return m_flags[Solar]; }
    bool turbulenceChanged() const { return m_flags[Turbulence]; }
    bool solutionTypeChanged() const { return m_flags[SolutionType]; }
    bool dimensionalityChanged() const { return m_flags[Dimensionality]; }
    bool gravityChanged() const { return m_flags[Gravity]; }
    // Never raised by the library; the host may use it.
    bool spareChanged() const { return m_flags[Spare]; }
    bool calculateSubGroupsChanged() const { return m_flags[CalculateSubGroups]; }
    bool visibilityChanged() const { return m_flags[Visibility]; }
    bool jouleHeatingChanged() const { return m_flags[JouleHeating]; }
    // Raised together with jouleHeatingChanged; it is a detail of that
    // change, so anyChanged does not consult it.
    bool jouleHeatingToggled() const { return m_flags[JouleHeatingToggled]; }

    void setRadiationTypeChanged() { m_flags[RadiationType] = true; }
    void setTransientChanged() { m_flags[Transient] = true; }
    void setSolarChanged() { m_flags[Solar] = true; }
    void setTurbulenceChanged() { m_flags[Turbulence] = true; }
    void setSolutionTypeChanged() { m_flags[SolutionType] = true; }
    void setDimensionalityChanged() { m_flags[Dimensionality] = true; }
    void setGravityChanged() { m_flags[Gravity] = true; }
    void setSpareChanged() { m_flags[Spare] = true; }
    void setCalculateSubGroupsChanged() { m_flags[CalculateSubGroups] = true; }
    void setVisibilityChanged() { m_flags[Visibility] = true; }
    void setJouleHeatingChanged() { m_flags[JouleHeating] = true; }
    void setJouleHeatingToggled() { m_flags[JouleHeatingToggled] = true; }

    bool anyChanged() const
    {
        for (std::size_t i = 0; i < JouleHeatingToggled; ++i)
            if (m_flags[i])
                return true;
        return false;
    }

private:
    enum Flag : std::size_t {
        RadiationType,
        Transient,
        Solar,
        Turbulence,
        SolutionType,
        Dimensionality,
        Gravity,
        Spare,
        CalculateSubGroups,
        Visibility,
        JouleHeating,
        JouleHeatingToggled,
        FlagCount
    };
    bool m_flags[FlagCount] = {};
};

static_assert(sizeof(ModelSetupDataChangeRecord) == 12, "the host shares this layout");
static_assert(std::is_standard_layout<ModelSetupDataChangeRecord>::value, "the host shares this layout");

} // namespace qardata

#endif
