// One frame of one fixed step with 200 dragged items working stay targets: their stay routines,
// progress bars, the targets' timers and the by-amount fades fed by them, and the contacts.
#include "dragdrop/ItemDrag.h"
#include "dragdrop/ItemEffect.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

#include <benchmark/benchmark.h>

namespace {

using platform::GameObject;

// A stay target whose every step of work fades in its picture by one step.
TargetCondition_FinishAfterPeriodOfTime* MakeTarget(float x) {
    GameObject* object = GameObject::Create("Target");
    object->SetActive(false);
    object->localPosition = {x, 0, 0};
    object->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    auto* condition = object->AddComponent<TargetCondition_FinishAfterPeriodOfTime>();
    condition->effectTriggerEnum = EEffectTriggerEnum::OnTargetStay;
    // Never done while measured, so every step does the same work.
    condition->periodOfTime = 1e6f;
    GameObject::Create("Picture", object)->AddComponent<platform::Image>();
    auto* effects = object->AddComponent<ItemEffect>();
    EffectParameters fade;
    fade.effectType = EffectsEnum::FadeInByAmount;
    fade.effectObject = object;
    effects->effects.push_back(fade);
    condition->event_targetCondition.AddListener([effects] { effects->ExecuteEffect(0); });
    object->SetActive(true);
    return condition;
}

ItemDrag* MakeItem(float x, TargetCondition_FinishAfterPeriodOfTime& target, GameObject& topLimit) {
    GameObject* object = GameObject::Create("Item");
    object->SetActive(false);
    object->localPosition = {x, 0, 0};
    object->AddComponent<platform::Rigidbody2D>()->bodyType =
        platform::Rigidbody2D::BodyType::Kinematic;
    object->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    auto* item = object->AddComponent<ItemDrag>();
    item->targetsToBeDone = 1;
    item->targets.emplace_back(target.GetComponent<platform::Collider2D>());
    item->topLimitTransform = &topLimit;
    auto* bar = GameObject::Create("Bar", object)->AddComponent<platform::Image>();
    bar->SetFillAmount(0);
    item->progressBar = bar;
    object->SetActive(true);
    // Held by the pointer, so the targets' conditions advance too.
    item->isDragging = true;
    return item;
}

void BM_ItemsWorkingStayTargets(benchmark::State& state) {
    platform::Engine engine;
    GameObject* topLimit = GameObject::Create("TopLimit");
    for (int i = 0; i < state.range(0); ++i) {
        // Far enough apart that each item touches only its own target.
        float x = 3.0f * static_cast<float>(i);
        MakeItem(x, *MakeTarget(x), *topLimit);
    }
    // The contacts begin and the stay routines start.
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(platform::Clock::fixedStep);
    for (auto _ : state)
        engine.Frame(platform::Clock::fixedStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ItemsWorkingStayTargets)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
