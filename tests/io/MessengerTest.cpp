/*
 * Checks how messages travel from Messenger to an installed handler. A recording handler notes
 * which overload was called and with what arguments, and the tests compare those records. Separate
 * Messenger() temporaries see the same handler, so installation is shared state that the fixture
 * must undo after each test.
 */
#include "io/MessageHandler.h"
#include "io/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorded {
    std::string form;
    int group, level, number;
    std::string text;
    // Keeps a null text apart from an empty one, since both are stored as an empty string.
    bool nullText = false;
};

class RecordingHandler : public MessageHandler {
public:
    std::vector<Recorded> got;
    std::wstring kept;
    void message(int g, int l, int n) override { got.push_back({"none", g, l, n, "", false}); }
    void message(int g, int l, int n, std::wstring t) override {
        // The move must come first, because the record below builds its narrow text from kept.
        // Narrowing character by character suits the plain ASCII used here.
        kept = std::move(t);
        got.push_back({"wide", g, l, n, std::string(kept.begin(), kept.end()), false});
    }
    void message(int g, int l, int n, const char* t) override {
        got.push_back({"narrow", g, l, n, t ? t : "", t == nullptr});
    }
};

class MessengerTest : public ::testing::Test {
protected:
    // The handlers are locals of the test bodies and are gone by now, so the shared pointer must
    // not outlive them.
    void TearDown() override { Messenger().setHandler(nullptr); }
};

TEST_F(MessengerTest, MessagesBeforeInstallAreLost) {
    Messenger().message(4000, 1, 4, "lost");
    RecordingHandler h;
    Messenger().setHandler(&h);
    EXPECT_TRUE(h.got.empty());
    Messenger().message(4000, 1, 5, "kept");
    ASSERT_EQ(h.got.size(), 1u);
    EXPECT_EQ(h.got[0].number, 5);
}

TEST_F(MessengerTest, EachOperationReachesItsOwnForm) {
    RecordingHandler h;
    Messenger().setHandler(&h);
    EXPECT_EQ(Messenger().getHandler(), &h);
    Messenger().message(18000, 2, 3, "text");
    Messenger().messageNoText(1000, 3, 3);
    Messenger().messageString(0, 1, 7, L"wide");
    Messenger().message(19000, 1, 999, nullptr);
    ASSERT_EQ(h.got.size(), 4u);
    EXPECT_EQ(h.got[0].form, "narrow");
    EXPECT_EQ(h.got[0].group, 18000);
    EXPECT_EQ(h.got[0].text, "text");
    EXPECT_EQ(h.got[1].form, "none");
    EXPECT_EQ(h.got[2].form, "wide");
    EXPECT_EQ(h.got[2].text, "wide");
    EXPECT_EQ(h.got[3].form, "narrow");
    EXPECT_TRUE(h.got[3].nullText);
}

TEST_F(MessengerTest, WideTextIsTheHandlersOwnCopy) {
    RecordingHandler h;
    Messenger().setHandler(&h);
    {
        std::wstring s = L"temporary";
        Messenger().messageString(0, 1, 1, s);
    }
    // The source string has left its scope by now, so a handler that held a reference would fail
    // here.
    EXPECT_EQ(h.kept, L"temporary");
}

TEST_F(MessengerTest, UninstallDropsAgain) {
    RecordingHandler h;
    Messenger().setHandler(&h);
    Messenger().setHandler(nullptr);
    Messenger().message(0, 1, 1, "x");
    Messenger().messageNoText(0, 1, 1);
    EXPECT_TRUE(h.got.empty());
    EXPECT_EQ(Messenger().getHandler(), nullptr);
}

}  // namespace
