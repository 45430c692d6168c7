#ifndef QARCORE_DATASETS_ATTRIBUTE_KEPTHOSTANSWER_H
#define QARCORE_DATASETS_ATTRIBUTE_KEPTHOSTANSWER_H

class AttributeNotifierInterface;

namespace qardata {

// A yes-or-no question to the host that a sheet asks once per process and
// then keeps answering from memory: whether the product is the thermal one,
// whether the model solves concentrations. Each asker keeps its own answer,
// so two askers of one question may hold different answers when the host
// changed its mind between their first questions.
//
// Without a host there is nobody to ask: the answer is no, and it is not
// kept, so that the first sheet that has a host still asks.
class KeptHostAnswer {
public:
    using Question = bool (AttributeNotifierInterface::*)();

    explicit KeptHostAnswer(Question question);
    KeptHostAnswer(const KeptHostAnswer&) = delete;
    KeptHostAnswer& operator=(const KeptHostAnswer&) = delete;

    bool get(AttributeNotifierInterface* host);

private:
    friend void forgetKeptAnswer(KeptHostAnswer&);

    Question question;
    bool asked = false;
    bool answer = false;
};

namespace testing {
// Forgets every kept answer, so that the next question reaches the host.
void forgetKeptHostAnswers();
} // namespace testing

} // namespace qardata

#endif
