#ifndef QARCORE_PROPERTIES_PROPERTY_H
#define QARCORE_PROPERTIES_PROPERTY_H

#include <string>
#include <utility>
#include <vector>

namespace qardata {

// Who wrote a property last. The model fills (set), a multiple selection
// may find disagreement (differ), and the user's edits are told apart from
// the model's so that only they are applied back.
enum PropertyState : unsigned {
    StateUnset = 0,
    StateSet = 1,
    StateDiffer = 2,
    StateDifferEdited = 3,
    StateEdited = 4
};

// Root of every editable item of a property sheet. It carries what all
// kinds share: the edit state, the name, validity and enabled state, the
// type code and id, and the virtual interface through which data sets and
// the host treat every kind alike. The value itself lives in Value<T>.
class Property {
public:
    enum EnabledState : unsigned { Enabled = 0, EnabledWithReason = 1, Disabled = 2 };

    Property(std::string name, unsigned type, unsigned id);
    Property(const Property&) = default;

    virtual ~Property();
    virtual Property* clone() const = 0;
    virtual void setValid(bool valid);
    virtual void setEnabled(bool enabled);
    virtual void print() const;
    virtual void getUnits(std::vector<Property*>& units) const;
    // True when the two properties agree; on disagreement this one goes to
    // state StateDiffer (or takes over the other's invalid or disabled state).
    virtual bool merge(Property& other) = 0;
    virtual void resetState();
    virtual void setModified();
    virtual bool hasValue() const;
    virtual void setFlag(bool flag);
    // The occurrence tells equal names of a name choice apart; every other
    // kind of property ignores it and leaves it unwritten.
    virtual void getDisplayString(std::string& text, unsigned& occurrence) const;
    virtual bool setFromDisplayString(const std::string& text, unsigned occurrence);
    virtual void getValueString(std::string& text, unsigned& occurrence) const;
    virtual void setFromValueString(const std::string& text, unsigned occurrence);
    virtual bool isModified() const;
    virtual bool isLessThan(const Property& other) const;

    void setExtraValue(unsigned code, double value);
    unsigned getExtraValue(unsigned& code, double& value) const;

    unsigned getState() const { return state; }
    // Composite properties steer the state and names of their members.
    void setState(unsigned newState) { state = newState; }
    const std::string& getName() const { return name; }
    void setName(std::string text) { name = std::move(text); }
    const std::string& getSecondName() const { return secondName; }
    // The second string of the name record; this framework only carries it.
    void setVariableName(std::string text) { secondName = std::move(text); }
    const std::string& getMessageKey() const { return messageKey; }
    void setMessageKey(std::string key) { messageKey = std::move(key); }
    bool isValid() const { return valid; }
    unsigned getType() const { return type; }
    unsigned getEnabledState() const { return enabledState; }
    void setEnabledState(unsigned s) { enabledState = s; }
    // Enabled state 1 is set by some data sets to give a reason; it still
    // counts as enabled everywhere.
    bool isEnabled() const { return enabledState != Disabled; }
    unsigned getId() const { return id; }
    void setId(unsigned newId) { id = newId; }
    bool getFlag() const { return flag; }

protected:
    // The edit step shared by every user edit: editing over a disagreement
    // is remembered as such.
    void markEdited() { state = (state == StateDiffer) ? StateDifferEdited : StateEdited; }

    unsigned state = StateUnset;
    std::string name;
    std::string secondName;
    std::string messageKey;
    bool valid = true;
    unsigned type;
    unsigned enabledState = Enabled;
    unsigned id;
    bool flag = false;
    unsigned extraCode = 0;
    double extraValue = 0.0;
};

} // namespace qardata

#endif
