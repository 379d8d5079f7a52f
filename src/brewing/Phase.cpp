/*
 * Registers the phase's item list, whose length sets the actions needed.
 */
#include "brewing/Phase.h"

#include "platform/content/TypeInfo.h"

void Phase::Describe(platform::TypeInfo& type) {
    type.Field("itemsInPhase", &Phase::itemsInPhase);
}
