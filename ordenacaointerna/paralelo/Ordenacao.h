/// @file
/// The parallel sort: quicksort whose partitions are parallel ones, whose two parts are sorted
/// at once, and whose parts below a leaf's size are sorted by the sequential call.
///
/// Design: the pivot is the median of a sample of amostraOrdenacao; each part is a task of the
/// engine's, so the parallel partitions of the upper levels and the sequential sorts of the
/// leaves share the threads by work stealing. A leaf is the larger of folhaMinima and the range
/// over partesPorThread a thread, so that there are enough leaves to balance the threads and no
/// leaf so small that its parallel split costs more than it saves. A step that puts nothing
/// before its pivot splits off the pivot's equals, which are in place, so few distinct keys cost
/// one step a distinct key at most. The recursion stops at profundidadeDaOrdenacao levels whatever
/// the parts' sizes, and the sequential call sorts what is left with its own guarantee.
///
/// Ownership: none. Costs: maximoDeComparacoesOrdenacaoParalela(m, threads); memory, the
/// partitions' lists and the engine's tasks; stack O(depth), the depth bounded as said.
#ifndef ORDENACAOINTERNA_PARALELO_ORDENACAO_H
#define ORDENACAOINTERNA_PARALELO_ORDENACAO_H

#include "ordenacaointerna/paralelo/Amostra.h"
#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/paralelo/Tarefas.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// Sorts [lo, hi): parts of at most `folha` elements, and every part at `profundidade` levels
/// down, by the sequential call.
template <class L, class It, class Menor>
void ordenaParalelo(It lo, It hi, Menor& menor, long long folha, long long profundidade,
                    long long threads) {
  // Each turn either hands [lo, hi) on, or splits it; a split with nothing before the pivot
  // leaves one part only, which the next turn takes, one level further down.
  for (;; --profundidade) {
    if (hi - lo <= folha || profundidade == 0) {
      ordenaParcial(lo, hi, hi, menor);
      return;
    }
    ordenaAmostra(lo, hi, L::amostraDaOrdenacao, menor);
    std::iter_swap(lo, lo + L::amostraDaOrdenacao / 2);
    const Divisao<It> divisao = particionaEmTorno<L>(lo, hi, menor, threads);
    if (divisao.inicio != lo) {
      emParalelo(
          [&] { ordenaParalelo<L>(lo, divisao.inicio, menor, folha, profundidade - 1, threads); },
          [&] { ordenaParalelo<L>(divisao.fim, hi, menor, folha, profundidade - 1, threads); });
      return;
    }
    lo = divisao.fim;
  }
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
