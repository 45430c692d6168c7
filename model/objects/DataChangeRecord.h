#ifndef QARCORE_MODEL_OBJECTS_DATACHANGERECORD_H
#define QARCORE_MODEL_OBJECTS_DATACHANGERECORD_H

#include <cstddef>
#include <set>

namespace qardata {

// What an edit of a property sheet changed. The set-data operations of the
// model raise flags and add item numbers; the host reads them afterwards to
// decide what to refresh. The record only accumulates: nothing clears a flag
// or removes an item, so one record can collect several edits in a row.
class DataChangeRecord {
public:
    // Positions of the flags. The order is part of the host's contract.
    enum Flag : std::size_t {
        ModelChanged = 0,
        NameChanged,
        DisplayChanged,
        VisibilityChanged,
        StatusChanged,
        PresenceChanged,
        PowerChanged,
        MaterialValuesChanged,
        SystemGridChanged,
        FluidNameChanged,
        MonitorPointNameChanged,
        GridChanged,
        ChangeFlag12,
        ChangeFlag13,
        ChangeFlag14,
        ChangeFlag15,
        ValuesChanged,
        ShapeChanged,
        VariableSettingsChanged,
        ChangeFlag19,
        ChangeFlag20,
        ChangeFlag21,
        FlagCount
    };

    DataChangeRecord() = default;

    // Generic access by position; an index outside the table reads false
    // and raises nothing.
    bool isFlagSet(std::size_t flag) const { return flag < FlagCount && flags[flag]; }

    bool isModelChanged() const { return flags[ModelChanged]; }
    bool isNameChanged() const { return flags[NameChanged]; }
    bool isDisplayChanged() const { return flags[DisplayChanged]; }
    bool isVisibilityChanged() const { return flags[VisibilityChanged]; }
    bool isStatusChanged() const { return flags[StatusChanged]; }
    bool isPresenceChanged() const { return flags[PresenceChanged]; }
    bool isPowerChanged() const { return flags[PowerChanged]; }
    bool isMaterialValuesChanged() const { return flags[MaterialValuesChanged]; }
    bool isSystemGridChanged() const { return flags[SystemGridChanged]; }
    bool isFluidNameChanged() const { return flags[FluidNameChanged]; }
    bool isMonitorPointNameChanged() const { return flags[MonitorPointNameChanged]; }
    bool isGridChanged() const { return flags[GridChanged]; }
    bool isChangeFlag12() const { return flags[ChangeFlag12]; }
    bool isChangeFlag13() const { return flags[ChangeFlag13]; }
    bool isChangeFlag14() const { return flags[ChangeFlag14]; }
    bool isChangeFlag15() const { return flags[ChangeFlag15]; }
    bool isValuesChanged() const { return flags[ValuesChanged]; }
    bool isShapeChanged() const { return flags[ShapeChanged]; }
    bool isVariableSettingsChanged() const { return flags[VariableSettingsChanged]; }
    bool isChangeFlag19() const { return flags[ChangeFlag19]; }
    bool isChangeFlag20() const { return flags[ChangeFlag20]; }
    bool isChangeFlag21() const { return flags[ChangeFlag21]; }

    void setModelChanged() { raise(ModelChanged); }
    void setNameChanged() { raise(NameChanged); }
    void setDisplayChanged() { raise(DisplayChanged); }
    // Visibility never changes without the display changing too.
    void setVisibilityChanged() { raise(DisplayChanged); raise(VisibilityChanged); }
    void setStatusChanged() { raise(StatusChanged); }
    void setPresenceChanged() { raise(PresenceChanged); }
    void setPowerChanged() { raise(PowerChanged); }
    void setMaterialValuesChanged() { raise(MaterialValuesChanged); }
    // A change of the system grid is always a change of the grid as well.
    void setSystemGridChanged() { raise(SystemGridChanged); raise(GridChanged); }
    void setFluidNameChanged() { raise(FluidNameChanged); }
    void setMonitorPointNameChanged() { raise(MonitorPointNameChanged); }
    void setGridChanged() { raise(GridChanged); }
    void setChangeFlag12() { raise(ChangeFlag12); }
    void setChangeFlag13() { raise(ChangeFlag13); }
    void setChangeFlag14() { raise(ChangeFlag14); }
    void setChangeFlag15() { raise(ChangeFlag15); }
    void setValuesChanged() { raise(ValuesChanged); }
    void setShapeChanged() { raise(ShapeChanged); }
    void setVariableSettingsChanged() { raise(VariableSettingsChanged); }
    void setChangeFlag19() { raise(ChangeFlag19); }
    void setChangeFlag20() { raise(ChangeFlag20); }
    void setChangeFlag21() { raise(ChangeFlag21); }

    void addChangedAttributeType(int code) { changedAttributeTypes.insert(code); }
    bool hasChangedAttributeType(int code) const { return changedAttributeTypes.count(code) != 0; }
    const std::set<int>& getChangedAttributeTypes() const { return changedAttributeTypes; }

    void addChangedLink(int number) { changedLinks.insert(number); }
    bool hasChangedLink(int number) const { return changedLinks.count(number) != 0; }
    const std::set<int>& getChangedLinks() const { return changedLinks; }

    // Combined queries the interface layer and the smart parts ask.
    bool isGeometryAffected() const;
    bool isSurfaceAffected() const;
    bool isViewAffected() const;
    bool isSolutionAffected() const;

private:
    void raise(Flag flag) { flags[flag] = true; }

    bool flags[FlagCount] = {};
    std::set<int> changedAttributeTypes;
    std::set<int> changedLinks;
};

} // namespace qardata

#endif
