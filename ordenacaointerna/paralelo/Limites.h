/// @file
/// Every tuning number and every counted bound of the parallel calls (ordenaParcial and
/// selecionaNesimo with an execution policy), each with its reason and the measurement behind it.
///
/// The measurements: docs/benchmarks.md, "In parallel", on this project's 15-core machine, with
/// bench/OrdenaParcialParaleloBench.cpp's --limiares mode, which times each route of a call on
/// either side of its threshold.
///
/// A bound is the most comparisons (calls of `menor`) a call makes on any input, a `menor` that
/// is no strict weak order included, for n elements on t threads of the engine. Each is made of
/// the sequential calls' own bounds (ordenacaointerna/partialsort/OrdenaParcial.h), for the parts
/// that the parallel calls hand to them, and of the parallel passes, each counted here. Two
/// properties of the sequential bounds are used, and the tests assert both over a table of sizes:
/// they grow with n, and the bound of a sort is superadditive up to the bound of a sort of two,
/// f(a) + f(b) <= f(a + b) + f(2), so that sorts of disjoint parts cost no more than one sort of
/// them all and that constant a part.
#ifndef ORDENACAOINTERNA_PARALELO_LIMITES_H
#define ORDENACAOINTERNA_PARALELO_LIMITES_H

#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// Below this many elements a parallel call runs the sequential one: handing tasks to the
/// engine and the parallel passes cost more than they save (measured: at 2^16 random int the
/// sequential call is faster on every thread count; at 2^18 the parallel one wins from 4 threads).
constexpr long long limiarParalelo = 1 << 17;

/// A pass is cut into at most this many blocks a thread, so that a thread slowed by others on
/// the machine leaves its share to the rest (4 beat 1 and 2 by 5-10% on a loaded machine, 8 was
/// no better and makes the partition's lists of misplaced runs longer).
constexpr long long blocosPorThread = 4;
/// No block of a pass is smaller than this: below it a task costs more to hand out than to run
/// (a block of 2^14 int is partitioned in about 15 microseconds).
constexpr long long elementosMinimosPorBloco = 1 << 14;
/// The pairs a block of the monotony scan compares between two reads of the others' findings:
/// often enough that a random input costs little, seldom enough that the reads cost nothing.
constexpr long long janelaDaMonotonia = 4096;

/// The sample whose quantile is a pivot of the sort: with 1023 elements the pivot's rank is within
/// 3% of the range of the quantile sought in nearly every draw (its standard deviation is at most
/// 1.6%), and sorting them costs microseconds.
constexpr long long amostraOrdenacao = 1023;
/// The sample from which a selection takes the two pivots that bracket the rank sought.
constexpr long long amostraSelecao = 4095;
/// How far from the rank sought, in ranks of the sample, a selection's pivot is taken: about
/// two standard deviations of the rank's position in a sample of amostraSelecao (its standard
/// deviation is at most sqrt(4095) / 2 = 32), so the rank falls on the expected side in about
/// 98% of the steps, and the side kept is within 128 / 4095 of the range.
constexpr long long folgaSelecao = 128;

/// A selection hands a range of at most this many elements to the sequential call (measured:
/// a parallel step over 2^20 int costs about what the sequential selection of them does).
constexpr long long limiarSelecaoSequencial = 1 << 20;
/// The parallel steps a selection takes at most before it hands what is left to the sequential
/// call: a step keeps about 1/16 of its range, so random keys need 2 or 3 from 10^8 to 2^20;
/// a `menor` that keeps more, or an adversary, is cut off here and the sequential call's own
/// guarantee finishes.
constexpr long long maximoDePassosSelecao = 8;

/// The parts a sort cuts its range into, a thread: 1, so that one level of leaves, all of about
/// the same size, keeps every thread busy once and the parallel passes above them are the fewest
/// (measured at 10^8 uint64 on 15 threads: 2 parts a thread, one more pass, were 10-15% slower).
constexpr long long partesPorThread = 1;
/// And every part at most this large, whatever the threads: below it the parallel partition
/// costs more than the sequential sort it splits.
constexpr long long folhaMinima = 1 << 16;

/// The sizes the calls split by, gathered so that the tests can run every route on small ranges
/// with smaller ones (each member a named constant above; the calls take this struct by default).
struct Limiares {
  static constexpr long long paralelo = limiarParalelo;                    ///< limiarParalelo
  static constexpr long long porBloco = elementosMinimosPorBloco;          ///< its namesake
  static constexpr long long selecaoSequencial = limiarSelecaoSequencial;  ///< its namesake
  static constexpr long long folha = folhaMinima;                          ///< folhaMinima
  static constexpr long long amostraDaOrdenacao = amostraOrdenacao;        ///< amostraOrdenacao
  static constexpr long long amostraDaSelecao = amostraSelecao;            ///< amostraSelecao
  static constexpr long long folgaDaSelecao = folgaSelecao;                ///< folgaSelecao
};

/// The parts the sort of n elements on t threads cuts them into: partesPorThread a thread, but
/// none below L::folha.
template <class L = Limiares>
constexpr long long partesDaOrdenacao(long long n, long long threads) {
  const long long porThreads = threads * partesPorThread;
  const long long porTamanho = n / L::folha;
  const long long partes = porThreads < porTamanho ? porThreads : porTamanho;
  return partes > 1 ? partes : 1;
}
/// How deep the sort's parallel recursion goes at most before it hands a part to the sequential
/// call whatever its size: twice the depth that halving the parts takes, plus 4 for the splits of
/// a few distinct keys, which split off equal keys without halving.
template <class L = Limiares>
constexpr long long profundidadeDaOrdenacao(long long n, long long threads) {
  return 2 * comum::bitsDe(partesDaOrdenacao<L>(n, threads)) + 4;
}

/// The filter of the parallel calls, for a k smallest (or a rank near either end) that is small
/// against n: every thread's block keeps its k smallest, and the threads' k smallest are then
/// gathered and filtered once more, sequentially. Taken while k times the blocks is at most the
/// size of a block over razaoFiltroParalelo (measured at 10^8 int on 15 threads: the filter is
/// faster than the selection up to about k = n / 2000, where the final sequential step over
/// threads times k elements starts to weigh).
constexpr long long razaoFiltroParalelo = 8;
/// The blocks of the filter: one a thread, since every block is one sequential call.
constexpr long long blocosDoFiltro(long long threads) {
  return threads;
}
/// Whether a k smallest of n takes the filter on t threads.
constexpr bool usaFiltroParalelo(long long n, long long k, long long threads) {
  const long long blocos = blocosDoFiltro(threads);
  return k * blocos * blocos * razaoFiltroParalelo <= n;
}
/// Whether a call over n elements on t threads runs the sequential one.
template <class L = Limiares>
constexpr bool sequencial(long long n, long long threads) {
  return threads < 2 || n < L::paralelo;
}

/// Most comparisons of the sort of a sample of s elements (a sequential ordenaParcial).
constexpr long long maximoDeComparacoesAmostra(long long s) {
  return maximoDeComparacoesOrdenaParcial(s, s);
}
/// Most comparisons of the monotony scan of n elements: two a pair.
constexpr long long maximoDeComparacoesMonotoniaParalela(long long n) {
  return 2 * n;
}
/// Most comparisons of one parallel step over m elements: its sample's sort and two partitions
/// (the second one splits off the pivot's equals when the first put nothing before the pivot).
constexpr long long maximoDeComparacoesPasso(long long m, long long amostra) {
  return maximoDeComparacoesAmostra(amostra) + 2 * m;
}

/// Most comparisons of the filter for the k smallest (or largest) of n on t threads: every block's
/// sequential selection, at most a block of ceil(n / blocks) elements each, and the sequential
/// call over the blocks' k each, `final` its bound.
constexpr long long maximoDeComparacoesFiltroParalelo(long long n, long long threads,
                                                      long long final) {
  const long long blocos = blocosDoFiltro(threads);
  return blocos * maximoDeComparacoesSelecionaNesimo((n + blocos - 1) / blocos) + final;
}

/// Most comparisons of the parallel selection's part after the monotony scan: its steps and the
/// sequential selection of what they leave.
template <class L = Limiares>
constexpr long long maximoDeComparacoesSelecaoParalela(long long n) {
  return maximoDePassosSelecao * maximoDeComparacoesPasso(n, L::amostraDaSelecao) +
         maximoDeComparacoesSelecionaNesimo(n);
}

/// Most comparisons of the parallel sort of m elements on t threads after the monotony scan: at
/// each of its levels the ranges split are disjoint and each has two parts to make at least, so a
/// level makes at most two partitions of m elements and partes / 2 samples; the leaves, at most
/// twice the ranges split plus one, are sorted sequentially, which costs at most one sequential
/// sort of m and a sort of two a leaf.
template <class L = Limiares>
constexpr long long maximoDeComparacoesOrdenacaoParalela(long long m, long long threads) {
  const long long niveis = profundidadeDaOrdenacao<L>(m, threads);
  const long long partesPorNivel = partesDaOrdenacao<L>(m, threads) / 2 + 1;
  const long long folhas = 2 * niveis * partesPorNivel + 1;
  return niveis * (2 * m + partesPorNivel * maximoDeComparacoesAmostra(L::amostraDaOrdenacao)) +
         maximoDeComparacoesOrdenaParcial(m, m) + folhas * maximoDeComparacoesOrdenaParcial(2, 2);
}

/// Most comparisons `selecionaNesimo` with a parallel policy makes on n elements on t threads,
/// whatever the rank: the sequential call's bound where it runs that call, otherwise the larger
/// of the filter's (a rank near either end) and the monotony scan's and the selection's.
template <class L = Limiares>
constexpr long long maximoDeComparacoesSelecionaNesimoParalelo(long long n, long long threads) {
  if (sequencial<L>(n, threads)) return maximoDeComparacoesSelecionaNesimo(n);
  const long long blocos = blocosDoFiltro(threads);
  const long long filtro = maximoDeComparacoesFiltroParalelo(
      n, threads, maximoDeComparacoesSelecionaNesimo((n + blocos - 1) / blocos));
  const long long selecao =
      maximoDeComparacoesMonotoniaParalela(n) + maximoDeComparacoesSelecaoParalela<L>(n);
  return filtro > selecao ? filtro : selecao;
}

/// Most comparisons `ordenaParcial` with a parallel policy makes for the k smallest of n on t
/// threads: the sequential call's bound where it runs that call; for a small k the filter's,
/// with a sequential ordenaParcial of the gathered k a block; otherwise the monotony scan, for
/// k < n the selection of the k-th, and the parallel sort of the k - 1 before it (or of all n).
template <class L = Limiares>
constexpr long long maximoDeComparacoesOrdenaParcialParalelo(long long n, long long k,
                                                             long long threads) {
  if (k <= 0 || n <= 1) return 0;
  if (k > n) k = n;
  if (sequencial<L>(n, threads)) return maximoDeComparacoesOrdenaParcial(n, k);
  if (usaFiltroParalelo(n, k, threads)) {
    const long long reunidos = blocosDoFiltro(threads) * k;
    return maximoDeComparacoesFiltroParalelo(n, threads,
                                             maximoDeComparacoesOrdenaParcial(reunidos, k));
  }
  const long long monotonia = maximoDeComparacoesMonotoniaParalela(n);
  if (k == n) return monotonia + maximoDeComparacoesOrdenacaoParalela<L>(n, threads);
  return monotonia + maximoDeComparacoesSelecaoParalela<L>(n) +
         maximoDeComparacoesOrdenacaoParalela<L>(k - 1, threads);
}

}  // namespace cap4_ordenacaointerna::paralelo

#endif
