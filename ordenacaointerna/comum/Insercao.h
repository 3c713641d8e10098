/// @file
/// The insertion step that the insertion sorts share: an element in hand goes into an ascending
/// run, the elements after it moving up one slot.
///
/// Design: the item path keeps a sentinel, the element in hand itself, in the slot before the
/// first (its slot 0), so its scan needs no bound: an element does not come before itself, and
/// that comparison stops it. A range has no slot before its first element, so its scan stops at
/// the bound instead, one comparison earlier. ComSentinela and SemSentinela choose between the
/// two; every other step is the same code. With ComSentinela the sentinel is written by the
/// caller (it is part of what the item path's methods leave), and a scan that passes it (an
/// order that puts the element before itself) is held there and lands the element in the first
/// slot.
///
/// The observer (ordenacaointerna/comum/Observador.h) hears each move as it is made: the element
/// taken into hand, each element moved up one slot, the sentinel written, the element put down. It
/// is optional where the functions are used outside the methods.
///
/// Questions asked, with the receiver first: antes(x, element), from the hole downwards.
/// Costs: one comparison per element moved, plus the one that stops the scan.
#ifndef ORDENACAOINTERNA_COMUM_INSERCAO_H
#define ORDENACAOINTERNA_COMUM_INSERCAO_H

#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Observador.h"

namespace cap4_ordenacaointerna::comum {

/// The slot before `primeiro` exists and holds the element in hand (the item path's slot 0).
struct ComSentinela {
  static constexpr bool temSentinela = true;
};
/// Nothing before `primeiro` may be read or written (the range path).
struct SemSentinela {
  static constexpr bool temSentinela = false;
};

/// With [primeiro, buraco) ascending and the slot `buraco` free, moves up one slot the elements
/// of [primeiro, buraco) that x comes before, from the last one down, and returns the slot left
/// free for x (the caller puts x there).
template <typename Sentinela, typename It, typename T, typename Ordem,
          typename Observador = ObservadorVazio>
It abreEspaco(It primeiro, It buraco, const T& x, Ordem& ordem,
              Observador&& observador = Observador()) {
  if constexpr (Sentinela::temSentinela) {
    const It sentinela = primeiro - 1;
    It p = buraco - 1;
    // The hole is p + 1; x comes before what stood in [p + 1, buraco), now in [p + 2, buraco].
    while (ordem.antes(x, *p)) {
      p[1] = std::move(*p);
      observador.escreve(p + 1, p);
      if (p == sentinela) break;
      --p;
    }
    return p + 1;
  } else {
    It p = buraco;
    // The hole is p; x comes before what stood in [p, buraco), now in [p + 1, buraco].
    while (p != primeiro && ordem.antes(x, p[-1])) {
      *p = std::move(p[-1]);
      observador.escreve(p, p - 1);
      --p;
    }
    return p;
  }
}

/// Puts x, the element in hand, into the ascending [primeiro, buraco) whose next slot `buraco` is
/// free: abreEspaco, then x moved into the slot it leaves free.
template <typename Sentinela, typename It, typename T, typename Ordem, typename Observador>
void insereEmOrdem(It primeiro, It buraco, T& x, Ordem& ordem, Observador& observador) {
  const It livre = abreEspaco<Sentinela>(primeiro, buraco, x, ordem, observador);
  *livre = std::move(x);
  observador.poe(livre);
}

/// Writes the item path's sentinel, a copy of the element in hand, into the slot before
/// `primeiro`; a range has none.
template <typename Sentinela, typename It, typename T, typename Observador>
void poeSentinela(It primeiro, const T& x, Observador& observador) {
  if constexpr (Sentinela::temSentinela) {
    primeiro[-1] = x;
    observador.poeCopia(primeiro - 1);
  }
}

/// Writes the item path's sentinel, a copy of the element at `de`, which keeps it, into the slot
/// before `primeiro`; a range has none.
template <typename Sentinela, typename It, typename Observador>
void copiaSentinela(It primeiro, It de, Observador& observador) {
  if constexpr (Sentinela::temSentinela) {
    primeiro[-1] = *de;
    observador.copia(primeiro - 1, de);
  }
}

/// Insertion sort of [primeiro, ultimo), stable, bounded by the range (no sentinel).
template <typename It, typename Ordem, typename Observador = ObservadorVazio>
void insercaoEmFaixa(It primeiro, It ultimo, Ordem& ordem, Observador&& observador = Observador()) {
  if (primeiro == ultimo) return;
  for (It i = primeiro + 1; i != ultimo; ++i) {  // [primeiro, i) ascending
    typename std::iterator_traits<It>::value_type x = std::move(*i);
    observador.toma(i);
    insereEmOrdem<SemSentinela>(primeiro, i, x, ordem, observador);
  }
}

}  // namespace cap4_ordenacaointerna::comum

#endif
