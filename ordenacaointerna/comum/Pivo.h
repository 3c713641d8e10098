/// @file
/// Pivo: how a partition holds its pivot while the exchanges move it about.
///
/// Design: the pivot must stay the same element for a whole partition, even after an exchange
/// has moved it. A pointer or a number is copied once, into a register, which is what the item
/// path always did; any other element (a string, a move-only element) cannot be copied cheaply,
/// or at all, so it is followed where it goes: every exchange of the partition tells the holder,
/// which then points at the pivot's new slot. Either way `*pivo` is the pivot.
///
/// The observer (ordenacaointerna/comum/Observador.h) hears what the holder does, told where its
/// caller stands: a copy taken into hand when the holder is made and let go of by `solta`, and
/// every exchange; a followed pivot is held by no variable, so it is only the exchanges.
///
/// Ownership: the copy is the holder's; the followed element stays in the caller's range.
/// Costs: O(1) a question, O(1) an exchange.
#ifndef ORDENACAOINTERNA_COMUM_PIVO_H
#define ORDENACAOINTERNA_COMUM_PIVO_H

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "ordenacaointerna/comum/Observador.h"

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
  template <typename Observador>
  Pivo(It onde, Observador& observador, Origem origem = Origem()) : x(*onde) {
    observador.segura(onde, origem);
  }
  const typename std::iterator_traits<It>::value_type& operator*() const { return x; }
  /// Exchanges *a and *b, the only move a partition makes, keeping `*this` on the pivot.
  template <typename Observador>
  void troca(It a, It b, Observador& observador, Origem onde = Origem()) {
    std::iter_swap(a, b);
    observador.troca(a, b, onde);
  }
  /// The holder is done with the pivot: the copy is let go of.
  template <typename Observador>
  void solta(Observador& observador, Origem onde = Origem()) {
    observador.solta(onde);
  }

 private:
  typename std::iterator_traits<It>::value_type x;
};

template <typename It>
class Pivo<It, false> {
 public:
  template <typename Observador>
  Pivo(It inicio, Observador& /*observador*/, Origem /*origem*/ = Origem()) : onde(inicio) {}
  const typename std::iterator_traits<It>::value_type& operator*() const { return *onde; }
  template <typename Observador>
  void troca(It a, It b, Observador& observador, Origem origem = Origem()) {
    std::iter_swap(a, b);
    observador.troca(a, b, origem);
    if (onde == a)
      onde = b;
    else if (onde == b)
      onde = a;
  }
  template <typename Observador>
  void solta(Observador& /*observador*/, Origem /*origem*/ = Origem()) {}

 private:
  It onde;  ///< where the pivot stands now
};

}  // namespace cap4_ordenacaointerna::comum

#endif
