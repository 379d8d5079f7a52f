/*
 * Lists the fields of an effect entry for the type description, each under its member's own name;
 * a field added to the struct stays unknown to that description until it gets a line here.
 */
#include "dragdrop/EffectParameters.h"

#include "platform/content/TypeInfo.h"

void EffectParameters::Describe(platform::TypeInfo& type) {
    type.Field("effectType", &EffectParameters::effectType);
    type.Field("effectObject", &EffectParameters::effectObject);
    type.Field("duration", &EffectParameters::duration);
    type.Field("delay", &EffectParameters::delay);
    type.Field("normalizedValue", &EffectParameters::normalizedValue);
    type.Field("stringValue", &EffectParameters::stringValue);
    type.Field("boolValue", &EffectParameters::boolValue);
    type.Field("audioName", &EffectParameters::audioName);
}
