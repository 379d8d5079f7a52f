// The popup at the end of a brew: its title, a picture per task of the recipe (bright when won,
// greyed when not) and the way on: try again, home, or the collection.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

class PopUpGameFinished : public platform::Behaviour {
public:
    // Row i holds the pictures of group i, one child per task.
    platform::Ref<platform::GameObject> contentHolder;

    void Initialize(const std::string& title);
    void TryAgain();
    void Home();
    void MyCollection();

    static void Describe(platform::TypeInfo& type);
};
