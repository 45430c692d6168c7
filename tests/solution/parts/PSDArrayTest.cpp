/*
 * Checks PSDArray and PSDField in memory and on disk, and the lookup of fields in PSDFieldCache.
 * Most tests number the elements with numberFrom(), so a value tells which buffer position it came
 * from and a wrong order or offset shows up at once. The file tests write through written(), which
 * leaves its output under one fixed name for a later read. Boxes count cells from 1 with both
 * bounds included, while element access counts from 0, and the extract and fill tests check the
 * step between the two.
 */
#include "solution/PSDArray.h"
#include "solution/PSDFieldCache.h"

#include "io/SysFile.h"
#include "core/QARBox.h"
#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// With plane set, the box is collapsed along axis, where 1 is x. With set false the bounds are
// filled in but the box is marked as not valid.
QARIntBox box(int x0, int x1, int y0, int y1, int z0, int z1, bool plane = false, int axis = 1, bool set = true) {
    QARIntBox b;
    b.xmin = x0;
    b.xmax = x1;
    b.ymin = y0;
    b.ymax = y1;
    b.zmin = z0;
    b.zmax = z1;
    b.collapsed = plane ? 1 : 0;
    b.collapseDirection = static_cast<std::uint32_t>(axis);
    b.valid = set ? 1 : 0;
    return b;
}

void numberFrom(PSDArray& a, float first) {
    for (std::uint32_t n = 0; n < a.size(); ++n)
        a.data()[n] = first + static_cast<float>(n);
}

class PSDArrayFiles : public ::testing::Test {
protected:
    // Writes through the array's writer into a fresh file of the form.
    std::string written(const PSDArray& a, bool text, bool swapped = false) {
        // Each call reuses this name, so a test that opens the file afterwards gets the output of
        // the last call.
        const std::string p = tmp_ / "a";
        SysFile f(p.c_str());
        EXPECT_TRUE(f.open(1, text ? 1 : 0));
        if (swapped)
            a.writeSwapped(f);
        else
            a.write(f);
        // Closed before reading back, so that buffered output has reached the file.
        f.close();
        return readAll(p);
    }
    TempDir tmp_;
};

TEST(PSDArrayShape, FormsOfConstruction) {
    PSDArray one;
    EXPECT_EQ(1u, one.size());
    PSDArray row(5);
    EXPECT_EQ(5u, row.size());
    EXPECT_EQ(5u, row.stride(1));
    PSDArray cube(2, 3, 4);
    EXPECT_EQ(24u, cube.size());
    // One step in the third index passes a whole 2 by 3 layer, 6 elements.
    EXPECT_EQ(6u, cube.stride(2));
    for (std::uint32_t n = 0; n < cube.size(); ++n)
        EXPECT_EQ(0.0f, cube.data()[n]);
    // The product is 2^33, which 32 bits would wrap to 0; the size has to be refused before a
    // buffer that is too small is allocated.
    EXPECT_THROW(PSDArray(65536, 65536, 2), std::bad_array_new_length);
    // The last argument is the axis of the normal: with 3 the field lies in x and y and is one
    // cell thick in z.
    PSDField plane(PSDField::Plane{}, 4, 3, 3);
    std::uint32_t nx, ny, nz;
    EXPECT_EQ(4u, plane.extents(nx, ny, nz));
    EXPECT_EQ(3u, ny);
    EXPECT_EQ(1u, nz);
    PSDField tagged(7, 42);
    EXPECT_EQ(42, tagged.tag());
    EXPECT_EQ(3u, tagged.location());
}

TEST(PSDArrayShape, FillAndCopyValues) {
    PSDArray a(4), b(2);
    a.fill(2.5f);
    numberFrom(b, 7);
    // Copying stops at the shorter array: two values go into a and its last two keep 2.5, and the
    // copy back must not run past b's end.
    a.copyValues(b);
    EXPECT_EQ((std::vector<float>{7, 8, 2.5f, 2.5f}), std::vector<float>(a.data(), a.data() + 4));
    b.copyValues(a);
    EXPECT_EQ(8.0f, b.data()[1]);
}

TEST_F(PSDArrayFiles, TextFormBreaksAfterEveryEighthValue) {
    EXPECT_EQ(" " + std::string("   1.0000e+00") + " | " + "    2.0000e+00 |     3.0000e+00 | ", [&] {
        PSDArray a(3);
        numberFrom(a, 1);
        return written(a, true);
    }());
    PSDArray eight(8), nine(9);
    numberFrom(eight, 1);
    numberFrom(nine, 1);
    const std::string e = written(eight, true);
    // Each value takes 17 characters, 14 for the number and 3 for the separator, and the eighth is
    // followed by a line break: 8 * 17 + 1 = 137.
    EXPECT_EQ(8u * 17 + 1, e.size());
    EXPECT_EQ('\n', e.back());
    const std::string n = written(nine, true);
    EXPECT_EQ(9u * 17 + 1, n.size());
    // The break sits at offset 136, between the eighth and ninth values; the unfinished second row
    // gets none.
    EXPECT_EQ('\n', n[8 * 17]);
    EXPECT_NE('\n', n.back());
}

TEST_F(PSDArrayFiles, BinaryIsBufferOrderTextIsFirstIndexOutermost) {
    PSDArray a(2, 3, 1);
    numberFrom(a, 0);  // element (i, j, 0) = i + 2j
    const std::string bin = written(a, false);
    ASSERT_EQ(24u, bin.size());
    float second;
    std::memcpy(&second, bin.data() + 4, 4);
    EXPECT_EQ(a.at(1, 0, 0), second);
    const std::string text = written(a, true);
    // The buffer holds 0 1 2 3 4 5, but the text runs 0 2 4 1 3 5, as the second index moves
    // faster there. Skipping the first 17 characters therefore lands on 2, not 1.
    EXPECT_EQ(a.at(0, 1, 0), std::stof(text.substr(17, 15)));
}

TEST_F(PSDArrayFiles, TextAndBinaryReadBackWhatWasWritten) {
    PSDArray a(3, 2, 2);
    numberFrom(a, 0.123456f);
    for (bool text : {false, true}) {
        written(a, text);
        PSDArray back(3, 2, 2);
        SysFile f((tmp_ / "a").c_str());
        ASSERT_TRUE(f.open(0, text ? 1 : 0));
        EXPECT_TRUE(back.read(f));
        // Four decimals of mantissa round by at most 5 parts in 100000, within the relative
        // tolerance of 1e-4; binary must match exactly.
        for (std::uint32_t n = 0; n < a.size(); ++n)
            EXPECT_NEAR(a.data()[n], back.data()[n], text ? 1e-4 * a.data()[n] : 0) << n;
    }
}

TEST_F(PSDArrayFiles, SwappedFormsReverseEveryValue) {
    PSDArray a(3);
    numberFrom(a, 1);
    const std::string plain = written(a, false);
    const std::string swapped = written(a, false, true);
    ASSERT_EQ(12u, swapped.size());
    for (std::size_t v = 0; v < 3; ++v) {
        std::string value = plain.substr(4 * v, 4);
        EXPECT_EQ(std::string(value.rbegin(), value.rend()), swapped.substr(4 * v, 4)) << v;
    }
    // The swapped call came last, so the file now holds the reversed bytes.
    SysFile f((tmp_ / "a").c_str());
    ASSERT_TRUE(f.open(0, 0));
    PSDArray back(3);
    EXPECT_TRUE(back.readSwapped(f));
    EXPECT_EQ(2.0f, back.data()[1]);
    // Closed first, because the next call reopens the same file for writing.
    f.close();
    EXPECT_EQ("", written(a, true, true)) << "nothing swapped into a text file";
}

// The other byte order goes out a block at a time: whatever the count,
// blocks whole, cut or one value past, every value of every bit pattern
// (not-a-numbers included) is its own four bytes reversed, in order, after
// what the file held before.
TEST_F(PSDArrayFiles, SwappedWritesReverseEveryValueAcrossBlocks) {
    for (std::uint32_t count : {1u, 65535u, 65536u, 65537u, 3u * 65536u + 5u}) {
        PSDArray a(count);
        // A fixed start gives the same patterns on each run. It must not be 0, since shifts and
        // exclusive ors would keep it 0.
        std::uint32_t bits = 2463534242u;
        for (std::uint32_t n = 0; n < count; ++n) {
            bits ^= bits << 13, bits ^= bits >> 17, bits ^= bits << 5;
            // Copies the raw bits; a conversion to float would change the value and yield no
            // not-a-numbers.
            std::memcpy(&a.data()[n], &bits, 4);
        }
        const std::string p = tmp_ / "a";
        SysFile f(p.c_str());
        ASSERT_TRUE(f.open(1, 0));
        ASSERT_TRUE(f.write("word", 4));
        EXPECT_TRUE(a.writeSwapped(f)) << count;
        f.close();
        std::string expected(reinterpret_cast<const char*>(a.data()), std::size_t(count) * 4);
        for (std::size_t i = 0; i < expected.size(); i += 4)
            std::swap(expected[i], expected[i + 3]), std::swap(expected[i + 1], expected[i + 2]);
        // Compared inside EXPECT_TRUE so that a failure prints the count and not up to 786456
        // bytes of each string.
        EXPECT_TRUE(readAll(p) == "word" + expected) << count;
    }
}

TEST_F(PSDArrayFiles, ReadStepTakesOnePlaneAfterTheWord) {
    std::string bytes(4, '\0');
    for (int v = 0; v < 12; ++v) {
        float x = static_cast<float>(v);
        bytes.append(reinterpret_cast<const char*>(&x), 4);
    }
    tmp_.write("planes", bytes);
    SysFile f((tmp_ / "planes").c_str());
    ASSERT_TRUE(f.open(0, 0));
    PSDArray plane(4);
    // Steps count from 1: step 2 starts at 4 + (2 - 1) * 4 * 4 = 20.
    EXPECT_TRUE(plane.readStep(f, 2));  // bytes 20 to 35
    EXPECT_EQ((std::vector<float>{4, 5, 6, 7}), std::vector<float>(plane.data(), plane.data() + 4));
    PSDArray untouched(4);
    EXPECT_FALSE(untouched.readStep(f, 0));
    EXPECT_EQ(0.0f, untouched.data()[0]);
    // The file has 4 + 12 * 4 = 52 bytes, and step 4 would start at 52, right at its end.
    EXPECT_FALSE(untouched.readStep(f, 4)) << "beyond the file";
}

TEST_F(PSDArrayFiles, ShortFileLeavesTheRestUnchanged) {
    // The length is given because the bytes begin with zeros, which would end a plain C string at
    // once.
    tmp_.write("short", std::string("\0\0\x80\x3f", 4));  // 1.0f
    SysFile f((tmp_ / "short").c_str());
    ASSERT_TRUE(f.open(0, 0));
    PSDArray a(3);
    a.fill(9);
    // A short read reports failure but keeps the one value it got.
    EXPECT_FALSE(a.read(f));
    EXPECT_EQ(1.0f, a.data()[0]);
    EXPECT_EQ(9.0f, a.data()[2]);
}

TEST(PSDArrayExtract, BoxesAndPlanes) {
    PSDArray a(4, 1, 2);
    numberFrom(a, 0);  // (i, 0, k) = i + 4k
    // Cells 2 to 3 in x and 1 to 2 in z are i = 1, 2 and k = 0, 1, which gives 1, 2, 5, 6.
    RWReplace::MathArray<float> e = a.extract(box(2, 3, 1, 1, 1, 2));
    ASSERT_EQ(3u, e.dimensionCount());
    EXPECT_EQ(2u, e.length(0));
    EXPECT_EQ(2u, e.length(2));
    EXPECT_EQ((std::vector<float>{1, 2, 5, 6}), std::vector<float>(e.data(), e.data() + 4));
    RWReplace::MathArray<float> plane = a.extract(box(3, 3, 1, 1, 1, 2, true, 1));
    EXPECT_EQ(1u, plane.length(0));
    EXPECT_EQ(2u, plane.length(2));
    EXPECT_EQ(6.0f, plane.at(0, 0, 1));
    struct Row {
        QARIntBox b;
        const char* why;
    } empties[] = {{box(2, 3, 1, 1, 1, 2, false, 1, false), "not set"},
                   {box(0, 3, 1, 1, 1, 2), "below cell 1"},
                   {box(-5, 3, 1, 1, 1, 2), "negative"},
                   {box(2, 5, 1, 1, 1, 2), "beyond the array"},
                   {box(2, 3, 1, 1, 1, 2, true, 4), "no such normal"}};
    for (const Row& r : empties) {
        RWReplace::MathArray<float> x = a.extract(r.b);
        // A refused box answers a one-dimensional array of 3 elements, so callers can tell it by
        // its dimension count and not by an element count of 0.
        EXPECT_EQ(1u, x.dimensionCount()) << r.why;
        EXPECT_EQ(3u, x.elementCount()) << r.why;
    }
    // Bounds 3 and 2 still cover two cells, and the first is cell 2, so i = 1.
    RWReplace::MathArray<float> reversed = a.extract(box(3, 2, 1, 1, 1, 1));
    EXPECT_EQ(2u, reversed.length(0));
    EXPECT_EQ(1.0f, reversed.at(0, 0, 0)) << "a reversed axis runs from its high bound";
}

TEST(PSDFieldFillBox, ClipsToTheField) {
    PSDField f(10, 5, 4);
    f.fillBox(1, box(2, 3, 1, 5, 4, 9));
    int set = 0;
    for (std::uint32_t k = 0; k < 4; ++k)
        for (std::uint32_t j = 0; j < 5; ++j)
            for (std::uint32_t i = 0; i < 10; ++i)
                if (f.value(i, j, k) == 1) {
                    ++set;
                    EXPECT_TRUE((i == 1 || i == 2) && k == 3);
                }
    // Two cells in x, five in y and one in z, as 4 to 9 is cut to the last layer.
    EXPECT_EQ(10, set);
    PSDField g(3, 3, 3);
    g.fillBox(2, box(-4, 1, -9, 1, -1, 1));
    EXPECT_EQ(2.0f, g.value(0, 0, 0)) << "a negative bound starts at the first cell";
    EXPECT_EQ(0.0f, g.value(1, 0, 0));
    PSDField plane(PSDField::Plane{}, 4, 3, 1);  // normal to x: (y, z) in the plane
    // The x bounds lie along the normal and don't matter: 9 is no obstacle, and y = 2, z = 3
    // become (1, 2).
    plane.fillBox(3, box(9, 9, 2, 2, 3, 3));
    EXPECT_EQ(3.0f, plane.value(1, 2, 0));
    // 7 is no axis, so filling must leave the field alone.
    PSDField odd(PSDField::Plane{}, 4, 3, 7);
    odd.fillBox(3, box(1, 4, 1, 3, 1, 1));
    EXPECT_EQ(0.0f, odd.value(0, 0, 0));
}

TEST(PSDFieldFillBox, HalfOpenRanges) {
    std::int64_t s, e;
    PSDField::toHalfOpenRange(s, e, 0, 0, 10);
    EXPECT_EQ(0, s);
    EXPECT_EQ(0, e);
    PSDField::toHalfOpenRange(s, e, 1, 1, 10);
    EXPECT_EQ(0, s);
    EXPECT_EQ(1, e);
    // Both ends are cut to the extent, leaving an empty range that a loop passes over.
    PSDField::toHalfOpenRange(s, e, 12, 20, 10);
    EXPECT_EQ(10, s);
    EXPECT_EQ(10, e);
}

TEST(PSDFieldCacheTest, FindsByDirectoryAndName) {
    PSDFieldCache cache;
    auto* f = new PSDField(2, 2, 2);
    EXPECT_TRUE(cache.insert("Solar", "/s/msp_0/geometry/", f));
    EXPECT_EQ(f, cache.find("Solar", "/s/msp_0/geometry/"));
    EXPECT_EQ(nullptr, cache.find("Solar", "/s/msp_1/geometry/"));
    PSDField other(1, 1, 1);
    // other lives on the stack, so a refused insert must leave it with the caller and not delete
    // it.
    EXPECT_FALSE(cache.insert("Solar", "/s/msp_0/geometry/", &other)) << "the key is taken";
    // Directory and name joined would spell the same text as the stored pair, so the key has to
    // keep them apart.
    EXPECT_EQ(nullptr, cache.find("ar", "/s/msp_0/geometry/Sol")) << "pairs do not run into each other";
}

}  // namespace
