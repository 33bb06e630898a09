/*
 * Builds the heroine's state machine and sets which animation state may follow which. The
 * constructor asks the factory for the states one by one, and the factory joins each object from
 * makeState() with its row of the table. Two helpers shared by the states take an ended animation
 * back to idle and find the battle to tell. A new state needs a place in the creation order, a row
 * in the table and a case in makeState().
 */
#include "level/battle/CharacterFSM.h"

#include "animations/heroine/Spine_WrenRaccoon.h"
#include "level/battle/CharacterStates.h"
#include "level/battle/Manager_Encounter.h"

namespace game {

namespace {

using enum CharacterStateID;

/// The order in which the machine makes its states.
constexpr CharacterStateID kCreationOrder[] = {eEntrance, eSpawn,  eIdle, eBoring, eFear,
                                               eCasting,  eCharge, eLose, eWin,    eWave};

// Win and lose have empty rows, so a listed step never leads out of them. Boring lists neither
// casting nor win or lose; from there the listed way to them goes through idle.
const S_ALLOWED_STATES<CharacterStateID> kAllowed[] = {
    {eIdle, {eBoring, eFear, eCasting, eWin, eLose, eWave, eCharge}},
    {eBoring, {eIdle, eFear, eCharge}},
    {eFear, {eIdle, eCharge}},
    {eCasting, {eIdle, eWin, eLose}},
    {eWin, {}},
    {eLose, {}},
    {eEntrance, {eSpawn}},
    {eSpawn, {eIdle}},
    {eWave, {eIdle}},
    {eCharge, {eIdle, eCasting}},
};

template <class State>
std::unique_ptr<CharacterState> make(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
{
    return std::make_unique<State>(skeleton, machine);
}

std::unique_ptr<CharacterState> makeState(CharacterStateID id, Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
{
    switch (id) {
    case eIdle: return make<CharacterIdle>(skeleton, machine);
    case eBoring: return make<CharacterBoring>(skeleton, machine);
    case eFear: return make<CharacterFear>(skeleton, machine);
    case eCasting: return make<CharacterCasting>(skeleton, machine);
    case eWin: return make<CharacterWin>(skeleton, machine);
    case eLose: return make<CharacterLose>(skeleton, machine);
    case eEntrance: return make<CharacterEntrance>(skeleton, machine);
    case eSpawn: return make<CharacterSpawn>(skeleton, machine);
    case eWave: return make<CharacterWave>(skeleton, machine);
    case eCharge: return make<CharacterCharge>(skeleton, machine);
    default: return nullptr;
    }
}

} // namespace

// Idle is requested before the report, so that a battle which starts the next animation inside the
// call starts from idle's long row. Fear, for example, does not list casting, but idle does.
void CharacterState::returnToIdleAndReport()
{
    _machine->transitionTo(eIdle);
    if (Manager_Encounter* battle = encounter())
        battle->onManagedCharacterEnded();
}

Manager_Encounter* CharacterState::encounter()
{
    return Manager_Encounter::running();
}

CharacterFSM::CharacterFSM(Spine_WrenRaccoon* skeleton)
{
    for (CharacterStateID id : kCreationOrder) {
        // An id without a case in makeState(), such as eNil, gives null and is left out.
        if (auto state = CharacterStateFactory::createState(id, skeleton, this))
            addState(std::move(state));
    }
}

std::unique_ptr<CharacterState> CharacterStateFactory::createState(CharacterStateID id, Spine_WrenRaccoon* skeleton,
                                                                   CharacterFSM* machine)
{
    return makeWithAllowedStates(kAllowed, id, [&] { return makeState(id, skeleton, machine); });
}

} // namespace game
