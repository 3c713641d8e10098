/// @file
/// tevosortParcial: the buffered partial sort, which gathers the candidates for the k smallest
/// at the front and cuts them back to k whenever they reach 2k.
///
/// Contract: with 1 <= k <= n = ultimo - primeiro, leaves the k smallest in [primeiro,
/// primeiro + k), ascending, and the others behind them. When 2k >= n it is ordena over the
/// whole range. Otherwise encontraPivo brings the largest of the first k to slot k, the pivot;
/// one scan then takes each later element that does not come after the pivot (equal ones are
/// taken) into the candidate region [primeiro, primeiro + m), by an exchange, and each time m
/// reaches 2k, encontraPivo cuts the region back to its k smallest, with the new pivot at slot k
/// (m = k again); last, ordena orders the region. Slot k holds the pivot all along, so the pivot
/// only changes at a re-selection, and never rises: an element that comes after it when scanned
/// cannot be among the k smallest, and stays behind the region for good.
///
/// Questions asked, with the receiver first: depois(element, pivot) once per element past k,
/// and those of encontraPivo and ordena. Costs: about n + O(k log n) comparisons expected when
/// 2k < n; at most maximoDeComparacoesTevosortParcial(n, k) = 133n + 512 + 8k lg k when 2k < n,
/// quicksortParcial's bound otherwise: at most n / k - 1 re-selections, each after k elements
/// taken and at most 116k + 256 over its 2k slots, which is at most 132n for k >= 16 (for smaller
/// k the runs over at most 30 slots stay on the plain path, at most 2k + 5 a scanned element), the
/// scan n, the first selection and the last ordena over 2k the rest. No memory.
///
/// Safety: whatever the order answers, every step stays inside the range and the range stays a
/// permutation of itself.
#ifndef ORDENACAOINTERNA_NUCLEO_TEVOSORTPARCIAL_H
#define ORDENACAOINTERNA_NUCLEO_TEVOSORTPARCIAL_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/comum/Pivo.h"
#include "ordenacaointerna/nucleo/EncontraPivo.h"
#include "ordenacaointerna/nucleo/Ordena.h"

namespace cap4_ordenacaointerna::nucleo {

/// The most comparisons tevosortParcial makes on n elements for a given k; a k above n counts as
/// n.
constexpr long long maximoDeComparacoesTevosortParcial(long long n, long long k) {
  if (2 * k >= n) return maximoDeComparacoesQuicksortParcial(n, k);
  return 133 * n + 512 + 8 * k * comum::bitsDe(k);
}

template <typename It, typename Ordem, typename Observador>
void tevosortParcial(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                     Ordem& ordem, Observador& observador) {
  if (k >= (ultimo - primeiro) - k) {
    nucleo::ordena(primeiro, ultimo, k, ordem, observador);
    return;
  }
  const It kesimo = primeiro + (k - 1);
  nucleo::encontraPivo(primeiro, kesimo, primeiro + k, ordem, observador);
  observador.pivo(kesimo);
  comum::Pivo<It> x(kesimo, observador);
  It regiao = primeiro + k;  // one past the candidates
  observador.candidatos(primeiro, regiao);
  // [primeiro, kesimo] holds k elements not after x; [kesimo + 1, regiao) further candidates;
  // [regiao, i) elements that can no longer be among the k smallest.
  for (It i = primeiro + k; i != ultimo; ++i) {
    if (ordem.depois(*i, *x)) continue;
    std::iter_swap(regiao, i);
    observador.troca(regiao, i);
    ++regiao;
    observador.candidatos(primeiro, regiao);
    // Only a taken element changes the region, so only then can it have reached 2k.
    if (regiao - primeiro == 2 * k) {
      nucleo::encontraPivo(primeiro, kesimo, regiao, ordem, observador);
      x.solta(observador);
      x = comum::Pivo<It>(kesimo, observador);
      observador.pivo(kesimo);
      regiao = primeiro + k;
      observador.candidatos(primeiro, regiao);
    }
  }
  x.solta(observador);
  nucleo::ordena(primeiro, regiao, k, ordem, observador);
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
