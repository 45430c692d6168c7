#ifndef QARCORE_MODEL_ASSEMBLIES_PRJZRNET_H
#define QARCORE_MODEL_ASSEMBLIES_PRJZRNET_H

#include "model/assemblies/PRJAssembly.h"
#include "core/ReferenceIdentity.h"
#include "core/RecordBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PRJBasePoint;
class PRJKeyPointList;
class PRJSolidCuboid;
class PRJRadiationP;
class PRJSurfaceP;
namespace zr {
class net;
class layer;
} // namespace zr

// The plain exchange record of a PCB power-map net (308 bytes, machine byte
// order): the serial at 0, the name at 16 (at most 32 characters) and the
// name of the net's data file at 52 (at most 255 characters).
class PRJZRNetRecord : public RecordBuffer<308> {
public:
    enum Offset : std::size_t { Serial = 0, Name = 16, DataFileName = 52 };
    static constexpr std::size_t nameSize = 33;
    static constexpr std::size_t dataFileNameSize = 256;

    void setIdentity(const ReferenceIdentity& identity);
    // The name comes back terminated whatever the record holds.
    ReferenceIdentity getIdentity() const;
    void setDataFileName(const std::string& name) { setText(DataFileName, dataFileNameSize, name.c_str()); }
    // At most 255 characters, whether or not the field is terminated.
    std::string getDataFileName() const;
};

// The model object of one PCB power map: a board whose layers, vias and
// per-cell powers come from a power-map data file. In the tree it is an
// assembly whose children are its layer and via objects; it places the net
// in the model (its box is the power-map grid's, its power the net's total),
// carries a material, a radiation per face and a surface, and stands in for
// gridding and solving as a solid block, the board cuboid, that carries these
// attributes and a thermal attribute with the net's power.
//
// The data file lives below the project directory, in "PDProject" (files of
// the stored project) or "PDTemp" (working copies). "XML_IMPORT" names no
// file. A data-file name is one path component: a name with a separator, a
// ".." or "." component, a NUL or more than 255 characters names no file and
// is never read, copied or removed; a project directory that is empty,
// names the root or climbs out with ".." gives no path either.
class PRJZRNet : public PRJAssembly {
public:
    static constexpr int typeCode = 70;

    // From the geometry record, the net record and the project directory.
    // The record gets the object's serial (a new one when it carried none).
    // A data file that cannot be read leaves the object without a net.
    PRJZRNet(const PRJTransfObjRecord& record, PRJZRNetRecord& netRecord, const char* projectDirectory);
    // Shares the source's net, works on a private copy of its data file
    // (in "PDTemp", under a new name) and takes a new serial.
    PRJZRNet(const PRJZRNet& other);
    PRJZRNet& operator=(const PRJZRNet&) = delete;
    ~PRJZRNet() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool allowsEdit() const override { return false; }
    // Its layers and its vias only.
    bool acceptsChildType(int type) const override { return type == 71 || type == 72; }
    bool acceptsAttachmentKind(int code, int face) const override;
    bool attachAttribute(PRJProperty* attribute, int face) override;
    bool detachAttribute(int code, int face) override;
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    // The net's own box; the children do not count.
    QARDoubleBox getAngledGlobalBox() const override;
    QARDoubleBox getAngledGlobalBoxCopy() const override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override;
    void copyDataFilesToTemp(const char* projectDir) override;
    void getData(qardata::DataSet* dataSet) override;
    bool gridSpaceFlag() const override { return false; }
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    void getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const override;
    bool setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                   qardata::AttachmentPropertyGroup& oldProperty) override;
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;
    // The local box carried through the cumulative transform.
    virtual QARDoubleBox getNetGlobalBox() const;

    // The record with the current name.
    const PRJZRNetRecord* getRecord();
    // Takes the record whole, keeping the object's own serial; the net is
    // not read again.
    void setFromRecord(const PRJZRNetRecord& record);
    std::string getDataFileName() const { return netRecord.getDataFileName(); }
    void setDataFileName(const std::string& name) { netRecord.setDataFileName(name); }
    const std::string& getProjectDirectory() const { return projectDirectory; }
    std::shared_ptr<zr::net> getNet() const { return net; }
    std::uint64_t getNumLayers() const;
    // Made on the first request and brought up to date on every one; the
    // net keeps it.
    PRJSolidCuboid* getBoardCuboid();
    // Takes ownership; the list held so far is destroyed.
    void setKeyPointList(PRJKeyPointList* list);
    PRJKeyPointList* getKeyPointList() const { return keyPoints.get(); }
    // Whether the point was made for the net or one of its children. A
    // point merged from several objects keeps the further creators' serials
    // (its shared serials); the net or a direct child among them counts too.
    // The grid gives its points their creators' stored serials.
    bool ownsGridPoint(const PRJBasePoint* point);
    // Whether a direct child's serial stands among the point's further
    // creators.
    bool childOwnsGridPoint(const PRJBasePoint* point) const;

    // ---- per-face attachments ----
    static void faceLevelName(std::string& out, int face);
    void attachRadiation(int face, PRJRadiationP* radiation);
    void detachRadiation(int face);
    void attachSurface(int face, PRJSurfaceP* surface);
    void detachSurface(int face);
    PRJProperty* getRadiation(int face) const;
    PRJProperty* getSurface(int face) const;
    int getRadiationOrigin(int face) const;
    int getSurfaceOrigin(int face) const;

    // ---- the data file ----
    // Reads the power map at the path; false (the net unchanged) when it
    // cannot be read.
    bool loadNet(const std::string& path);
    // The name with its trailing non-letters replaced by a new number.
    void newDataFileName(std::string& out);
    static void randomNumberText(std::string& out);
    // Moves the working copy into "PDProject" under a name not yet used
    // there; false when it cannot.
    bool saveDataFileToProject(const char* directory);
    bool copyDataFile(const char* fromDirectory, const char* toDirectory);
    bool duplicateDataFile();

    // Whether a data-file name names one file of a data directory.
    static bool isUsableDataFileName(const std::string& name);

private:
    void declareKinds();
    // The path of the data file in "PDProject", else in "PDTemp"; empty
    // when the directory or the name gives none.
    std::string locateDataFile(const std::string& directory) const;
    void readDataFile(std::uint32_t recordIndexWord);
    bool drawFreeName(const std::string& directory, const char* folder, std::string& fresh);

    PRJZRNetRecord netRecord;
    std::shared_ptr<zr::net> net;
    std::unique_ptr<PRJSolidCuboid> board;
    // The key-point list is a grid value; it is destroyed where the grid is
    // known.
    struct KeyPointListDeleter {
        void operator()(PRJKeyPointList* list) const;
    };
    std::unique_ptr<PRJKeyPointList, KeyPointListDeleter> keyPoints;
    std::string projectDirectory;
};

// What the layer and via objects of a PCB power-map net share: placed
// objects without data of their own, the unit cube through their
// transforms, carrying their net's attributes, refusing every edit and move
// and dumping nothing.
class PRJZRNetPart : public PRJTransfObj {
public:
    explicit PRJZRNetPart(const PRJTransfObjRecord& record) : PRJTransfObj(record) {}
    PRJZRNetPart(const PRJZRNetPart& other) = default;
    ~PRJZRNetPart() override;

    bool allowsEditKindA() const override { return false; }
    bool allowsEditKindB() const override { return false; }
    bool allowsEditKindC() const override { return false; }
    bool allowsEdit() const override { return false; }
    bool isAxisAllowed(int) const override { return false; }
    bool canMove() const override { return false; }
    // The parent net's attributes.
    PRJProperty* getAttribute(int code, int face) const override;
    int getAttributeState(int code, int face) const override;
    QARDoubleBox getLocalBox() const override;
    std::ostream& dump(std::ostream& out) const override { return out; }
    void getData(qardata::DataSet* dataSet) override;
};

// One layer of a PCB power-map net, standing for the layer of the net's
// power map at the same position among the net's active layers.
class PRJZRNetLayer : public PRJZRNetPart {
public:
    static constexpr int typeCode = 71;

    explicit PRJZRNetLayer(const PRJTransfObjRecord& record) : PRJZRNetPart(record) {}
    PRJZRNetLayer(const PRJZRNetLayer& other) = default;
    ~PRJZRNetLayer() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }

    // The layer of the parent net's power map; null without a net parent.
    const zr::layer* getLayer() const;
    // The position among the net's children, widened.
    std::int64_t getLayerPosition() const { return getPositionInParent(); }
};

// The vias of a PCB power-map net.
class PRJZRNetVias : public PRJZRNetPart {
public:
    static constexpr int typeCode = 72;

    explicit PRJZRNetVias(const PRJTransfObjRecord& record) : PRJZRNetPart(record) {}
    PRJZRNetVias(const PRJZRNetVias& other) = default;
    ~PRJZRNetVias() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    int getObjectCategory() const override { return 2; }
    bool anyNonKeypointedFaces() const override { return false; }
    bool areFacesNonKeypointed(std::uint32_t) const override { return false; }
};

#endif
