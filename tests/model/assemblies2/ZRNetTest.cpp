/*
 * Checks a net object that reads a power map from a project's data folders, and what it passes on
 * to its copies, its board cuboid and its child layers. The fixture gives each test a directory of
 * its own with "PDProject" and "PDTemp"; a test writes its files there first and then calls
 * make(), since reading happens in the constructor. Tests that need no map use the name
 * "XML_IMPORT", which yields an object without one. The rest covers refused names and directories,
 * attributes, file copying and saving, and the ownership of grid points.
 */
#include "model/assemblies/PRJZRNet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "datasets/PowerMapDataSet.h"
#include "grid/PRJBasePoint.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "core/PRJTransfObjRecord.h"
#include "pcbpowermap/Net.h"
#include "pcbpowermap/ZRPMReadException.h"
#include "tests/model/assemblies2/AssemblySupport.h"
#include "tests/model/setup/DistinctSerials.h"

namespace {

namespace fs = std::filesystem;
using namespace assemblytest;

// A power map of one row of nx cells of width dx from x0, two layers, the
// top one powered with 0.5 W a cell.
std::string powerMap(const char* name, int nx = 3, double dx = 0.1, double x0 = 0.0)
{
    std::ostringstream m;
    // The N_x of the header and the number of values in the row both come from nx, so the two
    // agree. Only layer 1 gets a power row; with the default three cells the map holds 3 * 0.5 =
    // 1.5 W.
    m << "Net \"" << name << "\"\nLayerCount = 2\nLayer: 0,\"Bottom\",0,0.01\nLayer: 1,\"Top\",0.05,0.01\n"
      << "X_offset = " << x0 << "\nY_offset = 0\nDx = " << dx << "\nDy = 0.1\nN_x = " << nx << "\nN_y = 1\n"
      << "Layer = 1\nRow 0: ";
    for (int i = 0; i < nx; ++i)
        m << (i ? "," : "") << "0.5";
    m << "\n";
    return m.str();
}

class ZRNet : public ::testing::Test {
protected:
    ZRNet()
    {
        // The process number and the test's name keep runs at the same time apart. Clearing the
        // directory first removes what an earlier run with the same number may have left.
        dir = fs::temp_directory_path() / ("qar_zrnet_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "PDProject");
        fs::create_directories(dir / "PDTemp");
    }
    ~ZRNet() override { fs::remove_all(dir); }

    void write(const char* folder, const std::string& name, const std::string& text)
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a net reads it.
        std::ofstream(dir / folder / name) << text;
    }
    // A net object read from the data file of the name.
    std::unique_ptr<PRJZRNet> make(const std::string& file, const char* name = "board", bool newSerial = true)
    {
        PRJTransfObjRecord geometry;
        PRJZRNetRecord record;
        record.setText(PRJZRNetRecord::Name, PRJZRNetRecord::nameSize, name);
        record.setDataFileName(file);
        if (!newSerial) {
            // Borrows a serial from a short-lived cuboid to stand for an object that already has
            // an identity. It goes into both the record and the geometry, so that the two agree on
            // serial and name.
            PRJSolidCuboid serialSource;
            ReferenceIdentity id;
            serialSource.getIdentity(id);
            std::strncpy(id.name, name, 32);
            record.setIdentity(id);
            geometry.setIdentity(0, reinterpret_cast<const unsigned char*>(&id.serial), name);
        }
        // The constructor is given the member and not the local record, so that a test can read
        // the identity the net has written into it.
        lastRecord = record;
        // The reader reports each load on standard output; a refusal leaves
        // the constructor, so the capture ends on the way out either way.
        struct QuietLoad {
            QuietLoad() { testing::internal::CaptureStdout(); }
            ~QuietLoad() { testing::internal::GetCapturedStdout(); }
        } quiet;
        return std::make_unique<PRJZRNet>(geometry, lastRecord, dir.c_str());
    }

    fs::path dir;
    PRJZRNetRecord lastRecord;
};

TEST_F(ZRNet, ReadsItsFileFromTheProjectAndTakesTheNetsNameForANewSerial)
{
    write("PDProject", "vcc.csv", powerMap("VCC"));
    auto net = make("vcc.csv");
    ASSERT_NE(net->getNet(), nullptr);
    // The name from the map replaces "board", because the record came without a serial.
    EXPECT_STREQ(net->getName(), "VCC");
    EXPECT_EQ(lastRecord.getIdentity().serial, exchangeSerial(*net));
    EXPECT_EQ(net->getNumLayers(), 2u);
    std::map<qarserial, std::pair<double, bool>> memo;
    double power = 0.0;
    EXPECT_TRUE(net->getPowerValue(power, memo));
    // Three cells of 0.5 W on the one powered layer.
    EXPECT_DOUBLE_EQ(power, 1.5);

    // With an identity already set, the given name stays although the same map is read.
    auto kept = make("vcc.csv", "mine", false);
    EXPECT_STREQ(kept->getName(), "mine");
}

// The working copy in "PDTemp" stands in for a file the project folder
// lacks; a file in neither place makes no net at all: the reader's
// refusal leaves the constructor.
TEST_F(ZRNet, FallsBackOnTheWorkingCopyAndThrowsForAMissingFile)
{
    write("PDTemp", "temp.csv", powerMap("T"));
    EXPECT_NE(make("temp.csv")->getNet(), nullptr);
    try {
        make("gone.csv");
        // Reached only if make() returns. The exception is caught by hand here because its text is
        // checked as well.
        ADD_FAILURE() << "a net was made without its data file";
    } catch (const zr::ZRPMReadException& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("Cannot open file: "), std::string::npos) << refusal.what();
        EXPECT_NE(std::string(refusal.what()).find("gone.csv"), std::string::npos) << refusal.what();
    }
    // A file the reader cannot parse is refused the same way.
    write("PDProject", "broken.csv", "not a power map\n");
    EXPECT_THROW(make("broken.csv"), zr::ZRPMReadException);
}

TEST_F(ZRNet, OnlyTheExactWordXmlImportNamesNoFile)
{
    // Both files exist and are readable maps, so the missing net shows that the name itself keeps
    // the first from being opened, and that the case of its letters counts.
    write("PDProject", "XML_IMPORT", powerMap("X"));
    write("PDProject", "xml_import", powerMap("x"));
    EXPECT_EQ(make("XML_IMPORT")->getNet(), nullptr);
    EXPECT_NE(make("xml_import")->getNet(), nullptr);
}

// A file name from outside is one name inside a data folder: nothing
// else is ever read.
TEST_F(ZRNet, ANameThatLeavesTheDataFolderIsNeverRead)
{
    write("PDProject", "ok.csv", powerMap("OK"));
    // A readable map just outside the folders: if a name such as "../outside.csv" were followed, a
    // net would be made and nothing thrown.
    std::ofstream(dir / "outside.csv") << powerMap("OUT");
    for (const std::string& name : {std::string("../outside.csv"), std::string("..\\outside.csv"),
                                    std::string("sub/ok.csv"), std::string(".."), std::string(""),
                                    std::string(300, 'a')}) {
        EXPECT_FALSE(PRJZRNet::isUsableDataFileName(name)) << name;
        EXPECT_THROW(make(name), zr::ZRPMReadException) << name;
    }
    // The length of 8 keeps the null byte and the x behind it in the string. Read as a C string it
    // would end at "ok.csv" and look usable.
    EXPECT_FALSE(PRJZRNet::isUsableDataFileName(std::string("ok.csv\0x", 8)));
    EXPECT_TRUE(PRJZRNet::isUsableDataFileName("ok.csv"));
}

TEST_F(ZRNet, ARootOrClimbingProjectDirectoryIsRefused)
{
    for (const char* directory : {"/", "/tmp/../", ""}) {
        PRJTransfObjRecord geometry;
        PRJZRNetRecord record;
        record.setDataFileName("tmp");
        // Nothing is read under such a directory: the net is not made.
        if (*directory) {
            EXPECT_THROW(PRJZRNet(geometry, record, directory), zr::ZRPMReadException) << directory;
            record.setDataFileName("XML_IMPORT");
        }
        PRJZRNet net(geometry, record, directory);
        EXPECT_EQ(net.getNet(), nullptr) << directory;
        EXPECT_FALSE(net.duplicateDataFile()) << directory;
    }
}

TEST_F(ZRNet, HoldsLayersAndViasAndTakesItsKindsOfAttribute)
{
    auto net = make("XML_IMPORT");
    EXPECT_TRUE(net->acceptsChildType(71));
    EXPECT_TRUE(net->acceptsChildType(72));
    EXPECT_FALSE(net->acceptsChildType(5));
    struct Row {
        int code, face;
        bool accepted;
    };
    // Acceptance depends on the code and the face together: code 8 is refused at face 7 but taken
    // at face 6, while code 11 is taken at face 7.
    const Row rows[] = {{8, 7, false}, {3, 7, false}, {8, 6, true}, {11, 7, true}, {5, 0, false}, {2, 3, true}};
    for (const Row& row : rows)
        EXPECT_EQ(net->acceptsAttachmentKind(row.code, row.face), row.accepted) << row.code << " " << row.face;
    EXPECT_FALSE(net->allowsEdit());
    EXPECT_FALSE(net->gridSpaceFlag());
}

TEST_F(ZRNet, ASurfaceStandsForAllFacesAndGoesWhenDetachedThroughTheTopFace)
{
    PRJSurfaceP surface{PRJSurfaceP::Record()};
    auto net = make("XML_IMPORT");
    // A surface is refused at face 3 but accepted at face 5, after which it answers for faces 0 to
    // 6. The state is 1 at face 0 and 2 at the others.
    EXPECT_FALSE(net->attachAttribute(&surface, 3));
    ASSERT_TRUE(net->attachAttribute(&surface, 5));
    for (int face = 0; face < 7; ++face) {
        EXPECT_EQ(net->getAttribute(3, face), &surface) << face;
        EXPECT_EQ(net->getAttributeState(3, face), face == 0 ? 1 : 2) << face;
    }
    EXPECT_TRUE(net->detachAttribute(3, 5));
    EXPECT_EQ(net->getAttribute(3, 0), nullptr);
}

TEST_F(ZRNet, RadiationPerFaceFallsBackOnAllFaces)
{
    PRJRadiationP all{PRJRadiationP::Record()};
    PRJRadiationP own{PRJRadiationP::Record()};
    auto net = make("XML_IMPORT");
    ASSERT_TRUE(net->attachAttribute(&all, 0));
    EXPECT_EQ(net->getAttribute(8, 4), &all);
    // State 2 marks an attribute that comes from the one for all faces, and state 1 one attached
    // to the face itself. With both detached the state is 0.
    EXPECT_EQ(net->getAttributeState(8, 4), 2);
    ASSERT_TRUE(net->attachAttribute(&own, 4));
    EXPECT_EQ(net->getAttribute(8, 4), &own);
    EXPECT_EQ(net->getAttributeState(8, 4), 1);
    net->detachAttribute(8, 4);
    net->detachAttribute(8, 0);
    EXPECT_EQ(net->getAttributeState(8, 4), 0);
}

TEST_F(ZRNet, WithoutASurfaceTheMaterialsFinishIsTheSurface)
{
    PRJMaterialP material;
    auto net = make("XML_IMPORT");
    ASSERT_TRUE(net->attachAttribute(&material, 0));
    EXPECT_EQ(net->getAttribute(3, 2), material.getSurfaceFinish());
    // The finish is reported with the origin of the material it belongs to. Code 9 has no such
    // fallback: state 0 and no attribute.
    EXPECT_EQ(net->getAttributeState(3, 2), net->getMaterialOrigin());
    EXPECT_EQ(net->getAttributeState(9, 2), 0);
    EXPECT_EQ(net->getAttribute(9, 2), nullptr);
}

TEST_F(ZRNet, TheBoxIsThePowerMapsGrid)
{
    write("PDProject", "grid.csv", powerMap("G", 10, 0.001, 0.05));
    auto net = make("grid.csv");
    const QARDoubleBox box = net->getLocalBox();
    const zr::net& map = *net->getNet();
    ASSERT_EQ(map.getNx(), 10u);
    EXPECT_DOUBLE_EQ(box.xmin, static_cast<double>(map.getXOffset()));
    // The expected edge is worked out in float and only then widened, as 0.05 + 10 * 0.001 in
    // double would differ from it by more than the comparison allows.
    EXPECT_DOUBLE_EQ(box.xmax, static_cast<double>(map.getXOffset() + map.getDx() * 10.0f));
    EXPECT_DOUBLE_EQ(box.zmax, static_cast<double>(map.getTotalThickness()));
    EXPECT_LT(box.xmin, box.xmax);
    EXPECT_EQ(net->getAngledGlobalBoxCopy().xmax, net->getNetGlobalBox().xmax);
    // Without a map there is no grid to measure, and the box has a zero extent in x and a collapse
    // direction of 3.
    const QARDoubleBox none = make("XML_IMPORT")->getLocalBox();
    EXPECT_DOUBLE_EQ(none.xmax, 0.0);
    EXPECT_EQ(none.collapseDirection, 3u);
}

TEST_F(ZRNet, CopiesShareTheNetButNotTheFileOrTheSerial)
{
    write("PDProject", "net_0123", powerMap("N"));
    auto source = make("net_0123");
    // Output is captured here as in make(), this time around the cloning.
    testing::internal::CaptureStdout();
    std::unique_ptr<PRJTransfObj> made(source->clone());
    testing::internal::GetCapturedStdout();
    auto& copy = dynamic_cast<PRJZRNet&>(*made);
    // The same address: the copy shares the map that was read, while its file is a separate one in
    // "PDTemp".
    EXPECT_EQ(copy.getNet(), source->getNet());
    EXPECT_NE(copy.getDataFileName(), source->getDataFileName());
    // The digits and the underscore at the end of "net_0123" are replaced, so only "net" is sure
    // to remain.
    EXPECT_EQ(copy.getDataFileName().rfind("net", 0), 0u);
    EXPECT_TRUE(fs::exists(dir / "PDTemp" / copy.getDataFileName()));
    EXPECT_FALSE(copy.hasSameSerial(*source));
    // Each record must hold the serial of its own net; were the record copied as it is, the
    // clone's would still name the source.
    EXPECT_EQ(copy.getRecord()->getIdentity().serial, exchangeSerial(copy));
    EXPECT_EQ(source->getRecord()->getIdentity().serial, exchangeSerial(*source));
}

TEST_F(ZRNet, ACopyWhoseFileCannotBeCopiedNeverNamesTheSourcesFile)
{
    write("PDProject", "only.csv", powerMap("O"));
    auto source = make("only.csv");
    // With the folder gone the file cannot be duplicated. The copy must still give up the source's
    // name, or two nets would refer to one file.
    fs::remove_all(dir / "PDTemp");
    PRJZRNet copy(*source);
    EXPECT_NE(copy.getDataFileName(), "only.csv");
}

TEST_F(ZRNet, ACopyOfANetWithoutAFileHasNoFileEither)
{
    auto source = make("XML_IMPORT");
    PRJZRNet copy(*source);
    // There is no file to duplicate, so the word is kept and not turned into a new file name.
    EXPECT_EQ(copy.getDataFileName(), "XML_IMPORT");
}

TEST_F(ZRNet, NewNamesReplaceTheTrailingNonLetters)
{
    write("PDProject", "2024", powerMap("Y"));
    auto net = make("2024");
    std::string fresh;
    net->newDataFileName(fresh);
    EXPECT_FALSE(fresh.empty());
    // "2024" has no letter to keep, so the whole name is replaced and the new one is digits only.
    EXPECT_EQ(fresh.find_first_not_of("0123456789"), std::string::npos);
    net->setDataFileName("board");
    net->newDataFileName(fresh);
    EXPECT_EQ(fresh.rfind("board", 0), 0u);
    // "board" ends in a letter and is kept whole with a number behind it, so it must be longer
    // than five characters.
    EXPECT_GT(fresh.size(), 5u);
    std::string again;
    net->newDataFileName(again);
    EXPECT_NE(again, fresh);
}

TEST_F(ZRNet, SavingMovesTheWorkingCopyIntoTheProject)
{
    write("PDTemp", "work.csv", powerMap("W"));
    auto net = make("XML_IMPORT");
    // The net is made without a map and pointed at the working copy afterwards, so the test
    // concerns the file alone.
    net->setDataFileName("work.csv");
    ASSERT_TRUE(net->saveDataFileToProject(dir.c_str()));
    EXPECT_TRUE(fs::exists(dir / "PDProject" / net->getDataFileName()));
    EXPECT_FALSE(fs::exists(dir / "PDTemp" / "work.csv"));
    // Kept for comparison: copying within the same project must also pick a new name, or source
    // and target would be one file.
    const std::string saved = net->getDataFileName();
    EXPECT_TRUE(net->copyDataFile(dir.c_str(), dir.c_str()));
    EXPECT_NE(net->getDataFileName(), saved);
    EXPECT_TRUE(fs::exists(dir / "PDProject" / net->getDataFileName()));
    // Puts the project's file into "PDTemp" under the name it already has.
    net->copyDataFilesToTemp(dir.c_str());
    EXPECT_TRUE(fs::exists(dir / "PDTemp" / net->getDataFileName()));
}

// The next number drawn is foreseeable from the last one: a file already
// under that name must not be overwritten.
TEST_F(ZRNet, SavingNeverOverwritesAFileOfTheProject)
{
    write("PDTemp", "work", powerMap("W"));
    auto net = make("XML_IMPORT");
    net->setDataFileName("work");
    std::string last;
    PRJZRNet::randomNumberText(last);
    // Repeats the drawing of the next number: seed with the last one and reduce to the range 0 to
    // 32767. The name that saving would try first is therefore occupied before it is called.
    std::srand(static_cast<unsigned>(std::stoi(last)));
    const std::string taken = "work" + std::to_string(std::rand() % 32768);
    write("PDProject", taken, "another net's file");
    ASSERT_TRUE(net->saveDataFileToProject(dir.c_str()));
    // Saving has to succeed under another name; the text read back below shows that the occupied
    // file was left alone.
    EXPECT_NE(net->getDataFileName(), taken);
    std::ifstream kept(dir / "PDProject" / taken);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "another net's file");
}

TEST_F(ZRNet, TheBoardCarriesTheNetsAttributesAndPower)
{
    write("PDProject", "b.csv", powerMap("B"));
    PRJRadiationP radiation{PRJRadiationP::Record()};
    auto net = make("b.csv");
    net->attachAttribute(&radiation, 0);
    PRJSolidCuboid* board = net->getBoardCuboid();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->hasSameSerial(*net));
    EXPECT_EQ(board->getAttribute(8, 3), &radiation);
    // Code 5 is the thermal attribute, which the net did not have attached: its 1.5 W come from
    // the map.
    auto* heat = dynamic_cast<PRJThermalP*>(board->getAttribute(5, 0));
    ASSERT_NE(heat, nullptr);
    EXPECT_FLOAT_EQ(heat->getTotalPower(), 1.5f);
    // A second call returns the same cuboid, and its power must still be 1.5 W: the map's power is
    // not added again to make 3.0.
    EXPECT_EQ(net->getBoardCuboid(), board);
    EXPECT_FLOAT_EQ(dynamic_cast<PRJThermalP*>(board->getAttribute(5, 0))->getTotalPower(), 1.5f);
    EXPECT_DOUBLE_EQ(board->getGlobalBox().xmax, net->getNetGlobalBox().xmax);
}

// The gridder gives a key point its creator's stored serial, and a point
// merged from several objects keeps the others' stored serials as shared
// ones. Serials with distinct words tell the two orders apart.
TEST_F(ZRNet, OwnsTheGridPointsOfItselfAndItsChildren)
{
    DistinctSerials serials;
    auto net = make("XML_IMPORT");
    auto* layer = new PRJZRNetLayer(PRJTransfObjRecord());
    ASSERT_TRUE(net->addChild(layer));
    PRJSolidCuboid other;
    // Makes sure the two orders really differ for this net; if they were equal, the rows in
    // exchange order would be owned and prove nothing.
    ASSERT_NE(net->serial(), exchangeSerial(*net));

    // Builds a point with the given creator and adds the shared serials one by one, in the order
    // of the list.
    const auto point = [](const qarserial& creator, std::vector<qarserial> shared) {
        PRJBasePoint p(1, 0.0f, creator, "p");
        for (const qarserial& s : shared)
            p.addSharedSerial(s);
        return p;
    };
    // A point counts as owned if its creator or one of its shared serials belongs to the net or a
    // child. In "merged from a child" a stranger comes first in the list, so the search has to go
    // on past an entry that does not match.
    const struct {
        const char* what;
        PRJBasePoint point;
        bool owned;
    } rows[] = {
        {"the net's", point(net->serial(), {}), true},
        {"a child's", point(layer->serial(), {}), true},
        {"a stranger's", point(other.serial(), {}), false},
        {"the net's in exchange order", point(exchangeSerial(*net), {}), false},
        {"a child's in exchange order", point(exchangeSerial(*layer), {}), false},
        {"merged from the net", point(other.serial(), {net->serial()}), true},
        {"merged from a child", point(other.serial(), {other.serial(), layer->serial()}), true},
        {"merged from a child in exchange order", point(other.serial(), {exchangeSerial(*layer)}), false},
        {"merged from strangers only", point(other.serial(), {other.serial()}), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(net->ownsGridPoint(&row.point), row.owned) << row.what;
    EXPECT_FALSE(net->ownsGridPoint(nullptr));
}

TEST_F(ZRNet, ThePowerMapSheetShowsTheDataFile)
{
    auto net = make("XML_IMPORT");
    qardata::PowerMapDataSet sheet(nullptr);
    net->getData(&sheet);
    std::string shown;
    sheet.dataFileName.getValue(shown);
    EXPECT_EQ(shown, "XML_IMPORT");
    EXPECT_FALSE(sheet.size.isValid());
    std::ostringstream out;
    net->dump(out);
    // Searching backwards from position 0 can match only at the start, so this tests that the file
    // name is the first line.
    EXPECT_EQ(out.str().rfind("XML_IMPORT\n", 0), 0u);
}

TEST_F(ZRNet, LayersStandForTheActiveLayersAndCarryTheNetsAttributes)
{
    write("PDProject", "l.csv", powerMap("L"));
    PRJRadiationP radiation{PRJRadiationP::Record()};
    auto net = make("l.csv");
    net->attachAttribute(&radiation, 0);
    auto* first = new PRJZRNetLayer(PRJTransfObjRecord());
    auto* second = new PRJZRNetLayer(PRJTransfObjRecord());
    auto* vias = new PRJZRNetVias(PRJTransfObjRecord());
    // Layers are matched to the powered layers of the map in the order they were added. The map
    // has two layers but only "Top" has power, so the first child stands for it and the second for
    // none.
    net->addChild(first);
    net->addChild(second);
    net->addChild(vias);
    ASSERT_NE(first->getLayer(), nullptr);
    EXPECT_EQ(first->getLayer()->getName(), "Top");
    EXPECT_EQ(second->getLayer(), nullptr) << "one layer has power";
    EXPECT_EQ(first->getAttribute(8, 3), &radiation);
    // State 2, since the radiation belongs to the net and is only passed on; a layer does not
    // accept an attribute of its own.
    EXPECT_EQ(vias->getAttributeState(8, 3), 2);
    EXPECT_FALSE(first->attachAttribute(&radiation, 0));
    EXPECT_EQ(vias->getObjectCategory(), 2);
    EXPECT_EQ(first->getObjectCategory(), 2);
    std::ostringstream out;
    first->dump(out);
    EXPECT_TRUE(out.str().empty());
    // A clone gets a new serial, while the copy constructor below keeps the old one.
    std::unique_ptr<PRJTransfObj> clone(vias->clone());
    EXPECT_FALSE(clone->hasSameSerial(*vias));
    PRJZRNetVias copy(*vias);
    EXPECT_TRUE(copy.hasSameSerial(*vias));

    // A layer outside a net has no map and no attributes to ask for, and must answer with null.
    PRJZRNetLayer alone{PRJTransfObjRecord()};
    EXPECT_EQ(alone.getLayer(), nullptr);
    EXPECT_EQ(alone.getAttribute(8, 0), nullptr);
    alone.resetTransform();
    // The scaling is applied first and the move second: the unit length in x becomes 0.1 and ends
    // at 1.1. The other way round it would end at 0.1 * (1 + 1) = 0.2.
    alone.transform(CGTransform::compose(CGTransform::makeAxisScaling(0.1, 0.2, 0.001),
                                         CGTransform::makeTranslation(1, 2, 3)));
    const QARDoubleBox box = alone.getGlobalBox();
    EXPECT_NEAR(box.xmax, 1.1, 1e-12);
    EXPECT_NEAR(box.ymax, 2.2, 1e-12);
    EXPECT_NEAR(box.zmax, 3.001, 1e-12);
}

TEST_F(ZRNet, IsVisitedAloneUnlessTheProductLacksItsFeatures)
{
    auto net = make("XML_IMPORT");
    // The child is there to show that the visitor sees the net and is not led on to its layers.
    net->addChild(new PRJZRNetLayer(PRJTransfObjRecord()));
    RecordingVisitor v;
    net->accept(v);
    EXPECT_EQ(v.seen, std::vector<std::string>{"zrnet"});
    // With this status the net is passed over, so a visitor that starts empty stays empty.
    net->setStatus(PRJAssembly::ignoredStatus);
    RecordingVisitor refused;
    net->accept(refused);
    EXPECT_TRUE(refused.seen.empty());
}

} // namespace
