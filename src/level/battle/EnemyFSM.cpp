/*
 * Builds a monster's state machine and sets which animation state may follow which. The
 * constructor walks the creation order, and the factory joins each state it makes with its row of
 * the table. The shared helpers let an ended animation go back to idle, reach the running battle
 * and look up the world that picks a walking animation. A new state needs its id in the creation
 * order, the table and makeState().
 */
#include "level/battle/EnemyFSM.h"

#include "animations/Spine_Animation.h"
#include "core/CMain.h"
#include "data/levels/Data_LevelDetail.h"
#include "level/Manager_Level.h"
#include "level/battle/EnemyStates.h"
#include "level/battle/Manager_Encounter.h"

namespace game {

namespace {

using enum EnemyStateID;

/// The order in which the machine makes its states.
constexpr EnemyStateID kCreationOrder[] = {eEntrance, eEntranceThrow, eIdle,  eAttack, eAttackHeavy,
                                           eDamage,   eDamageHeavy,   eThrow, eLose,   eWin};

// An attack may be broken off by a hit, but a hit lists no attack, so the monster passes through
// idle before it strikes. The throwing states have empty rows although they do end in idle; they
// get there by a forced step.
const S_ALLOWED_STATES<EnemyStateID> kAllowed[] = {
    {eIdle, {eWin, eLose, eAttack, eAttackHeavy, eDamage, eDamageHeavy, eThrow}},
    {eWin, {}},
    {eLose, {}},
    {eAttack, {eIdle, eWin, eLose, eDamage, eDamageHeavy}},
    {eAttackHeavy, {eIdle, eWin, eLose, eDamage, eDamageHeavy}},
    {eDamage, {eIdle, eWin, eLose}},
    {eDamageHeavy, {eIdle, eWin, eLose}},
    {eThrow, {}},
    {eEntrance, {eIdle}},
    {eEntranceThrow, {}},
};

template <class State>
std::unique_ptr<EnemyState> make(Spine_Animation* skeleton, EnemyFSM* machine)
{
    return std::make_unique<State>(skeleton, machine);
}

std::unique_ptr<EnemyState> makeState(EnemyStateID id, Spine_Animation* skeleton, EnemyFSM* machine)
{
    switch (id) {
    case eIdle: return make<EnemyIdle>(skeleton, machine);
    case eWin: return make<EnemyWin>(skeleton, machine);
    case eLose: return make<EnemyLose>(skeleton, machine);
    case eAttack: return make<EnemyAttack>(skeleton, machine);
    case eAttackHeavy: return make<EnemyAttackHeavy>(skeleton, machine);
    case eDamage: return make<EnemyDamage>(skeleton, machine);
    case eDamageHeavy: return make<EnemyDamageHeavy>(skeleton, machine);
    case eThrow: return make<EnemyThrow>(skeleton, machine);
    case eEntrance: return make<EnemyEntrance>(skeleton, machine);
    case eEntranceThrow: return make<EnemyEntranceThrow>(skeleton, machine);
    default: return nullptr;
    }
}

} // namespace

// By now the derived part of the state has been destroyed, so stopListening() cannot reach an
// override in a derived class.
EnemyState::~EnemyState()
{
    stopListening();
}

// Idle comes first, so that an attack started from inside the report is a listed step even after a
// hit.
void EnemyState::returnToIdleAndReport()
{
    _machine->transitionTo(eIdle);
    if (Manager_Encounter* battle = encounter())
        battle->onManagedEnemyEnded();
}

// Gives 0 when there is no level or the level has no detail, so callers need no check of their own
// but must accept 0 as a world.
int EnemyState::currentWorld()
{
    const auto& level = CMain::getInstance()->managerLevel;
    const Data_LevelDetail* detail = level ? level->getCurrentLevelDetail() : nullptr;
    return detail ? detail->getWorld() : 0;
}

Manager_Encounter* EnemyState::encounter()
{
    return Manager_Encounter::running();
}

EnemyFSM::EnemyFSM(Spine_Animation* skeleton)
{
    for (EnemyStateID id : kCreationOrder) {
        if (auto state = EnemyStateFactory::createState(id, skeleton, this))
            addState(std::move(state));
    }
}

std::unique_ptr<EnemyState> EnemyStateFactory::createState(EnemyStateID id, Spine_Animation* skeleton,
                                                           EnemyFSM* machine)
{
    // The lambda holds the arguments by reference and is good only during this call; it must not
    // be stored.
    return makeWithAllowedStates(kAllowed, id, [&] { return makeState(id, skeleton, machine); });
}

} // namespace game
