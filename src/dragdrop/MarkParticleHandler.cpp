/*
 * Start looks up both limits and hides the first child, and two seconds later sets the flag that
 * lets Update pass the child's x position to ParticleLimits each frame.
 */
#include "dragdrop/MarkParticleHandler.h"

#include "dragdrop/ParticleLimits.h"

using namespace platform;

Routine MarkParticleHandler::Start() {
    leftLimit = ParticleLimits::Find(*gameObject(), "ParticleLeftLimit");
    rightLimit = ParticleLimits::Find(*gameObject(), "ParticleRightLimit");
    if (gameObject()->childCount() == 0) co_return;
    particleHolder = gameObject()->GetChild(0);
    particleHolder->SetActive(false);
    co_await Seconds(2);
    allowUpdate = true;
}

void MarkParticleHandler::Update() {
    // Missing limits were reported at the start; without them there is nothing to compare.
    if (!particleHolder || !allowUpdate || !leftLimit || !rightLimit) return;
    ParticleLimits::Apply(*particleHolder, particleHolder->position().x, leftLimit->position().x,
                          rightLimit->position().x);
}

void MarkParticleHandler::LateUpdate() {
    // An object for which Start found no child has nothing to show, so it switches itself off
    // here.
    if (!particleHolder) gameObject()->SetActive(false);
}
