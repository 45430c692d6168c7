/*
 * Asks the host once, keeps the reply, and lists each asker so that testing code can reset them
 * together.
 */
#include "datasets/attribute/KeptHostAnswer.h"

#include "properties/AttributeNotifierInterface.h"

#include <vector>

namespace qardata {

namespace {
// A local static is built on first use, so askers that are themselves static can register during
// start-up in whatever order.
std::vector<KeptHostAnswer*>& keptAnswers()
{
    static std::vector<KeptHostAnswer*> answers;
    return answers;
}
} // namespace

void forgetKeptAnswer(KeptHostAnswer& kept)
{
    kept.asked = false;
    kept.answer = false;
}

KeptHostAnswer::KeptHostAnswer(Question q) : question(q) { keptAnswers().push_back(this); }

bool KeptHostAnswer::get(AttributeNotifierInterface* host)
{
    if (!asked && host) {
        answer = (host->*question)();
        asked = true;
    }
    return asked && answer;
}

namespace testing {
void forgetKeptHostAnswers()
{
    for (KeptHostAnswer* kept : keptAnswers())
        forgetKeptAnswer(*kept);
}
} // namespace testing

} // namespace qardata
