/*
 * Registers the picture as content; the completed flag stays unregistered.
 */
#include "brewing/MiniGameTask.h"

#include "platform/content/TypeInfo.h"

void MiniGameTask::Describe(platform::TypeInfo& type) {
    type.Field("taskItem", &MiniGameTask::taskItem);
}
