/// @file
/// selecaoParcial: partial selection sort, k passes each bringing the least of the rest to the
/// front by one exchange.
///
/// Contract: with 1 <= k <= n = ultimo - primeiro, leaves the k smallest in [primeiro,
/// primeiro + k), ascending, and the others behind them; the range stays a permutation of itself
/// whatever the order answers. Among equal least elements the first one is taken, and the
/// exchange is made even when it is with itself.
///
/// Questions asked: antes(candidate, least so far). Costs: exactly (n - 1) + ... + (n - k)
/// comparisons and k exchanges; no memory.
#ifndef ORDENACAOINTERNA_NUCLEO_SELECAOPARCIAL_H
#define ORDENACAOINTERNA_NUCLEO_SELECAOPARCIAL_H

#include <algorithm>
#include <iterator>

namespace cap4_ordenacaointerna::nucleo {

template <typename It, typename Ordem, typename Observador>
void selecaoParcial(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
                    Ordem& ordem, Observador& observador) {
  const It fim = primeiro + k;
  // [primeiro, i) holds the i - primeiro smallest, ascending
  for (It i = primeiro; i != fim; ++i) {
    It menor = i;
    for (It j = i + 1; j != ultimo; ++j)  // *menor is the first least of [i, j)
      if (ordem.antes(*j, *menor)) menor = j;
    std::iter_swap(i, menor);
    observador.troca(i, menor);
  }
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
