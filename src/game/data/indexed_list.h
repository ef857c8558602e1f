/*
 * Keeps a vector and the position of its current item, which stepping moves before returning that
 * item by reference. A position is checked only when an item is fetched: `at` throws for one
 * outside the list, and so for any in an empty list.
 */
#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A list with a cursor that wraps round at both ends.
template <class T>
class IndexedList {
public:
    explicit IndexedList(std::vector<T> items, int initialIndex = 0)
        : list{std::move(items)}, currentIndex{initialIndex} {}

    T& operator[](int index) { return list.at(index); }
    T& Get() { return list.at(currentIndex); }
    void Set(T value) { Get() = std::move(value); }
    [[nodiscard]] int Index() const { return currentIndex; }
    void Index(int newIndex) { currentIndex = newIndex; }

    T& Next() {
        currentIndex = currentIndex + 1 < Count() ? currentIndex + 1 : 0;
        return Get();
    }
    T& Previous() {
        // With three items, 0 steps to 3 - 1 = 2, and 2 steps to 1.
        currentIndex = (currentIndex > 0 ? currentIndex : Count()) - 1;
        return Get();
    }

private:
    [[nodiscard]] int Count() const { return static_cast<int>(list.size()); }

    std::vector<T> list;
    int currentIndex;
};

} // namespace QovGameLogic
