/*
 * Checks the reading of the binary exchange file and the reading and writing of the userdata text.
 * exchangeFile makes a file image in memory, the fixture stores it, and the tests walk it with
 * firstGroup, nextRow and nextGroup, which share a position kept by the PDExchange. The userdata
 * tests pass a PDUserVariableRecord through write and read; its groups of values have absent
 * flags, where 0 means present.
 */
#include "solution/PDExchange.h"

#include "solution/PDFile.h"
#include "tests/io/TempDir.h"
#include "tests/solution/history/HistoryFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The constructor builds the directories, since writeExchange cannot create them. The tests write
// the exchange file only after build, so its content has to be picked up by the query calls.
struct ExchangeFixture {
    ExchangeFixture() : root(temp.path().c_str(), 0, -1) {
        root.updatePath();
        root.build();
        exchange = new PDExchange(0);
        root.appendChild(exchange);
        exchange->build();
        vars = new PDUserVars(0);
        root.appendChild(vars);
        vars->build();
    }
    void writeExchange(const std::string& bytes) const {
        std::ofstream(temp / "Exchange/exchange", std::ios::binary) << bytes;
    }
    std::string readUserData() const {
        std::ifstream in(temp / "uvardata/userdata", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempDir temp;
    PDDirectory root;
    PDExchange* exchange = nullptr;
    PDUserVars* vars = nullptr;
};

// A file image; with swap the words after the byte-order word are stored
// in the other byte order.
std::string exchangeFile(const std::vector<std::uint32_t>& sizes, const std::vector<std::uint32_t>& ids,
                         const std::vector<float>& values, bool swap = false) {
    // The layout is 11 bytes of version text, the byte-order word, the number of groups, the
    // number of ids, the group sizes, the ids and the values. The byte-order word itself is not
    // swapped: a 1 there announces the other order.
    std::string s = "Version 1.0";
    putWord(s, swap ? 1 : 0);
    auto word = [&](std::uint32_t v) { putWord(s, swap ? swapWord(v) : v); };
    word(static_cast<std::uint32_t>(sizes.size()));
    word(static_cast<std::uint32_t>(ids.size()));
    for (auto v : sizes)
        word(v);
    for (auto v : ids)
        word(v);
    for (float f : values) {
        // The float's bits are copied into a word so that they can be swapped like the rest.
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        word(v);
    }
    return s;
}

TEST(PDExchangeReading, GroupsAndRowsInBothByteOrders) {
    for (bool swap : {false, true}) {
        ExchangeFixture fx;
        // A group of 3 ids has a 3 by 3 table and a group of one has none, so 9 values are enough
        // for both groups. Row 1 holds 3, 4 and 5, and its values[2] is 1 * 3 + 2 = 5.
        std::vector<float> table;
        for (int i = 0; i < 9; ++i)
            table.push_back(float(i));
        fx.writeExchange(exchangeFile({3, 1}, {10, 11, 12, 13}, table, swap));
        EXPECT_EQ(4, fx.exchange->totalCount());
        std::int32_t count = 0, id = 0;
        ASSERT_EQ(1, fx.exchange->firstGroup(count));
        EXPECT_EQ(3, count);
        float values[3];
        for (int row = 0; row < 3; ++row) {
            ASSERT_EQ(1, fx.exchange->nextRow(id, values, 3)) << swap;
            EXPECT_EQ(10 + row, id);
            EXPECT_EQ(float(row * 3 + 2), values[2]);
        }
        EXPECT_EQ(0, fx.exchange->nextRow(id, values, 3));
        ASSERT_EQ(1, fx.exchange->nextGroup(count));
        EXPECT_EQ(1, count);
        EXPECT_EQ(0, fx.exchange->nextRow(id, values, 3)) << "a single id has no table";
        // The id is handed over even though nextRow answers 0.
        EXPECT_EQ(13, id);
        EXPECT_EQ(0, fx.exchange->nextGroup(count));
    }
}

TEST(PDExchangeReading, RowsLongerThanTheArrayAreRefused) {
    ExchangeFixture fx;
    fx.writeExchange(exchangeFile({2}, {1, 2}, {1, 2, 3, 4}));
    std::int32_t count = 0, id = 0;
    ASSERT_EQ(1, fx.exchange->firstGroup(count));
    float values[1] = {-7};
    EXPECT_EQ(0, fx.exchange->nextRow(id, values, 1));
    EXPECT_EQ(-7, values[0]);
}

TEST(PDExchangeReading, BadFilesAnswerZero) {
    // The group count starts at byte 15, after 11 bytes of text and the 4-byte order word, so
    // cutting at 16 leaves one byte of it. Cutting at 15 lets a case supply its own two counts;
    // their length of 8 is given because they may hold zero bytes.
    struct Row {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"wrong version", "Version 2.0" + exchangeFile({1}, {1}, {}).substr(11)},
        {"truncated head", exchangeFile({1}, {1}, {}).substr(0, 16)},
        {"sizes beyond the ids", exchangeFile({3}, {1, 2}, {})},
        {"huge counts", exchangeFile({}, {}, {}).substr(0, 15) + std::string("\xff\xff\xff\x7f\xff\xff\xff\x7f", 8)},
        {"negative counts", exchangeFile({}, {}, {}).substr(0, 15) + std::string("\xff\xff\xff\xff\x01\x00\x00\x00", 8)},
        {"empty", ""},
    };
    for (const Row& r : rows) {
        ExchangeFixture fx;
        fx.writeExchange(r.bytes);
        std::int32_t count = 99;
        EXPECT_EQ(0, fx.exchange->firstGroup(count)) << r.what;
        std::int32_t id;
        float v[4];
        EXPECT_EQ(0, fx.exchange->nextRow(id, v, 4)) << r.what;
    }
    ExchangeFixture fx;
    fx.writeExchange(exchangeFile({}, {}, {}));
    std::int32_t count = 0;
    EXPECT_EQ(0, fx.exchange->firstGroup(count));
    EXPECT_EQ(-1, count) << "no groups";
}

TEST(PDUserVarsFile, WritesPresentGroupsAndReadsThemBack) {
    ExchangeFixture fx;
    PDUserVariableRecord r;
    r.fourAbsent = 0;
    r.four[0] = 1;
    r.four[1] = 2.5f;
    r.four[2] = -3;
    r.four[3] = 0;
    fx.vars->write(r);
    EXPECT_EQ("34 1.000000 2.500000 -3.000000 0.000000\n", fx.readUserData());
    PDUserVariableRecord back;
    fx.vars->read(back);
    EXPECT_EQ(0, back.fourAbsent);
    EXPECT_EQ(2.5f, back.four[1]);
    EXPECT_EQ(1, back.optionAbsent);
    PDUserVariableRecord none;
    fx.vars->write(none);
    EXPECT_EQ("", fx.readUserData()) << "nothing present: the file is removed";
}

TEST(PDUserVarsFile, UnknownCodesFillTheOneValueAndPartialLinesAreSkipped) {
    ExchangeFixture fx;
    // The 29 line without a value is passed over, and the later one still fills option although a
    // zero byte follows its Q.
    std::ofstream(fx.temp / "uvardata/userdata", std::ios::binary)
        << "99 4.5\n29 \n73 1 2 3\njunk\n" << std::string("29 Q\0", 5) << "\n";
    PDUserVariableRecord r;
    fx.vars->read(r);
    EXPECT_EQ(0, r.oneAbsent);
    EXPECT_EQ(4.5f, r.one);
    EXPECT_EQ(1, r.fiveAbsent) << "three of five values";
    EXPECT_EQ(0, r.optionAbsent);
    EXPECT_EQ('Q', r.option);
}

TEST(PDUserVarsFile, ReadOnlyDirectoryRefusesWriting) {
    ExchangeFixture fx;
    PDDirectory other(fx.temp.path().c_str(), 0, -1);
    other.updatePath();
    auto* readOnly = new PDUserVars(1);
    other.appendChild(readOnly);
    readOnly->build();
    PDUserVariableRecord r;
    r.oneAbsent = 0;
    readOnly->write(r);
    EXPECT_EQ(203, readOnly->errorCode());
}

}  // namespace
