#ifndef QARCORE_TESTS_DATASETS_CHOICES_MODELHOST_H
#define QARCORE_TESTS_DATASETS_CHOICES_MODELHOST_H

#include "tests/datasets/HostNotifier.h"

#include <string>
#include <vector>

// A host that answers the model-wide questions of the sheets from what a
// test scripts, and counts the questions it is asked.
class ModelHost : public HostNotifier {
public:
    void getActiveConcentrations(std::vector<unsigned>& out) override
    {
        ++asked;
        out = concentrations;
    }
    int getSolutionType() override
    {
        ++asked;
        return solutionType;
    }
    bool isTurbulenceModelled() override
    {
        ++asked;
        ++turbulenceQuestions;
        return turbulence;
    }
    bool isTurbulentViscosityExcluded() override
    {
        ++asked;
        ++viscosityQuestions;
        return viscosityExcluded;
    }
    bool isZVelocityExcluded() override
    {
        ++asked;
        return zExcluded;
    }
    bool isPotentialModelled() override
    {
        ++asked;
        return potential;
    }
    bool hasConcentrations() override
    {
        ++asked;
        return !concentrations.empty();
    }

    std::vector<unsigned> concentrations;
    int solutionType = 0;
    bool turbulence = true;
    bool viscosityExcluded = false;
    bool zExcluded = false;
    bool potential = false;
    int asked = 0;
    int turbulenceQuestions = 0;
    int viscosityQuestions = 0;
};

// The keywords of a choice's items, in order.
template <class Choice>
std::vector<std::string> keywordsOf(const Choice& choice)
{
    std::vector<std::string> out;
    for (const auto& item : *choice.getItems())
        out.push_back(item.keyword);
    return out;
}

// The model codes a dynamic choice offers, in order.
template <class Choice>
std::vector<unsigned> codesOf(const Choice& choice)
{
    std::vector<unsigned> out;
    for (unsigned i = 0; i < choice.getCodeCount(); ++i)
        out.push_back(choice.getCodeAt(i));
    return out;
}

#endif
