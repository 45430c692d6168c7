/*
 * Models a power-map net as an assembly: a grid of cells read from a data file, shown to the rest
 * of the model as a box, a total power, attachments per face and one solid cuboid. The record
 * holds the data file's name, and that name is looked up under two folders of the project
 * directory, first the project folder and then the temp folder. Construction copies the record,
 * settles the identity and then loads the net; a copied object shares the loaded net but gets a
 * file name of its own. Saving, copying and duplicating each draw a fresh name first and switch to
 * it only once the file copy has succeeded.
 */
#include "model/assemblies/PRJZRNet.h"

#include "datasets/PowerMapDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "io/Messenger.h"
#include "io/SysFile.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/ProjectStateFile.h"
#include "model/setup/RecordInitialisers.h"
#include "pcbpowermap/Net.h"
#include "pcbpowermap/ZRPMReadException.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <ostream>

namespace {

// Attribute type codes. The attach, detach and query methods choose their branch by them, and the
// board cuboid is asked for its attributes with the same numbers.
constexpr int materialCode = 2;
constexpr int surfaceCode = 3;
constexpr int thermalCode = 5;
constexpr int radiationCode = 8;
constexpr int gridConstraintCode = 11;
constexpr int slopeFace = 7;
// The board conducts and dissipates the net's power: the thermal model word
// and the total power of the thermal attribute's record.
constexpr std::size_t thermalModelOffset = 60;
constexpr std::size_t thermalPowerOffset = 84;
// Index of "ZHigh" in faceLevels. Surfaces may be attached through this face as well as through
// face 0.
constexpr int zHighFace = 5;

const char* const projectFolder = "PDProject";
const char* const tempFolder = "PDTemp";
// A net with this name has no data file: readDataFile loads nothing and locateDataFile gives an
// empty path.
const char* const noFileName = "XML_IMPORT";
const char* const radiationKind = "radiation";
const char* const surfaceKind = "surfacefinish";
const char* const materialKind = "material";

// The position is the face number, so the order must stay: attachments are stored under these
// texts, and slopeFace and zHighFace are indices into this list.
const char* const faceLevels[8] = {"AllFaces", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow", "SlopeFace"};

// The largest number of fresh names tried before a data file is given up:
// every number the generator can give, and then some.
constexpr int maximumDraws = 40000;

// The last number drawn for a data-file name, shared by every net of the
// process so that two nets drawing one after the other differ.
int lastDrawn = 0;
// Drawn numbers run from 0 to 32767, so they add at most five digits to a name.
constexpr int numberRange = 32768;

std::string levelOf(int face)
{
    std::string level;
    PRJZRNet::faceLevelName(level, face);
    return level;
}

// Turns backslashes into slashes, so that the joined paths use one separator whatever form the
// directory was stored in.
std::string withSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The file name in one of the two data folders of a project directory;
// empty when the directory or the name gives no safe path.
std::string dataPath(const std::string& directory, const char* folder, const std::string& name)
{
    if (!ProjectStateFile::isUsableDirectory(directory) || !PRJZRNet::isUsableDataFileName(name))
        return std::string();
    // Both parts have been checked by now. Callers take an empty result as "no such file" and
    // stop, so the check here covers every data-file path built in this code.
    return platform::joinPath(platform::joinPath(withSlashes(directory), folder), name);
}

bool fileExists(const std::string& path)
{
    // An empty path is dataPath's refusal and counts as a file that does not exist.
    if (path.empty())
        return false;
    SysFile file(path.c_str());
    return file.exists();
}

// Copies one data file; a missing source or destination path is no copy.
bool copyFile(const std::string& from, const std::string& to)
{
    if (from.empty() || to.empty())
        return false;
    SysFile file(from.c_str());
    if (!file.isFile())
        return false;
    // A copy that throws is reported like one that fails, so callers have a single false to handle
    // and keep their old file name.
    try {
        return file.copyTree(to.c_str());
    } catch (const std::exception&) {
        return false;
    }
}

void tellUnreadable(const std::string& text)
{
    Messenger().message(0, 2, 999, text.c_str());
}

} // namespace

// ---------------------------------------------------------------------------
// Record

void PRJZRNetRecord::setIdentity(const ReferenceIdentity& identity) { identitybytes::write(data(), identity); }

ReferenceIdentity PRJZRNetRecord::getIdentity() const { return identitybytes::read(data()); }

std::string PRJZRNetRecord::getDataFileName() const
{
    const auto* field = reinterpret_cast<const char*>(data() + DataFileName);
    std::size_t length = 0;
    // Stops one short of the field size, so a field without a terminator still gives a bounded
    // name of at most dataFileNameSize - 1 characters.
    while (length + 1 < dataFileNameSize && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// ---------------------------------------------------------------------------
// Construction

void PRJZRNet::declareKinds()
{
    attachmentTable().addKind(materialKind);
    attachmentTable().addKind(radiationKind);
    attachmentTable().addKind(surfaceKind);
}

PRJZRNet::PRJZRNet(const PRJTransfObjRecord& record, PRJZRNetRecord& given, const char* directory)
    : PRJAssembly(record), projectDirectory(directory ? directory : "")
{
    declareKinds();
    // Read before given.setIdentity below replaces the identity in the caller's record.
    // readDataFile needs the value that came in, because a zero there decides whose name the
    // object takes.
    const std::uint32_t recordIndexWord = given.getUInt32(PRJZRNetRecord::Serial);
    netRecord = given;
    // Reading the name and storing it back passes it through the bounded read, so only the text
    // before the first terminator is kept.
    netRecord.setDataFileName(netRecord.getDataFileName());
    ReferenceIdentity identity = netRecord.getIdentity();
    setName(identity.name);
    // Fetched again after setName, so that both records carry the identity the object really has
    // and not the one that was passed in.
    getIdentity(identity);
    netRecord.setIdentity(identity);
    // The caller's record names the object from now on.
    given.setIdentity(identity);
    readDataFile(recordIndexWord);
}

void PRJZRNet::readDataFile(std::uint32_t recordIndexWord)
{
    const std::string name = getDataFileName();
    if (projectDirectory.empty() || name == noFileName)
        return;
    // A net whose data file cannot be read is not made: the reader's
    // refusal leaves the constructor, and whoever builds the net reports it
    // (the factory puts it in the project's problem list). A name that would
    // leave the data folders is a file that cannot be opened.
    const std::string path = locateDataFile(projectDirectory);
    if (path.empty())
        throw zr::ZRPMReadException::cannotOpen(name);
    // Exceptions from the reader pass through here on purpose, unlike in loadNet, which turns a
    // read refusal into a message and false.
    net = std::shared_ptr<zr::net>(zr::net::load(path));
    // A record that came with serial word 0 takes its name from the data file; with any other
    // value the record's own name stands. The identity is then written again, since the name in
    // the record would otherwise be the old one.
    if (recordIndexWord == 0 && net) {
        setName(net->getName().c_str());
        ReferenceIdentity identity;
        getIdentity(identity);
        netRecord.setIdentity(identity);
    }
}

PRJZRNet::PRJZRNet(const PRJZRNet& other)
    : PRJAssembly(other), netRecord(other.netRecord), net(other.net), projectDirectory(other.projectDirectory)
{
    declareKinds();
    setName(other.getName());
    // The source is looked up under the other net's name; netRecord already holds the same name,
    // which is replaced below.
    const std::string source = other.locateDataFile(projectDirectory);
    if (!source.empty()) {
        // The copy works on a file of its own in "PDTemp". When the file
        // cannot be copied it still takes the new name: it must never
        // designate, and later move or remove, the source's file.
        std::string fresh;
        // On failure the else branch still produces a name, without checking whether it is free,
        // and no file is copied to it.
        if (drawFreeName(projectDirectory, tempFolder, fresh))
            copyFile(source, dataPath(projectDirectory, tempFolder, fresh));
        else
            newDataFileName(fresh);
        setDataFileName(fresh);
    }
    // The name inside the loaded net wins over the one copied from the other object.
    if (net)
        setName(net->getName().c_str());
    // Must come before getIdentity, so that the record receives the copy's new serial and not the
    // source's.
    renewSerial();
    ReferenceIdentity identity;
    getIdentity(identity);
    netRecord.setIdentity(identity);
}

PRJZRNet::~PRJZRNet()
{
    // The thermal attribute was made with new in getBoardCuboid, so it is released here. The
    // pointer is fetched first, because after the detach the board could no longer give it, and
    // the attribute is deleted only once the board has let go of it.
    if (board) {
        PRJProperty* thermal = board->getAttribute(thermalCode, 0);
        board->detachAttribute(thermalCode, 0);
        delete thermal;
        board.reset();
    }
    keyPoints.reset();
    net.reset();
}

PRJTransfObj* PRJZRNet::clone() const { return new PRJZRNet(*this); }

void PRJZRNet::accept(QARVisitor& visitor)
{
    // A net whose product features are not available is passed over, unless the visitor asks for
    // such objects too.
    if (!hasProductFeatures(static_cast<std::uint32_t>(getStatus())) && !visitor.visitsUnavailableObjects())
        return;
    visitor.visit(this);
}

// ---------------------------------------------------------------------------
// Record

const PRJZRNetRecord* PRJZRNet::getRecord()
{
    // The name is written into the record at the moment it is asked for, so a rename since the
    // last call shows up.
    netRecord.setText(PRJZRNetRecord::Name, PRJZRNetRecord::nameSize, getName());
    return &netRecord;
}

void PRJZRNet::setFromRecord(const PRJZRNetRecord& record)
{
    netRecord = record;
    // Takes over the record's contents and name. The net already loaded stays as it is, because no
    // data file is read here.
    netRecord.setDataFileName(netRecord.getDataFileName());
    const ReferenceIdentity given = netRecord.getIdentity();
    ReferenceIdentity identity;
    getIdentity(identity);
    setName(given.name);
    // The incoming serial is not adopted: the object's own identity, now with the new name, goes
    // back into the record.
    getIdentity(identity);
    netRecord.setIdentity(identity);
}

std::uint64_t PRJZRNet::getNumLayers() const
{
    // A count of zero or below gives 0; a negative one cast straight to unsigned would become a
    // huge layer count.
    return net && net->numLayers() > 0 ? static_cast<std::uint64_t>(net->numLayers()) : 0;
}

bool PRJZRNet::isUsableDataFileName(const std::string& name)
{
    // The name must leave room for the terminator, hence >= and not >.
    if (name.empty() || name.size() >= PRJZRNetRecord::dataFileNameSize)
        return false;
    if (name == "." || name == "..")
        return false;
    // The explicit length 3 matters: the set is slash, backslash and the null character. Built
    // without it, the string would end before the null, and a name with an embedded null would
    // pass.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// ---------------------------------------------------------------------------
// Boxes and power

QARDoubleBox PRJZRNet::getLocalBox() const
{
    // Without a net the box has no extent and sits at the origin, so callers need no null check.
    if (!net)
        return QARDoubleBox(0, 0, 0, 0, 0, 0, 0, 3);
    const float x0 = net->getXOffset();
    const float y0 = net->getYOffset();
    // The far edge is the offset plus cell size times cell count: an offset of 2 with 10 cells of
    // 0.5 gives 2 + 5 = 7.
    const float x1 = x0 + net->getDx() * static_cast<float>(net->getNx());
    const float y1 = y0 + net->getDy() * static_cast<float>(net->getNy());
    const auto& layers = net->getLayers();
    const float z0 = !layers.empty() && layers.front() ? layers.front()->getOffset() : 0.0f;
    const float z1 = net->getTotalThickness();
    return QARDoubleBox(x0, x1, y0, y1, z0, z1, 0, 3);
}

QARDoubleBox PRJZRNet::getNetGlobalBox() const { return getLocalBox().transformed(getCumulativeTransform()); }
QARDoubleBox PRJZRNet::getAngledGlobalBox() const { return getNetGlobalBox(); }
QARDoubleBox PRJZRNet::getAngledGlobalBoxCopy() const { return getAngledGlobalBox(); }

bool PRJZRNet::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>&)
{
    // On false, power is left untouched, so the caller must look at the result before using it.
    if (!net || isDeactivated() == 1)
        return false;
    power = static_cast<double>(net->getTotalPower());
    return true;
}

std::ostream& PRJZRNet::dump(std::ostream& out) const
{
    out << getDataFileName() << '\n';
    return PRJAssembly::dump(out);
}

// ---------------------------------------------------------------------------
// Attachments

void PRJZRNet::faceLevelName(std::string& out, int face)
{
    // A face outside 0 to 7 gives an empty level name and does not read past the table.
    out = face >= 0 && face < 8 ? faceLevels[face] : "";
}

bool PRJZRNet::acceptsAttachmentKind(int code, int face) const
{
    if (code == materialCode || code == gridConstraintCode)
        return true;
    // The slope face is refused for surfaces and radiation, while a material is accepted whatever
    // the face.
    if (code == surfaceCode || code == radiationCode)
        return face != slopeFace;
    return false;
}

void PRJZRNet::attachRadiation(int face, PRJRadiationP* radiation)
{
    const std::string level = levelOf(face);
    // Detaching first keeps at most one radiation per level. A null radiation therefore simply
    // clears the level.
    attachmentTable().detach(radiationKind, level);
    if (radiation)
        attachmentTable().attach(radiation, radiationKind, level);
}

void PRJZRNet::detachRadiation(int face) { attachmentTable().detach(radiationKind, levelOf(face)); }

void PRJZRNet::attachSurface(int face, PRJSurfaceP* surface)
{
    const std::string level = levelOf(face);
    attachmentTable().detach(surfaceKind, level);
    if (surface)
        attachmentTable().attach(surface, surfaceKind, level);
}

// A surface stands only at "AllFaces" (attached through face 0 or 5), so
// detaching through either of them removes it there.
void PRJZRNet::detachSurface(int face)
{
    attachmentTable().detach(surfaceKind, levelOf(face == zHighFace ? 0 : face));
}

bool PRJZRNet::attachAttribute(PRJProperty* attribute, int face)
{
    if (!attribute)
        return false;
    switch (attribute->getType()) {
    case materialCode:
        attachMaterial(attribute);
        return true;
    case radiationCode:
        // The type code alone is not relied on: an attribute that reports this code but is of
        // another class is refused with false.
        if (auto* radiation = dynamic_cast<PRJRadiationP*>(attribute)) {
            attachRadiation(face, radiation);
            return true;
        }
        return false;
    case surfaceCode:
        // Whichever of the two faces is given, the surface is stored under face 0. Attached
        // through face 5, it is found again at "AllFaces", and getSurfaceOrigin(5) answers 2, not
        // 1.
        if (face != 0 && face != zHighFace)
            return false;
        if (auto* surface = dynamic_cast<PRJSurfaceP*>(attribute)) {
            attachSurface(0, surface);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool PRJZRNet::detachAttribute(int code, int face)
{
    switch (code) {
    case materialCode:
        // For the three known codes the result is true even when nothing was attached; it says
        // that the code is handled here, not that something was removed.
        detachMaterial();
        return true;
    case radiationCode:
        detachRadiation(face);
        return true;
    case surfaceCode:
        detachSurface(face);
        return true;
    default:
        return false;
    }
}

PRJProperty* PRJZRNet::getRadiation(int face) const
{
    // The face's own radiation comes first, and the one for all faces stands in when there is
    // none.
    if (auto* own = dynamic_cast<PRJProperty*>(attachmentTable().find(radiationKind, levelOf(face))))
        return own;
    return dynamic_cast<PRJProperty*>(attachmentTable().find(radiationKind, faceLevels[0]));
}

PRJProperty* PRJZRNet::getSurface(int face) const
{
    if (auto* own = dynamic_cast<PRJProperty*>(attachmentTable().find(surfaceKind, levelOf(face))))
        return own;
    if (auto* all = dynamic_cast<PRJProperty*>(attachmentTable().find(surfaceKind, faceLevels[0])))
        return all;
    // Last resort after the face's own surface and the one for all faces: the finish that belongs
    // to the net's material.
    if (auto* material = dynamic_cast<PRJMaterialP*>(getMaterial()))
        return material->getSurfaceFinish();
    return nullptr;
}

int PRJZRNet::getRadiationOrigin(int face) const
{
    // 1 means attached at this very level, 2 inherited from "AllFaces", 0 none. For face 0 the
    // level is "AllFaces" itself, so an attachment there answers 1. The lookup order must match
    // getRadiation, or the origin would describe a different attribute.
    if (attachmentTable().find(radiationKind, levelOf(face)))
        return 1;
    return attachmentTable().find(radiationKind, faceLevels[0]) ? 2 : 0;
}

int PRJZRNet::getSurfaceOrigin(int face) const
{
    if (attachmentTable().find(surfaceKind, levelOf(face)))
        return 1;
    if (attachmentTable().find(surfaceKind, faceLevels[0]))
        return 2;
    return getMaterial() ? getMaterialOrigin() : 0;
}

PRJProperty* PRJZRNet::getAttribute(int code, int face) const
{
    switch (code) {
    case materialCode: return getMaterial();
    case radiationCode: return getRadiation(face);
    case surfaceCode: return getSurface(face);
    default: return nullptr;
    }
}

int PRJZRNet::getAttributeState(int code, int face) const
{
    switch (code) {
    case materialCode: return getMaterialOrigin();
    case radiationCode: return getRadiationOrigin(face);
    case surfaceCode: return getSurfaceOrigin(face);
    default: return 0;
    }
}

void PRJZRNet::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const
{
    getAttachmentProperty(kind, property);
    if (kind == radiationCode || kind == 10)
        const_cast<PRJZRNet*>(this)->setAttachmentAllFaces(kind, property);
}

bool PRJZRNet::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                         qardata::AttachmentPropertyGroup& oldProperty)
{
    return setAttachmentProperty(kind, newProperty, oldProperty);
}

PRJGridConstraintP* PRJZRNet::getGridConstraintOverride(int direction, int analysisMask) const
{
    // Without a grid space there is no override, which is reported as null.
    return gridSpace ? gridSpace->getGridConstraint(direction, analysisMask) : nullptr;
}

// ---------------------------------------------------------------------------
// Board cuboid

PRJSolidCuboid* PRJZRNet::getBoardCuboid()
{
    // The cuboid is made once and kept, so the pointer handed out stays the same between calls. It
    // still belongs to the net; placement, attributes and power below are refreshed on each call.
    if (!board) {
        ReferenceIdentity identity;
        getIdentity(identity);
        board = std::make_unique<PRJSolidCuboid>(identity);
        board->setParent(this);
    }
    const QARDoubleBox box = getNetGlobalBox();
    const CGVector low = box.getMin();
    const CGVector size = box.getSize();
    // Starts from a clean transform, since the placement of the previous call would otherwise be
    // compounded with the new one.
    board->resetTransform();
    // The box's size becomes the scaling and its low corner the shift: a box from 2 to 7 in x
    // gives scaling 5 and translation 2.
    board->transform(CGTransform::compose(CGTransform::makeAxisScaling(size.x, size.y, size.z),
                                          CGTransform::makeTranslation(low.x, low.y, low.z)));
    if (PRJProperty* material = getAttribute(materialCode, 0))
        board->attachAttribute(material, 0);
    // Runs over "AllFaces" and the six box faces, leaving out the slope face. The getters fall
    // back to "AllFaces", so an attribute set there reaches each face of the board.
    for (int face = 0; face <= 6; ++face) {
        if (PRJProperty* radiation = getAttribute(radiationCode, face))
            board->attachAttribute(radiation, face);
        if (PRJProperty* surface = getAttribute(surfaceCode, face))
            board->attachAttribute(surface, face);
    }
    PRJThermalP::Record record;
    initThermalRecord(record, "");
    record.setUInt32(thermalModelOffset, 0);
    // The board dissipates the net's whole power, or none while no net is loaded.
    record.setFloat(thermalPowerOffset, net ? net->getTotalPower() : 0.0f);
    record.setInt32(68, 0);
    // The board's own thermal attribute is brought up to date in place, so
    // that whoever read it from the board keeps a live attribute.
    if (auto* thermal = dynamic_cast<PRJThermalP*>(board->getAttribute(thermalCode, 0))) {
        thermal->setFromRecord(record);
    } else {
        // Made only on the first call. The net has to delete it, which the destructor does.
        auto* made = new PRJThermalP(record);
        board->attachAttribute(made, 0);
    }
    return board.get();
}

// The net takes ownership of the list and lets go of the one it held; null leaves it without one.
void PRJZRNet::setKeyPointList(PRJKeyPointList* list) { keyPoints.reset(list); }

// ---------------------------------------------------------------------------
// Data files

bool PRJZRNet::loadNet(const std::string& path)
{
    try {
        // Loaded into a local first, so that a refused or empty read leaves the current net in
        // place.
        std::unique_ptr<zr::net> loaded = zr::net::load(path);
        if (!loaded)
            return false;
        net = std::shared_ptr<zr::net>(std::move(loaded));
        return true;
    } catch (const zr::ZRPMReadException& refusal) {
        tellUnreadable(refusal.what());
        return false;
    }
}

std::string PRJZRNet::locateDataFile(const std::string& directory) const
{
    const std::string name = getDataFileName();
    if (name == noFileName)
        return std::string();
    // An empty path means the directory or the name was refused. The temp folder would be refused
    // for the same reason, so the search ends here.
    const std::string stored = dataPath(directory, projectFolder, name);
    if (stored.empty())
        return stored;
    // The project folder wins when both hold the file. The temp path is returned without looking
    // whether the file is there, so a non-empty result is no proof that it exists.
    return fileExists(stored) ? stored : dataPath(directory, tempFolder, name);
}

// Numbers stay below 32768 whatever the C library's range, so names look
// the same wherever the project was saved.
void PRJZRNet::randomNumberText(std::string& out)
{
    // Each number is seeded by the one before, so the sequence is fixed until a number repeats and
    // the clock is brought in. This reseeds the C library's generator for the whole process, so
    // other users of std::rand are affected.
    std::srand(static_cast<unsigned>(lastDrawn));
    int drawn = std::rand() % numberRange;
    if (drawn == lastDrawn) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        drawn = std::rand() % numberRange;
        // Within one second the clock gives the same seed again: step on.
        if (drawn == lastDrawn)
            drawn = (lastDrawn + 1) % numberRange;
    }
    // Must be stored, as it is both the next seed and the value the next draw is compared with.
    lastDrawn = drawn;
    out = std::to_string(drawn);
}

void PRJZRNet::newDataFileName(std::string& out)
{
    out = getDataFileName();
    std::size_t keep = out.size();
    // Drops everything after the last letter, so that an earlier number is replaced and names do
    // not grow: "board12" with 345 drawn becomes "board345". A name without letters is reduced to
    // the number alone. The cast is needed because isalpha is undefined for negative char values.
    while (keep > 0 && !std::isalpha(static_cast<unsigned char>(out[keep - 1])))
        --keep;
    out.resize(keep);
    std::string number;
    randomNumberText(number);
    out += number;
    // A long name keeps its number: the head gives way.
    if (out.size() >= PRJZRNetRecord::dataFileNameSize)
        out.erase(0, out.size() - (PRJZRNetRecord::dataFileNameSize - 1));
}

// A new name that no file of the folder holds yet, so that no other net's
// file is ever overwritten; the draws are bounded, so a folder holding every
// name gives none (false) rather than an endless search.
bool PRJZRNet::drawFreeName(const std::string& directory, const char* folder, std::string& fresh)
{
    for (int draw = 0; draw < maximumDraws; ++draw) {
        // Each draw starts again from the net's current name, not from the previous attempt.
        newDataFileName(fresh);
        const std::string target = dataPath(directory, folder, fresh);
        // A refused directory or name ends the search at once.
        if (target.empty())
            return false;
        if (!fileExists(target))
            return true;
    }
    return false;
}

bool PRJZRNet::saveDataFileToProject(const char* directory)
{
    if (!directory)
        return false;
    const std::string dir = directory;
    std::string fresh;
    if (!drawFreeName(dir, projectFolder, fresh))
        return false;
    const std::string target = dataPath(dir, projectFolder, fresh);
    // Built while the record still holds the old name; after setDataFileName the same call would
    // point at the new file.
    const std::string working = dataPath(dir, tempFolder, getDataFileName());
    // Only the temp folder is used as source. If the copy fails, the net keeps its name and its
    // working file.
    if (!copyFile(working, target))
        return false;
    setDataFileName(fresh);
    // Removed last, when the new file exists and the record names it, so no failure on the way
    // loses the data.
    SysFile old(working.c_str());
    old.remove();
    return true;
}

bool PRJZRNet::copyDataFile(const char* fromDirectory, const char* toDirectory)
{
    if (!fromDirectory || !toDirectory)
        return false;
    std::string fresh;
    if (!drawFreeName(toDirectory, projectFolder, fresh))
        return false;
    const std::string target = dataPath(toDirectory, projectFolder, fresh);
    const std::string name = getDataFileName();
    // The temp folder's working file is preferred, and the project folder's is tried only if that
    // copy fails. The source stays where it is.
    if (copyFile(dataPath(fromDirectory, tempFolder, name), target) ||
        copyFile(dataPath(fromDirectory, projectFolder, name), target)) {
        setDataFileName(fresh);
        return true;
    }
    return false;
}

bool PRJZRNet::duplicateDataFile()
{
    const std::string source = locateDataFile(projectDirectory);
    if (source.empty())
        return false;
    std::string fresh;
    // The order counts: the copy's target uses the name that drawFreeName has just filled in. Any
    // failure leaves the old name in force.
    if (!drawFreeName(projectDirectory, tempFolder, fresh) ||
        !copyFile(source, dataPath(projectDirectory, tempFolder, fresh)))
        return false;
    setDataFileName(fresh);
    return true;
}

void PRJZRNet::copyDataFilesToTemp(const char* directory)
{
    if (!directory)
        return;
    // The file keeps its name here, unlike in the other copies, so the record needs no change and
    // both folders then hold a file of that name.
    const std::string name = getDataFileName();
    const std::string from = dataPath(directory, projectFolder, name);
    const std::string to = dataPath(directory, tempFolder, name);
    if (from.empty() || to.empty())
        return;
    SysFile file(from.c_str());
    file.copyTo(to.c_str());
}

// ---------------------------------------------------------------------------
// Sheet

void PRJZRNet::getData(qardata::DataSet* dataSet)
{
    // The two casts are independent tests of the sheet's kind. A location sheet gets size,
    // collapse and the face, surface-exchange and thermal attachments marked invalid before the
    // base class handles it.
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        location->size.setValid(false);
        location->collapse.setValid(false);
        qardata::AttachmentDataSet& attachments = location->getAttachments();
        attachments.invalidateFaceAttachments();
        attachments.invalidateSurfaceExchangeAttachment();
        attachments.invalidateThermalAttachment();
    }
    if (auto* sheet = dynamic_cast<qardata::PowerMapDataSet*>(dataSet))
        sheet->dataFileName.initialise(getDataFileName());
    // Runs for every sheet, also for those that match neither kind above.
    PRJTransfObj::getData(dataSet);
}
