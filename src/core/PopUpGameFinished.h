// The popup at the end of a brew: its title, a picture per task of the recipe (bright when won,
// greyed when not) and the way on: try again, home, or the collection.
#pragma once

#include "platform/content/TypeInfo.h"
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

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("contentHolder", &PopUpGameFinished::contentHolder);
        type.Operation("TryAgain", &PopUpGameFinished::TryAgain);
        type.Operation("Home", &PopUpGameFinished::Home);
        type.Operation("MyCollection", &PopUpGameFinished::MyCollection);
        type.Lookup("Canvas");
    }
};
