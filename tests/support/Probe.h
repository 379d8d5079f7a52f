// Test types with fields of every kind content can set, and operations of every argument kind.
#pragma once

#include "platform/content/DataAsset.h"
#include "platform/content/SceneEvent.h"
#include "platform/content/Template.h"
#include "platform/content/TypeInfo.h"
#include "platform/content/TypeRegistry.h"
#include "platform/objects/Behaviour.h"

#include <string>
#include <vector>

enum class Mood { Calm, Happy, Grumpy };

// Pairs each Mood with the text used for it in content, so that `mood: Grumpy` reads as
// Mood::Grumpy. An enumerator added to Mood needs a pair here too, since the language does not tie
// this table to the enum.
template <>
struct platform::EnumTraits<Mood> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, Mood> names[] = {
        {"Calm", Mood::Calm}, {"Happy", Mood::Happy}, {"Grumpy", Mood::Grumpy}};
};

// A small data asset with one number and one list. A file names it as `type: Recipe`, and
// Probe::recipe can refer to one.
class Recipe : public platform::DataAsset {
public:
    int count = 0;
    std::vector<std::string> ingredients;

    static void Describe(platform::TypeInfo& type) {
        type.Field("count", &Recipe::count);
        type.Field("ingredients", &Recipe::ingredients);
    }
};

// A record held by value in Probe::steps. It has a Describe but no registration of its own,
// because it appears as a list element and not as a component or an asset.
struct Step {
    std::string label;
    float seconds = 0;
    platform::Ref<platform::GameObject> where;

    static void Describe(platform::TypeInfo& type) {
        type.Field("label", &Step::label);
        type.Field("seconds", &Step::seconds);
        type.Field("where", &Step::where);
    }
};

// Content fills the fields through the names given in Describe. An event can then call an
// operation by name, and the operation appends a line to calls for the test to compare.
class Probe : public platform::Behaviour {
public:
    int number = 0;
    float speed = 0;
    bool flag = false;
    std::string text;
    platform::Vec2 point;
    platform::Vec3 place;
    platform::Color tint;
    Mood mood = Mood::Calm;
    platform::Ref<platform::GameObject> other;
    // Written in content as an object's path, yet it holds the Probe component on that object.
    platform::Ref<Probe> peer;
    platform::Ref<platform::Template> prefab;
    platform::Ref<Recipe> recipe;
    std::vector<int> numbers;
    std::vector<platform::Ref<platform::GameObject>> objects;
    std::vector<Step> steps;
    platform::SceneEvent onPoke;
    platform::SceneEventT<int> onCount;

    // Left out of Describe, so it is no content field. Entries stay in the order of the calls and
    // are not cleared here.
    std::vector<std::string> calls;
    void Poke() { calls.push_back("Poke"); }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    // std::to_string prints six decimals, so 0.5 is recorded as "float 0.500000".
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeText(std::string v) { calls.push_back("text " + v); }
    void TakeFlag(bool v) { calls.push_back(v ? "flag on" : "flag off"); }
    void TakeObject(platform::GameObject* v) {
        calls.push_back("object " + (v ? v->name() : "none"));
    }
    void TakeRecipe(Recipe* v) { calls.push_back("recipe " + (v ? v->name() : "none")); }

    static void Describe(platform::TypeInfo& type) {
        type.Field("number", &Probe::number);
        type.Field("speed", &Probe::speed);
        type.Field("flag", &Probe::flag);
        type.Field("text", &Probe::text);
        type.Field("point", &Probe::point);
        type.Field("place", &Probe::place);
        type.Field("tint", &Probe::tint);
        type.Field("mood", &Probe::mood);
        type.Field("other", &Probe::other);
        type.Field("peer", &Probe::peer);
        type.Field("prefab", &Probe::prefab);
        type.Field("recipe", &Probe::recipe);
        type.Field("numbers", &Probe::numbers);
        type.Field("objects", &Probe::objects);
        type.Field("steps", &Probe::steps);
        type.Field("onPoke", &Probe::onPoke);
        type.Field("onCount", &Probe::onCount);
        type.Operation("Poke", &Probe::Poke);
        type.Operation("TakeInt", &Probe::TakeInt);
        type.Operation("TakeFloat", &Probe::TakeFloat);
        type.Operation("TakeText", &Probe::TakeText);
        type.Operation("TakeFlag", &Probe::TakeFlag);
        type.Operation("TakeObject", &Probe::TakeObject);
        type.Operation("TakeRecipe", &Probe::TakeRecipe);
    }
};

// Must run before content that names these types is loaded. The names given here are the ones
// files use after `type:`.
inline void RegisterProbeTypes(platform::TypeRegistry& types) {
    types.Register<Probe>("Probe");
    types.Register<Recipe>("Recipe");
}
