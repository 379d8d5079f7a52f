/*
 * Works out, from the live scene, which object a tutorial point should mark right now. Target asks
 * for either a seed or the next gardening step and drops an answer that is inactive in the
 * hierarchy. Nothing is cached, so the answer follows the plants and the recipe tasks from call to
 * call.
 */
#include "minigames/gardening/GardenPoint.h"

#include "brewing/MiniGameTasks.h"
#include "core/GlobalVariables.h"
#include "minigames/gardening/GardeningLevelManager.h"
#include "minigames/gardening/Plant.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/Image.h"

using namespace platform;

void GardenPoint::Describe(TypeInfo& type) {
    type.Field("action", &GardenPoint::action);
    type.Field("object", &GardenPoint::object);
    type.Field("child", &GardenPoint::child);
    type.Field("seedList", &GardenPoint::seedList);
}

GameObject* GardenPoint::Target() const {
    GameObject* target = seedList ? WantedSeed() : NextStep();
    return target && target->activeInHierarchy() ? target : nullptr;
}

// Spots are tried in the order of the first phase, and the first unfinished one decides alone: if
// it has done 1 action while this point wants 2, the result is null and later spots are not tried.
GameObject* GardenPoint::NextStep() const {
    GameObject* holder = GameObject::FindInScenes(Plant::managerPath);
    auto* manager = holder ? holder->GetComponent<GardeningLevelManager>() : nullptr;
    if (!manager || manager->levelConfig.empty()) return nullptr;
    for (const auto& spot : manager->levelConfig[0].itemsInPhase) {
        auto* plant = spot ? spot->GetComponent<Plant>() : nullptr;
        if (!plant || plant->levelFinished) continue;
        if (plant->actionsDoneInPhase != action) return nullptr;
        return object ? object.Get() : spot->Find(child);
    }
    return nullptr;
}

GameObject* GardenPoint::WantedSeed() const {
    MiniGameTasks* group = GlobalVariables::ChosenGroup(GardeningLevelManager::gardeningGroup);
    // Falls back to the first active seed, also when no group is chosen.
    GameObject* first = nullptr;
    for (const auto& seed : seedList->children()) {
        if (!seed->activeInHierarchy()) continue;
        if (!first) first = seed.get();
        GameObject* look = seed->Find("ItemImage");
        auto* image = look ? look->GetComponent<Image>() : nullptr;
        if (!group || !image) continue;
        for (const MiniGameTask& task : group->miniGameTasks)
            if (!task.completed && task.taskItem == image->picture) return seed.get();
    }
    return first;
}
