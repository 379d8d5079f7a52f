/*
 * Turns an effect kind into a new component by using the kind's number as an index into a table of
 * function pointers.
 */
#include "dragdrop/EffectsPool.h"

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

#include <iterator>

using namespace platform;

namespace {

using Attacher = Behaviour* (*)(GameObject&);

// Gives every effect class a function of the same signature, so that they fit in one table.
template <class E>
Behaviour* AttachEffect(GameObject& object) {
    return object.AddComponent<E>();
}

constexpr Attacher classes[] = {
    &AttachEffect<Effect_ScaleIn>,         &AttachEffect<Effect_ScaleOut>,
    &AttachEffect<Effect_FadeIn>,          &AttachEffect<Effect_FadeOut>,
    &AttachEffect<Effect_Activate>,        &AttachEffect<Effect_Deactivate>,
    &AttachEffect<Effect_PlayAnimation>,   &AttachEffect<Effect_FadeInByAmount>,
    &AttachEffect<Effect_FadeOutByAmount>, &AttachEffect<Effect_PlayStopParticle>,
    &AttachEffect<Effect_PlayStopSound>,
};
// Compares the table with the list of names, not with the enum: a kind added to the enum alone
// still compiles, and Attach returns null for it.
static_assert(std::size(classes) == std::size(EnumTraits<EffectsEnum>::names),
              "one effect class per effect kind");

} // namespace

Behaviour* EffectsPool::Attach(EffectsEnum kind, GameObject& object) {
    // A negative kind turns into a huge index in this cast, so the single comparison below covers
    // both ends.
    auto index = static_cast<std::size_t>(kind);
    return index < std::size(classes) ? classes[index](object) : nullptr;
}
