#ifndef QARCORE_MODEL_SETUP_PRJEMRECORDS_H
#define QARCORE_MODEL_SETUP_PRJEMRECORDS_H

#include "model/setup/PRJSetupRecord.h"

// The electromagnetic set-up records of a project. The project embeds one
// of each and visits them; their settings come with the electromagnetic
// set-up itself.
class PRJEMCSolCntl : public PRJVisitedEntity<PRJEMCSolCntl> {};
class PRJEMCAdvCntl : public PRJVisitedEntity<PRJEMCAdvCntl> {};
class PRJFarField : public PRJVisitedEntity<PRJFarField> {};
class PRJCylindricalSurface : public PRJVisitedEntity<PRJCylindricalSurface> {};
class PRJEMModelData : public PRJVisitedEntity<PRJEMModelData> {};
class PRJEMCOutputLists : public PRJVisitedEntity<PRJEMCOutputLists> {};
class PRJEMCCellCombining : public PRJVisitedEntity<PRJEMCCellCombining> {};
class PRJEMCBroadbandEmission : public PRJVisitedEntity<PRJEMCBroadbandEmission> {};

#endif
