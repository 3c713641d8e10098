/// @file
/// The parallel selection: the element of a given rank brought to its place by parallel
/// partitions, each around a pivot taken from a sample so as to bracket the rank closely, until
/// what is left is small enough for the sequential call.
///
/// Design: a step over [lo, hi) sorts a sample of amostraSelecao elements and takes as pivot the
/// sample's element folgaSelecao ranks beyond the rank sought, on the side of the nearer end, so
/// that the rank falls, almost always, in the smaller part, which holds the elements between the
/// rank and that end and a margin of folgaSelecao / amostraSelecao of the range. A rank in the
/// middle takes two steps to be bracketed from both sides, one near an end one; after that each
/// step keeps about a sixteenth of its range. Steps stop at limiarSelecaoSequencial elements, or
/// after maximoDePassosSelecao steps whatever is left, and the sequential selecionaNesimo
/// finishes with its own guarantee.
///
/// Invariant of the loop: [lo, hi) holds the rank, nothing before lo comes after anything in it
/// and nothing after hi before. Ownership: none. Costs: maximoDeComparacoesSelecaoParalela(n);
/// memory, the partitions' lists; span O(n / threads) a step.
#ifndef ORDENACAOINTERNA_PARALELO_SELECAO_H
#define ORDENACAOINTERNA_PARALELO_SELECAO_H

#include "ordenacaointerna/paralelo/Amostra.h"
#include "ordenacaointerna/paralelo/Limites.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// The sample rank a step takes as pivot to bracket the rank `alvo` of m from its nearer end.
template <class L>
constexpr long long posicaoDoPivo(long long alvo, long long m) {
  // Where the rank falls in the sample need only be about right.
  const auto naAmostra = static_cast<long long>(static_cast<double>(alvo) / static_cast<double>(m) *
                                                L::amostraDaSelecao);
  const long long posicao =
      2 * alvo < m ? naAmostra + L::folgaDaSelecao : naAmostra - L::folgaDaSelecao;
  return posicao < 0 ? 0 : posicao >= L::amostraDaSelecao ? L::amostraDaSelecao - 1 : posicao;
}

/// Leaves in *alvo the element a sort of [lo, hi) puts there, nothing after it before it and
/// nothing before it after it; lo <= alvo < hi.
template <class L, class It, class Menor>
void selecionaParalelo(It lo, It alvo, It hi, Menor& menor, long long threads) {
  for (long long passo = 0; hi - lo > L::selecaoSequencial && passo < maximoDePassosSelecao;
       ++passo) {
    ordenaAmostra(lo, hi, L::amostraDaSelecao, menor);
    std::iter_swap(lo, lo + posicaoDoPivo<L>(alvo - lo, hi - lo));
    const Divisao<It> divisao = particionaEmTorno<L>(lo, hi, menor, threads);
    if (alvo < divisao.inicio) {
      hi = divisao.inicio;
    } else if (alvo >= divisao.fim) {
      lo = divisao.fim;
    } else {
      return;
    }
  }
  selecionaNesimo(lo, alvo, hi, menor);
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
