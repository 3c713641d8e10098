/// @file
/// The parallel filter: the few smallest (or largest) of a range gathered at its front (or back),
/// for a k, or a rank near either end, that is small against the range.
///
/// Design: the range is cut into one block a thread; every block brings its k smallest (largest)
/// to its own front (back) with the sequential selecionaNesimo, which for a small k is one
/// read-mostly scan; the blocks' k each are then exchanged, in parallel, to the first (last)
/// blocks * k positions of the range, which lie in the first (last) block, beyond that block's own
/// k. The k smallest of the range are among them, since each is among the k smallest of its block,
/// and everything left outside is after (before) all of them but those k. The caller finishes
/// with one sequential call over the gathered elements.
///
/// Requires blocks * k <= the size of a block (usaFiltroParalelo). Ownership: none; no
/// allocation. Costs: maximoDeComparacoesFiltroParalelo without the caller's last call; blocks * k
/// exchanges; span O(n / threads).
#ifndef ORDENACAOINTERNA_PARALELO_FILTRO_H
#define ORDENACAOINTERNA_PARALELO_FILTRO_H

#include <algorithm>

#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/paralelo/Particao.h"
#include "ordenacaointerna/paralelo/Tarefas.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// Which end a filter gathers.
enum class Extremo {
  menores,  ///< the k smallest, at the front
  maiores   ///< the k largest, at the back
};

/// Gathers the k smallest (or largest) of [lo, hi) among the blocks * k elements at its front
/// (back), and returns the end (the start) of those.
template <class It, class Menor>
It reuneExtremos(It lo, long long k, It hi, Extremo extremo, Menor& menor, long long threads) {
  const long long m = hi - lo;
  const long long blocos = blocosDoFiltro(threads);
  const bool menores = extremo == Extremo::menores;
  // The k kept of block b, at its front or its back.
  auto guardadosDe = [&](long long b) {
    return menores ? lo + inicioDoBloco(m, blocos, b) : lo + (inicioDoBloco(m, blocos, b + 1) - k);
  };
  paraCadaBloco(blocos, [&](long long b) {
    const It inicio = lo + inicioDoBloco(m, blocos, b);
    const It fim = lo + inicioDoBloco(m, blocos, b + 1);
    selecionaNesimo(inicio, menores ? inicio + (k - 1) : fim - k, fim, menor);
  });
  // Block b's k go to the b-th k of the front, or the (blocos - 1 - b)-th k from the back; the
  // block at that end keeps its own where they are.
  paraCadaBloco(blocos, [&](long long b) {
    const It destino = menores ? lo + b * k : hi - (blocos - b) * k;
    const It guardados = guardadosDe(b);
    if (guardados != destino) std::swap_ranges(guardados, guardados + k, destino);
  });
  return menores ? lo + blocos * k : hi - blocos * k;
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
