/// @file
/// The partition step of `ordena` and `encontraPivo`: a range rearranged around the element in
/// its middle.
///
/// Contract: particao(primeiro, ultimo) takes as pivot the element at primeiro + (len - 1) / 2
/// when it begins (the middle slot (esq + dir) / 2 of the item path), and compares against that
/// same element even after an exchange has moved it. Two scans run towards each other: the left
/// one steps over the elements that come before the pivot, the right one over those that come
/// after it; both stop at elements equal to the pivot, which are exchanged as well. It returns
/// where they met: nothing in [primeiro, fimEsquerda) comes after the pivot, nothing in
/// [inicioDireita, ultimo) before it; primeiro <= fimEsquerda <= inicioDireita <= ultimo, and
/// with a consistent order the gap between the parts is empty or one element equal to the pivot.
/// (The item path's LimitesParticao{i, j} is {inicioDireita, fimEsquerda - 1} in slots.)
///
/// Questions asked, with the receiver first: depois(pivot, left element) and antes(pivot, right
/// element). Costs: at most len + 2 comparisons; exchanges only, so the range holds a permutation
/// of itself at every moment.
///
/// Safety: with a consistent order the left scan's first pass stops at the pivot at the latest
/// and later passes at the elements just exchanged, and likewise the right scan. The scans still
/// carry the bounds of the range, for any other order; each tests its bound only when it steps
/// on, so the comparison that stops it costs no test, and the bounds never change an array under
/// a consistent order. Neither scan leaves [primeiro, ultimo), whatever the order answers.
#ifndef ORDENACAOINTERNA_NUCLEO_PARTICAO_H
#define ORDENACAOINTERNA_NUCLEO_PARTICAO_H

#include <cassert>
#include <iterator>

#include "ordenacaointerna/comum/Pivo.h"

namespace cap4_ordenacaointerna::nucleo {

/// Where the two scans of a partition met.
template <typename It>
struct Limites {
  It fimEsquerda;    ///< one past the left part: nothing in [primeiro, fimEsquerda) after the pivot
  It inicioDireita;  ///< the right part: nothing in [inicioDireita, ultimo) before the pivot
};

/// Partitions the non-empty [primeiro, ultimo) around its middle element; see the file's
/// description.
template <typename It, typename Ordem, typename Observador>
Limites<It> particao(It primeiro, It ultimo, Ordem& ordem, Observador& observador) {
  assert(primeiro < ultimo);
  const It meio = primeiro + (ultimo - primeiro - 1) / 2;
  observador.particiona(primeiro, ultimo, meio);
  comum::Pivo<It> x(meio, observador);
  const It derradeiro = ultimo - 1;
  It i = primeiro;  // the left scan
  It j = ultimo;    // one past the right scan's element, so that it never leaves the range
  for (;;) {        // nothing in [primeiro, i) comes after x, nothing in [j, ultimo) before it
    while (ordem.depois(*x, *i) && i++ != derradeiro) {
    }
    while (ordem.antes(*x, j[-1]) && --j != primeiro) {
    }
    if (i >= j) break;
    x.troca(i, j - 1, observador);
    ++i;
    --j;
    if (i >= j) break;
  }
  x.solta(observador);
  observador.particionou(j, i);
  return {j, i};
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
