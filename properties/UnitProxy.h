#ifndef QARCORE_PROPERTIES_UNITPROXY_H
#define QARCORE_PROPERTIES_UNITPROXY_H

namespace qardata {

class UnitEnum;

// The link from a numeric value, a bound or a table column to the unit
// choice that displays it. It does not own the unit; the data set owns
// both. Without a unit, values are shown as stored.
class UnitProxy {
public:
    explicit UnitProxy(UnitEnum* unit);
    virtual ~UnitProxy();

    UnitEnum* getUnit() const { return unit; }
    // In place: from the base unit to the unit chosen for display, and back.
    // A failed conversion leaves the value as it was.
    void convertFromBaseUnit(double& v) const;
    void convertToBaseUnit(double& v) const;

private:
    UnitEnum* unit;
};

} // namespace qardata

#endif
