/// @file
/// selecionaLinear: the guaranteed finish of `encontraPivo`, selection by the median of medians.
///
/// Contract: with [primeiro, ultimo) non-empty and `alvo` in it, leaves at `alvo` the element a
/// full sort of the range puts there, nothing before it that comes after it and nothing after it
/// that comes before it, in place, by exchanges and insertions only. A range of at most
/// faixaPequena elements is sorted by insertion. A larger one gathers at its front the median
/// of each group of five (each group sorted by insertion), selects the median of those medians
/// by itself, and partitions the range three ways around it: before, equal, after; the pivot is
/// kept in the equal band, which is therefore never empty, and the search goes on in the part
/// that holds `alvo`, if any.
///
/// Questions asked, with the receiver first: the insertions' antes(x, element), and compara
/// (element, pivot) once per element of a three-way partition (one call of `compara` on the item
/// path, at most two of `menor` on a range). Costs: a round over m elements asks at most 2m
/// questions sorting its groups and m - 1 partitioning, then recurses on a fifth of the range
/// and goes on with at most 7/10 of it plus 3; counting a three-way question as two, that is at
/// most 4m a round, and the recurrence T(m) <= 4m + T(m/5) + T(7m/10 + 3), insertion sorts of up
/// to 20 elements below, stays below 40m for every m (it approaches 40m only as m grows without
/// bound; with one call a three-way question, as on the item path, below 30m). So at most
/// maximoDeComparacoesSelecionaLinear(L) = 40L for L elements, on both paths. No memory; the
/// recursion is on a fifth of the range, so its depth is O(log L).
///
/// Safety: whatever the order answers, every step stays inside the range, each round keeps its
/// pivot out of both sides, so the range shrinks and the call ends, and the range stays a
/// permutation of itself. A part larger than a strict weak order can leave ends the call (a
/// consistent order never makes one), so the bound holds for every order.
#ifndef ORDENACAOINTERNA_NUCLEO_SELECIONALINEAR_H
#define ORDENACAOINTERNA_NUCLEO_SELECIONALINEAR_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/comum/Insercao.h"
#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Pivo.h"

namespace cap4_ordenacaointerna::nucleo {

/// The most comparisons (calls of `compara` or of `menor`) selecionaLinear makes on a range of
/// len elements.
constexpr long long maximoDeComparacoesSelecionaLinear(long long len) {
  return 40 * len;
}

/// Ranges of at most this many elements are sorted by insertion.
constexpr int faixaPequena = 20;

template <typename It, typename Ordem, typename Observador>
void selecionaLinear(It primeiro, It alvo, It ultimo, Ordem& ordem, Observador& observador) {
  observador.entra(comum::Rotina::selecionaLinear, primeiro, ultimo);
  for (;;) {  // the element that belongs at alvo lies in [primeiro, ultimo)
    if (ultimo - primeiro <= faixaPequena) {
      comum::insercaoEmFaixa(primeiro, ultimo, ordem, observador);
      break;
    }
    // The median of each group of five, gathered in [primeiro, primeiro + grupos).
    const auto grupos = (ultimo - primeiro) / 5;
    for (decltype(ultimo - primeiro) g = 0; g < grupos; ++g) {
      const It inicio = primeiro + 5 * g;
      comum::insercaoEmFaixa(inicio, inicio + 5, ordem, observador);
      std::iter_swap(primeiro + g, inicio + 2);
      observador.troca(primeiro + g, inicio + 2);
    }
    const It meio = primeiro + (grupos - 1) / 2;
    nucleo::selecionaLinear(primeiro, meio, primeiro + grupos, ordem, observador);
    // Three-way partition around x, kept in the middle band, so the band is never empty.
    std::iter_swap(primeiro, meio);
    observador.troca(primeiro, meio);
    observador.pivo(primeiro);
    comum::Pivo<It> x(primeiro, observador);
    It menores = primeiro;  // [primeiro, menores) before x, [menores, i) equal to it
    It maiores = ultimo;    // [maiores, ultimo) after x
    for (It i = primeiro + 1; i < maiores;) {
      const int c = ordem.compara(*i, *x);
      if (c < 0) {
        x.troca(menores++, i++, observador);
      } else if (c > 0) {
        x.troca(i, --maiores, observador);
      } else {
        ++i;
      }
    }
    x.solta(observador);
    // A strict weak order leaves after x none of the medians of [primeiro, meio] and the two of
    // each one's group that come before it, and before x none of the others and their two that
    // come after them. A part larger than that means the order is none, and then any arrangement
    // will do: stopping keeps the bound below for every order.
    const auto len = ultimo - primeiro;
    const auto maximoAntes = len - 3 * (grupos - (grupos - 1) / 2);
    const auto maximoDepois = len - 3 * ((grupos - 1) / 2 + 1);
    if (alvo < menores) {
      if (menores - primeiro > maximoAntes) break;
      ultimo = menores;
    } else if (alvo >= maiores) {
      if (ultimo - maiores > maximoDepois) break;
      primeiro = maiores;
    } else {
      break;
    }
  }
  observador.sai(comum::Rotina::selecionaLinear);
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
