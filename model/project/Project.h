#ifndef QARCORE_MODEL_PROJECT_PROJECT_H
#define QARCORE_MODEL_PROJECT_PROJECT_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grid/PRJGridPatchList.h"
#include "model/entity/PRJEntity.h"
#include "model/project/PRJDeactiveKeypoints.h"
#include "model/project/PRJGroup.h"
#include "model/setup/PRJInitVarList.h"
#include "core/DisplayUnitRecord.h"
#include "model/project/MemberWalk.h"
#include "model/project/NotesBySerial.h"
#include "model/project/ObjectIndex.h"
#include "model/project/PRJTransientSaveTimeList.h"
#include "model/project/StateFlags.h"
#include "core/PRJTransfObjRecord.h"
#include "model/setup/ProjectRecord.h"
#include "core/RecordBuffer.h"
#include "model/project/PRJCRACGroup.h"
#include "model/setup/PRJControlEntries.h"
#include "model/setup/PRJEMRecords.h"
#include "model/setup/PRJGlobalSettings.h"
#include "model/setup/PRJGridSmooth.h"
#include "model/setup/PRJGravity.h"
#include "model/setup/PRJModelData.h"
#include "model/setup/PRJOverallControl.h"
#include "model/setup/PRJSetupRecord.h"
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/PRJTurbulence.h"
#include "model/setup/PRJdata.h"

class AlignBlock;
class GOPCB;
struct AssemblyConversion;
class MirrorBlock;
class MoveFacesBlock;
class RotateBlock;
class KindRecordBlock;
class PRJAmbientP;
class PRJComposite;
class GODie;
class PRJTransientP;
class PRJZRNet;
class PRJCRACUnitP;
class PRJFanP;
class PRJRecircDevBaseP;
class PRJSourceP;
class PRJGeometricModel;
class PRJGridConstraintP;
class PRJTransfObjRecord;
class PRJMaterialP;
class PRJHeatPipeRecord;
class NetworkAssemblyRecord;
class NetworkLinkExchangeRecord;
class PRJHoleRecord;
class PRJMonitorPoint;
class PRJMonitorPointRecord;
class PRJRegionCuboid;
class PRJNotes;
class PRJProperty;
class PRJThermalP;
class PRJTransfObj;
class Griddable;
class ProjectAttributeLists;
class ProjectStateFile;
class ProjectObserver;
class PropertyHandler;
class SolvedVariableList;
class VariableControlHelper;

// The root of the engineering model: the project's set-up and control
// records, its lists and groups, the geometric model with its assembly
// trees, the attribute lists, and the notes whose owner is not yet known.
// The host holds the project; the project owns everything it holds except
// the change observer.
class Project : public PRJEntity {
public:
    static constexpr std::size_t unitClassCount = 69;
    static constexpr std::int32_t defaultOverlapLimit = 2500;
    static constexpr std::size_t maxStateDirectoryLength = 260;

    // A test project: "PENTIUM TEST", an empty geometric model and the two
    // default thermal attributes. The model has no domain, so the gridder
    // answers null for it; a host that builds a usable model starts from
    // Project(PRJGeometricModel::standardModel), which has the domain and
    // the system assembly.
    Project();
    // Serial and name from the identity, "No Title", an empty model and no
    // default thermal attributes.
    explicit Project(const ReferenceIdentity& identity);
    // "No Name", "No Title", the geometric model built with the flags, and
    // the default thermal attributes.
    explicit Project(std::uint32_t modelFlags);
    // Identity, title, texts, gridder flag and state value from the record;
    // an empty model and no default thermal attributes.
    explicit Project(const ProjectRecord& record);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project() override;

    // The whole model, in a fixed order: the set-up records, the lists, the
    // groups, time and grid patches, the attributes, the global settings and
    // the geometric model.
    void accept(QARVisitor& visitor) override;

    // ---- exchange record ----
    // Fills the caller's record and returns it.
    ProjectRecord& getRecord(ProjectRecord& record) const;
    // Name, title (line feeds made blanks), the four header texts (each
    // cut to its field), the gridder flag and the state value; serials and
    // the user id are not read.
    void setFromRecord(const ProjectRecord& record);
    // The project's list of texts.
    std::vector<std::string>& getStringList() { return stringList_; }

    // ---- attributes by kind ----
    // Appends the attributes of the kind; a kind the project does not hand
    // out is reported as a warning and appends nothing.
    void getAttributes(std::int32_t kind, std::vector<PRJProperty*>& attributes) const;
    bool getAttributeCount(std::int32_t kind, std::int32_t& count) const;

    // ---- the attribute store ----
    // An attribute as the host hands it over: type code, id word, then the
    // attribute's plain record (each kind uses the front of the 480 bytes).
    static constexpr std::size_t attributeBlockSize = 488;
    static constexpr std::size_t attributeBlockRecord = 8;
    using AttributeBlock = RecordBuffer<attributeBlockSize>;
    // Redirects a material's finish serial to another surface attribute.
    using SurfaceSerialMap = std::map<qarserial, ReferenceIdentity>;

    // Adds an attribute from a tagged record (an attribute block of
    // `length` bytes): the front end of addAttributeFromBlock for callers
    // holding bytes. 0 with status code 19 for a kind the project does not
    // add, 1 for a record too short for its kind.
    std::int32_t addAttribute(unsigned char* taggedRecord, std::size_t length, const qarserial* owner = nullptr);
    // Adds the block's attribute unless an identical one is there; the
    // record's serial names the attribute that now stands for it. 1 when a
    // new attribute was added; 0 otherwise, status code 35 for a reuse.
    std::int32_t addAttributeFromBlock(AttributeBlock& block, const qarserial& parent,
                                       const SurfaceSerialMap* surfaceMap = nullptr);
    // The per-kind add from a record of the kind's length (serial, for a
    // material the whole identity, written back); out is the new attribute.
    std::int32_t addAttributeFromRecord(std::int32_t kind, unsigned char* record, PRJProperty** out,
                                        const qarserial& parent, const SurfaceSerialMap* surfaceMap = nullptr);
    // As addAttributeFromBlock, but an attribute with equal values is reused
    // whatever its name; 1 when an attribute now stands for the record.
    std::int32_t findOrAddAttributeFromBlock(AttributeBlock& block);
    // 1 when an attribute of the kind has the record's values; the record's
    // serial then names it.
    std::int32_t findMatchingAttribute(std::int32_t kind, unsigned char* record);
    // 0 when an attribute of the candidate's kind has its name and values
    // (found set to it, status code 35), else 1.
    std::int32_t findIdenticalAttribute(const PRJProperty& candidate, PRJProperty*& found);
    bool hasGridConstraintNamed(const char* name) const;
    // A name no grid constraint of the project bears: the prefix, "_" and
    // the first free letter code (exact comparison, letter case counts).
    std::string suggestGridConstraintName(const std::string& prefix) const;
    // n in base 26 with the digits a to z, most significant first: 0 "a",
    // 25 "z", 26 "ba", 676 "baa". A negative n is read as 0.
    static std::string letterCode(std::int32_t n);

    // Records by serial (exchange order): set applies name and values to the
    // attribute of the kind with the serial (status 2 when none, 3 for a
    // changed default thermal); get copies its record out (status 2). The
    // record read out does not carry the block's type code: a host that
    // hands it back through setAttribute writes the code (bytes 0 to 3)
    // itself. A source attribute's record carries its name only; its
    // variables travel through setSourceVariable and its relatives.
    std::int32_t setAttributeRecord(std::int32_t kind, const qarserial& serial, const unsigned char* record,
                                    PRJProperty** out = nullptr);
    std::int32_t getAttributeRecord(std::int32_t kind, const qarserial& serial, unsigned char* record);
    // The host's set and get commands over attribute blocks.
    std::int32_t setAttribute(const ReferenceIdentity& identity, const AttributeBlock& block);
    std::int32_t getAttributeRecord(const ReferenceIdentity& identity, std::int32_t kind, AttributeBlock& block);

    // The attribute of the kind bearing the serial (exchange order); null
    // with status code 19 when none does.
    PRJProperty* findAttribute(const qarserial& serial, std::int32_t kind);
    // A copy under the copy identity's name, with a new serial written back
    // and the source's notes; 0 with status code 19 when refused.
    std::int32_t duplicateAttribute(const ReferenceIdentity& source, ReferenceIdentity& copy, std::int32_t kind);
    // Copies the project does not keep: the caller owns them.
    PRJProperty* cloneAttribute(const PRJProperty* attribute) const;
    PRJProperty* cloneAttribute(const ReferenceIdentity& identity, std::int32_t kind);
    // Deletes an attribute no object uses; 0 with status code 2 (none), 3 (a
    // default thermal) or 14 (in use). The observer hears of the attribute
    // before the use test, so also when it stays.
    std::int32_t deleteAttribute(const ReferenceIdentity& identity, std::int32_t kind);
    void purgeUnusedAttributes();
    std::int32_t purgeUnusedAttributesOfKind(std::int32_t kind);
    std::int32_t purgeUnusedAttributesInList(std::deque<std::unique_ptr<PRJProperty>>& list);
    // The last attribute of the kind so named (null for none).
    PRJProperty* findAttributeByName(const char* name, std::int32_t kind) const;
    PRJProperty* findAttributeByNameInAnyList(const char* name) const;
    // Moves every attribute of the other project into this one.
    void takeAttributesFrom(Project& other);

    // The material named as the record's, or a new one made from the record
    // with the surface finish of the finish record (made when no attribute
    // bears its serial).
    PRJMaterialP* findOrCreateMaterial(unsigned char* materialRecord, std::size_t materialLength,
                                       unsigned char* finishRecord, std::size_t finishLength);

    // Clean-up of attributes the project does not list, such as those made
    // for one grid calculation: every entry nothing uses any more is taken
    // out of the list and deleted, and the project counts as modified when
    // one went. Entries still in use stay in the list for the caller.
    void releaseAttributes(std::vector<PRJProperty*>& attributes);
    // ---- attributes by identity ----
    // Attaches the attribute (found by serial in the project's lists, else by
    // name, else among the smart assemblies above the object) to the object.
    // A fluid on the domain becomes the domain fluid. 1 attached; 0 with
    // status code 2 (no object or attribute, after 19 when the serial found
    // none) or 15 (refused).
    std::int32_t attachAttributeByIdentity(const ReferenceIdentity& object, const ReferenceIdentity& attribute,
                                           std::int32_t code, std::int32_t face, std::int32_t axis);
    // Detaches the attribute of the code from the object at the face (face
    // 0: every face by the object's kind) or, for grid constraints, at the
    // axis (0: all three). 0 without status for a missing object; 0 with
    // status code 31 when no face let go.
    std::int32_t detachAttribute(const ReferenceIdentity& object, std::int32_t code, std::int32_t face,
                                 std::int32_t axis);
    // The attribute of the code held by the first smart assembly at or above
    // the object that has it by serial or, failing that, by name.
    PRJProperty* findAttributeInAssemblies(const ReferenceIdentity& identity, PRJTransfObj* object,
                                           std::int32_t code);
    // Appends the serials of the objects below the root assembly, smart
    // parts' members included, that use the grid constraint on any axis.
    void collectObjectsUsingGridConstraint(const qarserial& serial, std::vector<qarserial>& out) const;

    // ---- curve points of attributes ----
    // Points are (abscissa, ordinate); a replace removes the points at the
    // abscissa and inserts the new one. A point that is no finite number
    // changes nothing and gives 0. The heat-transfer, resistance and
    // transient curves find their owner by serial in the list of its
    // attribute-type code (status code 19 when none); the others set no
    // status code. Reads give (0, 0) outside the curve.
    std::int32_t insertHtcCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t replaceHtcCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeHtcCurvePoint(const ReferenceIdentity& owner, float x);
    std::int32_t getHtcCurvePointCount(const ReferenceIdentity& owner);
    std::int32_t getHtcCurvePoint(const ReferenceIdentity& owner, std::int32_t index, float& x, float& y);
    std::int32_t insertResistanceCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t replaceResistanceCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeResistanceCurvePoint(const ReferenceIdentity& owner, float x);
    std::int32_t getResistanceCurvePointCount(const ReferenceIdentity& owner);
    std::int32_t getResistanceCurvePoint(const ReferenceIdentity& owner, std::int32_t index, float& x, float& y);
    // The transient's time profile, and its rising and falling temperature
    // curves.
    std::int32_t insertTransientPoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t replaceTransientPoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeTransientPoint(const ReferenceIdentity& owner, float x);
    std::int32_t getTransientPointCount(const ReferenceIdentity& owner);
    std::int32_t getTransientPoint(const ReferenceIdentity& owner, std::int32_t index, float& x, float& y);
    std::int32_t insertTemperaturePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t replaceTemperaturePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeTemperaturePoint(const ReferenceIdentity& owner, float x);
    std::int32_t insertSecondTemperaturePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeSecondTemperaturePoint(const ReferenceIdentity& owner, float x);
    // A source attribute bearing the serial in any list; an attribute of
    // another kind is no owner. The insert keeps a point already at the
    // abscissa.
    std::int32_t insertSourceCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t replaceSourceCurvePoint(const ReferenceIdentity& owner, float x, float y);
    std::int32_t removeSourceCurvePoint(const ReferenceIdentity& owner, float x);
    // The capacity curve of the cooling unit bearing the serial; removal
    // leaves the attribute-change flag alone.
    std::int32_t insertCapacityCurvePoint(const ReferenceIdentity& unit, float x, float y);
    std::int32_t replaceCapacityCurvePoint(const ReferenceIdentity& unit, float x, float y);
    std::int32_t removeCapacityCurvePoint(const ReferenceIdentity& unit, float x);
    std::int32_t getCapacityCurvePointCount(const ReferenceIdentity& unit) const;
    std::int32_t getCapacityCurvePoint(const ReferenceIdentity& unit, std::int32_t index, float& x, float& y) const;
    // The fan curve of a fan's attribute, or of a recirculating device's
    // attribute; removal leaves the attribute-change flag alone.
    std::int32_t insertDeviceCurvePoint(const ReferenceIdentity& device, float x, float y);
    std::int32_t replaceDeviceCurvePoint(const ReferenceIdentity& device, float x, float y);
    std::int32_t removeDeviceCurvePoint(const ReferenceIdentity& device, float x);
    std::int32_t getDeviceCurvePointCount(const ReferenceIdentity& device) const;
    std::int32_t getDeviceCurvePoint(const ReferenceIdentity& device, std::int32_t index, float& x, float& y) const;
    // The whole fan curve of a fan. The command form: the fan's identity,
    // a 32-bit count at byte 52, then that many points of two floats from
    // byte 56; a count the command's length cannot hold is refused.
    static constexpr std::size_t fanCurveCountOffset = 52;
    static constexpr std::size_t fanCurvePointsOffset = 56;
    std::int32_t clearFanCurve(const ReferenceIdentity& fan);
    std::int32_t setFanCurve(const ReferenceIdentity& fan, const std::vector<std::pair<float, float>>& points);
    std::int32_t setFanCurve(const unsigned char* command, std::size_t length);

    // ---- values of fans, recirculating devices and cooling units ----
    // Another kind of object gives status code 2 and the empty result; a
    // missing object gives the empty result alone (the device attribute's
    // look-up sets status code 2 for it too).
    PRJFanP* getFanAttribute(const ReferenceIdentity& fan);
    PRJRecircDevBaseP* getRecircDeviceAttribute(const ReferenceIdentity& device);
    // The operating pressure of a fan's attribute or of a recirculating
    // device's attribute.
    float getDevicePressure(const ReferenceIdentity& object);
    // On a fan, or on an extract opening of a recirculating device: a value
    // nearly equal to the current one changes nothing and sets no flag (1
    // all the same); a value that is no finite number is refused (0).
    std::int32_t setDevicePressure(const ReferenceIdentity& object, float value);
    // The cooling unit's kept value (record byte 116) read as a float; set
    // through one of the unit's parts, whose parent is the unit.
    float getCoolingUnitValue(const ReferenceIdentity& unit);
    std::int32_t setCoolingUnitValue(const ReferenceIdentity& part, float value);

    // ---- default grid constraints of a power-map net ----
    // Gives the net object "<net>_xy" (half the smaller cell size) on x and
    // y and "<net>_z" (half the thinnest layer) on z, each added unless a
    // constraint of that name and values exists; a direction that has a
    // constraint keeps it.
    void createNetGridConstraints(PRJZRNet* object);

    // ---- transient set-up ----
    // Appends, in this order, the transients of the thermal attributes in
    // use, of the used sources of the active source cuboids, of the ambient
    // attributes in use, and the global settings' two when set. An
    // attribute used in several places is appended each time.
    void collectTransientAttributes(std::vector<PRJTransientP*>& out) const;
    // Clears the output, then the save times in list order; their number.
    std::int32_t getSaveTimes(std::vector<float>& out) const;

    // ---- power sources of dies ----
    // The commands carry the die's identity and from byte 56 an 80-byte
    // source (four doubles of the rectangle, its power, a 40-byte name);
    // shorter commands and objects that are no die give 0, nothing changed.
    static constexpr std::size_t dieCommandSize = 56 + 80;
    std::int32_t addDiePowerSource(const unsigned char* command, std::size_t length);
    // Appends the source's power to the die's plain power values.
    std::int32_t addDiePowerValue(const unsigned char* command, std::size_t length);
    // A rectangle of four zeros adds a plain power value, any other a source.
    std::int32_t addDiePower(const unsigned char* command, std::size_t length);
    // Empties both lists, after telling the observer.
    std::int32_t clearDiePowerSources(const ReferenceIdentity& die);
    // When the die's record word at byte 92 is 1: with word 100 at 0 the
    // sources take the powers in order (only from a list of their number),
    // with word 100 at 1 the plain values become the list.
    std::int32_t setDiePowers(const ReferenceIdentity& die, const std::vector<double>& powers);

    // ---- default materials and thermal attributes ----
    PRJMaterialP* findOrCreateDefaultMaterial(std::string name, std::int32_t objectType, std::int32_t selector,
                                              bool* substituted);
    PRJMaterialP* getCopperMaterial();
    PRJMaterialP* getFR4Material();
    PRJMaterialP* getPlasticPackageMaterial();
    PRJMaterialP* getEpoxyResinMaterial();
    void createDefaultThermalAttributes();
    PRJThermalP* getDefaultConductingAttribute() const { return defaultConducting_; }
    PRJThermalP* getDefaultNonConductingAttribute() const { return defaultNonConducting_; }

    // ---- objects of the model ----
    // Adds the object under the container (the root assembly when null) and
    // indexes it with its descendants. 0 with status code 2 (no such
    // container or no root), 6 (a serial the model already holds, while the
    // duplicate check is on) or 7 (the container refuses the object).
    std::int32_t insertObject(PRJComposite* container, PRJTransfObj* object);
    // Removes the object bearing the serial (exchange order) from the user's
    // tree (a child or a smart part's member) and destroys it with what lies
    // below it, then drops the groups left without members; a block with
    // holes that loses its last hole becomes a solid cuboid again. The root
    // assembly and the domains are refused: 0 with status code 2 when
    // nothing can be deleted.
    std::int32_t deleteObject(const qarserial& serial);
    // Registers the object and everything below it in the serial index (an
    // entry already there stays), or takes them out again.
    void indexObjectTree(PRJTransfObj* object);
    void unindexObjectTree(PRJTransfObj* object);

    // ---- the object tree from exchange records ----
    // A serial of a record redirected to another entity's identity.
    using SerialMap = std::map<qarserial, ReferenceIdentity>;
    // Builds an assembly, heat pipe, network node or network assembly from
    // the record under the parent of the identity and writes the new serial
    // and name back. False with status code 2 (no parent), 6 (the record's
    // serial exists: that object took the record instead) or 7 (a parent
    // that holds no containers, or a record failing its check).
    bool addContainerFromRecord(const ReferenceIdentity& parent, PRJTransfObjRecord& record);
    // The same under a container given directly; no observer call.
    PRJTransfObj* addContainerToParent(PRJTransfObj* parent, PRJTransfObjRecord& record);
    // A deep copy of the source (fresh serials) as the last child of the
    // target assembly; out is the copy's serial, or the null serial with
    // status code 2.
    qarserial& copyObjectInto(qarserial& out, const ReferenceIdentity& source, const ReferenceIdentity& target);

    // The object's geometry record; positions are global in the
    // global-coordinates mode.
    PRJTransfObjRecord& fillGeometryRecord(PRJTransfObjRecord& record, const PRJTransfObj* object) const;
    bool getGeometryRecord(const ReferenceIdentity& identity, PRJTransfObjRecord& record);
    // Mode 0 places by position and size, any other mode by the record's
    // transform. The record's values are applied as they stand (a record
    // filled from the object gives it back unchanged); false with status
    // code 2 (no object) or 7 (a position, size, transform or angle that is
    // no finite number). The position and size appliers below answer alike.
    bool applyGeometryRecord(const ReferenceIdentity& identity, const PRJTransfObjRecord& record, int mode);
    void setObjectTransform(PRJTransfObj* object, const PRJTransfObjRecord& record);
    // Placement 0 moves the origin, any other the box minimum.
    bool setObjectPosition(const ReferenceIdentity& identity, const PRJTransfObjRecord& record, int placement);
    bool setObjectSize(const ReferenceIdentity& identity, const PRJTransfObjRecord& record);
    bool renameObject(const ReferenceIdentity& identity);
    // Link the object to the group of the identity (by serial for an empty
    // name, else by name, made when missing); no group unlinks it. False
    // with status code 2 (no object) or 27 (the object takes no such group).
    bool linkBlockCorrection(const ReferenceIdentity& object, const ReferenceIdentity& group);
    bool linkColdAisle(const ReferenceIdentity& object, const ReferenceIdentity& group);
    bool linkColdAisleSub(const ReferenceIdentity& object, const ReferenceIdentity& group);
    bool linkHotAisle(const ReferenceIdentity& object, const ReferenceIdentity& group);
    bool linkHotAisleSub(const ReferenceIdentity& object, const ReferenceIdentity& group);
    bool linkCRACGroup(const ReferenceIdentity& object, const ReferenceIdentity& group);

    // Moves the object into the container at the 1-based position (appended
    // beyond the end). False with status code 9 (position 0), 7 (no
    // container, or the container lies in the object's own subtree) or 2
    // (the object is not in the container's tree); a missing container sets
    // no code.
    bool moveObject(const ReferenceIdentity& object, const ReferenceIdentity& container, int position, bool notify);
    bool moveObject(const ReferenceIdentity& object, const ReferenceIdentity& container, int position);
    // Replaces the object by one of the new type at its place: a solid
    // cuboid and a block with holes turn into each other keeping identity
    // and placement; any other pair is rebuilt from the geometry record.
    void convertObject(PRJTransfObj* object, unsigned newType);

    // Hangs the attribute of the type on the object, at the face or on
    // every face by the object's kind, and per axis for grid constraints
    // (axis 0: all three). 1 attached, 0 with status code 15 when refused.
    // A material given to a compact network becomes the network's fill and
    // still answers 0 with status code 15.
    std::int32_t attachAttribute(PRJTransfObj* object, PRJProperty* attribute, std::int32_t type, std::int32_t face,
                                 std::int32_t axis);
    // The constraint for one axis of the object, 1 x, 2 y or 3 z, in place
    // of the one there; any other axis (0 included) attaches nothing. To
    // cover all three axes in one call, use attachAttribute(object,
    // constraint, 11, 0, 0). A localized grid whose object carries no grid
    // constraint is refined by nothing of its own: inside the object it
    // holds just the lines its parent grid has there.
    void attachGridConstraint(PRJTransfObj* object, PRJGridConstraintP* constraint, std::int32_t axis);
    // 0 for the kinds that take an attribute as a whole, 1 for the others.
    std::int32_t attachesPerFace(const PRJTransfObj* object) const;

    // Builds the object of the record's type code under the parent of the
    // serial, with the attributes and groups the records name, and writes
    // its identity back. 1 created (status 38 when a hole turned its cuboid
    // into a block with holes), 0 refused with the status code. Assemblies
    // are not made here (status 24): they go through
    // addContainerFromRecord.
    std::int32_t createObjectFromRecord(PRJTransfObj*& out, const qarserial& serial, const qarserial& parent,
                                        PRJTransfObjRecord& record, KindRecordBlock* block,
                                        const SerialMap* map = nullptr);
    PRJMaterialP* findMaterialMapped(const qarserial& serial, const SerialMap* map) const;
    PRJAmbientP* findAmbientMapped(const qarserial& serial, const SerialMap* map) const;
    // The cold and hot aisles, their sub-groups and the CRAC group of the
    // record (the first two only for the second form).
    void linkRecircGroupsFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object);
    void linkColdAislesFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object);
    // The group the components of the board share.
    PRJBlockCorrection* getComponentBlockCorrection(GOPCB* board, const qarserial* serial);
    // The largest number among the model's numbered wire points; 0 when none.
    std::int32_t getLargestWireNumber() const;

    // The text every PCB net receives at construction.
    void setNetText(std::string text) { netText_ = std::move(text); }
    const std::string& getNetText() const { return netText_; }
    std::vector<std::string>& getProblemList() { return problems_; }
    PRJTransfObj* getLastEnclosure() const { return lastEnclosure_; }
    std::int32_t getLevelWord() const { return resultsLevel_; }
    void setLevelWord(std::int32_t value) { resultsLevel_ = value; }

    // ---- interactive placement edits by serial ----
    // Each finds the object by the identity's serial (status code 2 when
    // none) and refuses a block holding a value that is no finite number
    // (false, nothing changed). A panel of an enclosure is neither rotated
    // nor aligned (false, no status code).
    // Rotation about the axis through the point, in the parent frame or, for
    // a nonzero global, in global coordinates; status code 28 for axis 0, 39
    // when a hole or component may not turn about the axis.
    bool rotateObject(const ReferenceIdentity& identity, const RotateBlock& block, int global);
    // Mirror in the global plane through the point; status code 29 for axis 0.
    bool mirrorObject(const ReferenceIdentity& identity, const MirrorBlock& block);
    // False without a status code when the object cannot move.
    bool translateObject(const ReferenceIdentity& identity, const double offset[3]);
    // Status code 13 when the object cannot be resized; a face axis outside
    // 1 to 3 is refused.
    bool resizeObjectFaces(const ReferenceIdentity& identity, const MoveFacesBlock& block);
    // An axis outside 1 to 3 is refused.
    bool alignObject(const ReferenceIdentity& identity, const AlignBlock& block);

    // ---- detaching, ungrouping and placing ----
    // Takes the object out of the tree without destroying it; the caller
    // owns it, and it stays findable by serial until destroyDetachedObject.
    // Null for the tree's own root (status code 10) or no such object. The
    // last hole taken out of a block with holes turns the block back into a
    // solid cuboid (root tree only).
    PRJTransfObj* detachFromRootAssembly(const qarserial& serial);
    PRJTransfObj* detachFromSystemAssembly(const qarserial& serial);
    // Forgets the detached object's serials and destroys it; 0 with status
    // code 2 for null.
    std::int32_t destroyDetachedObject(PRJTransfObj* object);
    // Replaces the smart part by the plain assembly of its primitives at its
    // position in its parent assembly; the record describes the assembly.
    // 0 with status code 12 (not a smart part), 11 (parent not an assembly,
    // or nothing built) or 5 (the part could not be removed).
    std::int32_t ungroupSmartPart(const qarserial& serial, PRJTransfObjRecord& record, AssemblyConversion& result,
                                  std::vector<PRJProperty*>* adopted);
    // Placement 0 moves the origin, any other the box minimum; in the
    // parent frame unless the global-coordinates mode is on.
    void placeObject(PRJTransfObj* object, double x, double y, double z, int placement);
    void sizeObject(PRJTransfObj* object, double x, double y, double z);
    // Plane record: a point (three doubles) and an axis code (32 bits).
    using PlaneRecord = RecordBuffer<28>;
    // 0 with status code 29 for axis 0; another code outside 1 to 3 leaves
    // the object as it is.
    std::int32_t reflectObject(PRJTransfObj* object, const PlaneRecord& plane);
    // Applies the record to the object already bearing its serial; status
    // code 6 and 1 then, else 0.
    std::int32_t updateExistingFromRecord(const PRJTransfObjRecord& record);

    // ---- holes, members and face states by serial ----
    // A hole from its kind record (material and resistance by the serials
    // the record names) on the side panel 0 to 5 of the enclosure (any other
    // side is 0). 0 with status code 6 when the duplicate check is on and
    // the record's serial is in use, 2 without such an enclosure.
    std::int32_t addEnclosureHole(const qarserial& enclosure, std::int32_t side, const PRJHoleRecord& record);
    // A hole in a block with holes; a solid cuboid is first turned into one
    // (status code 38, success), taking a nonzero direction as the axis the
    // holes run along. 0 with status code 24 for any other object.
    std::int32_t addBlockHole(const qarserial& block, const PRJHoleRecord& record, std::int32_t direction);
    // Holes only (status code 2 for anything else).
    std::int32_t setHoleRecord(const qarserial& hole, const PRJHoleRecord& record);
    std::int32_t setEnclosureHoleRecord(const qarserial& hole, std::int32_t side, const PRJHoleRecord& record);
    std::int32_t getHoleRecord(const qarserial& hole, PRJHoleRecord& record);
    std::int32_t getEnclosureHoleRecord(const qarserial& hole, std::int32_t side, PRJHoleRecord& record);
    // Takes the member out of the smart part, forgets its serials and
    // destroys it; a block correction left unused goes too.
    std::int32_t deleteMember(const qarserial& part, const qarserial& member);
    // Face-state record: identity of a domain or cut-out, face code at 52
    // (1 to 6 one face, 0 all faces and the common state, another code the
    // common state only), state 0 to 2 at 56 (status code 30 otherwise).
    using FaceStateRecord = RecordBuffer<60>;
    std::int32_t setFaceState(const FaceStateRecord& record);
    std::int32_t getFaceState(FaceStateRecord& record);
    // Counts; 0 for an object of another kind.
    std::int32_t getEnclosureSideHoleCount(const qarserial& enclosure, std::int32_t side);
    std::int32_t getBlockHoleCount(const qarserial& block);
    std::int32_t getMemberCount(const qarserial& part);

    // ---- heat pipes and network assemblies by serial ----
    // Status code 2 when the serial names no object of the type.
    std::int32_t getHeatPipeRecord(const qarserial& serial, PRJHeatPipeRecord& record);
    // The edit flag is raised only when the name or a figure changes.
    std::int32_t setHeatPipeRecord(const qarserial& serial, const PRJHeatPipeRecord& record);
    // The serial comes with its four words in reverse order. Setting takes
    // the name and the first option word.
    std::int32_t setNetworkAssemblyRecord(const qarserial& reversedSerial, const NetworkAssemblyRecord& record);
    std::int32_t getNetworkAssemblyRecord(const qarserial& reversedSerial, NetworkAssemblyRecord& record);
    // A link between the two nodes the record names, with its value; the
    // assembly's answer.
    std::int32_t addNetworkLink(const qarserial& serial, const NetworkLinkExchangeRecord* record);
    // 1 when the serial names a network assembly, whose links are then gone.
    std::int32_t clearNetworkLinks(const qarserial& serial);

    // ---- domain extent and support ----
    // The domain that encloses the model with a margin of 0.3 times the
    // model's largest extent, keeping each domain face whose state is fixed
    // (1 or 2); the domain's own extent for an empty model. Nothing changes.
    void suggestDomainExtent(double origin[3], double size[3]);
    // The object the named object sits in, with the face it lies on; 1 when
    // there is one.
    std::int32_t findSupportOfObject(const qarserial& serial, ReferenceIdentity& identity, std::int32_t& face,
                                     double tolerance);
    // The overall object, else the cut-out, on whose face the object lies.
    std::int32_t findSupportOfGivenObject(PRJTransfObj* object, ReferenceIdentity& identity, std::int32_t& face,
                                          double tolerance);

    // ---- member walks ----
    // Serial (bytes 0 to 15) and terminated name (from 16) of a member.
    using MemberNameRecord = RecordBuffer<52>;
    // Next flag 0 starts at the first member (of the side panel 0 to 5 of
    // the enclosure, any other side meaning 0); each further call gives the
    // following one. The result is cleared when there is none, when the
    // object or the member went or changed since, or the serial names
    // nothing. Each walk keeps its place in this project.
    MemberNameRecord& nextEnclosureSideHole(MemberNameRecord& out, const qarserial& enclosure, std::int32_t side,
                                            std::int32_t next);
    MemberNameRecord& nextMemberName(MemberNameRecord& out, const qarserial& part, std::int32_t next);
    ReferenceIdentity& nextMemberIdentity(ReferenceIdentity& out, const qarserial& part, std::int32_t next);

    // ---- kind records, board components and stand-alone builders by serial ----
    // The kind record of the object the identity's serial names: false with
    // status code 2 when there is none, 12 when its kind carries no kind
    // record (the block's type word is then 0).
    bool getKindRecord(const ReferenceIdentity& identity, KindRecordBlock& block);
    // Applies the block (attributes found by the serials it names) and tells
    // the observer before and after, also after a refusal. A heat pipe takes
    // its own record. Status code 2 for no object, or a block of another
    // kind than the object; 12 for a type code not served.
    bool setKindRecord(const ReferenceIdentity& identity, const KindRecordBlock& block);
    // The same on the object given, without the observer.
    bool applyKindRecord(PRJTransfObj* object, const KindRecordBlock& block);
    // False for a null component.
    bool applyComponentRecord(class GOComponent* component, const RecordBuffer<800>& record);
    // A component on the board from its 192-byte record (material by the
    // serial at 132), in the board's shared component group; status code 6
    // when the duplicate check is on and the record's serial is in use, 2
    // without such a board. The board's answer.
    std::int32_t addPCBComponent(const qarserial& board, const RecordBuffer<192>& record,
                                 const qarserial* blockCorrection);
    std::int32_t setPCBComponentRecord(const qarserial& board, const qarserial& component,
                                       const RecordBuffer<192>& record);
    // Components only (status code 2 for anything else).
    std::int32_t getComponentRecord(const qarserial& component, RecordBuffer<192>& record);
    // Total component power, coverage and mean height of the side, in-plane
    // and normal conductivity; 0 without a board (no status code).
    std::int32_t getPCBFigures(const qarserial& board, std::int32_t side, float figures[5]) const;
    // Open-area ratio and hole frequency; 0 without a plate.
    std::int32_t getPerforatedPlateFigures(const qarserial& plate, float& ratio, float& frequency) const;

    // Splits a combined recirculation record (type 69) into a device under
    // the parent, with its supply and extract inside; any other block does
    // nothing and is true. The device's creation is the result.
    bool splitCombinedRecircRecord(PRJTransfObj*& out, const qarserial& serial, const qarserial& parent,
                                   const PRJTransfObjRecord& geometry, KindRecordBlock* block);
    // The kind record of the object at hand, as getKindRecord: a type word
    // of 0 for a null object or a kind without a kind record (status 12).
    KindRecordBlock& fillKindRecordBlock(KindRecordBlock& block, PRJTransfObj* object);
    // Built from both records and linked to the groups the geometry record
    // names, the kind record taking the object's identity; neither placed
    // nor indexed: the caller owns the object.
    std::unique_ptr<class GORecircDev> createRecircDevice(const PRJTransfObjRecord& geometry,
                                                          RecordBuffer<800>& kind);
    std::unique_ptr<class GOCRACUnit> createCRACUnit(const PRJTransfObjRecord& geometry, RecordBuffer<800>& kind);
    std::unique_ptr<class GORack> createRack(const PRJTransfObjRecord& geometry, RecordBuffer<800>& kind);
    // The hot aisle and its sub-group, and the CRAC group, the record names.
    void linkHotAislesFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object);
    void linkCRACGroupFromRecord(const PRJTransfObjRecord& record, PRJTransfObj* object);
    // The most nodes among the model's compact networks; at least 1.
    std::uint32_t getLargestNetworkNodeCount() const;

private:
    bool applyKindRecordBody(PRJTransfObj& object, const KindRecordBlock& block);
    bool fillKindRecordChecked(KindRecordBlock& block, PRJTransfObj* object);

public:

    // ---- queries and edits of one object by serial ----
    // Each answers 0, null or none when the serial (exchange order) names no
    // object of the type served; no status code is set.
    static constexpr std::uint32_t noIndex = 0xFFFFFFFFu;
    std::int32_t getMonitorPointOption(const qarserial& serial, std::int32_t& option) const;
    // Options 0 to 2 only; anything else is refused before the look-up.
    std::int32_t setMonitorPointOption(const qarserial& serial, const std::int32_t& option);
    // The record's two settings and flag.
    std::int32_t setMonitorPointData(const qarserial& serial, const PRJMonitorPointRecord& record);
    // The side option of a source cuboid.
    std::int32_t getSourceOption(const qarserial& serial, std::int32_t& option) const;
    std::int32_t setSourceOption(const qarserial& serial, const std::int32_t& option);
    PRJMonitorPoint* findMonitorPoint(const qarserial& serial) const;
    PRJRegionCuboid* findRegion(const qarserial& serial) const;
    // A copy of the smart part with fresh serials that the caller owns.
    PRJTransfObj* cloneSmartPart(const qarserial& serial) const;
    // The object-type code (0 when not found); with a buffer, the object's
    // name cut to capacity - 1 characters and always terminated.
    std::int32_t getObjectType(const qarserial& serial, char* name = nullptr, std::size_t capacity = 0) const;
    // Store the de-activation status 0 or 1, with the bookkeeping; a smart
    // part holding the object rebuilds its primitives.
    std::int32_t activateObject(const qarserial& serial);
    std::int32_t deactivateObject(const qarserial& serial);
    // The waiting notes of the serial become the project's own notes.
    void adoptNotes(const qarserial& serial);
    // The serial of the project's own notes, or the null serial.
    qarserial& getNotesSerial(qarserial& out) const;
    // Position in the list of the attribute-type code of the attribute with
    // the identity's serial, or noIndex.
    std::uint32_t indexOfAttribute(const ReferenceIdentity& identity, std::int32_t type) const;
    std::uint32_t getAttachedAttributeIndex(const qarserial& object, std::int32_t type, std::int32_t face,
                                            std::int32_t axis) const;
    // 1 and the identity of the attached attribute, else 0 with a cleared
    // identity; for the per-face kinds a partial attachment counts only with
    // flag 1.
    std::int32_t getAttachedAttributeIdentity(ReferenceIdentity& out, const PRJTransfObj* object, std::int32_t type,
                                              std::int32_t face, std::int32_t axis, std::int32_t flag) const;
    // Position of the object's group in the project's list of that kind.
    std::uint32_t getBlockCorrectionIndex(const qarserial& object) const;
    std::uint32_t getColdAisleIndex(const qarserial& object) const;
    std::uint32_t getColdAisleSubIndex(const qarserial& object) const;
    std::uint32_t getHotAisleIndex(const qarserial& object) const;
    std::uint32_t getHotAisleSubIndex(const qarserial& object) const;
    std::uint32_t getCRACGroupIndex(const qarserial& object) const;

    // ---- look-up by serial ----
    // The entity bearing the serial (exchange order). Where-codes: 0 the
    // root assembly (also for the null serial), 3 the system assembly's
    // tree, 1 any other entity of the model (null when none bears it).
    PRJEntity* findBySerial(const qarserial& serial, int* where = nullptr) const;
    PRJEntity* findBySerial(const ReferenceIdentity& identity, int* where = nullptr) const;
    PRJProperty* findInAttributeCollections(const qarserial& serial) const;

    // ---- notes ----
    std::int32_t attachPendingNotes(const qarserial& owner, const qarserial& notes);
    PRJNotes* findNotes(const qarserial& owner) const;
    std::int32_t createNotes(const qarserial& owner, const char* text);
    std::int32_t setNotesText(const qarserial& owner, const char* text);
    std::int32_t appendNotesText(const qarserial& owner, const char* text);
    std::int32_t getNotesText(const qarserial& owner, const char*& text) const;
    std::int32_t getNotesSerial(const qarserial& owner, qarserial& notesSerial) const;
    std::int32_t createEntityNotes(PRJEntity* entity, const char* text);
    std::int32_t setEntityNotesText(PRJEntity* entity, const char* text);
    std::int32_t getEntityNotesText(PRJEntity* entity, const char*& text) const;
    // Gives the owner of the identity's serial a copy of the notes (with a
    // serial of its own); 0 when no owner bears the serial.
    std::int32_t attachNotesCopy(const ReferenceIdentity& owner, const PRJNotes& notes);
    std::int32_t addPendingNotes(ReferenceIdentity& identity, const char* text);
    std::int32_t getPendingNotesText(const qarserial& notes, const char*& text) const;
    std::size_t getPendingNotesCount() const { return pendingNotes_.size(); }

    // ---- flags ----
    bool getFlagA() const { return flagA_; }
    void setFlagA(bool value) { flagA_ = value; }
    bool getFlagB() const { return flagB_; }
    void setFlagB(bool value) { flagB_ = value; }
    std::int32_t turnCoordTypeOn();
    std::int32_t turnCoordTypeOff();
    std::int32_t getModeFlag() const { return modeFlag_; }
    std::int32_t getChangeFlagA() const { return changeFlagA_; }
    void setChangeFlagA(std::int32_t value) { changeFlagA_ = value; }
    std::int32_t getEditFlag() const { return editFlag_; }
    std::int32_t getGeometryFlag() const { return geometryFlag_; }
    std::int32_t getResultsLevel() const { return resultsLevel_; }
    std::int32_t getStatusCode() const { return statusCode_; }
    void setStatusCode(std::int32_t code) { statusCode_ = code; }
    bool getDuplicateSerialCheck() const { return duplicateSerialCheck_; }

    // ---- accessors ----
    const char* getTitle() const { return data_.getTitle(); }
    const char* getText(int which) const;
    PRJdata* getPRJdata() { return &data_; }
    PRJGravity* getPRJGravity() { return &gravity_; }
    PRJGlobalSettings* getPRJGlobalSettings() { return globalSettings_.get(); }
    PRJModelData* getPRJModelData() { return &modelData_; }
    PRJOverallControl* getPRJOverallControl() { return &overallControl_; }
    PRJGridSmooth* getThermalGridSmooth() { return &thermalGridSmooth_; }
    PRJGridSmooth* getEMGridSmooth() { return &emGridSmooth_; }
    // Mask 0 stands for the running product's analysis; the thermal record
    // for a mask with the Thermal bit, else the electromagnetic one for a
    // mask with the EM bit, else the thermal one.
    PRJGridSmooth* getGridSmoothFor(std::int32_t mask);
    const PRJGridSmooth* getGridSmoothFor(std::int32_t mask) const;
    PRJTurbulence* getPRJTurbulence() { return &turbulence_; }
    PRJTransientControl* getPRJTransientControl() { return &transientControl_; }
    PRJTransientSaveTimeList* getPRJTransientSaveTimeList() { return &saveTimes_; }
    PRJTimePatchList* getPRJTimePatchList() { return &timePatches_; }
    PRJGridPatchList* getPRJGridPatchList() { return &gridPatches_; }
    PRJDeactiveKeypoints* getPRJDeactiveKeypoints() { return &deactivatedKeypoints_; }
    PRJGeometricModel* getPRJGeometricModel() const { return geometricModel_.get(); }
    ProjectAttributeLists* getAttributeLists() const { return attributeLists_.get(); }
    const std::deque<std::unique_ptr<PropertyHandler>>& getPropertyHandlers() const { return handlers_; }
    VariableControlHelper* getVariableControlHelper() const { return variableControlHelper_.get(); }
    SolvedVariableList* getSolvedVariableList() const { return solvedVariables_.get(); }
    PRJInitVarList* getInitVarList() { return &initVars_; }
    RecordBuffer<128>& getPreferences() { return preferences_; }
    DisplayUnitRecord& getDisplayUnitRecord() { return displayUnits_; }
    std::int32_t getStateValue() const { return stateValue_; }
    std::int32_t getMaxNumberOfOverlaps() const { return overlapLimit_; }
    std::int32_t getGroupCounter() const { return groupCounter_; }
    PRJTransfObj* getLastCreatedObject() const { return lastCreated_; }
    const std::string& getStateDirectory() const { return stateDirectory_; }
    const unsigned char* getSettingsBlock52() const { return settings52_; }
    void setChangeObserver(ProjectObserver* observer) { changeObserver_ = observer; }
    ProjectObserver* getChangeObserver() const { return changeObserver_; }

    std::deque<std::unique_ptr<PRJRange>>& getRanges() { return ranges_; }
    std::deque<std::unique_ptr<PRJView>>& getViews() { return views_; }
    std::deque<std::unique_ptr<PRJSolControl>>& getSolControls() { return solControls_; }
    std::deque<std::unique_ptr<PRJVarControl>>& getVarControls() { return varControls_; }
    std::deque<std::unique_ptr<PRJBlockCorrection>>& getBlockCorrections() { return blockCorrections_; }
    const std::deque<std::unique_ptr<PRJBlockCorrection>>& getBlockCorrections() const { return blockCorrections_; }
    std::deque<std::unique_ptr<PRJColdAisle>>& getColdAisles() { return coldAisles_; }
    const std::deque<std::unique_ptr<PRJColdAisle>>& getColdAisles() const { return coldAisles_; }
    std::deque<std::unique_ptr<PRJHotAisle>>& getHotAisles() { return hotAisles_; }
    const std::deque<std::unique_ptr<PRJHotAisle>>& getHotAisles() const { return hotAisles_; }
    std::deque<std::unique_ptr<PRJCRACGroup>>& getCRACGroups() { return cracGroups_; }
    const std::deque<std::unique_ptr<PRJCRACGroup>>& getCRACGroups() const { return cracGroups_; }
    std::deque<std::unique_ptr<PRJColdAisleSub>>& getColdAisleSubs() { return coldAisleSubs_; }
    const std::deque<std::unique_ptr<PRJColdAisleSub>>& getColdAisleSubs() const { return coldAisleSubs_; }
    std::deque<std::unique_ptr<PRJHotAisleSub>>& getHotAisleSubs() { return hotAisleSubs_; }
    const std::deque<std::unique_ptr<PRJHotAisleSub>>& getHotAisleSubs() const { return hotAisleSubs_; }

    // ---- state file ----
    // Attaches the project to the state file below its text field and takes
    // the state value from it.
    void openStateFile();
    ProjectStateFile* getStateFile() const { return stateFile_.get(); }
    // Sets the state value and writes it to the attached state file.
    void setStateValue(std::int32_t value);
    void setStateToTwo() { setStateValue(2); }
    // The directory of the state file; cut to 260 characters.
    void setTextField(const char* text);

    // ---- queries and flags ----
    // Clears the output first. Initial sub-domains (type 11) live in the
    // system assembly, everything else in the root assembly.
    void collectObjectsOfType(std::deque<PRJTransfObj*>& out, int type) const;
    // The largest number among the numbered wire points below the root
    // assembly, smart parts' members included; 0 when none is numbered.
    std::int32_t getHighestWirePointNumber() const;
    // The wire point of the serial (exchange order) as its 160-byte record;
    // 0 when no object bears the serial or it is no wire point.
    std::int32_t getWirePointRecord(const qarserial& serial, RecordBuffer<160>& out) const;
    // Applies the record to the wire point of the serial with the transient
    // attribute the record names (none when the project has no such
    // transient) and marks the project changed; 0 as getWirePointRecord.
    std::int32_t setWirePointRecord(const qarserial& serial, const RecordBuffer<160>& record);
    // Clears the output, then appends the objects that pass the search
    // criteria (PRJGeometricModel::findObjects) below the container bearing
    // the serial (exchange order), or below the root assembly without one.
    // A serial of anything but an assembly, network assembly or node, heat
    // pipe or PCB net collects nothing. The number collected.
    std::int32_t collectObjects(std::deque<PRJTransfObj*>& out, const char* pattern, const qarserial* container,
                                int typeFilter, bool substring, bool ignoreCase, const int& localizedGridFilter,
                                const int& collapseFilter) const;
    std::int32_t isModified() const { return editFlag_ != 0 || changeFlagA_ != 0; }
    std::int32_t isGeometryModified() const { return geometryFlag_ != 0; }
    void setChangeFlagB(std::int32_t value) { geometryFlag_ = value; }
    VariableControlHelper* getVariableControl() const { return variableControlHelper_.get(); }
    // The serial in exchange order; a null one is refused.
    void setSerial(const qarserial& exchange);
    std::int32_t isTransient() const;
    std::int32_t isRadiationOn() const;
    std::int32_t getSolveSolar() const;
    std::int32_t getModelDataFlag164() const;
    std::int32_t getModelDataFlag168() const;
    // The tracer switch follows the flag at byte 164; true when it is on.
    bool updateModelDataFlag84();
    PRJMaterialP* findMaterialByName(std::string name) const;
    // 1 when an electromagnetic source or a board passes its feature check.
    std::int32_t hasElectromagneticSourceFeature() const;
    // Purges the links of every network assembly that name no node of it,
    // then removes the system assembly's direct children that are regions
    // named "Non Combined Cell Region", and destroys them.
    void removeNonCombinedCellRegions();
    // The thermal domain, made when missing; null without a system assembly.
    PRJTransfObj* getDomain();
    bool getAuxFlag() const { return auxiliaryFlag_; }
    void setAuxFlag(bool value) { auxiliaryFlag_ = value; }
    // Both settings blocks and the mode flag from the user's preferences.
    void loadUserPreferences();

    // ---- solver variables ----
    PRJProperty* getDomainFluid() const;
    std::int32_t hasPhaseChangeMaterial() const;
    // Rebuilds the solved-variable list and adds the missing per-variable
    // entries; 0 with status code 4 without a domain fluid.
    std::int32_t refreshVariables();
    // Makes the fluid of the serial (exchange order) the domain's fluid.
    std::int32_t setDomainFluid(const qarserial& fluidSerial);
    // The number of variables of the kind that a walk with getVariable
    // yields.
    std::int32_t getNumberOfVariables(const std::int32_t& kind) const;
    // The first (or, with next, the following) variable of the kind; 0 at
    // the end or without a list. One process-wide cursor serves every walk.
    std::int32_t getVariable(std::int32_t kind, bool next) const;
    // Adds the solver-control, variable-control and initial-value entries
    // that the solved variables lack.
    void ensureVariableEntries();
    // The variable-control entry's record, or the default record of the
    // variable when it has no entry (nothing is added).
    PRJVarControl::Record getVarControlRecord(std::int32_t id) const;
    // The default record of the variable; when it has an entry, the
    // variable and the three settings are the entry's and the identity
    // stays zero.
    PRJSolControl::Record getSolControlRecord(std::int32_t id) const;
    // The entry of the record's variable takes the record, or a new entry
    // made from it is appended. Both set the attribute-change flag; the
    // variable control then tells the observer of the solver control.
    void setVarControl(const PRJVarControl::Record& record);
    void setSolControl(const PRJSolControl::Record& record);
    // The entry of the variable, made from the default record and appended
    // when missing; null for a null id pointer.
    PRJVarControl* findOrCreateVarControl(const std::int32_t* id);
    PRJSolControl* findOrCreateSolControl(const std::int32_t* id);
    // The variable's range; one with the default intervals is added (as
    // setRange adds it) when the variable has none.
    PRJRange::Record& getRange(PRJRange::Record& out, std::int32_t id);
    // The range of the record's variable takes the record (intervals whose
    // low value is not below the high one are refused), or a new range is
    // appended.
    void setRange(const PRJRange::Record& record);
    // Adds or updates the stop of the record's monitor point in the
    // variable-control entry of the record's variable: the entry's answer,
    // 0 without an entry.
    std::int32_t setVarTerminator(const PRJVarTerminator::Record& record);
    // 1 when the entry of the record's variable dropped the stop of the
    // record's monitor point; the observer hears of the key either way, as
    // long as the variable has an entry.
    std::int32_t removeVarTerminator(const PRJVarTerminator::Record& record);
    // Every solver-control and variable-control entry back to its default
    // settings (the temperature's inner iterations to 25); no observer.
    void resetSolverControls();

    // ---- set-up record access ----
    // Each getter copies the embedded record into the caller's record and
    // returns it; each setter hands the whole record to the embedded one,
    // with the change bookkeeping and the observer calls of its kind.
    PRJModelData::Record& getModelData(PRJModelData::Record& out) const;
    // Sets no attribute-change flag: change flag A for a new dimensionality
    // or steadiness, the results level for a new radiation choice, change
    // flag B when the solar heating is affected.
    void setModelData(const PRJModelData::Record& record);
    PRJEMCSolCntl::Record& getEMCSolCntl(PRJEMCSolCntl::Record& out) const;
    void setEMCSolCntl(const PRJEMCSolCntl::Record& record);
    PRJEMCAdvCntl::Record& getEMCAdvCntl(PRJEMCAdvCntl::Record& out) const;
    void setEMCAdvCntl(const PRJEMCAdvCntl::Record& record);
    PRJFarField::Record& getFarField(PRJFarField::Record& out) const;
    void setFarField(const PRJFarField::Record& record);
    PRJCylindricalSurface::Record& getCylindricalSurface(PRJCylindricalSurface::Record& out) const;
    void setCylindricalSurface(const PRJCylindricalSurface::Record& record);
    PRJEMModelData::Record& getEMModelData(PRJEMModelData::Record& out) const;
    void setEMModelData(const PRJEMModelData::Record& record);
    PRJTurbulence::Record& getTurbulence(PRJTurbulence::Record& out) const;
    void setTurbulence(const PRJTurbulence::Record& record);
    PRJTransientControl::Record& getTransientControl(PRJTransientControl::Record& out) const;
    void setTransientControl(const PRJTransientControl::Record& record);
    PRJGravity::Record& getGravity(PRJGravity::Record& out) const;
    void setGravity(const PRJGravity::Record& record);
    PRJGlobalSettings::Record& getGlobalSettings(PRJGlobalSettings::Record& out) const;
    // The ambient and radiant transients are those of the project's
    // transient list that the identities at bytes 88 and 140 name.
    void setGlobalSettings(const PRJGlobalSettings::Record& record);
    PRJOverallControl::Record& getOverallControl(PRJOverallControl::Record& out) const;
    void setOverallControl(const PRJOverallControl::Record& record);
    // Mask 0 stands for the running product's analysis; bit 1 selects the
    // thermal record, else bit 2 the electromagnetic one, else the thermal.
    PRJGridSmooth::Record& getGridSmooth(PRJGridSmooth::Record& out, std::int32_t mask);
    // By the record's mask word: bit 1 the thermal record, else bit 2 the
    // electromagnetic one, 0 both (each with its own mask); any other mask
    // changes neither. The observer is told in every case.
    void setGridSmooth(const PRJGridSmooth::Record& record);
    // The running product's domain as its geometry record; 0 with status
    // code 22 without a domain.
    std::int32_t getDomainRecord(PRJTransfObjRecord& out);
    // A record of the running product's domain (by serial) is applied to it;
    // any other record replaces the domain of its mask (named "Domain").
    // The record then carries the identity of the domain of its mask. The
    // answer of the application, or 1 for a replacement.
    std::int32_t setDomainRecord(PRJTransfObjRecord& record);
    PRJEMCCellCombining::Record& getEMCCellCombining(PRJEMCCellCombining::Record& out) const;
    void setEMCCellCombining(const PRJEMCCellCombining::Record& record);
    PRJEMCBroadbandEmission::Record& getEMCBroadbandEmission(PRJEMCBroadbandEmission::Record& out) const;
    void setEMCBroadbandEmission(const PRJEMCBroadbandEmission::Record& record);
    // The five words of the electromagnetic domain (its mask first); zeros
    // without one. The setter acts on the domain of the mask in words[0],
    // when there is one.
    void getEMDomainWords(std::int32_t words[5]) const;
    void setEMDomainWords(const std::int32_t words[5]);
    // Concentrations 1 to 15 of the model data.
    PRJModelData::ConcentrationRecord getConcentrationRecord(std::uint32_t number) const;
    void getConcentrations(std::vector<PRJModelData::ConcentrationRecord>& out) const;
    // The concentration of the record's number takes its flags and the
    // fluid of the project that the identity at byte 8 names (none for a
    // null serial or an unknown one), then the solved variables are brought
    // up to date. A number outside 1 to 15 is refused (false) and changes
    // nothing.
    bool setConcentration(const PRJModelData::ConcentrationRecord& record);
    void setConcentrations(const std::vector<PRJModelData::ConcentrationRecord>& records);
    bool setConcentrationOnly(const PRJModelData::ConcentrationRecord& record);
    // The reserved object of the geometric model never exists: the getter
    // sets status code 22, the setter the attribute-change flag; both 0.
    std::int32_t getReservedRecord(PRJTransfObjRecord& out);
    std::int32_t setReservedRecord(PRJTransfObjRecord& record);

    // ---- edits of the set-up lists ----
    // Adds give the new item's serial back in bytes 0 to 15 of the record;
    // status codes 1 no memory, 2 nothing to read, 5 nothing to remove.
    bool addTimePatch(PRJTimePatch::Record& record);
    std::int32_t getTimePatchRecord(PRJTimePatch::Record& record);
    bool changeTimePatch(const PRJTimePatch::Record& record);
    bool removeTimePatch(const qarserial& serial);
    ReferenceIdentity& getTimePatchIdentity(ReferenceIdentity& out, std::size_t index) const;
    bool addGridPatch(GridPatchRecord& record);
    bool removeGridPatch(const qarserial& serial);
    // The patch of the direction (1 to 3) at the index from 0.
    ReferenceIdentity& getGridPatchIdentity(ReferenceIdentity& out, int direction, std::size_t index);
    // ---- grid patches by record ----
    // The record of the patch bearing the record's serial; 0 with status
    // code 2 when no patch bears it.
    std::int32_t getGridPatchRecord(GridPatchRecord& record);
    // The patch bearing the record's serial takes its settings and, when
    // not empty, its name; a new direction files it at the end of that
    // direction's patches. False, nothing changed, when no patch bears the
    // serial or the record holds values that are no numbers.
    bool changeGridPatch(const GridPatchRecord& record);
    std::int32_t addView(PRJView::Record& record);
    std::int32_t getViewRecord(PRJView::Record& record);
    std::int32_t changeView(const PRJView::Record& record);
    std::int32_t removeView(const qarserial& serial);
    PRJView::Record& fillViewRecord(PRJView::Record& out, const PRJView& view) const;
    // Initial sub-domains are children of the system assembly.
    std::int32_t addInitialSubDomain(PRJTransfObjRecord& record);
    PRJTransfObj* createInitialSubDomain(const PRJTransfObjRecord& record);
    // The object of the record's serial (any object of the model) takes the
    // record's placement by position and size.
    std::int32_t applyObjectRecord(const PRJTransfObjRecord& record);
    std::int32_t removeInitialSubDomain(const qarserial& serial);
    std::int32_t setInitialSubDomainValue(const qarserial& serial, std::int32_t variable, float value);
    std::int32_t getInitialSubDomainValue(const qarserial& serial, std::int32_t variable, float& value);

    // ---- numbered operations ----
    // A code and its block of `length` bytes. Each dispatcher checks its
    // code range and the block's length against what the code reads, sets
    // the change flags of its range, and runs the operation; a code it does
    // not serve, or a block too short for it, gives 0 with the range's
    // status code (18 objects, 19 attributes, 20 project records and key
    // points, 21 set-up lists). Blocks are read and written within their
    // length only.
    std::int32_t doObjectOperation(std::int32_t code, unsigned char* record, std::size_t length,
                                   void* extra = nullptr);
    std::int32_t doAttributeOperation(std::int32_t code, unsigned char* record, std::size_t length,
                                      void* extra = nullptr);
    std::int32_t doProjectOperation(std::int32_t code, unsigned char* record, std::size_t length);
    std::int32_t doSetupOperation(std::int32_t code, unsigned char* record, std::size_t length);
    std::int32_t doKeypointOperation(std::int32_t code, unsigned char* record, std::size_t length);

    // Builds the handler list over the attribute lists, once: a list that
    // holds handlers already is kept.
    void initPropertyHandlers();

    StateFlags& getStateFlags() { return stateFlags_; }
    const StateFlags& getStateFlags() const { return stateFlags_; }

    // ---- initial-value records ----
    // Marks the set-up as changed, then updates the entry of the record's
    // variable or appends one.
    void storeInitVarRecord(const PRJInitVar::Record& record);
    // The record of the variable's entry; without one a zero record that
    // carries the id.
    PRJInitVar::Record initVarRecordOf(std::int32_t variableId) const;

    // ---- groups ----
    // The group of the kind for a host identity: by serial when the name is
    // empty (nothing is made), else by name, made with the next group
    // number when no group bears the name. A new group never takes a serial
    // that an entity of the project already bears: it gets a fresh one.
    PRJBlockCorrection* addBlockCorrection(ReferenceIdentity& identity);
    PRJColdAisle* addColdAisle(ReferenceIdentity& identity);
    PRJHotAisle* addHotAisle(ReferenceIdentity& identity);
    PRJCRACGroup* addCRACGroup(ReferenceIdentity& identity);
    PRJColdAisleSub* addColdAisleSub(ReferenceIdentity& identity);
    PRJHotAisleSub* addHotAisleSub(ReferenceIdentity& identity);
    // Makes the object a member of the group (or of none); a group left
    // without members is deleted, and an object that may not be cold and
    // hot at once leaves the partner group. 0 with status code 3 when the
    // object cannot join the kind.
    std::int32_t setBlockCorrection(PRJTransfObj* object, PRJBlockCorrection* group);
    std::int32_t setColdAisle(PRJTransfObj* object, PRJColdAisle* group);
    std::int32_t setHotAisle(PRJTransfObj* object, PRJHotAisle* group);
    std::int32_t setCRACGroup(PRJTransfObj* object, PRJCRACGroup* group);
    std::int32_t setColdAisleSub(PRJTransfObj* object, PRJColdAisleSub* group);
    std::int32_t setHotAisleSub(PRJTransfObj* object, PRJHotAisleSub* group);
    // Deletes the group when nobody uses it; 1 when it was deleted.
    std::int32_t removeBlockCorrection(PRJBlockCorrection* group);
    std::int32_t removeColdAisle(PRJColdAisle* group);
    std::int32_t removeHotAisle(PRJHotAisle* group);
    std::int32_t removeCRACGroup(PRJCRACGroup* group);
    std::int32_t removeColdAisleSub(PRJColdAisleSub* group);
    std::int32_t removeHotAisleSub(PRJHotAisleSub* group);
    void purgeUnusedBlockCorrections();
    void purgeUnusedAislesAndCRACGroups();
    void purgeUnusedAisleSubs();
    // Append the collection to the vector.
    void getColdAisles(std::vector<PRJColdAisle*>& out) const;
    void getHotAisles(std::vector<PRJHotAisle*>& out) const;
    void getCRACGroups(std::vector<PRJCRACGroup*>& out) const;
    void getColdAisleSubs(std::vector<PRJColdAisleSub*>& out) const;
    void getHotAisleSubs(std::vector<PRJHotAisleSub*>& out) const;
    // Kind codes: 0 hot aisle, 1 cold aisle, 2 hot-aisle sub, 3 cold-aisle
    // sub, 4 CRAC group. The group named so, made with number 0 when
    // missing; null for another code or a name longer than 32 characters.
    PRJGroup* getGroup(std::string name, std::int32_t kind);
    // The group link record: object serial at 0, group serial at 52, group
    // name at 68 (33 bytes), kind code at 104.
    using GroupLinkRecord = RecordBuffer<108>;
    void linkToGroup(const GroupLinkRecord& record);
    // Unlinks the object only from the group the record names, and deletes
    // that group when it has no member left.
    void unlinkFromGroup(const GroupLinkRecord& record);
    std::int32_t findOrCreateBlockCorrection(const ReferenceIdentity& identity);

    // ---- hand-over of the grid settings to the gridder ----
    // Switches off, in the grid, the key points the user de-activated.
    void deactivateKeypoints(Griddable* grid);
    // Keeps, per direction, the de-activated key points that the grid no
    // longer has (noting the direction) or whose line stays active there; a
    // direction where none is kept keeps its list. A null grid does nothing.
    void checkDeactivatedKeypoints(Griddable* grid);
    // Hands the grid every patch of the direction (1 to 3), in order.
    void addGridPatches(Griddable* grid, int direction);
    // Per axis, the running product's smoothing record either limits the
    // cell size (when the axis is computed) or asks for a cell count.
    void applyGridSmoothing(Griddable* grid);

    // ---- solar model (defined with the solar model) ----
    // 1 with the unit vector of the sunlight's direction of travel in model
    // axes, or 0; sets the status code either way.
    std::int32_t calculateSolarVector(double direction[3]);
    // The intensity the solar load uses.
    void calculateSolarIntensity(double& intensity);

    // ---- attribute entries by identity: source variables, time functions,
    // circuit elements and Debye terms ----
    // Each edit finds its owner (by the identity in the project's list; the
    // adds, and the source check, first among the members of the smart
    // assembly a non-null parent serial names), marks the attribute change
    // and hands the record to the owner. 0 with status code 2 when the owner
    // or the entry is missing, 5 when a remove finds nothing to remove.
    using SourceVariableRecord = RecordBuffer<200>;
    using TimeFunctionRecord = RecordBuffer<112>;
    using CircuitElementRecord = RecordBuffer<156>;
    using DebyeTermRecord = RecordBuffer<88>;
    // The source is named by the record's own identity (bytes 0 to 51), the
    // variable by byte 60, its transient by the serial at byte 148.
    std::int32_t setSourceVariable(const SourceVariableRecord& record, const qarserial& parent);
    std::int32_t replaceSourceVariable(const SourceVariableRecord& record);
    std::int32_t removeSourceVariable(const SourceVariableRecord& record);
    std::int32_t sourceVariableEquals(const SourceVariableRecord& record);
    // The answer of the source's variable look-up (1 when held); when held,
    // status code 35 when the entry equals the record, 36 when not.
    std::int32_t checkSourceVariable(const SourceVariableRecord& record, const qarserial& parent);

    // The record's identity names the time function; its serial is written
    // back on an add.
    std::int32_t addTimeFunction(const ReferenceIdentity& transient, const qarserial& parent,
                                 TimeFunctionRecord& record);
    std::int32_t setTimeFunction(const ReferenceIdentity& transient, const TimeFunctionRecord& record);
    std::int32_t removeTimeFunction(const ReferenceIdentity& transient, const TimeFunctionRecord& record);
    std::int32_t hasEqualTimeFunction(const ReferenceIdentity& transient, const TimeFunctionRecord& record);
    std::int32_t getTimeFunctionRecord(const ReferenceIdentity& transient, TimeFunctionRecord& record);
    std::int32_t getTimeFunctionCount(const ReferenceIdentity& transient);
    ReferenceIdentity getTimeFunctionIdentity(const ReferenceIdentity& transient, std::int32_t index);
    // The first transient's time curve becomes a copy of the second's.
    std::int32_t copyTransientCurve(const ReferenceIdentity& target, const ReferenceIdentity& source);
    PRJTransientP* findTransient(const ReferenceIdentity& transient);

    // A circuit element's transient is the one whose serial is at byte 104.
    std::int32_t addCircuitElement(const ReferenceIdentity& circuit, const qarserial& parent,
                                   CircuitElementRecord& record);
    std::int32_t setCircuitElement(const ReferenceIdentity& circuit, const CircuitElementRecord& record);
    std::int32_t removeCircuitElement(const ReferenceIdentity& circuit, const CircuitElementRecord& record);
    std::int32_t hasEqualCircuitElement(const ReferenceIdentity& circuit, const CircuitElementRecord& record);
    std::int32_t getCircuitElementRecord(const ReferenceIdentity& circuit, CircuitElementRecord& record);
    std::int32_t getCircuitElementCount(const ReferenceIdentity& circuit);
    ReferenceIdentity getCircuitElementIdentity(const ReferenceIdentity& circuit, std::int32_t index);
    class PRJCircuitP* findCircuit(const ReferenceIdentity& circuit);

    std::int32_t addDebyeTerm(const ReferenceIdentity& material, const qarserial& parent, DebyeTermRecord& record);
    std::int32_t setDebyeTerm(const ReferenceIdentity& material, const DebyeTermRecord& record);
    std::int32_t removeDebyeTerm(const ReferenceIdentity& material, const DebyeTermRecord& record);
    std::int32_t hasEqualDebyeTerm(const ReferenceIdentity& material, const DebyeTermRecord& record);
    std::int32_t getDebyeTermRecord(const ReferenceIdentity& material, DebyeTermRecord& record);
    std::int32_t getDebyeTermCount(const ReferenceIdentity& material);
    ReferenceIdentity getDebyeTermIdentity(const ReferenceIdentity& material, std::int32_t index);
    PRJMaterialP* findMaterial(const ReferenceIdentity& material);

    // The fluid at the index of the project's fluid list; null past it.
    PRJProperty* getFluidAt(std::int32_t index) const;

    // ---- compact network parts by identity ----
    // Every operation takes a compact network part; any other object gives
    // 0 (or zeros) and changes nothing. A link is the network's 20-byte link
    // entry (node A, its side, node B, its side, value), a node entry the
    // junction and its power.
    std::int32_t addNetworkLink(const ReferenceIdentity& part, const struct NetworkLinkSpec& link);
    // The value of the first link joining the two nodes, either way round.
    std::int32_t setNetworkLinkValue(const ReferenceIdentity& part, const struct NetworkLinkSpec& link);
    std::int32_t removeNetworkLinksOfNode(const ReferenceIdentity& part, std::uint32_t node, std::int32_t side);
    std::int32_t setNetworkNode(const ReferenceIdentity& part, const struct NetworkJunctionPowerPair& node);
    std::int32_t replaceNetworkNode(const ReferenceIdentity& part, const struct NetworkJunctionPowerPair& node);
    // 0 and nothing changed for an index outside the nodes.
    std::int32_t removeNetworkNode(const ReferenceIdentity& part, std::int32_t index);
    std::int32_t getNetworkNodeCount(const ReferenceIdentity& part) const;
    std::int32_t getNetworkNode(const ReferenceIdentity& part, std::int32_t index,
                                struct NetworkJunctionPowerPair& node) const;
    std::int32_t getNetworkLinkCount(const ReferenceIdentity& part) const;
    std::int32_t getNetworkLink(const ReferenceIdentity& part, std::int32_t index, struct NetworkLinkSpec& link) const;
    // Words of the part's 256-byte record.
    std::uint32_t getNetworkWord60(const ReferenceIdentity& part) const;
    std::uint32_t getNetworkWord76(const ReferenceIdentity& part) const;
    std::uint32_t getNetworkWord180(const ReferenceIdentity& part) const;
    // The shown junction: 1 for another object.
    std::int32_t getNetworkWord248(const ReferenceIdentity& part) const;
    // Clamped to 1 .. the number of nodes; no change flag.
    std::int32_t setNetworkWord248(const ReferenceIdentity& part, std::int32_t value);
    // A network node: with mark 1 its capacitance becomes the value, with
    // any other mark it is cleared.
    std::int32_t setNetworkNodeValue(const ReferenceIdentity& node, std::int32_t mark, double value);
    // A network assembly's link between the record's two ends (bytes 0 and
    // 52), with the value at byte 112 and the ends' positions at 104 and 108;
    // an existing link between them takes the value.
    std::int32_t setNetworkAssemblyLink(const ReferenceIdentity& assembly, const NetworkLinkExchangeRecord& link);
    // A network assembly's capacitance unit (0 or 1) and resistance unit
    // (0, 1 or 2); another value is ignored.
    std::int32_t setNetworkAssemblyOption1(const ReferenceIdentity& assembly, std::uint32_t value);
    std::int32_t setNetworkAssemblyOption2(const ReferenceIdentity& assembly, std::uint32_t value);

private:
    enum class Kind { Default, Identity, Flags, Record };
    Project(Kind kind, const ReferenceIdentity* identity, std::uint32_t modelFlags, const ProjectRecord* record);
    void applyDefaultRecords();
    void readTexts(const ProjectRecord& record);
    // The header text field 1 to 4; null for any other number.
    char* headerField(int which);
    PRJMaterialP* getDefaultMaterial(int which);
    PRJEntity* findOwner(const qarserial& serial) const;
    PRJEntity* findIndexed(const qarserial& serial) const;
    void indexEntity(PRJEntity* entity) const;
    // Rebuilds the serial index from the trees, the attribute lists and the
    // groups. Every look-up and insertion already does this by itself when
    // a child list changed since the last build.
    void refreshObjectIndex() const;
    // The entity of the model bearing the serial, through the index and the
    // small system tree only (never a walk of the root tree).
    PRJEntity* findIndexedEntity(const qarserial& serial) const;
    void lowerLevelWord(std::int32_t limit) { resultsLevel_ = std::min(resultsLevel_, limit); }
    // Takes the object out of its parent, whatever list holds it.
    PRJTransfObj* detachFromParent(PRJTransfObj* object);
    // Re-places a new object so that the placement its record gave counts
    // as global.
    void placeRecordGlobally(PRJTransfObj* object, PRJTransfObj* parent);
    bool removeForConversion(const qarserial& serial);
    bool linkGroupOfKind(int kind, const ReferenceIdentity& object, const ReferenceIdentity& group);
    void applyGroupsOfRecord(const PRJTransfObjRecord& record, PRJTransfObj* object, const int* kinds,
                             std::size_t count);
    void noteWireNumbers(const PRJTransfObj* object, int sign) const;
    // The bookkeeping of the placement edits: the attribute-change flag,
    // change flag A (cleared, whatever an earlier edit set, for a region
    // rectangle, which only marks where flows are measured) and the level
    // word (kept for a monitor point unless every type lowers it).
    void noteInteractiveEdit(const PRJTransfObj* object, bool lowerForEveryType);
    PRJTransfObj* keepDetached(PRJTransfObj* object);
    bool holeSerialInUse(const PRJHoleRecord& record);
    void startWalk(MemberWalk& walk, const qarserial& owner, const PRJTransfObj* object,
                   const PRJTransfObj* list);
    const PRJTransfObj* stepWalk(MemberWalk& walk) const;
    PRJProperty* recordAttribute(const unsigned char* record, std::size_t offset, std::int32_t kind) const;
    PRJTransfObj* findObjectOfType(const qarserial& serial, int type) const;
    std::int32_t storeActivation(const qarserial& serial, std::int32_t status);
    PRJProperty* attachedAttribute(const PRJTransfObj* object, std::int32_t type, std::int32_t face,
                                   std::int32_t axis, bool partialCounts) const;
    PRJTransfObj* findForRecord(const ReferenceIdentity& identity, const PRJTransfObjRecord* record);
    void indexTree(PRJTransfObj* object) const;
    void rebuildSerialIndex() const;
    void refreshSerialIndex() const;
    void unindexTree(PRJTransfObj* object);
    void releaseDefaultThermals();
    void registerDefaultThermal(PRJThermalP* thermal);
    void registerDefaultThermalsFromList();
    PRJProperty* firstIdentical(const PRJProperty& candidate, std::int32_t kind, bool byName) const;
    std::int32_t addBySerial(std::int32_t kind, unsigned char* record, PRJProperty** out, const qarserial& parent);
    PropertyHandler* handlerOf(std::int32_t kind) const;
    GODie* dieOf(const ReferenceIdentity& identity) const;
    PRJProperty* addNetGridConstraint(RecordBuffer<156>& record);
    // Curve owners of the curve-point edits.
    template <class A>
    A* curveOwner(const ReferenceIdentity& identity, std::int32_t code);
    PRJSourceP* sourceCurveOwner(const ReferenceIdentity& identity) const;
    PRJCRACUnitP* capacityCurveOwner(const ReferenceIdentity& identity) const;
    // Sets the attribute-change flag for a done edit; the result unchanged.
    std::int32_t flagged(std::int32_t result) {
        if (result) editFlag_ = 1;
        return result;
    }
    template <class T>
    friend struct GroupKind;
    friend struct NumberedOperations;
    PRJView* findView(const qarserial& serial) const;

    PRJDeactiveKeypoints deactivatedKeypoints_;
    StateFlags stateFlags_;
    std::int32_t modeFlag_ = 0;
    std::int32_t changeFlagA_ = 0;
    std::int32_t editFlag_ = 0;
    std::int32_t geometryFlag_ = 0;
    std::int32_t resultsLevel_ = 0;
    std::int32_t statusCode_ = 0;
    char text1_[33] = {};
    char text2_[33] = {};
    char text3_[17] = {};
    char text4_[17] = {};
    unsigned char settings52_[52] = {};
    std::vector<std::string> stringList_;
    PRJdata data_;
    PRJGravity gravity_;
    std::unique_ptr<PRJGlobalSettings> globalSettings_;
    PRJModelData modelData_;
    PRJOverallControl overallControl_;
    PRJGridSmooth thermalGridSmooth_;
    PRJGridSmooth emGridSmooth_;
    PRJTurbulence turbulence_;
    PRJTransientControl transientControl_;
    PRJEMCSolCntl emSolverControl_;
    PRJEMCAdvCntl emAdvancedControl_;
    PRJFarField farField_;
    PRJCylindricalSurface cylindricalSurface_;
    PRJEMModelData emModelData_;
    PRJEMCOutputLists emOutputLists_;
    PRJTransientSaveTimeList saveTimes_;
    PRJEMCCellCombining emCellCombining_;
    PRJEMCBroadbandEmission emBroadbandEmission_;
    RecordBuffer<128> preferences_;
    DisplayUnitRecord displayUnits_;
    std::string stateDirectory_;
    std::deque<std::unique_ptr<PRJRange>> ranges_;
    std::deque<std::unique_ptr<PRJView>> views_;
    PRJInitVarList initVars_;
    std::deque<std::unique_ptr<PRJSolControl>> solControls_;
    std::deque<std::unique_ptr<PRJVarControl>> varControls_;
    std::deque<std::unique_ptr<PRJBlockCorrection>> blockCorrections_;
    std::deque<std::unique_ptr<PRJColdAisle>> coldAisles_;
    std::deque<std::unique_ptr<PRJHotAisle>> hotAisles_;
    std::deque<std::unique_ptr<PRJCRACGroup>> cracGroups_;
    std::deque<std::unique_ptr<PRJColdAisleSub>> coldAisleSubs_;
    std::deque<std::unique_ptr<PRJHotAisleSub>> hotAisleSubs_;
    NotesBySerial pendingNotes_;
    std::int32_t groupCounter_ = 0;
    PRJGridPatchList gridPatches_;
    PRJTimePatchList timePatches_;
    bool flagA_ = false;
    bool flagB_ = false;
    std::unique_ptr<SolvedVariableList> solvedVariables_;
    std::unique_ptr<PRJGeometricModel> geometricModel_;
    std::unique_ptr<ProjectAttributeLists> attributeLists_;
    PRJThermalP* defaultConducting_ = nullptr;
    PRJThermalP* defaultNonConducting_ = nullptr;
    std::deque<std::unique_ptr<PropertyHandler>> handlers_;
    PRJTransfObj* lastCreated_ = nullptr;
    mutable PRJTransfObj* lastFound_ = nullptr;
    bool duplicateSerialCheck_ = true;
    // Every object and attribute of the model by its stored serial; owns
    // nothing. Only a cache of the trees, so const look-ups rebuild it.
    mutable ObjectIndex serialIndex_;
    std::unique_ptr<VariableControlHelper> variableControlHelper_;
    std::int32_t stateValue_ = 0;
    std::unique_ptr<ProjectStateFile> stateFile_;
    ProjectObserver* changeObserver_ = nullptr;
    std::int32_t overlapLimit_ = defaultOverlapLimit;
    bool auxiliaryFlag_ = false;
    // The object tree from exchange records.
    std::string netText_;
    std::vector<std::string> problems_;
    PRJTransfObj* lastEnclosure_ = nullptr;
    // The three member walks: enclosure-side holes, member names, member
    // identities.
    MemberWalk sideHoleWalk_;
    MemberWalk memberNameWalk_;
    MemberWalk memberIdentityWalk_;
    // Objects taken out of the trees and not yet destroyed: still indexed.
    std::vector<PRJTransfObj*> detachedObjects_;
    // Numbers of the model's numbered wire points, with how many bear each.
    mutable std::map<std::int32_t, std::int32_t> wireNumbers_;
};

namespace qarcore::testing {
// Puts the process-wide cursor of the solved-variable walk back to its
// start.
void resetVariableCursor();
}  // namespace qarcore::testing

// The overlap limit from the environment text: 2500 when the text is
// missing, holds no number or gives a negative one; a number too large for
// an int is held at the largest int.
std::int32_t overlapLimitFromText(const char* text);

#endif
