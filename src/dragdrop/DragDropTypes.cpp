/*
 * Binds the kit's component classes to the text names a type registry knows them by, in one flat
 * run of calls. It creates no objects and holds no state of its own. Each call pairs a class with
 * a string, and the string is what content uses.
 */
#include "dragdrop/DragDropTypes.h"

#include "dragdrop/Effect_Activate.h"
#include "dragdrop/Effect_Deactivate.h"
#include "dragdrop/Effect_FadeIn.h"
#include "dragdrop/Effect_FadeInByAmount.h"
#include "dragdrop/Effect_FadeOut.h"
#include "dragdrop/Effect_FadeOutByAmount.h"
#include "dragdrop/Effect_PlayAnimation.h"
#include "dragdrop/Effect_PlayStopParticle.h"
#include "dragdrop/Effect_PlayStopSound.h"
#include "dragdrop/Effect_ScaleIn.h"
#include "dragdrop/Effect_ScaleOut.h"
#include "dragdrop/ItemDrag.h"
#include "dragdrop/ItemEffect.h"
#include "dragdrop/MarkParticleHandler.h"
#include "dragdrop/SelectedParticleHandler.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/content/TypeRegistry.h"

// The strings are independent of the C++ names: renaming a class here must leave its string alone,
// or content that uses the old name no longer finds the type.
void RegisterDragDropTypes(platform::TypeRegistry& types) {
    types.Register<TargetConditionBase>("TargetConditionBase");
    types.Register<TargetCondition_FinishAfterPeriodOfTime>(
        "TargetCondition_FinishAfterPeriodOfTime");
    types.Register<TargetCondition_RightAmountOfTime>("TargetCondition_RightAmountOfTime");
    types.Register<ItemDrag>("ItemDrag");
    types.Register<ItemEffect>("ItemEffect");
    types.Register<Effect_ScaleIn>("Effect_ScaleIn");
    types.Register<Effect_ScaleOut>("Effect_ScaleOut");
    types.Register<Effect_FadeIn>("Effect_FadeIn");
    types.Register<Effect_FadeOut>("Effect_FadeOut");
    // The names here differ from the effect kinds that lead to these classes: EffectsPool attaches
    // Effect_Activate for EnableObject and Effect_Deactivate for DisableObject.
    types.Register<Effect_Activate>("Effect_Activate");
    types.Register<Effect_Deactivate>("Effect_Deactivate");
    types.Register<Effect_PlayAnimation>("Effect_PlayAnimation");
    types.Register<Effect_FadeInByAmount>("Effect_FadeInByAmount");
    types.Register<Effect_FadeOutByAmount>("Effect_FadeOutByAmount");
    types.Register<Effect_PlayStopParticle>("Effect_PlayStopParticle");
    types.Register<Effect_PlayStopSound>("Effect_PlayStopSound");
    types.Register<MarkParticleHandler>("MarkParticleHandler");
    types.Register<SelectedParticleHandler>("SelectedParticleHandler");
}
