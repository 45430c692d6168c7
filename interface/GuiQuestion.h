#ifndef QARCORE_INTERFACE_GUIQUESTION_H
#define QARCORE_INTERFACE_GUIQUESTION_H

#include <string>
#include <vector>

namespace qarcoreinterface {

// A question for the user: its text, the answers offered in display order
// and the index of the answer given (-1 until one is set). The host shows
// it and stores the choice; whoever asked reads it back. Derived questions
// may supply text arguments, a window title and a help topic.
class GuiQuestion {
public:
    GuiQuestion(const std::string& question, const std::vector<std::string>& answers);
    GuiQuestion(const GuiQuestion&) = default;
    GuiQuestion& operator=(const GuiQuestion&) = default;
    virtual ~GuiQuestion();

    // Appends the arguments of the question's text; the base has none.
    virtual void getQuestionArguments(std::vector<std::string>& arguments) const;
    virtual bool isYesNoQuestion() const;
    virtual std::string getWindowTitle() const;
    virtual std::string getHelpTopic() const;

    std::string getQuestion() const { return question; }
    const std::vector<std::string>& getAnswers() const { return answers; }
    // Stored as given: the host answers by index and the asker judges it.
    void setAnswer(int index) { answer = index; }
    int getAnswer() const { return answer; }

private:
    std::string question;
    std::vector<std::string> answers;
    int answer = -1;
};

// A question answered "no" (0) or "yes" (1).
class GuiYesNoQuestion : public GuiQuestion {
public:
    explicit GuiYesNoQuestion(const std::string& question);
    GuiYesNoQuestion(const GuiYesNoQuestion&) = default;
    GuiYesNoQuestion& operator=(const GuiYesNoQuestion&) = default;
    ~GuiYesNoQuestion() override;

    bool isYesNoQuestion() const override;
    // True only for the answer 1.
    bool getWasAnswerYes() const { return getAnswer() == 1; }

private:
    // The shared "no", "yes" list every yes/no question copies. Named apart
    // from the public getAnswers, which it would otherwise hide.
    static const std::vector<std::string>& sharedAnswers();
};

} // namespace qarcoreinterface

#endif
