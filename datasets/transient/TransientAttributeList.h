#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTATTRIBUTELIST_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTATTRIBUTELIST_H

#include "core/qarserial.h"

#include <map>
#include <vector>

class PRJTransientP;

namespace qardata {

class TransientFunctionsData;
class TransientSolutionDataSet;

// The transient sheet's index of the project's transient attributes, by
// the serial of each (the key the function list's items carry). It refers
// to the attributes and owns none; it is rebuilt on every fill of the
// sheet, so it is read only until the project's attributes change.
class TransientAttributeList {
public:
    explicit TransientAttributeList(TransientSolutionDataSet* owner);
    ~TransientAttributeList();

    void clear();
    // One entry per key: an attribute of a listed serial replaces the one
    // held. A null attribute is not entered.
    void add(PRJTransientP* attribute);
    PRJTransientP* find(const qarserial& key) const;
    // Appends the key times of every listed attribute within [start, end],
    // in key order; out keeps what it held.
    void collectKeyTimes(std::vector<double>& out, double start, double end) const;
    void copyToFunctionsData(TransientFunctionsData& functions) const;

    std::size_t size() const { return attributes.size(); }
    // The key of an attribute: its identity's serial in stored word order.
    static qarserial keyOf(const PRJTransientP& attribute);

private:
    std::map<qarserial, PRJTransientP*> attributes;
};

} // namespace qardata

#endif
