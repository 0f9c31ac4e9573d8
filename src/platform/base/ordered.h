#pragma once

// Sets and maps that are walked in insertion order, so that a seeded run repeats. Adding or removing an element
// invalidates iterators and references, as with a vector.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnokast {

/// A small table finds its keys by walking its elements, which lie side by side. Once it outgrows a few lines of
/// memory, each key also maps to a serial number that never changes, so that a removal shifts elements but rehashes
/// nothing.
template <class Key, class Element>
class OrderedTable {
 public:
  bool contains(const Key& key) const { return Hashed() ? serialOf.contains(key) : IndexOf(key) != size(); }
  size_t size() const { return elements.size(); }
  bool empty() const { return elements.empty(); }
  auto begin() const { return elements.begin(); }
  auto end() const { return elements.end(); }
  const Element& front() const { return elements.front(); }
  const Element& back() const { return elements.back(); }

  /// Whether it was there.
  bool erase(const Key& key) {
    const size_t index = IndexOf(key);
    if (index == size()) return false;
    if (Hashed()) {
      serialOf.erase(key);
      serials.erase(serials.begin() + index);
    }
    elements.erase(elements.begin() + index);
    return true;
  }

  void clear() {
    elements.clear();
    if (!Hashed()) return;
    serials.clear();
    serialOf.clear();
  }

  bool operator==(const OrderedTable& other) const { return elements == other.elements; }

 protected:
  /// `size()` when absent.
  size_t IndexOf(const Key& key) const {
    if (!Hashed()) {
      return std::find_if(elements.begin(), elements.end(),
                          [&](const Element& element) { return KeyOf(element) == key; }) -
             elements.begin();
    }
    const auto found = serialOf.find(key);
    if (found == serialOf.end()) return size();
    return std::lower_bound(serials.begin(), serials.end(), found->second) - serials.begin();
  }

  bool Append(const Key& key, Element element) {
    if (Hashed()) {
      const uint64_t serial = serials.empty() ? 0 : serials.back() + 1;
      if (!serialOf.try_emplace(key, serial).second) return false;
      serials.push_back(serial);
    } else if (IndexOf(key) != size()) {
      return false;
    }
    elements.push_back(std::move(element));
    if (!Hashed() && size() > kWalked) Hash();
    return true;
  }

  std::vector<Element> elements;

 private:
  /// As many as fit in four lines of memory, and no fewer than eight.
  static constexpr size_t kWalked = std::max<size_t>(8, 256 / sizeof(Element));

  static const Key& KeyOf(const Element& element) {
    if constexpr (std::is_same_v<Element, Key>) {
      return element;
    } else {
      return element.first;
    }
  }

  /// Whether the keys are found through the map, which then has a serial for each element. An emptied table walks
  /// again. This reads only the lines of the two lists, not those of the map.
  bool Hashed() const { return !serials.empty(); }

  void Hash() {
    serials.resize(size());
    for (size_t index = 0; index < size(); ++index) {
      serials[index] = index;
      serialOf.emplace(KeyOf(elements[index]), index);
    }
  }

  std::vector<uint64_t> serials;
  std::unordered_map<Key, uint64_t> serialOf;
};

template <class T>
class OrderedSet : public OrderedTable<T, T> {
 public:
  using value_type = T;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<T> values) : OrderedSet(values.begin(), values.end()) {}
  template <std::input_iterator Iterator>
  OrderedSet(Iterator first, Iterator last) {
    for (; first != last; ++first) insert(*first);
  }

  /// Whether it was new.
  bool insert(const T& value) { return this->Append(value, value); }
  /// Copy this to walk the set while changing it.
  const std::vector<T>& Values() const { return this->elements; }
};

template <class Key, class Value>
class OrderedMap : public OrderedTable<Key, std::pair<Key, Value>> {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert(key, value);
  }

  /// Whether the key was new; an old entry stays as it is.
  bool insert(const Key& key, Value value) { return this->Append(key, {key, std::move(value)}); }

  /// Null when absent.
  const Value* Find(const Key& key) const {
    const size_t index = this->IndexOf(key);
    return index == this->size() ? nullptr : &this->elements[index].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    insert(key, Value());
    return this->elements.back().second;
  }

  // Values may be changed through these; keys must not.
  auto begin() { return this->elements.begin(); }
  auto end() { return this->elements.end(); }
  auto begin() const { return this->elements.begin(); }
  auto end() const { return this->elements.end(); }
};

}  // namespace varnokast
