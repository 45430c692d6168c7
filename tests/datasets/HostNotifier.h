#ifndef QARCORE_TESTS_DATASETS_HOSTNOTIFIER_H
#define QARCORE_TESTS_DATASETS_HOSTNOTIFIER_H

#include "model/attributes/PRJProperty.h"
#include "properties/AttributeNotifierInterface.h"
#include "tests/support/NullAttributeNotifier.h"

#include <map>
#include <string>
#include <vector>

// The host's callback object as the sheets and the objects meet it: it
// numbers every attribute it is shown, finds it again by number, and
// records the attach and detach notices and the edit notices.
class HostNotifier : public NullAttributeNotifier {
public:
    struct Notice {
        std::string what; // "attach", "detach", "edited", "material"
        const void* attribute;
        const void* holder;
        unsigned kindOrFlag;
        unsigned direction;
        unsigned level;
        bool operator==(const Notice& o) const
        {
            return what == o.what && attribute == o.attribute && holder == o.holder && kindOrFlag == o.kindOrFlag
                && direction == o.direction && level == o.level;
        }
    };

    unsigned getAttributeId(PRJProperty* a) override
    {
        if (!a)
            return 0;
        auto found = ids.find(a);
        if (found != ids.end())
            return found->second;
        unsigned id = static_cast<unsigned>(ids.size()) + 1;
        ids[a] = id;
        return id;
    }
    PRJProperty* findAttribute(unsigned, unsigned id) override
    {
        for (const auto& entry : ids)
            if (entry.second == id)
                return entry.first;
        return nullptr;
    }
    void notifyAttach(PRJProperty* a, PRJEntity* holder, unsigned direction, unsigned level) override
    {
        notices.push_back({"attach", a, holder, 0, direction, level});
    }
    void notifyDetach(PRJEntity* holder, unsigned kind, unsigned direction, unsigned level) override
    {
        notices.push_back({"detach", nullptr, holder, kind, direction, level});
    }
    void notifyAttachmentEdited(bool materialOrSurface) override
    {
        notices.push_back({"edited", nullptr, nullptr, materialOrSurface ? 1u : 0u, 0, 0});
    }
    void notifyMaterialEdited() override { notices.push_back({"material", nullptr, nullptr, 0, 0, 0}); }
    // The row goes into the direction field (as an unsigned, -1 wraps).
    void transientFunctionEdited(unsigned event, PRJProperty* attribute, std::int32_t row) override
    {
        notices.push_back({"transient", attribute, nullptr, event, static_cast<unsigned>(row), 0});
    }
    bool getAisleGroupAvailability(bool& subGroups) override
    {
        subGroups = aisleSubGroups;
        return aisleGroups;
    }
    bool isThermalProduct() override { return thermalProduct; }


    std::map<PRJProperty*, unsigned> ids;
    std::vector<Notice> notices;
    bool aisleGroups = false;
    bool aisleSubGroups = false;
    bool thermalProduct = false;

    // Scripted answers to the model-wide questions, and how often each of
    // them was asked. Either flag makes the model carry concentrations.
    bool hasConcentrations() override
    {
        ++concentrationQuestions;
        return concentrations || concentrationsModelled;
    }
    bool isTurbulenceModelled() override
    {
        ++turbulenceQuestionsAsked;
        return turbulenceModelled;
    }
    void getActiveConcentrations(std::vector<unsigned>& out) override { out = activeConcentrations; }

    bool concentrations = false;
    bool concentrationsModelled = false;
    bool turbulenceModelled = false;
    std::vector<unsigned> activeConcentrations;
    int concentrationQuestions = 0;
    int turbulenceQuestionsAsked = 0;
};

#endif
