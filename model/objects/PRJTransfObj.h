#ifndef QARCORE_MODEL_OBJECTS_PRJTRANSFOBJ_H
#define QARCORE_MODEL_OBJECTS_PRJTRANSFOBJ_H

#include "model/entity/PRJEntity.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "core/QARBox.h"

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class PRJProperty;
class PRJGridConstraintP;
class PRJTransfObjRecord;
class SSSBoxCellIterator;
class GeomGridInterface;
class PRJBasePoint;
class GridSpace;
class KeyListable;
class TransientTimeCollector;
class QARVisitor;
class AttributeNotifierInterface;
namespace Interface {
class IEntity;
}
namespace qardata {
class DataSet;
class DataChangeRecord;
class AttachmentDataSet;
class AttachmentProperty;
class AttachmentPropertyGroup;
class GridConstraintProperty;
} // namespace qardata

// The lookup object behind `boxQuery`: answers which items of some index a
// global box meets. Only its two queries are used here.
class BoxQueryInterface {
public:
    virtual ~BoxQueryInterface() = default;
    virtual void* queryObject(const QARDoubleBox& box, int flags) = 0;
    virtual void queryItems(const QARDoubleBox& box, int flags, std::vector<void*>& out) = 0;
};

// The base of every placeable object of the model: solids, holes,
// containers, devices, smart parts and the grid spaces of the gridder.
//
// An object is placed by three transforms: `relativeTransform` maps its own
// frame into its container's, `parentTransform` (pushed down by the
// container) maps the container's frame into global coordinates, and
// `rotationTransform` turns a collapsed object about one of its axes. The
// object keeps cached boxes that gridding and drawing read, and the links
// grid generation sets in every object.
class PRJTransfObj : public PRJEntity {
public:
    PRJTransfObj();
    explicit PRJTransfObj(const qarserial& serial);
    // Builds the object from a geometry record as it stands, without
    // checking it: the identity (a null serial gets a new one), the state
    // words (bytes 68 to 84), the placement transform (matrix at 192, scale
    // at 264, translation at 272) and the status (320). The position and
    // size fields (88 and 112) are not read here: they are what
    // Project::applyGeometryRecord places and sizes an object by, so an
    // object whose record carries its place only there sits at the origin
    // until that call. Kinds read their own further fields (a cuboid its
    // collapse, a fan its rotation).
    explicit PRJTransfObj(const PRJTransfObjRecord& record);
    PRJTransfObj(const PRJTransfObj& other);
    PRJTransfObj& operator=(const PRJTransfObj& other);
    ~PRJTransfObj() override;

    // Entity operations that this class gives its own meaning.
    void accept(QARVisitor& visitor) override;

    virtual PRJTransfObj* clone() const = 0;
    virtual int getObjectType() const = 0;
    virtual int getObjectCategory() const;
    virtual bool hasVolume() const;
    virtual bool allowsEditKindA() const;
    virtual bool allowsEditKindB() const;
    virtual bool allowsEditKindC() const;
    virtual bool allowsEdit() const;
    virtual bool isAxisAllowed(int globalAxis) const;
    virtual bool canBuildAssembly() const;

    virtual void resetTransform();
    virtual void scale(double sx, double sy, double sz);
    virtual void rotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees);
    virtual void rotate(char axis, double degrees);
    virtual void translate(const CGVector& by);
    virtual void translate(double dx, double dy, double dz);
    virtual void mirror(const CGVector& normal, const CGVector& point);
    virtual void transform(const CGTransform& by);
    virtual void moveTo(double x, double y, double z);
    virtual void moveToInGlobal(double x, double y, double z);
    virtual bool canResize() const;
    virtual void setSize(double sx, double sy, double sz, int mode);
    virtual void setSizeInGlobal(double sx, double sy, double sz, int mode);
    virtual void setGlobalSize(double sx, double sy, double sz, int mode);
    virtual bool resizeFaces(const double deltas[3], int axisA, int sideA, int axisB, int sideB);
    virtual bool scaleAndOffset(const double factors[3], const double offsets[3]);
    virtual bool canMove() const;
    virtual bool acceptsChildType(int type) const;
    virtual bool canDeactivate() const;
    virtual void cacheSingleBox();
    virtual bool acceptsAttachmentKind(int kind, int level) const;
    virtual bool attachAttribute(PRJProperty* attribute, int level);
    virtual bool detachAttribute(int kind, int level);
    virtual PRJProperty* getAttribute(int kind, int level) const;
    virtual int getAttributeState(int kind, int level) const;
    virtual PRJProperty* getAttributeForGlobalFace(int kind, int globalFace) const;
    virtual QARDoubleBox getAngledGlobalBox() const;
    virtual QARDoubleBox getGlobalBoxCopy() const;
    virtual QARDoubleBox getAngledGlobalBoxCopy() const;
    virtual void makeCellIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                                  GeomGridInterface* grid) const;
    virtual void makeSlopeIterator(std::shared_ptr<SSSBoxCellIterator>& out, const QARIntBox& cells,
                                   GeomGridInterface* grid) const;
    virtual QARDoubleBox getLocalBox() const = 0;
    virtual QARDoubleBox getParentBox() const;
    virtual QARDoubleBox getGlobalBox() const;
    virtual CGTransform getLocalAxisTransform() const;
    virtual CGVector getPosition() const;
    virtual CGVector getGlobalPosition() const;
    virtual CGVector getLocalBoxSizeInParent() const;
    virtual CGVector getLocalBoxSizeInGlobal() const;
    virtual CGVector getSize() const;
    virtual CGVector getGlobalSize() const;
    virtual void getMirrorFreeFrame(CGVector axes[3], CGVector& origin) const;
    virtual int getMirrorCode() const;
    virtual void adjustForMirror(double direction[3]) const;
    virtual int adjustFaceForMirror(int face) const;
    virtual bool canLinkBlockCorrection() const;
    virtual void attachBlockCorrection(Interface::IEntity* group);
    virtual void detachBlockCorrection();
    virtual PRJEntity* getBlockCorrection() const;
    virtual bool canLinkColdAisle() const;
    virtual void setColdAisle(Interface::IEntity* group);
    virtual void clearColdAisle();
    virtual PRJEntity* getColdAisle() const;
    virtual bool canLinkColdAisleSub() const;
    virtual void setColdAisleSub(Interface::IEntity* group);
    virtual void clearColdAisleSub();
    virtual PRJEntity* getColdAisleSub() const;
    virtual bool canLinkHotAisle() const;
    virtual void setHotAisle(Interface::IEntity* group);
    virtual void clearHotAisle();
    virtual PRJEntity* getHotAisle() const;
    virtual bool canLinkHotAisleSub() const;
    virtual void setHotAisleSub(Interface::IEntity* group);
    virtual void clearHotAisleSub();
    virtual PRJEntity* getHotAisleSub() const;
    virtual bool canLinkBothAisles() const;
    virtual bool canLinkBothAisleSubs() const;
    virtual bool canLinkCracGroup() const;
    virtual void setCracGroup(Interface::IEntity* group);
    virtual void clearCracGroup();
    virtual PRJEntity* getCracGroup() const;
    virtual void attachGridConstraint(PRJGridConstraintP* constraint, int direction);
    virtual void detachGridConstraint(int direction, int analysisMask);
    virtual bool allowsPlacement() const;
    virtual void resetCachedBox();
    virtual bool canCollapse() const;
    virtual void setCollapse(int collapsedTo, int direction);
    virtual void clearCollapse();
    virtual int getCollapsedTo() const;
    virtual int getCollapseDirection() const;
    virtual int getGlobalCollapseDirection() const;
    virtual std::ostream& dump(std::ostream& out) const;
    virtual bool isComposite() const;
    // Appends every descendant, not only the direct children: each child
    // followed by its own tree (a smart part gives its primitives, expanding
    // it first, then its members and theirs). The direct children of a
    // container are PRJComposite::getChildren. A leaf appends nothing.
    virtual void collectChildren(std::vector<PRJTransfObj*>& children) const;
    virtual void copyDataFilesToTemp(const char* projectDir);
    virtual void reservedHook113();
    virtual void getData(qardata::DataSet* dataSet);
    virtual void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record);
    virtual void fillGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const;
    virtual void getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const;
    virtual void visitJunctionNodes(QARVisitor& visitor);
    virtual void propagateMaterial();
    virtual void setMaterial(PRJProperty* material);
    virtual void onTransformChanged();

protected:
    virtual void doResetTransform();
    virtual void doScale(double sx, double sy, double sz);
    virtual void doRotateAboutAxis(const CGVector& axis, const CGVector& point, double degrees);
    virtual void doRotate(char axis, double degrees);
    virtual void doTranslate(const CGVector& by);
    virtual void doTranslate(double dx, double dy, double dz);
    virtual void doMirror(const CGVector& normal, const CGVector& point);
    virtual void doTransform(const CGTransform& by);
    virtual void doMoveTo(double x, double y, double z);

public:
    virtual int getSolidTypeCode() const;
    // Reports the object's box, with the object for its grid constraints, to
    // the receiver's key points unless every direction has a constraint; the
    // base collects no times. Either argument may be null.
    virtual void visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times);
    // Applies the object's grid constraints, in global axis order, over its
    // box, bounded by its owning grid space; nothing without a constraint.
    virtual void visitGridConstraints(KeyListable* receiver);
    virtual void* queryBoxObject() const;
    virtual std::vector<void*> queryBoxItems() const;
    // `point` is the grid line or key point that a grid list placed, or
    // merged into, for this object.
    virtual void snapToGridLine(const PRJBasePoint& point, int axis, bool useSide, int highSide, bool flag);
    virtual bool anyNonKeypointedFaces() const;
    virtual bool areFacesNonKeypointed(std::uint32_t bits) const;
    virtual QARDoubleBox getHaloBox() const;
    virtual void addGridConstraints(GridSpace* space, void* context);
    virtual bool hasLocalizedGrid() const;
    virtual bool gridSpaceFlag() const;
    virtual bool getSingleBox(QARDoubleBox& box, int dimension) const;
    virtual bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo);
    virtual bool scaleByArea(double& value) const;
    virtual bool getAttachedValue(double& value) const;
    virtual void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const;
    virtual bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                           qardata::AttachmentPropertyGroup& oldProperty);
    virtual PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const;

    // ---- plain operations ----

    void setParent(PRJTransfObj* container) { parent = container; }
    PRJTransfObj* getParent() const { return parent; }
    // The stored position: what a container that keeps no order of its own
    // (the member list of a smart part) reports for the object.
    void setPositionInParent(int position) { positionInParent = position; }
    // The object's 1-based position in its container, as the container
    // reckons it; an object without a container gives its stored position.
    int getPositionInParent() const { return parent ? parent->getPositionOfChild(*this) : positionInParent; }
    // The position of one of this object's direct children; the base gives
    // the position stored in the child.
    virtual int getPositionOfChild(const PRJTransfObj& child) const { return child.positionInParent; }
    // Told when an object whose container this is took another name (the
    // one it had given), for containers that keep their children by name.
    virtual void childRenamed(const PRJTransfObj&, const char* /*previous*/) {}
    void setParentTransform(const CGTransform& t);
    void setParentTransformFrom(const PRJTransfObj& other);
    CGTransform getRelativeTransform() const { return relativeTransform; }
    CGTransform getRotationTransform() const { return rotationTransform; }
    CGTransform getParentTransform() const { return parentTransform; }
    void setRangeIndex(int index) { rangeIndex = index; }
    int getRangeIndex() const { return rangeIndex; }

    // Derived transforms.
    CGTransform getCumulativeTransform() const;
    CGTransform getInverseCumulativeTransform() const;
    CGTransform getDecomposedCumulativeTransform() const;
    CGTransform decomposeRelativeTransform() const;
    CGTransform decomposeParentTransform() const;
    CGTransform getCumulativeTransformWithRotation() const;

    // Points, directions and boxes between frames.
    CGVector transformPointToGlobal(const CGVector& p) const;
    CGVector transformPointToLocal(const CGVector& p) const;
    CGVector transformPointToParent(const CGVector& p) const;
    CGVector transformPointByParentTransform(const CGVector& p) const;
    CGVector transformDirectionToGlobal(const CGVector& d) const;
    CGVector transformDirectionToLocal(const CGVector& d) const;
    CGVector transformDirectionByRelative(const CGVector& d) const;
    CGVector transformDirectionByParent(const CGVector& d) const;
    CGVector transformDirectionRigid(const CGVector& d) const;
    QARDoubleBox transformBoxToGlobal(const QARDoubleBox& box) const;
    QARDoubleBox transformBoxToLocal(const QARDoubleBox& box) const;

    // Axes, faces and sides between the object's frame and global.
    int getGlobalAxis(int localAxis) const;
    int getLocalAxis(int globalAxis) const;
    int getGlobalAxisAndSense(int localAxis, int& sense) const;
    int getLocalAxisAndSense(int globalAxis, int& sense) const;
    int getGlobalFace(int localFace) const;
    int getLocalFace(int globalFace) const;
    int getGlobalSide(int side, int localAxis) const;
    bool isMirrored() const;
    CGVector getLocalSize() const;

    // Placement in global coordinates.
    void scaleInGlobal(double sx, double sy, double sz);
    void rotateAboutAxisInGlobal(const CGVector& axis, const CGVector& point, double degrees);
    void translateInGlobal(double dx, double dy, double dz);
    void translateInGlobal(const CGVector& by);
    void mirrorInGlobal(const CGVector& normal, const CGVector& point);
    void transformInGlobal(const CGTransform& g);
    void applyCumulativeOf(const PRJTransfObj& other);
    void setOrigin(const CGVector& point, bool inGlobal);
    void setSizeTo(const CGVector& size, bool inGlobal);
    void setRotation(int axis, double degrees);
    void rebuildRotationTransform();
    int getRotationAxis() const { return rotationAxis; }
    double getRotationAngle() const { return rotationAngle; }
    void mirrorRelativeAxis(int axis);
    void mirrorRelativeTranslation(int axis);

    // Boxes.
    QARDoubleBox getCachedGlobalBox();
    bool getCachedSingleBox(QARDoubleBox& box, int dimension) const;
    bool getGridSpaceSingleBox(QARDoubleBox& box, int dimension) const;
    float getSingleBoxBound(int axis, int end) const;
    void setSingleBox(const float bounds[6]);

    // Grid constraints.
    static std::string makeGridConstraintLevel(int direction, int analysisMask);
    PRJGridConstraintP* getGridConstraint(int direction, int analysisMask) const;
    void replaceGridConstraint(PRJGridConstraintP* constraint, int direction);
    bool collectGridConstraints(std::map<int, PRJGridConstraintP*>& out) const;
    bool collectAttributesByLevel(int kind, std::map<int, PRJProperty*>& out) const;
    bool hasAttributeAtAnyLevel(int kind) const;
    float getGridConstraintValue(int side, int globalAxis, const QARDoubleBox& box) const;
    void markNonKeypointedFace(int axis, bool first, bool second, float cellSize);
    static std::uint32_t faceBit(int axis, bool first, bool second);
    std::uint32_t getNonKeypointedFaces() const { return nonKeypointedFaces; }
    void clearNonKeypointedFaces() { nonKeypointedFaces = 0; }
    bool getGapBox(QARDoubleBox& box, int side, int axisIndex) const;
    // What the grid-constraint visits hand over: whether some direction
    // lacks a constraint, and the constraints in global axis order.
    bool lacksGridConstraint() const;
    bool getGridConstraintsInGlobalOrder(PRJGridConstraintP* global[3]) const;
    bool isAmongBoxItems(const void* item) const;
    bool toggleLocalizedGrid();
    void setBoxQuery(BoxQueryInterface* query) { boxQuery = query; }

    // Grid-generation links.
    void setGridLinks(GridSpace* parentSpace, GridSpace* owningSpace, int spaceId, PRJTransfObj* space,
                      PRJTransfObj* subSpace);
    void clearGridLinks();
    GridSpace* getOwningGridSpace() const { return owningGridSpace; }
    int getGridReset() const { return gridReset; }
    // The links that the grid spaces set one by one while they place,
    // snap and grid the objects.
    GridSpace* getParentGridSpace() const { return parentGridSpace; }
    void setParentGridSpace(GridSpace* space) { parentGridSpace = space; }
    void setOwningGridSpace(GridSpace* space) { owningGridSpace = space; }
    int getGridSpaceId() const { return gridSpaceId; }
    void setGridSpaceId(int level) { gridSpaceId = level; }
    PRJTransfObj* getOwnGridSpace() const { return gridSpace; }
    void setOwnGridSpace(PRJTransfObj* space) { gridSpace = space; }
    PRJTransfObj* getSubGridSpace() const { return subGridSpace; }
    void setSubGridSpace(PRJTransfObj* space) { subGridSpace = space; }
    void setGridReset(int value) { gridReset = value; }
    int getGridVisitState() const { return gridVisitState; }
    void setGridVisitState(int value) { gridVisitState = value; }
    const float* getSingleBox() const { return singleBox; }
    void setGridSpaceSingleBoxFlags(const int flags[6]);
    // The inflation switch of a face: index 2 * (global axis - 1) + side
    // (0 low, 1 high); 0 for an index outside 0 to 5.
    std::int32_t getSingleBoxFlag(int index) const { return index >= 0 && index < 6 ? singleBoxFlags[index] : 0; }
    // The grid that holds the object, and the smart part whose expansion
    // made it; neither is owned.
    void setGridLink(GeomGridInterface* grid) { gridLink = grid; }
    GeomGridInterface* getGridLink() const { return gridLink; }
    void setOwningSmartPart(PRJTransfObj* part) { owningSmartPart = part; }
    PRJTransfObj* getOwningSmartPart() const { return owningSmartPart; }

    // The property-sheet exchange, part by part.
    void fillAttachmentDataSet(qardata::AttachmentDataSet& sheet) const;
    void applyAttachmentDataSet(qardata::AttachmentDataSet& newSheet, qardata::AttachmentDataSet& oldSheet,
                                qardata::DataChangeRecord& record);
    void getAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const;
    bool setAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                               qardata::AttachmentPropertyGroup& oldProperty);
    void setAttachmentAllFaces(int kind, qardata::AttachmentPropertyGroup& property);
    void fillGridConstraintProperty(qardata::GridConstraintProperty& property) const;
    void applyGridConstraintProperty(qardata::GridConstraintProperty& newProperty,
                                     qardata::GridConstraintProperty& oldProperty, qardata::DataChangeRecord& record,
                                     AttributeNotifierInterface* notifier);
    void applyGridConstraintDirection(qardata::GridConstraintProperty& newProperty,
                                      qardata::GridConstraintProperty& oldProperty, PRJGridConstraintP* constraint,
                                      int direction, AttributeNotifierInterface* notifier);
    void dispatchAttach(PRJProperty* attribute, int kind, AttributeNotifierInterface* notifier, int level);

    // An object's attributes with where they come from: states 1 and 2 are
    // attached on the object itself, others (4) inherited from a container.
    PRJProperty* getOwnAttribute(int kind, int level, int& state) const;
    PRJProperty* getAttributeAndInheritance(int kind, bool& inherited) const;
    PRJProperty* getAttributeWithState(int kind, int level, bool& inherited, int& state) const;

    // Names and small services.
    std::string getHierarchicalName() const;
    static std::string getHierarchicalName(const PRJTransfObj* object);
    static int copyUnqualifiedName(const PRJTransfObj& object, char* buffer, std::size_t bufferSize);
    static const char* faceLabel(int index);
    void collectSerials(std::vector<qarserial>& serials) const;
    static PRJEntity* getLinkedObject(int index, const PRJTransfObj& object);
    static bool hasLinkState(int index, const PRJTransfObj& object);

    int isDeactivated() const { return deactivated; }
    int isHidden() const { return hidden; }
    int getLocalizedGrid() const { return localizedGrid; }
    int getLengthUnit() const { return lengthUnit; }
    void setDeactivated(int value) { deactivated = value; }
    void setHidden(int value) { hidden = value; }
    void setLocalizedGrid(int value) { localizedGrid = value; }
    void setLengthUnit(int value) { lengthUnit = value; }
    int getAuxiliaryState() const { return auxiliaryState; }
    // State word A and the word kept beside the rotation, as the geometry
    // record carries them between the object and the host.
    void setAuxiliaryState(int value) { auxiliaryState = value; }
    int getRotationState() const { return rotationState; }
    void setRotationState(int value) { rotationState = value; }

protected:
    // Tells the container, if any.
    void onNameChanged(const char* previous) override;
    // The attached attribute kinds of the attachment table, by name.
    static const std::string& gridConstraintKind();
    void composeRelative(const CGTransform& x);
    // The translation that brings the box minimum to (x, y, z); an axis whose
    // target is not a finite number is not moved.
    static CGVector moveDistance(const QARDoubleBox& box, double x, double y, double z);

    CGTransform relativeTransform;
    CGTransform parentTransform;
    CGTransform rotationTransform;
    PRJTransfObj* parent = nullptr;
    std::int32_t positionInParent = 0;
    std::int32_t deactivated = 0;
    std::int32_t hidden = 0;
    std::int32_t localizedGrid = 0;
    std::int32_t lengthUnit = 0;
    std::int32_t auxiliaryState = 0;
    std::int32_t rangeIndex = 0;
    BoxQueryInterface* boxQuery = nullptr;
    GridSpace* parentGridSpace = nullptr;
    GridSpace* owningGridSpace = nullptr;
    std::int32_t gridSpaceId = 0;
    PRJTransfObj* gridSpace = nullptr;
    PRJTransfObj* subGridSpace = nullptr;
    std::int32_t gridVisitState = 0;
    std::int32_t gridReset = 1;
    std::int32_t gridState = 0;
    float singleBox[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t nonKeypointedFaces = 0;
    std::int32_t singleBoxFlags[6] = {0, 0, 0, 0, 0, 0};
    std::int32_t rotationAxis = 0;
    double rotationAngle = 0.0;
    std::int32_t rotationState = 0;
    QARDoubleBox cachedGlobalBox;
    GeomGridInterface* gridLink = nullptr;
    PRJTransfObj* owningSmartPart = nullptr;

    // Every write of `relativeTransform` or `parentTransform` calls this, so
    // that the composed transforms below are made again on their next use.
    void placementChanged() { hasCumulative_ = hasInverse_ = false; }

private:
    // The cumulative transform and its inverse, composed on first use: the
    // grid calculation asks for them several times per object and face.
    // A copy starts without them and composes its own.
    mutable CGTransform cumulative_;
    mutable CGTransform inverseCumulative_;
    mutable bool hasCumulative_ = false;
    mutable bool hasInverse_ = false;
};

#endif
