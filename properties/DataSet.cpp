#include "properties/DataSet.h"

#include "io/Messenger.h"
#include "properties/Property.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace qardata {

namespace {

// Data-set validation messages go to the host under this group.
constexpr int kDataSetGroup = 18000;
constexpr int kError = 1;
constexpr int kFreeText = 999;

void reportKindMismatch(const Property& mine, const Property& theirs) {
    const std::string text = "Cannot merge property <" + mine.getName() + "> (id " +
                             std::to_string(mine.getId()) + ", type " +
                             std::to_string(mine.getType()) + ") with <" + theirs.getName() +
                             "> (id " + std::to_string(theirs.getId()) + ", type " +
                             std::to_string(theirs.getType()) + "): the kinds differ";
    Messenger().message(kDataSetGroup, kError, kFreeText, text.c_str());
}

} // namespace

DataSet::DataSet() = default;

DataSet::~DataSet() = default;

bool DataSet::merge(DataSet* other) {
    if (other == nullptr)
        return false;
    bool anyAgreed = false;
    auto theirs = other->properties.begin();
    for (auto mine = properties.begin();
         mine != properties.end() && theirs != other->properties.end(); ++mine, ++theirs) {
        // A property merges only with one of its own kind. The two sheets
        // are of one class, so a mismatch means the sheets were not built
        // alike; it must not tear down the host's call, and the other pairs
        // still deserve their merge.
        try {
            if (mine->second->merge(*theirs->second))
                anyAgreed = true;
        } catch (const std::bad_cast&) {
            reportKindMismatch(*mine->second, *theirs->second);
        }
    }
    return anyAgreed;
}

void DataSet::resetAllStates() {
    for (auto& entry : properties)
        if (entry.second->isValid())
            entry.second->resetState();
}

void DataSet::update() {}

bool DataSet::validate() { return true; }

void DataSet::notifyOwner() {}

bool DataSet::validateRows(std::vector<unsigned>&) { return true; }

void DataSet::setAllModified() {
    for (auto& entry : properties)
        if (entry.second->isValid())
            entry.second->setModified();
}

DataSet* DataSet::getNestedDataSet() { return nullptr; }

DataSet* DataSet::getNoteDataSet() { return nullptr; }

std::vector<DataSet::Entry>::const_iterator DataSet::findEntry(unsigned id) const {
    return std::lower_bound(properties.begin(), properties.end(), id,
                            [](const Entry& entry, unsigned wanted) { return entry.first < wanted; });
}

void DataSet::emplace(unsigned id, Property* property) {
    // Sheets mostly register in ascending id order: appending is the rule.
    if (properties.empty() || properties.back().first < id) {
        properties.emplace_back(id, property);
        return;
    }
    auto at = findEntry(id);
    if (at != properties.end() && at->first == id)
        return;
    properties.emplace(at, id, property);
}

Property* DataSet::getProperty(unsigned id) {
    auto found = findEntry(id);
    if (found != properties.end() && found->first == id)
        return found->second;
    DataSet* nested = getNestedDataSet();
    // A data set that named itself as nested would recurse for ever.
    if (nested == nullptr || nested == this)
        return nullptr;
    return nested->getProperty(id);
}

void DataSet::setAllPropertyFlags(bool flag) {
    for (auto& entry : properties)
        entry.second->setFlag(flag);
    DataSet* nested = getNestedDataSet();
    if (nested != nullptr && nested != this)
        nested->setAllPropertyFlags(flag);
}

void DataSet::addProperty(unsigned id, Property* property) {
    if (property == nullptr)
        return;
    property->setId(id);
    emplace(id, property);
}

void DataSet::insertProperty(Property* property) {
    if (property == nullptr)
        return;
    emplace(property->getId(), property);
}

void DataSet::getProperties(std::vector<Property*>& out) const {
    out.reserve(out.size() + properties.size());
    for (const auto& entry : properties)
        out.push_back(entry.second);
}

} // namespace qardata
