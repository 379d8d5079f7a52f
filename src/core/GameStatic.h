// A static of the game, which GameStatics::Reset brings back to the value it started with:
// `static inline GameStatic<int> count{0};` (braces also when it starts empty: `{}`). A class
// value is the wrapper itself, with its members and operators; any other converts to a
// reference to the value.
#pragma once

#include "core/GameStatics.h"

#include <type_traits>
#include <utility>

template <class T, bool = std::is_class_v<T>>
class GameStatic;

template <class T>
class GameStatic<T, true> : public T {
public:
    explicit GameStatic(T value = T{}) : T(value), start(std::move(value)) {
        GameStatics::Join([this] { T::operator=(start); });
    }
    GameStatic(const GameStatic&) = delete;
    using T::operator=;

private:
    const T start;
};

template <class T>
class GameStatic<T, false> {
public:
    explicit GameStatic(T value = T{}) : value(value), start(value) {
        GameStatics::Join([this] { this->value = start; });
    }
    GameStatic(const GameStatic&) = delete;
    T& operator=(T other) { return value = other; }
    // Const too, so that comparisons through const references read it.
    operator T&() const { return value; }

private:
    mutable T value;
    const T start;
};
