// The readers' answers to a fixed body of generated streams, well formed and
// broken, compared with the answers recorded in data/reader_answers.txt: the
// tree read, the result and every message, from memory and from a file, in
// both forms. Any change to the readers must keep every answer.
#include "io/objectstream/COItem.h"
#include "io/objectstream/COReader.h"
#include "tests/io/TempDir.h"
#include "tests/io/objectstream/MessageRecorder.h"
#include "tests/io/objectstream/StreamHelpers.h"

#include "tests/support/RecordedAnswers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kAnswers = std::string(QARCORE_TEST_SOURCE_DIR) + "/data/reader_answers.txt";


std::string word(Dice& dice, std::size_t length) {
    // No blank, quote or curly bracket is among these, so a word stays one token. The recorded
    // answers depend on this list and on the order of the draws: a change to either alters what
    // every seed produces.
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-:/\\";
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += kChars[dice.below(sizeof kChars - 1)];
    return text;
}

// A keyword in a random letter case, now and then not a keyword at all.
std::string keyword(Dice& dice, const char* upper) {
    std::string text = upper;
    for (char& c : text)
        if (dice.chance(50))
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The ranges are 253 to 257, 16 to 55, and 1 to 15. A length is never 0, which composeItem needs
// when it picks a position inside a value.
std::size_t textLength(Dice& dice) {
    // Mostly short; sometimes on either side of the longest text allowed.
    if (dice.chance(5))
        return 253 + dice.below(5);
    if (dice.chance(10))
        return 16 + dice.below(40);
    return 1 + dice.below(15);
}

const char* blank(Dice& dice) {
    // Eight entries, the number drawn from below. None is empty, so neighbouring tokens cannot run
    // together.
    static const char* const kBlanks[] = {" ", "  ", "\t", "\n", "\r\n", " \n  ", "\v", "\f"};
    return kBlanks[dice.below(8)];
}

void composeItem(Dice& dice, int depth, int maxDepth, std::string& out) {
    // Attributes alone are possible at maxDepth, which ends the recursion. At depth 0 the chance
    // is 100, so the top item is a composite whenever maxDepth is at least 1.
    const bool composite = depth < maxDepth && dice.chance(depth == 0 ? 100 : 25);
    if (composite) {
        out += keyword(dice, "COMPOSITE");
        out += blank(dice);
        out += word(dice, textLength(dice));
        out += blank(dice);
        out += "{";
        out += blank(dice);
        // Between none and five, so empty composites occur too.
        const std::uint32_t children = dice.below(6);
        for (std::uint32_t i = 0; i < children; ++i)
            composeItem(dice, depth + 1, maxDepth, out);
        out += "}";
        out += blank(dice);
        return;
    }
    out += keyword(dice, "ATTRIBUTE");
    out += blank(dice);
    out += word(dice, textLength(dice));
    out += blank(dice);
    // Only a quoted value can hold a blank or a line break, or be empty, so these changes are made
    // in this branch alone.
    if (dice.chance(40)) {
        std::string value = word(dice, textLength(dice));
        if (dice.chance(50))
            value[dice.below(static_cast<std::uint32_t>(value.size()))] = ' ';
        if (dice.chance(10))
            value[dice.below(static_cast<std::uint32_t>(value.size()))] = '\n';
        // Must come last: the two replacements above pick a position in the value and need at
        // least one character.
        if (dice.chance(5))
            value.clear();
        out += '"' + value + '"';
    } else {
        out += word(dice, textLength(dice));
    }
    out += blank(dice);
}

// A chain of composites around one attribute, deep near the nesting limit.
std::string deepText(int composites) {
    std::string text;
    for (int i = 0; i < composites; ++i)
        text += "Composite C" + std::to_string(i) + " {\n";
    // The attribute lies one level below the innermost composite, so 127 composites make 128
    // levels of items.
    text += "Attribute A v\n";
    for (int i = 0; i < composites; ++i)
        text += "}\n";
    return text;
}

// Damage of the kinds readers meet: cut files, zero bytes, lost or extra
// brackets and keywords, bytes flipped.
void damage(Dice& dice, std::string& bytes) {
    if (bytes.empty())
        return;
    // Draws a new position at each call, from the size at that moment. It needs at least one byte,
    // hence the early return above.
    const auto at = [&] { return dice.below(static_cast<std::uint32_t>(bytes.size())); };
    switch (dice.below(8)) {
    // The new size is always below the old one, so at least one byte goes and possibly all of
    // them.
    case 0: bytes.resize(at()); break;
    case 1: bytes[at()] = '\0'; break;
    case 2: {
        // Takes away the last closing bracket, leaving a composite open; bytes without one stay as
        // they are.
        const std::size_t p = bytes.find_last_of('}');
        if (p != std::string::npos)
            bytes.erase(p, 1);
        break;
    }
    case 3: bytes.insert(at(), dice.chance(50) ? "{" : "}"); break;
    case 4: bytes.insert(at(), dice.chance(50) ? " Attribute " : " Composite "); break;
    case 5: bytes[at()] = static_cast<char>(dice.below(256)); break;
    case 6: bytes.insert(at(), "\""); break;
    default:
        for (int i = 0; i < 3; ++i)
            bytes[at()] = static_cast<char>(dice.below(256));
        break;
    }
}

// Folds the text byte by byte into 64 bits, letting the product wrap. The recorded answers hold
// these numbers, so a new constant or a changed step would invalidate all of them. Reading as
// unsigned char gives bytes above 127 the same value on every platform.
std::uint64_t fingerprint(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex(std::uint64_t v) {
    // Sixteen digits and the closing zero. The fixed width keeps leading zeros, so equal
    // fingerprints give equal text.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

// One reading as a line: result, the tree's fingerprint and the messages.
template <typename Read>
std::string answer(Read read) {
    // Created before the reading so that it catches its messages, and separately for each reading
    // so that those from memory and from the file do not mix.
    MessageRecorder messages;
    COItem* item = nullptr;
    const bool ok = read(item);
    // A failed reading can leave a partial tree as well, so the item is owned whatever the result,
    // and its fingerprint is part of the answer.
    Tree owned(item);
    std::string line = (ok ? "ok " : "failed ") + hex(fingerprint(describe(item)));
    for (const MessageRecorder::Entry& e : messages.entries)
        line += " (" + std::to_string(e.group) + "," + std::to_string(e.level) + "," +
                std::to_string(e.number) + "," + e.text + ")";
    return line;
}

std::string answers(const std::string& bytes, int format, const TempDir& dir) {
    // The same bytes are read twice, first from memory and then from a file, and the two answers
    // are joined by a bar.
    std::string line = answer([&](COItem*& item) {
        if (format == COItem::TextForm) {
            COAsciiReader reader(COMemoryInput{bytes.data(), bytes.size()});
            return COItem::read(item, reader);
        }
        COBinaryReader reader(COMemoryInput{bytes.data(), bytes.size()});
        return COItem::read(item, reader);
    });
    const std::string path = dir.write("stream", bytes);
    line += " | " + answer([&](COItem*& item) { return COItem::read(item, path.c_str(), format); });
    return line;
}

// Every case of the body, one answer line each.
std::vector<std::string> currentAnswers() {
    TempDir dir;
    std::vector<std::string> lines;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // Fresh dice for every seed make each case depend on its seed alone, so one case can be
        // replayed without running those before it.
        Dice dice(seed);
        std::string text;
        composeItem(dice, 0, 1 + static_cast<int>(dice.below(5)), text);
        // Every third seed stays undamaged: 100 of the 300 texts.
        const bool broken = seed % 3 != 0;
        if (broken)
            damage(dice, text);
        lines.push_back("text " + std::to_string(seed) + ": " + answers(text, COItem::TextForm, dir));
    }
    for (int composites : {126, 127, 128, 129, 300}) {
        lines.push_back("deep " + std::to_string(composites) + ": " +
                        answers(deepText(composites), COItem::TextForm, dir));
    }
    // Streams larger than any read-ahead, broken near block boundaries.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The factor, like the other one in the binary loop, keeps these dice from starting on a
        // seed used elsewhere in the body.
        Dice dice(seed * 104729);
        std::string text = "Composite Big {\n";
        // Items are added one level below Big until the text passes 200000 bytes, so even the
        // farthest cut, 131072 + 2, lies inside it.
        while (text.size() < 200000)
            composeItem(dice, 1, 3, text);
        text += "}\n";
        const std::size_t cuts[] = {4095, 4096, 65535, 65536, 65537, 131072};
        // Seed 1 takes cuts[1], so its text ends after 4096 to 4098 bytes. Seeds 4, 8 and 12 match
        // no branch below and keep the text whole.
        const std::size_t cut = cuts[seed % 6] + dice.below(3);
        if (seed % 4 == 1)
            text.resize(cut);
        else if (seed % 4 == 2)
            text[cut] = '\0';
        else if (seed % 4 == 3)
            text.insert(cut, std::string(300, 'x'));
        lines.push_back("large " + std::to_string(seed) + ": " + answers(text, COItem::TextForm, dir));
        ReadResult tree = readStream(text, COItem::TextForm);
        std::string bytes = writeStream(tree.tree.get(), COItem::BinaryForm);
        // The binary form is made from whatever tree the text gave. A text broken early gives a
        // small tree, so the bytes may be shorter than the cut, and resize would then lengthen
        // them with zeros.
        if (seed % 2 == 1 && bytes.size() > cut)
            bytes.resize(cut);
        lines.push_back("large binary " + std::to_string(seed) + ": " + answers(bytes, COItem::BinaryForm, dir));
    }
    // The binary form of well-formed trees, then damaged.
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        Dice dice(seed * 7919);
        std::string text;
        composeItem(dice, 0, 1 + static_cast<int>(dice.below(4)), text);
        // The text is read only to obtain a tree to write; the damage below is done to the binary
        // bytes, not to the text.
        ReadResult tree = readStream(text, COItem::TextForm);
        std::string bytes = writeStream(tree.tree.get(), COItem::BinaryForm);
        if (seed % 3 != 0)
            damage(dice, bytes);
        lines.push_back("binary " + std::to_string(seed) + ": " + answers(bytes, COItem::BinaryForm, dir));
    }
    return lines;
}

}  // namespace

TEST(COReaderRecorded, EveryReadingGivesTheRecordedAnswer) {
    // Each line carries its group and seed, so a differing line names the case to replay.
    expectRecordedAnswers(kAnswers, currentAnswers());
}
