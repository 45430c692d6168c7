/*
 * Shows how the choices on two property sheets depend on the model and on one another.
 * ModelAnswers plays the front end and tells both sheets what is being solved. The first step
 * lists the source quantities on offer and selects one by its variable code. The second fills a
 * perforated plate, switches its resistance model and prints the choices after each call of
 * updateDependentProperties.
 */
#include "DemoNotifier.h"
#include "DemoStep.h"

#include "datasets/attribute/SourceProperty.h"
#include "datasets/object/PerforatedPlateDataSet.h"

#include <cstdio>
#include <memory>
#include <vector>

using namespace qardata;

namespace {

// The front end's answers about the model: flow and heat transfer with
// turbulence, two concentrations and the electric potential.
class ModelAnswers : public DemoNotifier {
public:
    bool isTurbulenceModelled() override { return true; }
    bool isPotentialModelled() override { return true; }
    int getSolutionType() override { return 0; }
    // The assignment replaces whatever the caller's list held before.
    void getActiveConcentrations(std::vector<unsigned>& codes) override { codes = {86, 9}; }
    bool hasConcentrations() override { return true; }
};

template <class Choice>
void printItems(const char* title, const Choice& choice)
{
    std::printf("  %s:", title);
    // A disabled item is followed by its message key, as in "name (off: key)". The joined string
    // is a temporary that lives until printf has returned, so its c_str stays valid for the call.
    for (const EnumValueItem& item : *choice.getItems())
        std::printf(" %s%s%s", item.keyword.c_str(), item.enabled ? "" : " (off: ",
                    item.enabled ? "" : (item.messageKey + ")").c_str());
    std::printf("\n");
}

} // namespace

static DemoStep sourceChoice(130, "A source offers the quantities the model solves", [] {
    ModelAnswers host;
    SourceProperty quantity("sourceType", &host, 146, false);
    std::printf("  offered:");
    for (unsigned i = 0; i < quantity.getCodeCount(); ++i) {
        // The codes on offer are indexes of quantities and not variable codes, so both the keyword
        // and the variable are looked up from the index.
        const int index = static_cast<int>(quantity.getCodeAt(i));
        std::printf(" %s=%u", SourceProperty::keywordForIndex(index), SourceProperty::variableForIndex(index));
    }
    std::printf("\n");
    // The host reads back the index of the quantity; the solver wants the
    // variable code.
    quantity.initialise(static_cast<unsigned>(SourceProperty::mapValue(86)));
    std::printf("  selected %s (variable %u)\n",
                SourceProperty::keywordForIndex(static_cast<int>(quantity.getSelectedCode())),
                SourceProperty::variableForIndex(static_cast<int>(quantity.getSelectedCode())));
    // The expected ten goes with the answers given by ModelAnswers, so a change there may call for
    // another number.
    return quantity.getCodeCount() == 10 ? 0 : 1;
});

static DemoStep plateChoices(131, "A perforated plate whose pitch exceeds the plate", [] {
    ModelAnswers host;
    PerforatedPlateDataSet probe(&host);
    // The first data set serves just to create the second. The new one is owned here, and plate is
    // a typed pointer to the same object.
    std::unique_ptr<DataSet> made(probe.createNew());
    auto* plate = dynamic_cast<PerforatedPlateDataSet*>(made.get());
    if (!plate)
        return 1;
    plate->sizeXPerf.initialise(0.05);
    plate->sizeYPerf.initialise(0.05);
    plate->sideLength.initialise(0.004);
    plate->diameter.initialise(0.004);
    // The pitch of 0.08 in x is larger than the plate's 0.05, while the 0.01 in y fits. This sets
    // up the case named in the step's title.
    plate->pitchX0.initialise(0.08);
    plate->pitchY0.initialise(0.01);
    plate->holeType.initialise(1);

    plate->resistanceModel.initialise(1); // "standard"
    plate->updateDependentProperties();
    std::printf("  resistance model \"standard\", coverage \"calculate\":\n");
    printItems("resistance models", plate->resistanceModel);
    printItems("coverages", plate->coverage);

    // The state left by the first value is reset before the second is set, and the dependent
    // choices are then updated again.
    plate->resistanceModel.resetState();
    plate->resistanceModel.initialise(0); // "automatic"
    plate->updateDependentProperties();
    std::printf("  resistance model \"automatic\":\n");
    printItems("resistance models", plate->resistanceModel);
    printItems("coverages", plate->coverage);
    printItems("hole types", plate->holeType);
    const auto& pitch = plate->pitchX0.getLimits();
    std::printf("  pitch in x between %g and %g m, hole size at most %g m\n", pitch.minimum, pitch.maximum,
                plate->diameter.getLimits().maximum);
    // The step passes when the first coverage is disabled under the automatic model; an enabled
    // one gives 1.
    return plate->coverage.getItems()->front().enabled ? 1 : 0;
});
