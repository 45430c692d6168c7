// Multiple selections merged sheet by sheet, compared with the outcome
// recorded in data/merge_answers.txt: what each merge answered, and for
// every property its state, validity, enabled state and value afterwards,
// plus the messages sent. Any change to the merge must keep every answer.
#include "properties/DataSet.h"
#include "properties/NumericValue.h"
#include "properties/StringProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"
#include "properties/Value.h"
#include "tests/io/objectstream/MessageRecorder.h"

#include "tests/support/RecordedAnswers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

const std::string kAnswers = std::string(QARCORE_TEST_SOURCE_DIR) + "/data/merge_answers.txt";


enum Kind { Length, Count, Flag, Name, Plain, Whole, Shade, kKinds };

// A sheet of properties of the given kinds under the given ids, which come
// in any order, may repeat (the first stays) and may be missing a property.
class MixedDataSet : public DataSet {
public:
    MixedDataSet(const std::vector<int>& kinds, const std::vector<unsigned>& ids, bool leaveGap)
        : proxy_(&unit_) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            Property* p = nullptr;
            switch (kinds[i]) {
            case Length: p = new NumericValue<double>("length", 4, 0, 0.0, &proxy_); break;
            case Count: p = new NumericValue<int>("count", 3, 0, 0, nullptr); break;
            case Flag: p = new Value<bool>("flag", 2, 0, false); break;
            case Name: p = new StringProperty("name", 1, 0); break;
            case Plain: p = new Value<double>("plain", 5, 0, 0.0); break;
            case Whole: p = new Value<unsigned>("whole", 6, 0, 0u); break;
            default: p = new Value<Colour>("shade", 7, 0, Colour()); break;
            }
            owned_.emplace_back(p);
            if (leaveGap && i == kinds.size() / 2)
                addProperty(ids[i], nullptr);
            else
                addProperty(ids[i], p);
        }
    }
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return nullptr; }

    // What a model object's get-data would leave: mostly values from a
    // small pool, so that sheets agree often, and now and then a property
    // left unset, invalid, disabled or edited.
    void fill(Dice& dice) {
        resetAllStates();
        for (auto& owned : owned_) {
            Property* p = owned.get();
            const std::uint32_t v = dice.below(3);
            const std::uint32_t how = dice.below(100);
            if (how < 6)
                continue;
            if (how < 10) {
                p->setValid(false);
                continue;
            }
            if (how < 14)
                p->setEnabled(false);
            else if (how < 16)
                p->setEnabledState(Property::EnabledWithReason);
            if (auto* d = dynamic_cast<NumericValue<double>*>(p))
                set(*d, how, 0.25 * v + (dice.chance(20) ? 1e-9 : 0.0));
            else if (auto* i = dynamic_cast<NumericValue<int>*>(p))
                set(*i, how, static_cast<int>(v));
            else if (auto* s = dynamic_cast<Value<std::string>*>(p))
                set(*s, how, "part " + std::to_string(v));
            else if (auto* b = dynamic_cast<Value<bool>*>(p))
                set(*b, how, v == 1);
            else if (auto* u = dynamic_cast<Value<unsigned>*>(p))
                set(*u, how, v);
            else if (auto* c = dynamic_cast<Value<Colour>*>(p))
                set(*c, how, Colour(0.5 * v, 0.25, 1.0));
            else if (auto* x = dynamic_cast<Value<double>*>(p))
                set(*x, how, 1.0 / 3.0 * v + (dice.chance(20) ? 1e-12 : 0.0));
        }
    }

    // Every property's outcome, in registration order of the kinds.
    std::string describe() const {
        std::string text;
        for (const auto& owned : owned_) {
            std::string shown;
            unsigned occurrence = 0;
            owned->getValueString(shown, occurrence);
            text += " " + std::to_string(owned->getId()) + ":" + std::to_string(owned->getState()) +
                    (owned->isValid() ? "v" : "i") + std::to_string(owned->getEnabledState()) + "=" + shown;
        }
        return text;
    }

private:
    template <typename T, typename V>
    static void set(T& p, std::uint32_t how, V v) {
        if (how >= 96)
            p.setModifiedValue(v);
        else
            p.initialise(v);
    }

    LengthUnit unit_{2};
    UnitProxy proxy_;
    std::vector<std::unique_ptr<Property>> owned_;
};

std::vector<std::string> currentAnswers() {
    std::vector<std::string> lines;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Dice dice(seed);
        const std::size_t count = 1 + dice.below(60);
        std::vector<int> kinds;
        std::vector<unsigned> ids;
        for (std::size_t i = 0; i < count; ++i) {
            kinds.push_back(static_cast<int>(dice.below(kKinds)));
            ids.push_back(dice.chance(5) && !ids.empty() ? ids[dice.below(static_cast<std::uint32_t>(ids.size()))]
                                                         : 100 + dice.below(1000));
        }
        MessageRecorder messages;
        MixedDataSet shown(kinds, ids, seed % 17 == 0);
        shown.fill(dice);
        std::string line = "seed " + std::to_string(seed) + ":";
        const std::uint32_t selected = 1 + dice.below(6);
        for (std::uint32_t n = 0; n < selected; ++n) {
            std::vector<int> theirKinds = kinds;
            std::vector<unsigned> theirIds = ids;
            // Sheets not built alike: a kind swapped, or fewer properties.
            if (seed % 11 == 0)
                theirKinds[dice.below(static_cast<std::uint32_t>(count))] = static_cast<int>(dice.below(kKinds));
            if (seed % 13 == 0 && theirKinds.size() > 1) {
                theirKinds.pop_back();
                theirIds.pop_back();
            }
            MixedDataSet further(theirKinds, theirIds, false);
            further.fill(dice);
            line += shown.merge(&further) ? " agreed" : " differed";
        }
        line += " null:" + std::to_string(shown.merge(nullptr));
        line += shown.describe();
        for (const MessageRecorder::Entry& e : messages.entries)
            line += " (" + std::to_string(e.group) + "," + std::to_string(e.level) + "," +
                    std::to_string(e.number) + "," + e.text + ")";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(DataSetMergeRecorded, EverySelectionMergesToTheRecordedSheet) {
    expectRecordedAnswers(kAnswers, currentAnswers());
}
