/*
 * Fills a new engine's type registry, one engine area after another. The Engine constructor calls
 * it last, once the systems exist, so the area functions can reach them through the engine.
 */
#include "platform/PlatformTypes.h"

#include "platform/Engine.h"
#include "platform/ads/HouseAdPlayer.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterPlatformTypes(Engine& engine) {
    // Registered as a type, yet ObjectTreeLoader refuses it as a component entry.
    engine.types.Register<GameObject>("GameObject");
    RegisterUiTypes(engine);
    RegisterPhysicsTypes(engine);
    RegisterAnimationTypes(engine);
    RegisterAudioTypes(engine);
    RegisterRenderTypes(engine);
    engine.types.Register<HouseAdPlayer>("HouseAdPlayer");
}

} // namespace platform
