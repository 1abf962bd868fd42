#pragma once

#include <algorithm>
#include <vector>

namespace Harlune {

// A list as a stack whose top is index 0.
namespace ListExtension {

template <class T>
void Push(std::vector<T>& list, T item) {
  list.insert(list.begin(), std::move(item));
}

// Throws for an index outside the list.
template <class T>
T Pop(std::vector<T>& list, int index = 0) {
  T item = std::move(list.at(static_cast<std::size_t>(index)));
  list.erase(list.begin() + index);
  return item;
}

}  // namespace ListExtension

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// The first record whose field equals `key`, or none.
template <class List, class Field, class Key>
auto* FindBy(List& list, Field field, const Key& key) {
  const auto match = std::ranges::find(list, key, field);
  return match == std::end(list) ? nullptr : &*match;
}

}  // namespace Harlune
