/// @file
/// The fast path's sort of a range: quicksort on ParticaoEmBlocos.h's partitions, with a work
/// budget and a heap finish that make its worst case O(m log m), and insertion for small or
/// nearly sorted parts.
///
/// Design: the pivot is the median of 3 or the ninther of candidates drawn at pseudo-random
/// places (EscolhaDoPivo.h), so no input arranged for fixed places (the median-of-3 killer)
/// makes the splits lopsided, and there is no need to exchange elements after a lopsided split
/// (measured: the comparisons on every shape of the benchmarks within 3% either way). Only the
/// median moves, and a partition around it leaves a range in order as it was. When the pivot is
/// not above the element just before the range (known not to be above anything in it), its
/// equals are split off at once and never seen again, so few distinct keys cost O(n) a distinct
/// key. A partition that exchanged nothing is followed by an insertion sort that gives up after
/// limiteInsercaoParcial moves, so an already ordered part costs one scan; a range whose
/// candidates were in order takes Hoare's branchy scan, whose branches such a range makes
/// predictable, as does every part of a range the caller found of few turns. Every partition is
/// charged to the run's budget (orcamentoOrdenacao) before it is made; the one that would exceed it
/// is not made, and each range the run has left is finished by nucleo/TerminaComHeap.h's heap.
///
/// Costs: at most maximoDeComparacoesOrdenaFaixa(m) comparisons on any input; stack O(log m),
/// the smaller part recursed into; no allocation. Safety: whatever `menor` answers, every scan is
/// bounded by indices and the range keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_ORDENACAO_H
#define ORDENACAOINTERNA_RAPIDO_ORDENACAO_H

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "ordenacaointerna/comum/Insercao.h"
#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/nucleo/TerminaComHeap.h"
#include "ordenacaointerna/rapido/EscolhaDoPivo.h"
#include "ordenacaointerna/rapido/Limites.h"
#include "ordenacaointerna/rapido/ParticaoEmBlocos.h"

namespace cap4_ordenacaointerna::rapido {

/// Sorts [lo, hi) by insertion (ordenacaointerna/comum/Insercao.h); each scan stops at lo whatever
/// `menor` answers.
template <class It, class Menor>
void insercao(It lo, It hi, Menor& menor) {
  comum::OrdemMenor<Menor&> ordem{menor};
  comum::insercaoEmFaixa(lo, hi, ordem);
}

/// Sorts [lo, hi) by insertion unless that takes more than limiteInsercaoParcial moves; false,
/// with [lo, hi) still a permutation, when it gave up. It is tried on ranges likely in order, so an
/// element not before its predecessor costs that one comparison and no move (the insertion's own
/// comparisons, in its order): taking every element out and back cost a sort of keys 2% out of
/// place, n = 10^4 and 10^5 at -O2, from 1.6 to 1.4 times pdqsort's time on int32 keys and from
/// 1.6 to 1.25 on std::string keys.
template <class It, class Menor>
bool insercaoLimitada(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  comum::OrdemMenor<Menor&> ordem{menor};
  long long movidos = 0;
  for (It i = lo + 1; i != hi; ++i) {  // [lo, i) sorted
    if (!menor(*i, i[-1])) continue;
    auto x = std::move(*i);
    *i = std::move(i[-1]);
    const It j = comum::abreEspaco<comum::SemSentinela>(lo, i - 1, x, ordem);
    *j = std::move(x);
    movidos += i - j;
    if (movidos > limiteInsercaoParcial) return false;
  }
  return true;
}

/// Sorts [lo, hi) ascending by nucleo/TerminaComHeap.h's heap: the sort's guaranteed finish.
template <class It, class Menor>
void ordenaPorHeap(It lo, It hi, Menor& menor) {
  comum::OrdemMenor<Menor&> ordem{menor};
  comum::ObservadorVazio vazio;
  nucleo::terminaComHeap(lo, hi, hi - lo, ordem, vazio);
}

/// Sort within a run that charges `orcamento` and draws its pivots' candidates from `sorteio`:
/// [lo, hi) ends ascending. `antecessor` tells whether *(lo - 1) is known not to come after
/// anything in [lo, hi); `emOrdem`, whether the candidates of the range that held this one were
/// in order; `poucasVoltas`, whether the range of the run turns so few times (an organ pipe) that
/// every partition takes Hoare's scan.
template <class It, class Menor>
void ordenaFaixaComOrcamento(It lo, It hi, Menor& menor, comum::Orcamento& orcamento,
                             Sorteio& sorteio, bool antecessor, bool emOrdem, bool poucasVoltas) {
  using D = typename std::iterator_traits<It>::difference_type;
  for (;;) {
    const D m = hi - lo;
    if (m <= folhaOrdenacao) {
      insercao(lo, hi, menor);
      return;
    }
    if (!orcamento.cobra(maximoDeComparacoesParticao(m))) {
      ordenaPorHeap(lo, hi, menor);
      return;
    }
    // A range whose nine candidates were in order, or three after a range whose were, is
    // likely in order: Hoare's scan, whose branches it makes predictable, beats the blocks there.
    // So it does on every part of a range of a few long runs, each part itself of a few runs,
    // though its candidates, drawn at pseudo-random places, are not in order.
    const bool candidatosEmOrdem = escolhePivo(lo, hi, menor, sorteio);
    const bool ramificada = poucasVoltas || (candidatosEmOrdem && (m > limiarNinther || emOrdem));
    emOrdem = candidatosEmOrdem;
    if (antecessor && !menor(*(lo - 1), *lo)) {
      lo = particaoEsquerda(lo, hi, menor, ramificada) + 1;
      continue;
    }
    const Divisao<It> p = particaoDireita(lo, hi, menor, ramificada);
    const D esquerda = p.pivo - lo;
    const D direita = hi - p.pivo - 1;
    if (p.semTrocas && orcamento.cobra(2 * m + 2 * limiteInsercaoParcial)) {
      // Each side costs a comparison an element, one a move, and its last insertion's moves.
      if (insercaoLimitada(lo, p.pivo, menor) && insercaoLimitada(p.pivo + 1, hi, menor)) return;
    }
    // The smaller part by recursion, the larger by the loop: the stack stays O(log m).
    if (esquerda < direita) {
      ordenaFaixaComOrcamento(lo, p.pivo, menor, orcamento, sorteio, antecessor, emOrdem,
                              poucasVoltas);
      lo = p.pivo + 1;
      antecessor = true;
    } else {
      ordenaFaixaComOrcamento(p.pivo + 1, hi, menor, orcamento, sorteio, true, emOrdem,
                              poucasVoltas);
      hi = p.pivo;
    }
  }
}

/// Sorts [lo, hi) as one run; `poucasVoltas` as for ordenaFaixaComOrcamento.
template <class It, class Menor>
void ordenaFaixa(It lo, It hi, Menor& menor, bool poucasVoltas = false) {
  comum::Orcamento orcamentoDaExecucao(orcamentoOrdenacao(hi - lo));
  Sorteio sorteio(static_cast<std::uint64_t>(hi - lo));
  ordenaFaixaComOrcamento(lo, hi, menor, orcamentoDaExecucao, sorteio, false, false, poucasVoltas);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
