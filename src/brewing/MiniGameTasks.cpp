/*
 * Registers the group's task list as content, without the played flag.
 */
#include "brewing/MiniGameTasks.h"

#include "platform/content/TypeInfo.h"

void MiniGameTasks::Describe(platform::TypeInfo& type) {
    type.Field("miniGameTasks", &MiniGameTasks::miniGameTasks);
}
