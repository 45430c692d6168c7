#ifndef QARCORE_PROPERTIES_DATASET_H
#define QARCORE_PROPERTIES_DATASET_H

#include <utility>
#include <vector>

namespace qardata {

class Property;
class PropertySheet;

// Base of every property sheet. A concrete data set builds its properties
// in its constructor, registers each under a fixed id here, and owns them;
// this part only maps ids to properties and runs the operations that act on
// all of them at once. A data set handed out to the host, or made by
// createNew, belongs to the receiver, which destroys it through the virtual
// destructor.
class DataSet {
public:
    DataSet();
    // The map points into the derived object, so a copy would point into
    // the wrong one.
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Drops the map entries only: the derived data set destroys what it owns.
    virtual ~DataSet();
    // Merges the sheet of a further selected object into this one: the
    // properties of both are paired by position in ascending id order and
    // each pair merged. True when at least one pair agreed. A pair whose
    // kinds do not match is reported to the host as an error and counts as
    // a disagreement; the other pairs are still merged.
    virtual bool merge(DataSet* other);
    // Returns every valid property to the unset state before a refill.
    virtual void resetAllStates();
    virtual void update();
    virtual bool validate();
    virtual void notifyOwner();
    virtual bool validateRows(std::vector<unsigned>& rowFlags);
    // Appends the top-level groups, in display order, to the sheet.
    virtual void fillPropertySheet(PropertySheet* sheet) = 0;
    // Makes every valid property read as edited, so that the model applies
    // every value when it reads the sheet back.
    virtual void setAllModified();
    // A new, empty data set of the same class, owned by the caller.
    virtual DataSet* createNew() = 0;
    virtual DataSet* getNestedDataSet();
    virtual DataSet* getNoteDataSet();
    // The property registered under the id, here or in the nested data set;
    // null when neither holds it.
    virtual Property* getProperty(unsigned id);
    // Sets the flag of every property, valid or not, and of the nested data
    // set's properties.
    virtual void setAllPropertyFlags(bool flag);

    // Registers the property under the id, which is written into it first.
    // An id already registered keeps its first property. A null property
    // is not registered.
    void addProperty(unsigned id, Property* property);
    // Registers the property under the id it carries.
    void insertProperty(Property* property);
    // Appends every registered property in ascending id order.
    void getProperties(std::vector<Property*>& out) const;

    // Set by the interface layer before the data set is filled: the caller
    // asks for the complete sheet.
    bool getRequestFlag() const { return requestFlag; }
    void setRequestFlag(bool flag) { requestFlag = flag; }

private:
    using Entry = std::pair<unsigned, Property*>;
    // The registered properties in ascending id order, one per id. A sorted
    // array rather than a tree: sheets are walked whole far more often than
    // they are built, and a walk then runs over adjacent memory.
    std::vector<Entry>::const_iterator findEntry(unsigned id) const;
    void emplace(unsigned id, Property* property);

    std::vector<Entry> properties;
    bool requestFlag = false;
};

} // namespace qardata

#endif
