/*
 * Decides whether a board's data can be modelled, and adds up the power of its components. One
 * sequence of tests serves two uses: validation stops at the first failure, tells the host and
 * sets the valid flag, while the check list carries on past failures and collects their codes for
 * a board already marked invalid. The order matters, because in layered mode the conductor share
 * is worked out first and the later share and material tests read it. Running the tests can
 * therefore change the board's record.
 */
#include <cmath>
#include <cstdio>

#include "io/Messenger.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/NearlyEqual.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"

namespace pr = pcbrecord;

namespace {

constexpr int checkGroup = 19000;
constexpr int errorLevel = 1;

// The problems the host is told of by number. The messages carry the
// board's name; the wording is the host's.
enum Message : int { MaterialNotConstant = 21, MassOutOfRange = 22, EqualDensities = 23, LayersTooThick = 24 };

// Problem codes of the board's check list.
enum Code : std::uint32_t {
    MemberInvalid = 1,
    LengthNotPositive = 8,
    WidthNotPositive = 9,
    TopRoughnessNegative = 10,
    BottomRoughnessNegative = 11,
    CompositionNegative = 12,
    CompositionAbove100 = 13,
    ThicknessNotPositive = 14,
    DielectricMissing = 15,
    DielectricTemperatureDependent = 16,
    DielectricOrthotropic = 17,
    ConductorMissing = 18,
    ConductorTemperatureDependent = 19,
    ConductorOrthotropic = 20,
    DensitiesEqual = 21,
    // Rising means the conductor is the denser material, so density grows with its share; falling
    // means the dielectric is.
    MassOutsideRising = 22,
    MassOutsideFalling = 23,
    LayerVolume = 24,
    LayerCount = 25,
};

// A size that no board can have: nearly zero, negative or no number.
bool notPositive(float v) { return !(v > 0.0f) || !std::isfinite(v) || nearlyEqual(v, 0.0); }

// Runs the tests one after the other. Validation stops at the first
// failure and reports the numbered problems; the check list records every
// failure and reports nothing.
class Checks {
public:
    Checks(std::vector<std::uint32_t>* problems, bool report, const char* name)
        : problems_(problems), report_(report), name_(name) {}

    // True when the tests must end here.
    bool fail(std::uint32_t code, int message = 0) {
        // The count goes up before the code is stored, so codes start at index 1 and slot 0 is
        // never written here. Failures 8 and 9 on an empty list give 0, 8, 9 and a count of 2.
        ++count_;
        if (problems_) {
            if (problems_->size() <= static_cast<std::size_t>(count_)) problems_->resize(count_ + 1, 0);
            (*problems_)[count_] = code;
        }
        if (report_ && message != 0) Messenger().message(checkGroup, errorLevel, message, name_);
        // True only without a list, which is why callers can write a test and this call in one
        // condition and return at once.
        return !problems_;
    }
    bool listing() const { return problems_ != nullptr; }
    int count() const { return count_; }

private:
    std::vector<std::uint32_t>* problems_;
    bool report_;
    const char* name_;
    int count_ = 0;
};

}  // namespace

int GOPCB::runChecks(std::vector<std::uint32_t>* problems, bool report) {
    Checks checks(problems, report, getName());
    const int mode = getCompositionMode();
    const float length = getLengthX0();
    const float width = getWidthY0();
    const float thickness = getThicknessZ0();
    const int layers = record_.getInt32(pr::numberOfConductingLayers);

    bool layerRange = true;
    if (mode == pr::Layered) {
        if (layers < 1 || layers > pr::maxLayers) {
            // When listing, the tests go on after this failure, and the flag keeps the volume test
            // below from reading layers outside the allowed range.
            layerRange = false;
            if (checks.fail(LayerCount)) return checks.count();
        } else {
            // The conductor share by volume follows from the layers. A
            // board without a volume has none: its value is kept, and the
            // size tests below say what is wrong.
            const double area = static_cast<double>(length * width);
            // For a board of 100 by 50 by 2 with two layers 0.1 thick at 50 percent coverage, each
            // layer holds 250 of conductor, so 500 in a volume of 10000 gives a share of 5
            // percent.
            double conductor = 0.0;
            for (int i = 1; i <= layers; ++i)
                conductor += pr::getLayerThickness(record_, i) * (pr::getLayerCoverage(record_, i) * area / 100.0);
            const double volume = area * thickness;
            if (volume > 0.0 && std::isfinite(volume))
                record_.setFloat(pr::compositionValue, static_cast<float>(conductor * 100.0 / volume));
        }
    }

    std::vector<PRJTransfObj*> members;
    getMembers(members);
    for (const PRJTransfObj* member : members) {
        if (!isSmartPartType(member->getObjectType())) continue;
        const auto* part = dynamic_cast<const GOGenericObject*>(member);
        if (part && part->isValid() == 0) {
            if (checks.fail(MemberInvalid)) return checks.count();
            // One entry stands for all invalid members, however many there are.
            break;
        }
    }

    if (mode == pr::Layered && layerRange) {
        const float area = length * width;
        float conductor = 0.0f;
        for (int i = 1; i <= layers; ++i)
            conductor += pr::getLayerThickness(record_, i) * (pr::getLayerCoverage(record_, i) * area / 100.0f);
        // The layers may not hold more conductor than the whole board has volume: 500 of conductor
        // fails in a 100 by 50 board only 0.04 thick, whose volume is 200.
        if (area * thickness < conductor && checks.fail(LayerVolume, LayersTooThick)) return checks.count();
    }

    if (notPositive(length) && checks.fail(LengthNotPositive)) return checks.count();
    if (notPositive(width) && checks.fail(WidthNotPositive)) return checks.count();

    if (mode == pr::NonConducting) {
        // Written as a negated comparison so that a value that is no number fails as well.
        if (!(record_.getFloat(pr::topRoughnessHeight) >= 0.0f) && checks.fail(TopRoughnessNegative))
            return checks.count();
        if (!(record_.getFloat(pr::bottomRoughnessHeight) >= 0.0f) && checks.fail(BottomRoughnessNegative))
            return checks.count();
    }

    // Read only now, because in layered mode the step at the top may just have replaced it.
    const float value = getCompositionValue();
    // The list tests the share in modes 0 and 1; validation in mode 3 too,
    // where the share was just worked out from the layers.
    const bool shareTested =
        mode == pr::NonConducting || mode == pr::ByVolume || (mode == pr::Layered && !checks.listing());
    if (shareTested) {
        if (!(value >= 0.0f) && !nearlyEqual(value, 0.0) && checks.fail(CompositionNegative)) return checks.count();
        if (value > 100.0f && !nearlyEqual(value, 100.0) && checks.fail(CompositionAbove100)) return checks.count();
    }

    // A non-conducting board ends here, so neither its thickness nor its materials are tested.
    if (!isConductingMode()) return checks.count();
    if (notPositive(thickness) && checks.fail(ThicknessNotPositive)) return checks.count();

    const PRJMaterialP* dielectric = getDielectricMaterial();
    const PRJMaterialP* conductor = getConductorMaterial();
    const bool byMass = mode == pr::ByMass;
    // In mass mode the value is a mass, not a percentage, so 0 and 100 have no special meaning
    // there.
    const bool noConductor = nearlyEqual(value, 0.0) && !byMass;
    const bool allConductor = nearlyEqual(value, 100.0) && !byMass;
    // A material that is mixed must have one constant conductivity; one
    // that stands alone is copied whole.
    auto materialCode = [](const PRJMaterialP& material, std::uint32_t dependent, std::uint32_t orthotropic) {
        // Called only for a nonzero type: 1 is temperature dependent, and anything else is
        // recorded as orthotropic.
        return material.getConductivityType() == 1 ? dependent : orthotropic;
    };
    if (!allConductor) {
        if (!dielectric) {
            if (checks.fail(DielectricMissing)) return checks.count();
        } else if (!noConductor && dielectric->getConductivityType() != 0) {
            if (checks.fail(materialCode(*dielectric, DielectricTemperatureDependent, DielectricOrthotropic),
                            MaterialNotConstant))
                return checks.count();
        }
    }
    // With no conductor share the conductor material is not looked at and may be absent.
    if (noConductor) return checks.count();
    if (!conductor) {
        if (checks.fail(ConductorMissing)) return checks.count();
    } else if (!allConductor && conductor->getConductivityType() != 0) {
        if (checks.fail(materialCode(*conductor, ConductorTemperatureDependent, ConductorOrthotropic),
                        MaterialNotConstant))
            return checks.count();
    }

    // Both pointers are tested again because a listing run gets here even after recording a
    // missing material.
    if (byMass && dielectric && conductor) {
        const float d = dielectric->getDensity();
        const float c = conductor->getDensity();
        // Mass over volume gives the density the mixture would need, which must lie between the
        // two materials' densities, limits included. A mass of 60 in a volume of 20 needs 3, which
        // fits between 2 and 9; a mass of 200 needs 10 and fails.
        const float density = value / (thickness * width * length);
        // Equal within one ten-thousandth of their mean; no share could then be told from the
        // density.
        if (std::fabs(d - c) <= (d + c) * 0.5f * 0.0001f) {
            checks.fail(DensitiesEqual, EqualDensities);
        } else if (c < d) {
            if (!(density >= c && density <= d)) checks.fail(MassOutsideFalling, MassOutOfRange);
        } else if (!(density >= d && density <= c)) {
            checks.fail(MassOutsideRising, MassOutOfRange);
        }
    }
    return checks.count();
}

int GOPCB::validate() {
    // Cleared first, so the early return leaves the board marked invalid.
    setValid(0);
    if (runChecks(nullptr, true) != 0) return 0;
    setValid(1);
    return 1;
}

int GOPCB::checkData(std::vector<std::uint32_t>& problems) {
    // Relies on the flag from the last validation: a board marked valid returns 0 and the list
    // stays untouched.
    if (isValid()) return 0;
    return runChecks(&problems, false);
}

bool GOPCB::getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) {
    if (isDeactivated() == 1) {
        std::printf("PCB De-Activated <%s>\n", getName());
        return false;
    }
    const qarserial key = serial();
    // A board already in the memo adds nothing, so meeting it twice in one summation does not
    // double its power.
    if (memo.count(key) != 0) return false;
    std::vector<PRJTransfObj*> members;
    getMembers(members);
    bool added = false;
    for (const PRJTransfObj* member : members) {
        const auto* component = dynamic_cast<const GOComponent*>(member);
        if (!component || component->isDeActive()) continue;
        power += component->getTotalPower();
        added = true;
    }
    // The stored figure is the running total, not the board's own share: with 5 passed in and
    // components of 2 and 3, it is 10. The flag says whether an active component was found, even
    // one with zero power.
    memo[key] = {power, added};
    return added;
}
