/// @file
/// The fast path's detection of descending inputs, and of inputs of a few long runs: a reversed
/// input costs a scan and a reversal, or, for a small prefix, only the exchanges of its few
/// elements (QuaseOrdenado.h takes the inputs in order and nearly so); a few long runs tell that
/// few elements would enter the filter, and a selection's sample that seldom descends, or a few
/// stretches of a smaller range that seldom turn, that its range is of long runs (Selecao.h).
///
/// Costs: descendente at most m - 1 + larguraFiltro comparisons, ateVoltas m - 1, longasCorridas
/// comparacoesDasCorridas; trocaPontas none. Safety: the scans are bounded by the range, whatever
/// `menor` answers.
#ifndef ORDENACAOINTERNA_RAPIDO_MONOTONIA_H
#define ORDENACAOINTERNA_RAPIDO_MONOTONIA_H

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"

namespace cap4_ordenacaointerna::rapido {

/// Tells whether [lo, hi) is descending: one scan that stops at the first element out of step.
/// Cheap elements are judged larguraFiltro pairs at a time (algumNoTrecho); the stretch that
/// holds one out of step is judged again pair by pair.
template <class It, class Menor>
bool descendente(It lo, It hi, Menor& menor) {
  using V = typename std::iterator_traits<It>::value_type;
  if (hi - lo < 2) return true;
  It i = lo + 1;
  if constexpr (barato<V>) {
    while (hi - i >= larguraFiltro &&  // [lo, i) descending
           !algumNoTrecho<sizeof(V), larguraFiltro>(
               [&](int j) { return static_cast<bool>(menor(i[j - 1], i[j])); }))
      i += larguraFiltro;
  }
  while (i != hi && !menor(*(i - 1), *i))
    ++i;  // [lo, i) descending
  return i == hi;
}

/// Tells whether [lo, hi) turns at most `limite` times (between each pair of neighbours and the
/// next, a descent where there was none, or the reverse), or descends at most `limiteDeQuedas`
/// times (an element before its predecessor), spread out: no more than one beyond an even share
/// of them before any point. A range in order, reversed or an organ pipe turns at most once; a
/// sawtooth turns twice at each of its few descents; random keys turn at 2 pairs in 3 and descend
/// at 1 in 2, so the scan, which stops where both are past their limits, costs them a stretch of
/// larguraFiltro or some 3 limite / 2 comparisons. At most m - 1 comparisons.
template <class It, class Menor>
bool ateVoltas(It lo, It hi, Menor& menor, long long limite, long long limiteDeQuedas = -1) {
  using V = typename std::iterator_traits<It>::value_type;
  if (hi - lo < 3) return true;
  bool desceu = static_cast<bool>(menor(lo[1], lo[0]));
  long long voltas = 0, quedas = desceu ? 1 : 0;
  // Past both limits, or the descents among [lo, ate) more than one beyond an even share of
  // limiteDeQuedas: a sawtooth of too many teeth is told by its first few (read to its fifth
  // descent, 10^5 doubles of period 4096 took 8-10% longer to select from).
  const long long m = hi - lo;
  const auto passou = [&](It ate) {
    return voltas > limite &&
           (quedas > limiteDeQuedas || limiteDeQuedas * (ate - lo) < (quedas - 1) * m);
  };
  It i = lo + 2;
  if constexpr (barato<V>) {
    // A stretch at a time, with no branch on the answers within it: the scan a long sawtooth
    // reads to its end.
    while (hi - i >= larguraFiltro) {  // the turns and descents among [lo, i) counted
      unsigned voltasNoTrecho = 0, quedasNoTrecho = 0;
      for (int j = 0; j < larguraFiltro; ++j) {
        const bool desce = static_cast<bool>(menor(i[j], i[j - 1]));
        voltasNoTrecho += desce != desceu ? 1u : 0u;
        quedasNoTrecho += desce ? 1u : 0u;
        desceu = desce;
      }
      voltas += voltasNoTrecho;
      quedas += quedasNoTrecho;
      i += larguraFiltro;
      if (passou(i)) return false;
    }
  }
  for (; i != hi; ++i) {  // the turns and descents among [lo, i) counted
    const bool desce = static_cast<bool>(menor(i[0], i[-1]));
    voltas += desce != desceu ? 1 : 0;
    quedas += desce ? 1 : 0;
    if (passou(i + 1)) return false;
    desceu = desce;
  }
  return true;
}

/// Tells whether [lo, hi), of at least trechosDasCorridas larguraDoTrecho elements, is likely of
/// long runs: trechosDasCorridas stretches of larguraDoTrecho elements, one at a place drawn in
/// each of as many equal parts, each turning at most voltasPorTrecho times (ateVoltas, which
/// reads a stretch of cheap elements with no branch on the answers). Pseudo-random places, so that
/// no input made for fixed ones (a period in step with them) passes for long runs and takes the
/// branchy scans, which cost random keys three times the blocks, though never a comparison more;
/// drawn by a generator of their own, so that the pivots' draws after it are those of a run that
/// did not look. At most comparacoesDasCorridas comparisons.
template <class It, class Menor>
bool longasCorridas(It lo, It hi, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  const D parte = (hi - lo) / trechosDasCorridas;
  Sorteio sorteio(static_cast<std::uint64_t>(hi - lo));
  for (D j = 0; j < trechosDasCorridas; ++j) {  // the stretches of parts [0, j) of few turns
    const It inicio = lo + (j * parte + sorteio.abaixoDe(parte - larguraDoTrecho + 1));
    if (!ateVoltas(inicio, inicio + larguraDoTrecho, menor, voltasPorTrecho)) return false;
  }
  return true;
}

/// The comparisons longasCorridas makes at most.
constexpr long long comparacoesDasCorridas = trechosDasCorridas * (larguraDoTrecho - 1);

/// For a descending [lo, hi) and 2m <= hi - lo: brings its m smallest, ascending, to the front
/// (they are its last m, reversed), in m exchanges; the others stay behind them, so the m-th is
/// where a sort puts it. What a small k needs of a descending input, without reversing all of it.
template <class It>
void trocaPontas(It lo, typename std::iterator_traits<It>::difference_type m, It hi) {
  for (typename std::iterator_traits<It>::difference_type i = 0; i < m; ++i)
    std::iter_swap(lo + i, hi - 1 - i);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
