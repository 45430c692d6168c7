// The components of boards by serial, and the summary figures of boards and
// perforated plates the host shows beside their sheets.
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/PRJGroup.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"
#include "smartparts/GOPerforatedPlate.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

constexpr std::int32_t notFound = 2;
constexpr std::int32_t serialInUse = 6;
using projectattributes::materialKind;
constexpr std::size_t materialOffset = 132;

}  // namespace

std::int32_t Project::addPCBComponent(const qarserial& boardSerial, const PCBComponentRecord& record,
                                      const qarserial* blockCorrection) {
    const qarserial own = identitybytes::read(record.data()).serial;
    if (duplicateSerialCheck_ && !own.reversed().isNull() && findBySerial(own)) {
        statusCode_ = serialInUse;
        return 0;
    }
    auto* board = dynamic_cast<GOPCB*>(findBySerial(boardSerial));
    if (!board) {
        statusCode_ = notFound;
        return 0;
    }
    PRJBlockCorrection* group = getComponentBlockCorrection(board, blockCorrection);
    editFlag_ = 1;
    setChangeFlagA(1);
    auto* material = dynamic_cast<PRJMaterialP*>(recordAttribute(record.data(), materialOffset, materialKind));
    // The board writes the identity the component took back into the record:
    // one asked for under the null serial is found, and indexed, under its
    // fresh one.
    PCBComponentRecord made = record;
    const int answer = board->addComponentFromRecord(made, material, group);
    const qarserial taken = identitybytes::read(made.data()).serial;
    std::vector<PRJTransfObj*> members;
    board->getMembers(members);
    for (PRJTransfObj* member : members)
        if (member && member->hasSerial(taken)) {
            indexObjectTree(member);
            break;
        }
    return answer;
}

std::int32_t Project::setPCBComponentRecord(const qarserial& boardSerial, const qarserial& component,
                                            const PCBComponentRecord& record) {
    auto* board = dynamic_cast<GOPCB*>(findBySerial(boardSerial));
    if (!board) {
        statusCode_ = notFound;
        return 0;
    }
    editFlag_ = 1;
    auto* material = dynamic_cast<PRJMaterialP*>(recordAttribute(record.data(), materialOffset, materialKind));
    return board->updateComponentFromRecord(component, record, material);
}

// Only a component has this record: anything else the serial names is
// answered as no component, rather than read as one.
std::int32_t Project::getComponentRecord(const qarserial& serial, PCBComponentRecord& record) {
    auto* component = dynamic_cast<GOComponent*>(findBySerial(serial));
    if (!component) {
        statusCode_ = notFound;
        return 0;
    }
    record = component->getRecord();
    return 1;
}

std::int32_t Project::getPCBFigures(const qarserial& serial, std::int32_t side, float figures[5]) const {
    auto* board = dynamic_cast<GOPCB*>(findBySerial(serial));
    if (!board || board->getObjectType() != GOPCB::typeCode) return 0;
    figures[0] = board->getTotalComponentPower();
    figures[1] = board->getComponentCoverage(side);
    figures[2] = board->getComponentMeanHeight(side);
    figures[3] = board->getInPlaneConductivity();
    figures[4] = board->getNormalConductivity();
    return 1;
}

std::int32_t Project::getPerforatedPlateFigures(const qarserial& serial, float& ratio, float& frequency) const {
    auto* plate = dynamic_cast<GOPerforatedPlate*>(findBySerial(serial));
    if (!plate || plate->getObjectType() != GOPerforatedPlate::typeCode) return 0;
    ratio = plate->calculateFreeAreaRatio();
    frequency = plate->getHoleFrequency();
    return 1;
}
