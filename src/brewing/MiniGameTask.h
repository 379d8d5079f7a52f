// One ingredient of a group: its picture, and whether the current brew has won it.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

struct MiniGameTask {
    // Run-time progress, not content: a fresh copy of the group starts with it clear.
    bool completed = false;
    // Compared by identity: the same picture object, not an equal name.
    platform::Ref<platform::Picture> taskItem;

    static void Describe(platform::TypeInfo& type);
};
