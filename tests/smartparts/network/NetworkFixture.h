#ifndef QARCORE_TESTS_SMARTPARTS_NETWORK_NETWORKFIXTURE_H
#define QARCORE_TESTS_SMARTPARTS_NETWORK_NETWORKFIXTURE_H

#include "datasets/compact/CompactComponentDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/assemblies/PRJAssembly.h"
#include "properties/NetworkLinkListener.h"
#include "smartparts/GONetwork.h"
#include "tests/support/NullAttributeNotifier.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The host as a network part's sheet meets it: it writes down every
// junction notice and every attach or detach of the underfill.
class JunctionHost : public NullAttributeNotifier {
public:
    void junctionNodeRemoved(PRJEntity*, unsigned row) override { calls.push_back("removed " + std::to_string(row)); }
    void junctionNodeAdded(PRJEntity*, unsigned junction, double power) override
    {
        calls.push_back("added " + std::to_string(junction) + " " + text(power));
    }
    void junctionPowerChanged(PRJEntity*, unsigned junction, double power) override
    {
        calls.push_back("power " + std::to_string(junction) + " " + text(power));
    }
    void notifyAttach(PRJProperty*, PRJEntity*, unsigned, unsigned) override { calls.push_back("attach"); }
    void notifyDetach(PRJEntity*, unsigned kind, unsigned, unsigned) override
    {
        calls.push_back("detach " + std::to_string(kind));
    }

    // Numbers every attribute it is shown and finds it again by number.
    unsigned getAttributeId(PRJProperty* attribute) override
    {
        if (!attribute)
            return 0;
        for (std::size_t i = 0; i < attributes.size(); ++i)
            if (attributes[i] == attribute)
                return static_cast<unsigned>(i + 1);
        attributes.push_back(attribute);
        return static_cast<unsigned>(attributes.size());
    }
    PRJProperty* findAttribute(unsigned, unsigned id) override
    {
        return id >= 1 && id <= attributes.size() ? attributes[id - 1] : nullptr;
    }

    static std::string text(double v)
    {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    std::vector<std::string> calls;
    std::vector<PRJProperty*> attributes;
};

// The host's link listener: the object of the part's sheet.
class LinkListener : public PRJAssembly, public NetworkLinkListener {
public:
    void linkAdded(const qarserial&, const NetworkLinkSpec& l) override { calls.push_back("added " + ends(l)); }
    void linkChanged(const qarserial&, const NetworkLinkSpec& l) override { calls.push_back("changed " + ends(l)); }
    void linkRemoved(const qarserial&, const NetworkLinkSpec& l) override { calls.push_back("removed " + ends(l)); }

    static std::string ends(const NetworkLinkSpec& l)
    {
        return std::to_string(GONetwork::nodeIdOf(l.fromNode, l.fromJunction)) + "-" +
               std::to_string(GONetwork::nodeIdOf(l.toNode, l.toJunction)) + " " + JunctionHost::text(l.value);
    }
    std::vector<std::string> calls;
};

// A sound general-model package: a 10 mm body of three 1 mm layers with
// cores of half its size and small standoff areas.
inline GONetworkRecord generalPackage(std::int32_t packageType = 0)
{
    GONetworkRecord r;
    r.modelType = 1;
    r.packageType = packageType;
    r.bodyLengthX0 = 0.01f;
    r.bodyWidthY0 = 0.01f;
    r.topCoreLengthX0 = 0.005f;
    r.topCoreWidthY0 = 0.005f;
    r.bottomCoreLengthX0 = 0.005f;
    r.bottomCoreWidthY0 = 0.005f;
    r.topLayerThicknessZ0 = 0.001f;
    r.middleLayerThicknessZ0 = 0.001f;
    r.bottomLayerThicknessZ0 = 0.001f;
    r.standoffAreaInnerBallsPins = 1.0e-5f;
    r.standoffAreaOuterBallsPins = 1.0e-5f;
    r.numberOfSideNodes = 1;
    r.numberOfLeadsNodes = 1;
    r.xoExtent = 0.001f;
    r.yoExtent = 0.001f;
    return r;
}

inline GONetworkRecord peripheralPackage(std::int32_t topStyle, std::int32_t leads, std::int32_t leadsNodes,
                                         std::int32_t sideNodes = 1)
{
    GONetworkRecord r = generalPackage(1);
    r.topStyle = topStyle;
    r.leadsInterconnect = leads;
    r.numberOfLeadsNodes = leadsNodes;
    r.numberOfSideNodes = sideNodes;
    return r;
}

// A link between two node ids, as the project hands one over.
inline NetworkLinkSpec linkBetween(std::int64_t from, std::int64_t to, float value)
{
    NetworkLinkSpec l;
    GONetwork::linkEndOf(from, l.fromNode, l.fromJunction);
    GONetwork::linkEndOf(to, l.toNode, l.toJunction);
    l.value = value;
    return l;
}

// The links of the part as "from-to value" texts, in network order.
inline std::vector<std::string> linksOf(const GONetwork& part)
{
    std::vector<std::string> out;
    for (const NetworkLinkRecord& l : part.getNetwork()->getLinks())
        out.push_back(LinkListener::ends(NetworkLinkSpec{l.fromNode, l.fromJunction, l.toNode, l.toJunction, l.value}));
    return out;
}

inline std::vector<std::string> rowsOf(const std::vector<CCResistanceRow>& rows)
{
    std::vector<std::string> out;
    for (const CCResistanceRow& r : rows)
        out.push_back(std::to_string(static_cast<std::int64_t>(r.getFromNode())) + "-" +
                      std::to_string(static_cast<std::int64_t>(r.getToNode())) + " " +
                      JunctionHost::text(r.getResistance()));
    return out;
}

// A general part with junctions 1..junctions.
inline std::unique_ptr<GONetwork> partWithJunctions(const GONetworkRecord& record, int junctions)
{
    auto part = std::make_unique<GONetwork>(record, nullptr);
    for (int j = 1; j <= junctions; ++j)
        part->setJunctionNodePower(j, 0.0f);
    return part;
}

// The edited and the old sheet of one edit, sharing a host and a listener.
struct SheetPair {
    JunctionHost host;
    LinkListener listener;
    qardata::CompactComponentDataSet next{&host};
    qardata::CompactComponentDataSet old{&host};
    qardata::DataChangeRecord change;

    void fill(GONetwork& part)
    {
        next.setObject(&listener);
        old.setObject(&listener);
        part.getData(&next);
        part.getData(&old);
    }
};

#endif
