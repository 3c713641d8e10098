/// @file
/// The parallel sort: quicksort whose partitions are parallel ones, whose two parts are sorted
/// at once, and whose parts below a leaf's size are sorted by the sequential call.
///
/// Design: the range is to be cut into partesDaOrdenacao parts of about equal size, partesPorThread
/// a thread, each sorted by the sequential call: every full parallel pass costs as much as the
/// next, so the fewest levels that give every thread its share are the fastest. A split of p
/// parts takes as pivot the sample's element at the quantile (p / 2) / p (a sample of
/// amostraOrdenacao), and gives each side the parts its size asks for; each side is a task of the
/// engine's, so the parallel partitions of the upper levels and the sequential sorts of the
/// leaves share the threads by work stealing. Each side also gets the share of the threads its
/// parts ask for, and partitions with that many; a side of one thread partitions in its own task,
/// which costs one pass where a parallel partition costs its blocks' pass and the exchanges of
/// the misplaced runs after it. No part below folhaMinima is split. A step that puts
/// nothing before its pivot splits off the pivot's equals, which are in place, so few distinct keys
/// cost one step a distinct key at most. The recursion stops at profundidadeDaOrdenacao levels
/// whatever the parts' sizes, and the sequential call sorts what is left with its own guarantee.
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

/// Sorts [lo, hi) as `partes` parts of about equal size, each sorted by the sequential call, as
/// is every part at `profundidade` levels down and every part of at most L::folha elements; its
/// partitions on `threads` threads.
template <class L, class It, class Menor>
void ordenaParalelo(It lo, It hi, Menor& menor, long long partes, long long profundidade,
                    long long threads) {
  // Each turn either hands [lo, hi) on, or splits it; a split with nothing before the pivot
  // leaves one part only, which the next turn takes, one level further down.
  for (;; --profundidade) {
    const long long m = hi - lo;
    if (partes < 2 || m <= L::folha || profundidade == 0) {
      ordenaParcial(lo, hi, hi, menor);
      return;
    }
    // The pivot at the sample's quantile that leaves half the parts before it.
    ordenaAmostra(lo, hi, L::amostraDaOrdenacao, menor);
    std::iter_swap(lo, lo + L::amostraDaOrdenacao * (partes / 2) / partes);
    const Divisao<It> divisao = particionaEmTorno<L>(lo, hi, menor, threads);
    if (divisao.inicio != lo) {
      // Each side gets the parts its size asks for, so that a pivot off its quantile still
      // leaves parts of about equal size.
      const long long antes = divisao.inicio - lo;
      long long partesAntes = (partes * antes + m / 2) / m;
      partesAntes = partesAntes < 1 ? 1 : partesAntes > partes - 1 ? partes - 1 : partesAntes;
      // And the threads its parts ask for: once a part has one thread, its partitions are its
      // own task's, with no blocks to hand out and no misplaced runs to exchange.
      long long threadsAntes = (threads * partesAntes + partes / 2) / partes;
      threadsAntes = threadsAntes < 1 ? 1 : threadsAntes;
      const long long threadsDepois = threads - threadsAntes < 1 ? 1 : threads - threadsAntes;
      emParalelo(
          [&] {
            ordenaParalelo<L>(lo, divisao.inicio, menor, partesAntes, profundidade - 1,
                              threadsAntes);
          },
          [&] {
            ordenaParalelo<L>(divisao.fim, hi, menor, partes - partesAntes, profundidade - 1,
                              threadsDepois);
          });
      return;
    }
    lo = divisao.fim;
  }
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
