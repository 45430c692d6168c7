/*
 * Decides whether a compact part is passed on as a network assembly, and supplies the attributes
 * that its expanded blocks share. The environment setting is combined with the part's own
 * converted flag: Forced overrides the flag, Forbidden makes setConverted() store 0.
 * getConvertedNetwork() expands the part first, because the network it returns is made during
 * expansion and stays owned by the part. The shared radiation, material and finish are built on
 * first request, and later requests get the same object.
 */
#include "smartparts/GONetwork.h"

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/ProductFeature.h"
#include "core/qarserial.h"
#include "model/setup/RecordInitialisers.h"
#include "platform/System.h"
#include "smartparts/GONetworkBuild.h"

#include <cstring>
#include <string>

// ---------------------------------------------------------------------------
// The test switch of the process environment

GONetwork::Conversion GONetwork::conversionOf(const char* value)
{
    if (!value)
        return Conversion::Allowed;
    if (std::strcmp(value, "1") == 0)
        return Conversion::Allowed;
    if (std::strcmp(value, "2") == 0)
        return Conversion::Forced;
    // Any other text forbids conversion, for example "0"; only an unset variable or "1" gives
    // Allowed.
    return Conversion::Forbidden;
}

// Read once: the gridding of one run must not see the switch change under it.
GONetwork::Conversion GONetwork::conversionSetting()
{
    static const Conversion setting = [] {
        std::string value;
        if (!platform::getEnvironment("QARTEST_CC_CONVERT", value))
            return conversionOf(nullptr);
        return conversionOf(value.c_str());
    }();
    return setting;
}

bool GONetwork::canBuildAssembly() const
{
    return conversionSetting() != Conversion::Forbidden && (record.modelType == 0 || record.packageType == 0);
}

void GONetwork::setConverted(bool b)
{
    // A request to convert is stored as 0 when canBuildAssembly() refuses it, so later code can
    // test the flag alone.
    converted = (canBuildAssembly() && b) ? 1 : 0;
    if (!builtNetwork)
        return;
    // Grid settings go to the built network when conversion is asked for, or when Forced puts that
    // network in use whatever b says.
    if (!b && conversionSetting() != Conversion::Forced)
        return;
    transferGridSettings(*builtNetwork);
}

PRJTransfObj* GONetwork::getConvertedNetwork()
{
    expand();
    // Forced returns the network even with the flag at 0. The result can still be null when
    // expansion built none.
    if (converted != 0 || conversionSetting() == Conversion::Forced)
        return builtNetwork.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Slots around attributes and expansion

std::uint32_t GONetwork::countPrimitives() const
{
    if (isValid() != 1)
        return 0;
    // Three cuboids, the network copy and the monitor point.
    if (record.modelType == 0)
        return 5;
    std::uint32_t count = 0;
    if (record.packageType == 0) {
        count = record.topStyle == 0 ? 6 : 5;
        if (record.ballPinsCoverage == 3)
            count += 3;
        else if (record.ballPinsCoverage == 1 || record.ballPinsCoverage == 2)
            count += 2;
        else
            count += 1;
    } else {
        count = record.topStyle != 0 ? 9 : 10;
        if (record.leadsInterconnect == 2 || record.leadsInterconnect == 3)
            count += 3;
        else if (record.leadsInterconnect == 0 || record.leadsInterconnect == 1)
            count += 9;
    }
    // The two added here are the network copy and the monitor point. With packageType 0, topStyle
    // 0 and coverage 3 the sum is 6 + 3 + 2 = 11; a peripheral package with topStyle 0 and
    // leadsInterconnect 0 gives 10 + 9 + 2 = 21.
    return count + 2;
}

PRJGridConstraintP* GONetwork::getGridConstraintOverride(int direction, int analysisMask) const
{
    const PRJTransfObj* space = getOwnGridSpace();
    return space ? space->getGridConstraint(direction, analysisMask) : nullptr;
}

void GONetwork::applySurfaceFinish()
{
    // Dropping the expanded state makes the next expand() rebuild the blocks, and with them the
    // insulating copies of the side finishes.
    setExpanded(0);
}

// ---------------------------------------------------------------------------
// The shared compact-component attributes

namespace {

using gonetworkbuild::fluidResistanceOffset;
using gonetworkbuild::giveFreshSerial;
using gonetworkbuild::insulatingResistance;
using gonetworkbuild::solidResistanceOffset;
constexpr std::size_t radiationTypeOffset = 60;

} // namespace

std::shared_ptr<PRJRadiationP> GONetwork::getCompactComponentRadiation()
{
    static std::shared_ptr<PRJRadiationP> holder;
    if (!holder) {
        recordinit::Record<recordinit::size::radiation> r;
        initRadiationRecord(r, "CompactComponentRadiation", nullptr);
        r.setUInt32(radiationTypeOffset, 1);
        // The serial is written into the record before the object is built from it, and only once,
        // so the users of this radiation all refer to one identity.
        giveFreshSerial(r);
        holder = std::make_shared<PRJRadiationP>(r);
    }
    return holder;
}

std::shared_ptr<PRJMaterialP> GONetwork::getCompactComponentMaterial()
{
    static std::shared_ptr<PRJMaterialP> holder;
    if (!holder) {
        recordinit::Record<recordinit::size::material> r;
        initMaterialRecord(r, "CompactComponentMaterial", nullptr);
        giveFreshSerial(r);
        holder = std::make_shared<PRJMaterialP>(r, nullptr);
    }
    return holder;
}

std::shared_ptr<PRJSurfaceP> GONetwork::getCompactComponentSurfaceFinish()
{
    static std::shared_ptr<PRJSurfaceP> holder;
    if (!holder) {
        recordinit::Record<recordinit::size::surface> r;
        initSurfaceRecord(r, "CompactComponentSurfaceFinish", nullptr);
        r.setFloat(fluidResistanceOffset, insulatingResistance);
        r.setFloat(solidResistanceOffset, insulatingResistance);
        giveFreshSerial(r);
        holder = std::make_shared<PRJSurfaceP>(r);
    }
    return holder;
}
