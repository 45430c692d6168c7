/*
 * Provides the common ground for the die tests: a sheet owned by a small die, a log that captures
 * messages, a scratch directory for import files, and helpers to build records and read cells.
 * Import helpers write the text to a file and pass its path to the matching table of the sheet.
 */
#ifndef QARCORE_TESTS_DATASETS_DIE_DIEFIXTURE_H
#define QARCORE_TESTS_DATASETS_DIE_DIEFIXTURE_H

#include "datasets/die/DieDataSet.h"
#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "smartparts/GODie.h"
#include "tests/io/TempDir.h"
#include "tests/support/NullAttributeNotifier.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// Keeps the messages sent while it is installed.
class DieMessageLog : public MessageHandler {
public:
    struct Message {
        int group, level, number;
        std::string text;
    };
    // The handler stays installed after this temporary Messenger is gone, so the destructor has to
    // take it out again before the log dies.
    DieMessageLog() { Messenger().setHandler(this); }
    ~DieMessageLog() override { Messenger().setHandler(nullptr); }
    void message(int g, int l, int n) override { messages.push_back({g, l, n, ""}); }
    void message(int g, int l, int n, std::wstring) override { messages.push_back({g, l, n, "<wide>"}); }
    // A null text is stored as an empty one, because std::string cannot be built from null.
    void message(int g, int l, int n, const char* t) override { messages.push_back({g, l, n, t ? t : ""}); }
    std::vector<Message> messages;
};

inline qardata::DieDiscreteSourceRecord record(const char* name, double xs, double xe, double ys, double ye,
                                               double power)
{
    qardata::DieDiscreteSourceRecord r;
    r.xStart = xs;
    r.xEnd = xe;
    r.yStart = ys;
    r.yEnd = ye;
    r.power = power;
    // Copies at most the field's size and pads a shorter name with zeros; a name that fills the
    // field gets no terminator.
    std::strncpy(r.name, name, sizeof r.name);
    return r;
}

// The cell must hold a NumericValue<double>, as the cast result is used directly.
inline double cellValue(const qardata::TableRow* row, std::size_t at)
{
    return dynamic_cast<qardata::NumericValue<double>*>((*row)[at])->getStoredValue();
}

inline std::string cellText(const qardata::TableRow* row, std::size_t at)
{
    return dynamic_cast<qardata::StringProperty*>((*row)[at])->getStoredValue();
}

// A die sheet owned by a die of 10 mm by 10 mm, with a scratch directory
// for import files and the messages sent during the test.
class DieSheetTest : public ::testing::Test {
protected:
    DieSheetTest()
    {
        die.sizeX = 0.01;
        die.sizeY = 0.01;
        die.sizeZ = 0.001;
        sheet.setOwner(&die);
    }

    std::string file(const std::string& content) { return dir.write("sources.csv", content); }
    bool importDiscrete(const std::string& content) { return sheet.discreteSources.importFromCSV(file(content)); }
    bool importTotal(const std::string& content)
    {
        // The total coverage table is imported with its own source choice selected; importDiscrete
        // leaves the choice to the test.
        sheet.sourceType.setValue(1);
        return sheet.totalCoverageSources.importFromCSV(file(content));
    }
    std::string lastMessageText() const { return handler.messages.empty() ? "" : handler.messages.back().text; }

    // Order matters: the sheet takes the notifier's address and points to the die, so it is
    // declared last and destroyed first.
    NullAttributeNotifier notifier;
    DieMessageLog handler;
    TempDir dir;
    GODie die;
    qardata::DieDataSet sheet{&notifier};
};

#endif
