/// @file
/// Pivo: how a partition holds its pivot while the exchanges move it about.
///
/// Design: the pivot must stay the same element for a whole partition, even after an exchange
/// has moved it. A pointer or a number is copied once, into a register, which is what the item
/// path always did; any other element (a string, a move-only element) cannot be copied cheaply,
/// or at all, so it is followed where it goes: every exchange of the partition tells the holder,
/// which then points at the pivot's new slot. Either way `*pivo` is the pivot.
///
/// Ownership: the copy is the holder's; the followed element stays in the caller's range.
/// Costs: O(1) a question, O(1) an exchange.
#ifndef ORDENACAOINTERNA_COMUM_PIVO_H
#define ORDENACAOINTERNA_COMUM_PIVO_H

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace cap4_ordenacaointerna::comum {

/// Whether elements of type V are held by copy: trivially copyable and no wider than two
/// pointers, so that the copy costs nothing and cannot fail.
template <typename V>
constexpr bool copiaPivo = std::is_trivially_copyable<V>::value && sizeof(V) <= 2 * sizeof(void*);

/// The pivot of a partition over iterators of type It; see the file's description.
template <typename It, bool = copiaPivo<typename std::iterator_traits<It>::value_type>>
class Pivo {
 public:
  /// Holds the element that stands at `onde`.
  explicit Pivo(It onde) : x(*onde) {}
  const typename std::iterator_traits<It>::value_type& operator*() const { return x; }
  /// Exchanges *a and *b, the only move a partition makes, keeping `*this` on the pivot.
  void troca(It a, It b) { std::iter_swap(a, b); }

 private:
  typename std::iterator_traits<It>::value_type x;
};

template <typename It>
class Pivo<It, false> {
 public:
  explicit Pivo(It inicio) : onde(inicio) {}
  const typename std::iterator_traits<It>::value_type& operator*() const { return *onde; }
  void troca(It a, It b) {
    std::iter_swap(a, b);
    if (onde == a)
      onde = b;
    else if (onde == b)
      onde = a;
  }

 private:
  It onde;  ///< where the pivot stands now
};

}  // namespace cap4_ordenacaointerna::comum

#endif
