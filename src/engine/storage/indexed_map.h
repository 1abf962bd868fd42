#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class K>
concept TextKey = std::convertible_to<const K&, std::string_view>;

// A hash under a key chosen at random at start, so that no file can be made of keys that collide.
std::uint64_t KeyedHash(std::string_view text);

// The objects of our JSON: keys stay in the order they came, and each is found in constant time, so that reading
// a file takes time in proportion to its size whatever its shape. Small objects, the most, are searched in a line.
// The parameters after the first two are there for the JSON library, which passes an order that this map ignores.
template <class Key, class T, class... Ignored>
class IndexedMap {
 public:
  using key_type = Key;
  using mapped_type = T;
  using value_type = std::pair<const Key, T>;
  using Container = std::vector<value_type>;
  using iterator = typename Container::iterator;
  using const_iterator = typename Container::const_iterator;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using key_compare = std::equal_to<>;

  IndexedMap() = default;
  template <class It>
  IndexedMap(It first, It last) {
    insert(first, last);
  }
  IndexedMap(std::initializer_list<value_type> items) { insert(items.begin(), items.end()); }

  iterator begin() noexcept { return m_items.begin(); }
  iterator end() noexcept { return m_items.end(); }
  const_iterator begin() const noexcept { return m_items.begin(); }
  const_iterator end() const noexcept { return m_items.end(); }
  const_iterator cbegin() const noexcept { return m_items.begin(); }
  const_iterator cend() const noexcept { return m_items.end(); }
  size_type size() const noexcept { return m_items.size(); }
  bool empty() const noexcept { return m_items.empty(); }
  size_type max_size() const noexcept { return std::min<size_type>(m_items.max_size(), kEmpty - 1); }

  void clear() noexcept {
    m_items.clear();
    m_slots.clear();
  }

  template <TextKey K>
  iterator find(const K& key) {
    return begin() + static_cast<difference_type>(IndexOf(key));
  }
  template <TextKey K>
  const_iterator find(const K& key) const {
    return begin() + static_cast<difference_type>(IndexOf(key));
  }
  template <TextKey K>
  size_type count(const K& key) const {
    return IndexOf(key) < size() ? 1 : 0;
  }
  template <TextKey K>
  T& at(const K& key) {
    return const_cast<T&>(std::as_const(*this).at(key));
  }
  template <TextKey K>
  const T& at(const K& key) const {
    const std::size_t index = IndexOf(key);
    if (index == size()) throw std::out_of_range("key not found");
    return m_items[index].second;
  }
  template <TextKey K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <TextKey K>
  const T& operator[](const K& key) const {
    return at(key);
  }

  // Leaves the value of a key that is there already.
  template <TextKey K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    if (const std::size_t index = IndexOf(key); index < size()) return {begin() + Offset(index), false};
    m_items.emplace_back(std::forward<K>(key), std::move(value));
    AddToIndex(size() - 1);
    return {std::prev(end()), true};
  }
  std::pair<iterator, bool> insert(value_type&& item) { return emplace(item.first, std::move(item.second)); }
  std::pair<iterator, bool> insert(const value_type& item) { return emplace(item.first, T(item.second)); }
  template <class It>
  requires(!TextKey<It>) void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  template <TextKey K>
  size_type erase(const K& key) {
    const std::size_t index = IndexOf(key);
    if (index == size()) return 0;
    erase(begin() + Offset(index));
    return 1;
  }
  iterator erase(iterator position) { return erase(position, std::next(position)); }
  // Keys cannot be moved, so what follows is built anew; erasing is rare.
  iterator erase(iterator first, iterator last) {
    const difference_type offset = first - begin();
    Container kept;
    kept.reserve(size() - static_cast<size_type>(last - first));
    for (auto item = begin(); item != end(); ++item) {
      if (item < first || item >= last) kept.emplace_back(std::move(*item));
    }
    m_items = std::move(kept);
    Reindex();
    return begin() + offset;
  }

  friend bool operator==(const IndexedMap& a, const IndexedMap& b) { return a.m_items == b.m_items; }
  friend auto operator<=>(const IndexedMap& a, const IndexedMap& b) { return a.m_items <=> b.m_items; }

 private:
  static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::size_t kLineSearch = 8;  // keys that are searched in a line, without an index

  static difference_type Offset(std::size_t index) { return static_cast<difference_type>(index); }
  static std::size_t Hash(std::string_view key) { return static_cast<std::size_t>(KeyedHash(key)); }

  // The index of the key's item, or size() when it is missing.
  std::size_t IndexOf(std::string_view key) const {
    if (m_slots.empty()) {
      for (std::size_t i = 0; i < size(); ++i) {
        if (std::string_view(m_items[i].first) == key) return i;
      }
      return size();
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t index = m_slots[slot];
      if (index == kEmpty) return size();
      if (std::string_view(m_items[index].first) == key) return index;
    }
  }

  // Keeps at most half of the slots taken, so that a search soon meets an empty one.
  void AddToIndex(std::size_t index) {
    if (size() <= kLineSearch) return;
    if (size() * 2 > m_slots.size()) return Reindex();
    Place(index);
  }

  void Place(std::size_t index) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = Hash(m_items[index].first) & mask;
    while (m_slots[slot] != kEmpty) slot = (slot + 1) & mask;
    m_slots[slot] = static_cast<std::uint32_t>(index);
  }

  void Reindex() {
    m_slots.clear();
    if (size() <= kLineSearch) return;
    m_slots.assign(std::bit_ceil(size() * 4), kEmpty);
    for (std::size_t i = 0; i < size(); ++i) Place(i);
  }

  Container m_items;
  std::vector<std::uint32_t> m_slots;  // indices into m_items, kEmpty where free
};

}  // namespace engine
