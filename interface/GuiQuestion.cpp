/*
 * Supplies neutral defaults that derived questions override, and a yes/no variant with a fixed
 * answer list.
 */
#include "interface/GuiQuestion.h"

namespace qarcoreinterface {

GuiQuestion::GuiQuestion(const std::string& question, const std::vector<std::string>& answers)
    : question(question), answers(answers) {}

GuiQuestion::~GuiQuestion() = default;

void GuiQuestion::getQuestionArguments(std::vector<std::string>&) const {}

bool GuiQuestion::isYesNoQuestion() const { return false; }

std::string GuiQuestion::getWindowTitle() const { return std::string(); }

std::string GuiQuestion::getHelpTopic() const { return std::string(); }

// sharedAnswers runs before the base is constructed, which works because it is static.
GuiYesNoQuestion::GuiYesNoQuestion(const std::string& question) : GuiQuestion(question, sharedAnswers()) {}

GuiYesNoQuestion::~GuiYesNoQuestion() = default;

bool GuiYesNoQuestion::isYesNoQuestion() const { return true; }

const std::vector<std::string>& GuiYesNoQuestion::sharedAnswers() {
    static std::vector<std::string> shared;
    // Filled on the first call only. The order sets the answer indices: getWasAnswerYes tests for
    // 1, so "yes" must stay second.
    if (shared.empty()) {
        shared.push_back("no");
        shared.push_back("yes");
    }
    return shared;
}

} // namespace qarcoreinterface
