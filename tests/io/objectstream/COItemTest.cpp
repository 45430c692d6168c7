/*
 * Checks the tree of stream items: how items are created, numbered, walked, found by dotted path,
 * changed, and converted between text and typed values. Most tests build a small tree in memory,
 * where a Tree owns the root and plain COItem pointers reach the items below it, then ask the root
 * or an inner item. A value often goes in through one typed call and comes out through another,
 * because it is held as text and converted on the way. Several refused calls are checked twice: by
 * their false result and by the argument or tree they must leave as it was.
 */
#include "io/objectstream/COItem.h"
#include "io/objectstream/COIterator.h"

#include "tests/io/objectstream/StreamHelpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The name may be null, which gives the item an empty name.
Tree composite(const char* name) { return makeComposite(name); }

// Resets first, so an iterator can be visited from any position. The loop ends on the null item,
// which current gives past the last item in place of a null pointer.
std::vector<std::string> visit(COIterator& it) {
    std::vector<std::string> names;
    for (it.reset(); !it.current()->isNull(); it.next())
        names.push_back(it.current()->getName());
    return names;
}

// UserConfig { Preferences { IterationFrequency } }
Tree userConfig() {
    Tree root = composite("UserConfig");
    COItem* prefs = addNamed(root.get(), COItem::CompositeKind, "Preferences");
    // A null name addresses the attribute itself; a composite would need a path here.
    addNamed(prefs, COItem::AttributeKind, "IterationFrequency")->setString("100", nullptr);
    return root;
}

}  // namespace

TEST(COItem, CreateGivesEachKindAndTheNullItemForOthers) {
    Tree c(COItem::create(0));
    Tree a(COItem::create(1));
    EXPECT_TRUE(c->isComposite());
    EXPECT_FALSE(a->isComposite());
    std::string value;
    EXPECT_TRUE(a->getString(value, nullptr));
    EXPECT_EQ(value, "Undefined");
    // Only 0 and 1 are kinds. The answer for others is one shared object, compared by address, so
    // it must not be handed to a Tree, which would take ownership of it.
    for (int kind : {2, -1, 7})
        EXPECT_EQ(COItem::create(kind), CONullItem::instance());
    EXPECT_TRUE(CONullItem::instance()->isNull());
}

TEST(COItem, ChildAtIsOneBasedAndNullOutside) {
    Tree root = composite("R");
    COItem* first = addNamed(root.get(), 1, "A");
    addNamed(root.get(), 1, "B");
    EXPECT_EQ(root->childAt(1), first);
    // Two children make 1 and 2 the valid indexes, so 0 and 3 are the nearest misses. The result
    // can be asked isNull without testing a pointer first.
    for (int index : {0, -1, 3})
        EXPECT_TRUE(root->childAt(index)->isNull()) << index;
}

TEST(COIterator, VisitsInTheirOrders) {
    Tree root = composite("R");
    COItem* a = addNamed(root.get(), 0, "A");
    addNamed(a, 1, "A1");
    addNamed(a, 1, "A2");
    addNamed(root.get(), 1, "B");

    CORecursiveIterator deep(root.get());
    // Each composite comes before its own children and the root itself is left out: A, then A1 and
    // A2 inside it, then B.
    EXPECT_EQ(visit(deep), (std::vector<std::string>{"A", "A1", "A2", "B"}));
    EXPECT_TRUE(deep.current()->isNull());
    COFlatIterator flat(root.get());
    EXPECT_EQ(visit(flat), (std::vector<std::string>{"A", "B"}));
    COReverseFlatIterator reverse(root.get());
    EXPECT_EQ(visit(reverse), (std::vector<std::string>{"B", "A"}));

    Tree empty = composite("E");
    CORecursiveIterator none(empty.get());
    EXPECT_TRUE(visit(none).empty());
    // childAt(1) of A is the attribute A1. Having no children, it gives an iterator that is at its
    // end from the start.
    CORecursiveIterator ofAttribute(a->childAt(1));
    EXPECT_TRUE(visit(ofAttribute).empty());
}

TEST(COItem, PathsAreRelativeToTheItemAsked) {
    Tree root = userConfig();
    std::string path;
    // getPath puts the top item's name in front, whereas the lookups below leave out the name of
    // the item asked.
    root->childAt(1)->childAt(1)->getPath(path);
    EXPECT_EQ(path, "UserConfig.Preferences.IterationFrequency");

    int value = 0;
    EXPECT_TRUE(root->getInt(value, "Preferences.IterationFrequency"));
    EXPECT_EQ(value, 100);
    value = 7;
    // Names are not searched for in depth: from the root only the full relative path matches.
    EXPECT_FALSE(root->getInt(value, "IterationFrequency"));
    EXPECT_EQ(value, 7) << "a failed getter leaves the value alone";
    // From the inner composite the short name is the relative path.
    EXPECT_TRUE(root->childAt(1)->getInt(value, "IterationFrequency"));
}

TEST(COItem, EmptyTopNameGivesALeadingDot) {
    // The null name becomes an empty one, and getPath still writes the dot after it: "" + "." +
    // "Preferences". Lookup from the top item is not affected, since it never uses that item's own
    // name.
    Tree root = composite(nullptr);
    addNamed(root.get(), 0, "Preferences");
    std::string path;
    root->childAt(1)->getPath(path);
    EXPECT_EQ(path, ".Preferences");
    EXPECT_TRUE(root->exists("Preferences"));
}

TEST(COItem, LookupFindsTheFirstOfEqualNamesAndTreatsDotsInNamesAsText) {
    Tree root = composite("R");
    addNamed(root.get(), 1, "X")->setString("first", nullptr);
    addNamed(root.get(), 1, "X")->setString("second", nullptr);
    // A name holding a dot matches the dotted path it spells.
    addNamed(root.get(), 1, "a.b")->setString("dotted", nullptr);
    std::string value;
    // Child order decides between equal names, so the second X can be reached only by index, here
    // childAt(2).
    EXPECT_TRUE(root->getString(value, "X"));
    EXPECT_EQ(value, "first");
    EXPECT_TRUE(root->getString(value, "a.b"));
    EXPECT_EQ(value, "dotted");
    // The dotted name is one child, not a composite a with a child b, so its first half alone
    // finds nothing.
    EXPECT_FALSE(root->exists("a"));
    EXPECT_FALSE(root->exists("R.X")) << "the item asked is not part of the name";
}

TEST(COItem, SettersNeverCreateAndAddDoes) {
    Tree root = composite("R");
    EXPECT_FALSE(root->setInt(5, "A.B"));
    EXPECT_EQ(root->childCount(), 0);
    // One call makes both the composite A and the attribute B inside it. B starts out with the
    // text "Undefined" until a setter gives it a value.
    EXPECT_TRUE(root->add("A.B"));
    std::string value;
    EXPECT_TRUE(root->getString(value, "A.B"));
    EXPECT_EQ(value, "Undefined");
    EXPECT_TRUE(root->setInt(5, "A.B"));
    EXPECT_TRUE(root->getString(value, "A.B"));
    EXPECT_EQ(value, "5");
    EXPECT_FALSE(root->add("A.B")) << "exists already";
    EXPECT_FALSE(root->add("A.B.C")) << "B is an attribute";
    // The two refused calls must leave nothing half made: still one child under the root and one
    // under A.
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->childAt(1)->childCount(), 1);
}

TEST(COItem, AddRefusesMalformedPaths) {
    Tree root = composite("R");
    // 255 characters are one too many and the 254 further down just fit, so the pair pins the
    // limit from both sides. The dotted paths each have an empty part: at the front, at the end or
    // in the middle.
    std::string tooLong(255, 'x');
    for (const char* path : {static_cast<const char*>(nullptr), "", ".A", "A.", "A..B", tooLong.c_str()})
        EXPECT_FALSE(root->add(path)) << (path ? path : "(null)");
    EXPECT_EQ(root->childCount(), 0);
    std::string longest(254, 'y');
    EXPECT_TRUE(root->add(longest.c_str()));
}

TEST(COItem, RemoveChildHandsTheChildBack) {
    Tree root = composite("R");
    COItem* a = addNamed(root.get(), 1, "A");
    addNamed(root.get(), 1, "B");
    Tree stranger(COItem::create(1));
    // The result is true even for an item that is no child of the root, so it does not tell
    // whether something was removed; the count does.
    EXPECT_TRUE(root->removeChild(stranger.get()));
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_TRUE(root->removeChild(a));
    // Once removed, the item no longer belongs to the root. The caller must take it over, or it
    // would leak.
    Tree removed(a);
    EXPECT_EQ(a->getParent(), nullptr);
    ASSERT_EQ(root->childCount(), 1);
    // Later children move up: B was at index 2 and is now at 1.
    EXPECT_EQ(root->childAt(1)->getName(), "B");
}

TEST(COItem, TypedValuesConvertAsText) {
    Tree root = composite("R");
    COItem* attr = addNamed(root.get(), 1, "V");
    struct Row {
        const char* text;
        int asBool;
        int asInt;
        double asDouble;
    };
    // Only the exact text "True" counts as true. Numbers are read from the front as far as they
    // go: "  -7.5e1x" gives -7 as an int, stopping at the point, but -75 as a double. Text with no
    // number gives 0 and still succeeds, and an int beyond the range stops at 2147483647.
    const Row rows[] = {
        {"True", 1, 0, 0.0},      {"true", 0, 0, 0.0},   {"1", 0, 1, 1.0},
        {"12abc", 0, 12, 12.0},   {"abc", 0, 0, 0.0},    {"  -7.5e1x", 0, -7, -75.0},
        {"99999999999", 0, 2147483647, 99999999999.0},
    };
    for (const Row& row : rows) {
        attr->setString(row.text, nullptr);
        // No row expects -1, so an output the getter failed to write would show.
        int b = -1, i = -1;
        double d = -1;
        EXPECT_TRUE(root->getBool(b, "V"));
        EXPECT_TRUE(root->getInt(i, "V"));
        EXPECT_TRUE(root->getDouble(d, "V"));
        EXPECT_EQ(b, row.asBool) << row.text;
        EXPECT_EQ(i, row.asInt) << row.text;
        EXPECT_DOUBLE_EQ(d, row.asDouble) << row.text;
    }
}

// Stored numbers come from files: one beyond float's range reads as an
// infinity of its sign, never as an undefined conversion.
TEST(COItem, FloatsBeyondTheirRangeReadAsInfinities) {
    Tree root = composite("R");
    COItem* attr = addNamed(root.get(), 1, "V");
    // 1e300 is an ordinary double but far above the largest float, about 3.4e38, so it is the step
    // from double to float that must yield the infinity.
    const std::pair<const char*, float> rows[] = {
        {"1e300", std::numeric_limits<float>::infinity()},
        {"-1e300", -std::numeric_limits<float>::infinity()},
        {"2.5", 2.5f},
    };
    for (const auto& [text, expected] : rows) {
        attr->setString(text, nullptr);
        float f = 0;
        EXPECT_TRUE(root->getFloat(f, "V"));
        EXPECT_EQ(f, expected) << text;
    }
}

TEST(COItem, SettersWriteTheirFormats) {
    Tree root = composite("R");
    addNamed(root.get(), 1, "V");
    std::string value;
    // Reads the stored text back, so each setter is checked by the characters it wrote and not by
    // a second conversion.
    auto text = [&] {
        root->getString(value, "V");
        return value;
    };
    // Doubles are written with 16 significant digits and floats with 8, trailing zeros kept. 1.5
    // therefore has 15 digits after the point, while 0.25 in the locale test has 16.
    root->setDouble(1.5, "V");
    EXPECT_EQ(text(), "1.500000000000000");
    root->setFloat(2.0f, "V");
    EXPECT_EQ(text(), "2.0000000");
    root->setShort(-5, "V");
    EXPECT_EQ(text(), "-5");
    // Any value other than 0 is stored as the word, so the 42 itself is lost.
    root->setBool(42, "V");
    EXPECT_EQ(text(), "True");
    root->setBool(0, "V");
    EXPECT_EQ(text(), "False");
    root->setString(nullptr, "V");
    EXPECT_EQ(text(), "Undefined");
    short s = 0;
    root->setInt(70000, "V");
    root->getShort(s, "V");
    // The stored text is 70000, which does not fit a 16-bit short. The getter keeps the low 16
    // bits, 4464, and does not stop at the largest short as getInt does at the largest int.
    EXPECT_EQ(s, static_cast<short>(70000 - 65536));
}

TEST(COItem, NumbersIgnoreTheHostLocale) {
    // A host may switch the process to a locale with a decimal comma.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned earlier.
    std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is not installed; setlocale returns null then
    // and changes nothing.
    bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    Tree root = composite("R");
    addNamed(root.get(), 1, "V");
    root->setDouble(0.25, "V");
    std::string value;
    root->getString(value, "V");
    double d = 0;
    root->getDouble(d, "V");
    // Both conversions are done by now. The locale belongs to the whole process, so it is put back
    // before anything else runs; the steps in between must not return early.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(value, "0.2500000000000000");
    EXPECT_DOUBLE_EQ(d, 0.25);
    if (!switched)
        GTEST_LOG_(INFO) << "no other locale installed; checked in the C locale only";
}

TEST(COItem, NameRulesOfTypedOperations) {
    Tree root = userConfig();
    COItem* attr = root->childAt(1)->childAt(1);
    int value = 3;
    EXPECT_FALSE(attr->getInt(value, "anything")) << "an attribute takes no name";
    EXPECT_FALSE(root->getInt(value, nullptr)) << "a composite needs one";
    EXPECT_FALSE(root->getInt(value, "Preferences")) << "a composite holds no value";
    EXPECT_FALSE(root->setString("x", "Preferences"));
    // The null item refuses getters and setters alike, so a missed childAt can be followed by a
    // typed call without a check.
    EXPECT_FALSE(CONullItem::instance()->getInt(value, nullptr));
    EXPECT_FALSE(CONullItem::instance()->setInt(1, nullptr));
    // The same variable went through every refused read above, so 3 shows that none of them wrote
    // to it.
    EXPECT_EQ(value, 3);
}

TEST(COItem, BoundedGetStringRefusesWhatDoesNotFit) {
    Tree root = composite("R");
    addNamed(root.get(), 1, "V")->setString("abcdef", nullptr);
    // "abcdef" needs seven bytes with its closing zero. Six are refused outright rather than
    // filled with a shortened text, and the x's show that the buffer was not touched.
    char small[6] = "xxxxx";
    EXPECT_FALSE(root->getString(small, sizeof small, "V"));
    EXPECT_STREQ(small, "xxxxx");
    char exact[7];
    EXPECT_TRUE(root->getString(exact, sizeof exact, "V"));
    EXPECT_STREQ(exact, "abcdef");
}
