#include "properties/AttachmentPropertyGroup.h"

#include "properties/DataSet.h"

#include <iterator>
#include <utility>

namespace qardata {

namespace {

constexpr unsigned kAttachmentGroupType = 9;
constexpr unsigned kGridConstraintKind = 11;

// Face names are the attribute's prefix and the face, in the model's face
// order (face 1 high x ... face 7 the sloping face).
constexpr const char* kFaceSuffixes[] = {"X0High", "X0Low", "Y0High", "Y0Low",
                                         "Z0High", "Z0Low", "Slope"};

struct FacePrefix {
    unsigned kind;
    const char* prefix;
};
// The last row serves every other attribute type.
constexpr FacePrefix kFacePrefixes[] = {{3, "surface"}, {10, "surfaceEx"}, {9, "ambient"},
                                        {0, "radiation"}};
constexpr std::size_t kFaceListCount = sizeof(kFacePrefixes) / sizeof(kFacePrefixes[0]);

constexpr const char* kDirectionNames[] = {"gridDirX", "gridDirY", "gridDirZ"};

std::vector<std::string>& faceList(std::size_t row) {
    static std::vector<std::string> lists[kFaceListCount];
    return lists[row];
}

std::vector<std::string>& directionList() {
    static std::vector<std::string> list;
    return list;
}

bool sameAttachment(const AttachmentProperty& a, PRJProperty* attribute, bool inherited) {
    return a.isInherited() == inherited && a.getAttachment() == attribute;
}

} // namespace

AttachmentPropertyGroup::AttachmentPropertyGroup(unsigned kind,
                                                 AttributeNotifierInterface* resolver,
                                                 unsigned id_, std::string name_,
                                                 const std::vector<std::string>& partNames)
    : PropertyGroup(kAttachmentGroupType, id_),
      main(new TopLevelAttachmentProperty(std::move(name_), resolver, kind, id_ + 1)) {
    unsigned next = id_ + 2;
    for (const std::string& partName : partNames)
        parts.emplace_back(new AttachmentProperty(partName, resolver, kind, next++));
}

AttachmentPropertyGroup::~AttachmentPropertyGroup() = default;

Property* AttachmentPropertyGroup::clone() const { return nullptr; }

void AttachmentPropertyGroup::getUnits(std::vector<Property*>& units) const {
    units.push_back(main.get());
}

bool AttachmentPropertyGroup::merge(Property& other) {
    auto& that = dynamic_cast<AttachmentPropertyGroup&>(other);
    return mergeMainAndParts(that, main.get(), that.main.get(), parts, that.parts);
}

bool AttachmentPropertyGroup::hasValue() const { return anyHasValue(main.get(), parts); }

void AttachmentPropertyGroup::getSubProperties(std::vector<Property*>& out) const {
    appendValid(parts, out);
}

Property* AttachmentPropertyGroup::getMainProperty() const { return main.get(); }

void AttachmentPropertyGroup::collectProperties(DataSet* dataSet) {
    if (dataSet == nullptr)
        return;
    dataSet->insertProperty(main.get());
    for (const auto& part : parts)
        dataSet->insertProperty(part.get());
}

AttachmentProperty* AttachmentPropertyGroup::getPart(unsigned index) const {
    return index < parts.size() ? parts[index].get() : nullptr;
}

void AttachmentPropertyGroup::setAttachment(PRJProperty* attribute) {
    main->setAttachment(attribute, false);
}

bool AttachmentPropertyGroup::getModifiedAttachment(PRJProperty*& attribute) const {
    return main->getModifiedAttachment(attribute);
}

void AttachmentPropertyGroup::initialisePartAttachment(unsigned index, PRJProperty* attribute,
                                                       bool inherited) {
    if (AttachmentProperty* part = getPart(index))
        part->forceInitialiseAttachment(attribute, inherited);
}

void AttachmentPropertyGroup::setPartAttachment(unsigned index, PRJProperty* attribute) {
    if (AttachmentProperty* part = getPart(index))
        part->setAttachment(attribute, false);
}

void AttachmentPropertyGroup::setPartDifferingEdited(unsigned index) {
    if (AttachmentProperty* part = getPart(index))
        part->setDifferingEdited();
}

void AttachmentPropertyGroup::setSubPropertyValid(unsigned index, bool v) {
    if (AttachmentProperty* part = getPart(index))
        part->setValid(v);
}

bool AttachmentPropertyGroup::isSubPropertyValid(unsigned index) const {
    const AttachmentProperty* part = getPart(index);
    return part != nullptr && part->isValid();
}

bool AttachmentPropertyGroup::getModifiedPartAttachment(unsigned index,
                                                        PRJProperty*& attribute) const {
    const AttachmentProperty* part = getPart(index);
    return part != nullptr && part->getModifiedAttachment(attribute);
}

void AttachmentPropertyGroup::updateMainAttachment(bool keepInherited) {
    PRJProperty* common = nullptr;
    bool commonInherited = false;
    const bool agree = getCommonPartAttachment(common, commonInherited);
    uniform = agree;
    if (!agree) {
        main->setValuesDiffer();
        return;
    }
    main->forceInitialiseAttachment(common, keepInherited && commonInherited);
    if (common != nullptr)
        setAllPartsInherited(true);
}

bool AttachmentPropertyGroup::getCommonPartAttachment(PRJProperty*& attribute,
                                                      bool& inherited) const {
    attribute = nullptr;
    const AttachmentProperty* first = nullptr;
    for (const auto& part : parts) {
        if (!part->isValid())
            continue;
        if (first == nullptr) {
            first = part.get();
            attribute = first->getAttachment();
            inherited = first->isInherited();
        } else if (!sameAttachment(*part, attribute, inherited)) {
            return false;
        }
    }
    return true;
}

bool AttachmentPropertyGroup::containsAttachment(PRJProperty* attribute) const {
    if (attribute == nullptr) {
        if (main->getAttachment() != nullptr)
            return false;
        for (const auto& part : parts)
            if (part->isValid() && part->getAttachment() != nullptr)
                return false;
        return true;
    }
    if (main->getAttachment() == attribute)
        return true;
    for (const auto& part : parts)
        if (part->isValid() && part->getAttachment() == attribute)
            return true;
    return false;
}

void AttachmentPropertyGroup::initialiseAll(PRJProperty* attribute, bool inherited) {
    main->forceInitialiseAttachment(attribute, inherited);
    for (const auto& part : parts)
        if (part->isValid())
            part->forceInitialiseAttachment(attribute, true);
}

void AttachmentPropertyGroup::setAllPartsInherited(bool inherited) {
    for (const auto& part : parts)
        part->setInherited(inherited);
}

FaceAttachmentProperty::FaceAttachmentProperty(unsigned kind, std::string name_,
                                               AttributeNotifierInterface* resolver, unsigned id_)
    : AttachmentPropertyGroup(kind, resolver, id_, std::move(name_),
                              getFaceAttachmentNames(kind)) {}

FaceAttachmentProperty::~FaceAttachmentProperty() = default;

const std::vector<std::string>& FaceAttachmentProperty::getFaceAttachmentNames(unsigned kind) {
    std::size_t row = kFaceListCount - 1;
    for (std::size_t i = 0; i + 1 < kFaceListCount; ++i)
        if (kFacePrefixes[i].kind == kind)
            row = i;
    std::vector<std::string>& list = faceList(row);
    if (list.empty())
        for (const char* suffix : kFaceSuffixes)
            list.push_back(std::string(kFacePrefixes[row].prefix) + suffix);
    return list;
}

GridConstraintProperty::GridConstraintProperty(AttributeNotifierInterface* resolver, unsigned id_)
    : AttachmentPropertyGroup(kGridConstraintKind, resolver, id_, "gridConstraintAttachment",
                              getDirectionNames()) {}

GridConstraintProperty::~GridConstraintProperty() = default;

const std::vector<std::string>& GridConstraintProperty::getDirectionNames() {
    std::vector<std::string>& list = directionList();
    if (list.empty())
        list.assign(std::begin(kDirectionNames), std::end(kDirectionNames));
    return list;
}

namespace detail {
namespace testing {
void resetAttachmentNameLists() {
    for (std::size_t row = 0; row < kFaceListCount; ++row)
        faceList(row).clear();
    directionList().clear();
}
} // namespace testing
} // namespace detail

} // namespace qardata
