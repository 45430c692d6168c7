#ifndef QARCORE_DATASETS_OBJECT_CUTOUTDATASET_H
#define QARCORE_DATASETS_OBJECT_CUTOUTDATASET_H

#include "datasets/object/LocationDataSet.h"
#include "properties/AttachmentPropertyGroup.h"
#include "properties/EnumPropertyGroup.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace qardata {

// The sheet of a cut-out block and, with one flag changed, of the solution
// domain: besides the location part, the boundary type of each face (open
// or symmetry, with one choice that sets all six) and the ambient attached
// to the whole box and to each face.
class CutoutDataSet : public LocationDataSet {
public:
    CutoutDataSet(AttributeNotifierInterface* notifier, bool isSolutionDomain);
    ~CutoutDataSet() override;

    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    static const std::vector<std::string>& getBoundaryTypeNames(bool isSolutionDomain);
    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    bool isSolutionDomain() const { return solutionDomain; }
    EnumPropertyGroup* getBoundaryTypeGroup() { return boundaryTypeGroup.get(); }
    FaceAttachmentProperty* getAmbientAttachments() { return &ambientAttachments; }

private:
    LogicalGroup boundaryGroup;
    std::unique_ptr<EnumPropertyGroup> boundaryTypeGroup;
    FaceAttachmentProperty ambientAttachments;
    SplitterProperty splitter;
    bool solutionDomain;
};

} // namespace qardata

#endif
