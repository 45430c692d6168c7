#include "io/objectstream/COWriter.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

enum class Form { Text, Binary };

std::unique_ptr<COWriter> writerTo(Form form, std::string* bytes) {
    if (form == Form::Text)
        return std::make_unique<COAsciiWriter>(COMemoryOutput{bytes});
    return std::make_unique<COBinaryWriter>(COMemoryOutput{bytes});
}

std::unique_ptr<COWriter> writerTo(Form form, const std::string& path) {
    if (form == Form::Text)
        return std::make_unique<COAsciiWriter>(path.c_str());
    return std::make_unique<COBinaryWriter>(path.c_str());
}

// An attribute's tokens, repeated so that the stream passes the writer's
// buffer several times over.
std::vector<COToken> attributes(int count) {
    std::vector<COToken> tokens;
    for (int i = 0; i < count; ++i) {
        tokens.push_back(COAttributeToken());
        tokens.push_back(COWordToken(("Name" + std::to_string(i)).c_str()));
        tokens.push_back(COWordToken("value"));
        tokens.push_back(CONewlineToken());
    }
    return tokens;
}

void writeAll(COWriter& writer, const std::vector<COToken>& tokens) {
    for (const COToken& token : tokens)
        writer.writeToken(token);
}

// The bytes of the accepted tokens alone, each form's own reference.
std::string acceptedOnly(Form form, const std::vector<COToken>& before,
                         const std::vector<COToken>& after) {
    std::string bytes;
    {
        auto writer = writerTo(form, &bytes);
        writeAll(*writer, before);
        writeAll(*writer, after);
        EXPECT_TRUE(writer->flush());
    }
    return bytes;
}

struct Refusal {
    const char* what;
    COToken token;
    bool textOnly;
};

const Refusal refusals[] = {
    {"a kind no writer writes", COToken("x", 42), false},
    {"the end-of-input token", COEofToken(), false},
    {"a text too long for either form", COWordToken(std::string(256, 'x').c_str()), false},
    {"a value that would read as a keyword", COWordToken("Composite"), true},
};

} // namespace

// A refused token writes nothing of its own; every token accepted before
// or after it reaches the output, whatever the buffer held at the time.
TEST(COWriter, ARefusalLosesOnlyTheRefusedToken) {
    for (Form form : {Form::Text, Form::Binary}) {
        for (int count : {1, 3000}) {
            const std::vector<COToken> before = attributes(count);
            const std::vector<COToken> after = attributes(2);
            const std::string expected = acceptedOnly(form, before, after);
            for (const Refusal& refusal : refusals) {
                if (refusal.textOnly && form == Form::Binary)
                    continue;
                MessageRecorder messages;
                std::string bytes;
                {
                    auto writer = writerTo(form, &bytes);
                    writeAll(*writer, before);
                    writer->writeToken(refusal.token);
                    EXPECT_FALSE(writer->isGood()) << refusal.what;
                    writeAll(*writer, after);
                    EXPECT_FALSE(writer->flush()) << refusal.what;
                }
                EXPECT_EQ(expected.size(), bytes.size()) << refusal.what << ", count " << count;
                EXPECT_EQ(expected, bytes) << refusal.what;
                ASSERT_EQ(1u, messages.entries.size()) << refusal.what;
                EXPECT_EQ(7, messages.entries[0].number);
            }
        }
    }
}

// The file gets the same bytes as the string, also when only the
// destructor hands the last of them over.
TEST(COWriter, TheFileGetsTheSameBytesAfterARefusalAndTheClose) {
    TempDir dir;
    for (Form form : {Form::Text, Form::Binary}) {
        for (int count : {1, 3000}) {
            const std::vector<COToken> before = attributes(count);
            const std::vector<COToken> after = attributes(2);
            MessageRecorder messages;
            const std::string path = dir / ("stream" + std::to_string(count));
            {
                auto writer = writerTo(form, path);
                ASSERT_TRUE(writer->isGood());
                writeAll(*writer, before);
                writer->writeToken(COToken("x", 42));
                writeAll(*writer, after);
            }
            EXPECT_EQ(acceptedOnly(form, before, after), readAll(path)) << "count " << count;
        }
    }
}

// A file that takes no bytes (a full disk) does not pass for written, and
// the writer goes on without harm.
TEST(COWriter, AFileThatRefusesBytesIsNotGood) {
    for (Form form : {Form::Text, Form::Binary}) {
        auto writer = writerTo(form, std::string("/dev/full"));
        if (!writer->isGood())
            GTEST_SKIP() << "/dev/full cannot be opened here";
        writeAll(*writer, attributes(3000));
        EXPECT_FALSE(writer->flush());
        writeAll(*writer, attributes(2));
        EXPECT_FALSE(writer->flush());
    }
}

// A writer without a place to write keeps nothing and stays not good.
TEST(COWriter, AWriterWithoutOutputWritesNothing) {
    MessageRecorder messages;
    for (Form form : {Form::Text, Form::Binary}) {
        auto writer = writerTo(form, static_cast<std::string*>(nullptr));
        EXPECT_FALSE(writer->isGood());
        writeAll(*writer, attributes(3000));
        EXPECT_FALSE(writer->flush());
    }
    TempDir dir;
    auto writer = writerTo(Form::Binary, dir / "no/such/dir/product.cfg");
    EXPECT_FALSE(writer->isGood());
    writeAll(*writer, attributes(2));
    EXPECT_FALSE(writer->flush());
    EXPECT_TRUE(messages.has(4000, 1, 10, "product.cfg"));
}
