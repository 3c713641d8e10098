/// @file
/// ordena: partial quicksort of a range, the core of quicksortParcial and tevosortParcial.
///
/// Contract: with k >= 1 and [primeiro, ultimo) non-empty, leaves the m = min(k, L) smallest of
/// its L elements in [primeiro, primeiro + m), ascending, and the others behind them; the whole
/// range is sorted when k >= L. Each step partitions a range (ordenacaointerna/nucleo/Particao.h);
/// the left part goes on while it holds two elements or more, and the right part goes on only while
/// the left part holds fewer than k, counting from the range's own start (so a right part may be
/// ordered further than the result needs, never less); a part of one element is never passed on.
///
/// Design: one call is one run with one budget (ordenacaointerna/comum/Orcamento.h), shared by the
/// parts the run goes on with. While the budget lasts, the run is the plain middle-pivot one. The
/// partition that would reach the budget is not made: the range at hand and every range the run
/// has left are finished by terminaComHeap instead. Where both parts go on, the smaller is the
/// one recursed into and the larger is a loop, so the stack stays O(log L) deep; the parts are
/// disjoint, so the order they are done in changes nothing.
///
/// Costs: about L + O(k log k) comparisons expected; at most
/// maximoDeComparacoesQuicksortParcial(L, k) = 20L + 256 + (2L + 4k) lg k on any input, lg k the
/// bits of k: the plain partitions take at most W + 2L (at most len + 2 each, over at most L of
/// them, since each range is smaller than the one it came from and ranges that both go on are
/// disjoint) with W below the budget, and the heap finishes at most 2L + 2L lg k. No memory.
///
/// Safety: whatever the order answers, every step stays inside the range, a run that stops
/// shrinking is ended by its budget, and the range stays a permutation of itself.
#ifndef ORDENACAOINTERNA_NUCLEO_ORDENA_H
#define ORDENACAOINTERNA_NUCLEO_ORDENA_H

#include <algorithm>
#include <iterator>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/nucleo/Particao.h"
#include "ordenacaointerna/nucleo/TerminaComHeap.h"

namespace cap4_ordenacaointerna::nucleo {

/// The most comparisons quicksortParcial makes on n elements for a given k (and ordena on a
/// range of n); a k above n counts as n.
constexpr long long maximoDeComparacoesQuicksortParcial(long long n, long long k) {
  const long long m = k < n ? k : n;
  return 20 * n + 256 + (2 * n + 4 * m) * comum::bitsDe(m);
}

template <typename It, typename Ordem, typename Observador>
void ordenaComOrcamento(It primeiro, It ultimo,
                        typename std::iterator_traits<It>::difference_type k, Ordem& ordem,
                        comum::Orcamento& orcamento, Observador& observador) {
  observador.entra(comum::Rotina::ordena, primeiro, ultimo);
  for (;;) {  // [primeiro, ultimo), two elements or more, is the part this call goes on with
    if (!orcamento.cobra(ultimo - primeiro)) {
      nucleo::terminaComHeap(primeiro, ultimo, k, ordem, observador);
      break;
    }
    const Limites<It> p = nucleo::particao(primeiro, ultimo, ordem, observador);
    const auto naEsquerda = p.fimEsquerda - primeiro;
    const auto naDireita = ultimo - p.inicioDireita;
    const bool esquerda = naEsquerda >= 2;
    const bool direita = naEsquerda < k && naDireita >= 2;
    if (esquerda && direita) {
      if (naEsquerda < naDireita) {
        nucleo::ordenaComOrcamento(primeiro, p.fimEsquerda, k, ordem, orcamento, observador);
        primeiro = p.inicioDireita;
      } else {
        nucleo::ordenaComOrcamento(p.inicioDireita, ultimo, k, ordem, orcamento, observador);
        ultimo = p.fimEsquerda;
      }
    } else if (esquerda) {
      ultimo = p.fimEsquerda;
    } else if (direita) {
      primeiro = p.inicioDireita;
    } else {
      break;
    }
  }
  observador.sai(comum::Rotina::ordena);
}

/// One run of ordena over [primeiro, ultimo), with a budget of its own.
template <typename It, typename Ordem, typename Observador>
void ordena(It primeiro, It ultimo, typename std::iterator_traits<It>::difference_type k,
            Ordem& ordem, Observador& observador) {
  const auto len = ultimo - primeiro;
  comum::Orcamento orcamentoDaExecucao(comum::orcamento(len, std::min(k, len)));
  nucleo::ordenaComOrcamento(primeiro, ultimo, k, ordem, orcamentoDaExecucao, observador);
}

}  // namespace cap4_ordenacaointerna::nucleo

#endif
