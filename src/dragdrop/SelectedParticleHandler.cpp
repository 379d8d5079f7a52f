/*
 * Awake resolves the child and both limits once, and Update then passes their current y positions
 * to ParticleLimits, so limits that move are followed.
 */
#include "dragdrop/SelectedParticleHandler.h"

#include "dragdrop/ParticleLimits.h"

#include "platform/services/Log.h"

using namespace platform;

void SelectedParticleHandler::Awake() {
    particleHolder = gameObject()->GetChild(0);
    if (!particleHolder) Log::Error(gameObject()->path() + ": no child holds the particle effect");
    topLimit = ParticleLimits::Find(*gameObject(), "ParticleTopLimit");
    botLimit = ParticleLimits::Find(*gameObject(), "ParticleBotLimit");
}

void SelectedParticleHandler::Update() {
    // What is missing was reported on creation; without it there is nothing to compare.
    if (!particleHolder || !topLimit || !botLimit) return;
    // The bottom must go in as the low bound: with the two swapped, no height would lie strictly
    // between them and the effect would stay hidden.
    ParticleLimits::Apply(*particleHolder, particleHolder->position().y, botLimit->position().y,
                          topLimit->position().y);
}
