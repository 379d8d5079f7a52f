// One ingredient group of a recipe: the tasks its mini-game can award, and the brew's progress.
#pragma once

#include "brewing/MiniGameTask.h"

#include "platform/content/DataAsset.h"
#include "platform/objects/Object.h"

#include <algorithm>
#include <vector>

class MiniGameTasks : public platform::DataAsset {
public:
    // Run-time progress, not content: a fresh copy of the group starts with it clear.
    bool miniGamePlayed = false;
    // Played and won: a countdown that ran out leaves it clear, and the cauldron shows the loss.
    bool miniGameWon = false;
    std::vector<MiniGameTask> miniGameTasks;

    bool Contains(const platform::Object* item) const {
        return std::any_of(miniGameTasks.begin(), miniGameTasks.end(),
                           [&](const MiniGameTask& task) { return Holds(task, item); });
    }
    // Every task with that item, not only the first.
    void CompleteTask(const platform::Object* item) {
        for (MiniGameTask& task : miniGameTasks)
            if (Holds(task, item)) task.completed = true;
    }
    bool AllTasksCompleted() const {
        return std::all_of(miniGameTasks.begin(), miniGameTasks.end(),
                           [](const MiniGameTask& task) { return task.completed; });
    }

    static void Describe(platform::TypeInfo& type);

private:
    // A task whose picture is missing holds nothing, not the empty item.
    static bool Holds(const MiniGameTask& task, const platform::Object* item) {
        return item && task.taskItem.Get() == item;
    }
};
