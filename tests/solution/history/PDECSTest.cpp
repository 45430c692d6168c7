/*
 * Checks the text tables and the summary of PDECS on real files in a temporary directory. A test
 * calls openTable, then one read or write call per line, then compares the file text or reads it
 * back. Mode 0 reads, 1 writes a new table and 2 appends. Table reads answer 1 for a record, -1
 * for a line they refuse and 0 at the end; a refused line is passed over, not met again. The
 * header line is checked in pieces or dropped before comparing.
 */
#include "solution/PDECS.h"

#include "model/attributes/PRJAmbientP.h"
#include "solution/PDFile.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Sets up a PDECS with the given access below a root directory in a temporary directory. read
// gives an empty text for a missing file as well as for an empty one, so a comparison with "" does
// not tell them apart.
struct EcsFixture {
    explicit EcsFixture(int access = 0) : root(temp.path().c_str(), 0, -1) {
        // The root gets its path and is built first, and the child is appended before its own
        // build. write depends on this: an output stream makes no directory, so ECS must exist by
        // then.
        root.updatePath();
        root.build();
        ecs = new PDECS(access);
        root.appendChild(ecs);
        ecs->build();
    }
    std::string read(const std::string& name) const {
        std::ifstream in(temp / ("ECS/" + name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(temp / ("ECS/" + name), std::ios::binary) << text;
    }
    // Must stand before root: members are initialised in declaration order, and root's constructor
    // takes the path of temp.
    TempDir temp;
    PDDirectory root;
    PDECS* ecs = nullptr;
};

// Without a line break find gives npos, and npos + 1 wraps to 0, so the whole text comes back.
std::string firstLineDropped(const std::string& text) { return text.substr(text.find('\n') + 1); }

TEST(PDECSBuild, MakesTheNodesAndTheLockByte) {
    EcsFixture fx;
    const char* order[] = {"internalfaces",     "boundaryfaces",   "cells",          "vertices",
                           "volumeproperties",  "surfacedata",     "startconductivity", "endconductivity",
                           "starttemperature",  "endtemperature",  "surfacetemperature", "summary",
                           "ambients",          "access.lck"};
    ASSERT_EQ(14u, fx.ecs->childCount());
    for (int i = 0; i < 14; ++i)
        EXPECT_STREQ(order[i], fx.ecs->child(i)->name());
    EXPECT_EQ("A", fx.read("access.lck"));
}

TEST(PDECSTables, VertexLineAndHeader) {
    EcsFixture fx;
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->vertices(), 1));
    EXPECT_TRUE(fx.ecs->writeVertex(3, CGVector(1.5, 0, 2)));
    fx.ecs->closeTable(fx.ecs->vertices());
    const std::string text = fx.read("vertices");
    EXPECT_EQ(0u, text.find("#vertices V1.0 "));
    EXPECT_NE(std::string::npos, text.find(" ASCII\n"));
    EXPECT_EQ("3,1.5,0,2\n", firstLineDropped(text));
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->vertices(), 2));
    fx.ecs->writeVertex(4, CGVector(-1, 2e10, 0.125));
    fx.ecs->closeTable(fx.ecs->vertices());
    EXPECT_EQ("3,1.5,0,2\n4,-1,2e+10,0.125\n", firstLineDropped(fx.read("vertices"))) << "appended, one header";
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->vertices(), 0));
    std::int32_t n = 0;
    CGVector p;
    EXPECT_EQ(1, fx.ecs->readVertex(n, p));
    EXPECT_EQ(3, n);
    EXPECT_EQ(1.5, p.x);
    EXPECT_EQ(1, fx.ecs->readVertex(n, p));
    EXPECT_EQ(2e10, p.y);
    EXPECT_EQ(0, fx.ecs->readVertex(n, p));
    fx.ecs->closeTable(fx.ecs->vertices());
}

TEST(PDECSTables, CellsRespectTheCallersArray) {
    EcsFixture fx;
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->cells(), 2));
    // A line holds the number, the vertex count, the vertices, the value and four integers. With a
    // count of 0 the vertex part vanishes, hence 7,0,0.5,1,0,0,0, and a null array is accepted.
    ECSCell cell;
    cell.number = 7;
    cell.value = 0.5;
    cell.integers[0] = 1;
    EXPECT_TRUE(fx.ecs->writeCell(cell, 0, nullptr));
    const std::int32_t four[] = {10, 11, 12, 13};
    EXPECT_TRUE(fx.ecs->writeCell(cell, 4, four));
    fx.ecs->closeTable(fx.ecs->cells());
    EXPECT_EQ("7,0,0.5,1,0,0,0\n7,4,10,11,12,13,0.5,1,0,0,0\n", firstLineDropped(fx.read("cells")));
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->cells(), 0));
    // The -1 entries are markers: if vertices[0] is still -1 after the refused line, that line was
    // not copied in part. The call after it answers 0, so the refused line was consumed.
    std::int32_t vertices[3] = {-1, -1, -1};
    std::int32_t count = -1;
    ECSCell back;
    EXPECT_EQ(1, fx.ecs->readCell(back, count, vertices, 3));
    EXPECT_EQ(0, count);
    EXPECT_EQ(-1, fx.ecs->readCell(back, count, vertices, 3)) << "four vertices do not fit three";
    EXPECT_EQ(-1, vertices[0]);
    EXPECT_EQ(0, fx.ecs->readCell(back, count, vertices, 3));
}

TEST(PDECSTables, BoundaryFaceFlagAndSerial) {
    EcsFixture fx;
    // The first two lines differ at the end: F closes the line, while T is followed by a serial of
    // 32 hexadecimal digits, whose last eight are the index.
    fx.write("boundaryfaces", "#header\n1,2,3,4,5,0.5,1.5,0,0,1,6,7,8,F\n"
                              "1,2,3,4,5,0.5,1.5,0,0,1,6,7,8,T,00000001000000020000000300000004\n"
                              "1,2,3\n");
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->boundaryFaces(), 0));
    ECSBoundaryFace face;
    const qarserial before(9, 9, 9, 9);
    qarserial serial = before;
    EXPECT_EQ(1, fx.ecs->readBoundaryFace(face, serial));
    EXPECT_EQ(0, face.flag);
    EXPECT_TRUE(serial == before) << "no serial field: unchanged";
    EXPECT_EQ(1, fx.ecs->readBoundaryFace(face, serial));
    EXPECT_EQ(1, face.flag);
    EXPECT_EQ(4u, serial.index());
    EXPECT_EQ(8, face.tail[2]);
    EXPECT_EQ(-1, fx.ecs->readBoundaryFace(face, serial)) << "missing fields";
    EXPECT_EQ(0, fx.ecs->readBoundaryFace(face, serial));
}

TEST(PDECSTables, AmbientNamesAndRefusedTexts) {
    EcsFixture fx;
    PRJAmbientP::Record record;
    record.setFloat(60, 12.5f);
    PRJAmbientP ambient(record);
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->ambients(), 1));
    EXPECT_TRUE(fx.ecs->writeAmbient(2, &ambient, nullptr, "Fan1"));
    // Refused writes must leave no trace: the reading below finds record 2 and then the end at
    // once.
    EXPECT_FALSE(fx.ecs->writeAmbient(3, &ambient, "a,b", nullptr)) << "a comma cannot be carried";
    // A name of 17 characters is refused here, whereas readVolumeProperty cuts a long name to 16.
    EXPECT_FALSE(fx.ecs->writeAmbient(3, &ambient, "seventeen-chars-x", nullptr));
    EXPECT_FALSE(fx.ecs->writeAmbient(3, nullptr, "x", "y"));
    fx.ecs->closeTable(fx.ecs->ambients());
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->ambients(), 0));
    ECSAmbient back;
    EXPECT_EQ(1, fx.ecs->readAmbient(back));
    EXPECT_EQ(2, back.number);
    EXPECT_FLOAT_EQ(ambient.getTemperature(), float(back.values[0]));
    EXPECT_EQ(nullptr, back.names[0]);
    EXPECT_STREQ("Fan1", back.names[1]);
    EXPECT_EQ(0, fx.ecs->readAmbient(back));
}

TEST(PDECSTables, SurfaceDataDefaultsWithoutAttributes) {
    EcsFixture fx;
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->surfaceData(), 1));
    ECSSurfaceRecord r;
    r.number = 5;
    r.flag = 3;
    r.value = 9;
    EXPECT_TRUE(fx.ecs->writeSurfaceData(r));
    fx.ecs->closeTable(fx.ecs->surfaceData());
    EXPECT_EQ("5,0,0,0,0,0,1,1,9\n", firstLineDropped(fx.read("surfacedata")));
}

TEST(PDECSTables, VolumePropertyRoundTripsWithLongNamesCut) {
    EcsFixture fx;
    fx.write("volumeproperties", "#h\n1,00000001000000020000000300000004,2,3,0.5,0.25,1,4,1,2,3,5,"
                                 "averyveryverylongname,00000009000000090000000900000009\n"
                                 "1,2\n");
    ASSERT_EQ(1, fx.ecs->openTable(fx.ecs->volumeProperties(), 0));
    ECSVolumeProperty v;
    EXPECT_EQ(1, fx.ecs->readVolumeProperty(v));
    EXPECT_EQ(4u, v.first.index());
    EXPECT_STREQ("averyveryverylon", v.name) << "16 characters at most";
    EXPECT_EQ(9u, v.second.machineId());
    EXPECT_EQ(-1, fx.ecs->readVolumeProperty(v));
    EXPECT_EQ(0, fx.ecs->readVolumeProperty(v));
}

TEST(PDECSSummary, WritesReadsAndRefusesReadOnly) {
    EcsFixture fx;
    const std::int32_t numbers[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(1, fx.ecs->writeSummary(numbers));
    EXPECT_EQ("1,2,3,4,5,6,7,8", firstLineDropped(fx.read("summary")));
    PDDirectory other(fx.temp.path().c_str(), 0, -1);
    other.updatePath();
    auto* readOnly = new PDECS(1);
    other.appendChild(readOnly);
    readOnly->build();
    EXPECT_EQ(8, readOnly->summaryNumber(8));
    const std::int32_t zeros[8] = {};
    EXPECT_EQ(0, readOnly->writeSummary(zeros));
    EXPECT_EQ(203, readOnly->errorCode());
    EXPECT_EQ(0, readOnly->openTable(readOnly->vertices(), 1));
    EXPECT_EQ("1,2,3,4,5,6,7,8", firstLineDropped(fx.read("summary")));
    // The x is no number, so numbers 2 and 8 read as 0 and nothing of the earlier summary stays
    // behind. The answer is still 1.
    fx.write("summary", "#h\n9,x");
    EXPECT_EQ(1, fx.ecs->readSummary());
    EXPECT_EQ(9, fx.ecs->summaryNumber(1));
    EXPECT_EQ(0, fx.ecs->summaryNumber(2));
    EXPECT_EQ(0, fx.ecs->summaryNumber(8));
    EXPECT_EQ(0, fx.ecs->removeTextTables()) << "the answer is that of the last file, ambients, which is missing";
    EXPECT_EQ("", fx.read("summary"));
    fx.write("ambients", "#h\n");
    EXPECT_EQ(1, fx.ecs->removeTextTables());
}

}  // namespace
