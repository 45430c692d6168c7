#ifndef QARCORE_DATASETS_ATTRIBUTE_SOURCEDATASET_H
#define QARCORE_DATASETS_ATTRIBUTE_SOURCEDATASET_H

#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/PowerScalableDataSet.h"
#include "datasets/attribute/SourceOptionData.h"
#include "datasets/attribute/SourceProperty.h"
#include "datasets/curves/SourceCurveDataSet.h"
#include "properties/UnitEnum.h"
#include "properties/UnitProxy.h"

#include <map>
#include <memory>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {

// The sheet of a source attribute: one entry per solved quantity (pressure,
// the three velocities, temperature, the two turbulence quantities, fifteen
// concentrations and the electric potential), each saying whether a source
// of that quantity is active, how it is given and how much, and the choice
// of the quantity the user works on. For temperature the source may follow
// a power-temperature curve, kept in a nested curve sheet.
//
// Entries are numbered by the quantity index (0 pressure ... 22 potential)
// and keep ten consecutive ids each; the concentrations' entries are made
// when the model carries concentrations, or when first asked for.
class SourceDataSet : public AttributeDataSet, public PowerScalableDataSet {
public:
    static constexpr unsigned SourceTypeId = 146;
    static constexpr unsigned FirstUnitId = 377;
    static constexpr unsigned UnitCount = 23;
    static constexpr int TemperatureIndex = 4;
    static constexpr int EntryCount = SourceProperty::quantityCount;

    // The notifier says which quantities the model solves and resolves the
    // transient attributes; a null one counts as a model without
    // concentrations and offers no transient attribute.
    explicit SourceDataSet(AttributeNotifierInterface* notifier);
    ~SourceDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    // A new, empty sheet with the same notifier.
    DataSet* createNew() override;
    // The curve's chart first, then this sheet's own properties.
    Property* getProperty(unsigned id) override;
    void setAllPropertyFlags(bool flag) override;
    // Scales the total heat source of the temperature entry, as an edit.
    void scalePower(double factor) override;

    // The entry of a quantity index, made when it has none yet; null for an
    // index outside 0 to 22 (-1 among them: an unknown solver variable).
    SourceOptionData* getVariableSource(int index);
    // Makes the entry of an index that has none; null, with nothing made,
    // outside 0 to 22.
    SourceOptionData* createVariableSource(int index);
    // The entries a new sheet starts with.
    void createAllVariableSources();
    // Derives the enabled states: those of the quantity chosen in
    // sourceType, or of every entry when the complete sheet was asked for.
    void updateVariableSourceStates();
    void disableAllVariableSources();
    void refreshVariableSourceState(int index, SourceOptionData* entry);
    void refreshAllVariableSourceStates();

    // Appends the search criteria of source attributes, quantity by
    // quantity (owned by the caller); the concentrations' only when the
    // notifier says the model carries them.
    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    SourceProperty& getSourceType() { return sourceType; }
    SourceCurveDataSet& getCurveDataSet() { return *curve; }
    // The display unit choice registered under the id (377 to 399); null
    // for any other id.
    UnitEnum* getUnit(unsigned id);
    AttributeNotifierInterface* getNotifier() const { return notifier; }
    const std::map<int, std::unique_ptr<SourceOptionData>>& getEntries() const { return entries; }

private:
    UnitProxy* proxyAt(int position) const;

    std::vector<std::unique_ptr<UnitEnum>> units;
    std::vector<std::unique_ptr<UnitProxy>> proxies;
    SourceProperty sourceType;
    std::unique_ptr<SourceCurveDataSet> curve;
    AttributeNotifierInterface* notifier;
    std::map<int, std::unique_ptr<SourceOptionData>> entries;
};

} // namespace qardata

#endif
