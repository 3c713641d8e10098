/// @file
/// Every tuning number and every counted bound of the parallel calls (ordenaParcial and
/// selecionaNesimo with an execution policy), each with its reason and the measurement behind it.
///
/// The measurements: docs/benchmarks.md, "In parallel", on this project's 15-core machine while
/// other sessions loaded it (load average 6 to 15), random uint64 keys, medians of 3 to 5 runs
/// each, each constant's candidates built from this header with that constant changed and run
/// interleaved; differences within about 15% are that machine's noise.
///
/// A bound is the most comparisons (calls of `menor`) a call makes on any input, a `menor` that
/// is no strict weak order included, for n elements on t threads of the engine. Each is made of
/// the sequential calls' own bounds (ordenacaointerna/partialsort/OrdenaParcial.h), for the parts
/// that the parallel calls hand to them, and of the parallel passes, each counted here. Two
/// properties of the sequential bounds are used, and the tests assert both over a table of sizes:
/// they grow with n, and the bound of a sort is superadditive up to folgaPorParte:
/// f(a) + f(b) <= f(a + b) + folgaPorParte(a + b), so that sorts of disjoint parts of m elements
/// cost no more than one sort of them all and folgaPorParte(m) a part.
#ifndef ORDENACAOINTERNA_PARALELO_LIMITES_H
#define ORDENACAOINTERNA_PARALELO_LIMITES_H

#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

namespace cap4_ordenacaointerna::paralelo {

/// Below this many elements a parallel call runs the sequential one: handing tasks to the
/// engine and the parallel passes cost more than they save (measured with the parallel route
/// forced down to 2^12: at 2^16 it was 0.58-1.01x the sequential call's speed at 2 to 15 threads,
/// at 2^17 a whole sort 1.09-1.11x at 4 and 15 threads, at 2^18 1.34-1.44x; k = n/10 and
/// selections, whose selection is sequential there, gained nothing below 2^20).
constexpr long long limiarParalelo = 1 << 18;

/// A pass is cut into at most this many blocks a thread, so that a thread slowed by others on
/// the machine leaves its share to the rest (measured on selections of the median of 10^8: 1
/// block a thread 45-56 ms, 2 37-45 ms, 4 33-40 ms, 8 36-37 ms; 8 makes the partition's lists of
/// misplaced runs longer for nothing).
constexpr long long blocosPorThread = 4;
/// No block of a pass is smaller than this: a task costs a few microseconds to hand out, and a
/// block of 2^14 keys about 10 to partition (0.6-0.9 ns a key on one thread, measured at 4 * 10^6
/// uint64), so smaller blocks would cost more to hand out than to run.
constexpr long long elementosMinimosPorBloco = 1 << 14;
/// The monotony scan's first window, in pairs: a random input is found unordered within it.
constexpr long long janelaInicialDaMonotonia = 64;
/// The monotony scan's largest window, the pairs a block compares between two reads of the
/// others' findings: often enough that a block in an unordered stretch stops soon, seldom
/// enough that the reads cost nothing (counted: an organ pipe of 10^7 on 15 threads, 60
/// blocks, costs 0.5% of n comparisons).
constexpr long long janelaDaMonotonia = 4096;

/// The sample whose quantile is a pivot of the sort: with 1023 elements the pivot's rank is within
/// 3% of the range of the quantile sought in nearly every draw (its standard deviation is at most
/// 1.6%), and sorting them costs microseconds.
constexpr long long amostraOrdenacao = 1023;
/// The sample from which a selection takes the two pivots that bracket the rank sought: its
/// sort, about 12 comparisons an element, is a few tens of microseconds, under a twentieth of a
/// parallel step over limiarSelecaoSequencial elements.
constexpr long long amostraSelecao = 4095;
/// How far from the rank sought, in ranks of the sample, a selection's pivot is taken: four
/// standard deviations of the rank's position in a sample of amostraSelecao (at most
/// sqrt(4095) / 2 = 32), so the rank falls on the expected side in nearly every step (a miss
/// costs one more step), and the side kept is within 128 / 4095 of the range.
constexpr long long folgaSelecao = 128;

/// A selection hands a range of at most this many elements to the sequential call (measured at
/// 10^7 and 10^8 for the median and k = n/10: 2^16, 2^18, 2^20 and 2^22 all within the noise, so
/// the middle one, under which a parallel step's fixed costs, a sample's sort and two hand-outs
/// to the engine, are a tenth of the step or more).
constexpr long long limiarSelecaoSequencial = 1 << 20;
/// The parallel steps a selection takes at most before it hands what is left to the sequential
/// call: a step keeps about 1/16 of its range, so random keys need 2 or 3 from 10^8 to 2^20;
/// a `menor` that keeps more, or an adversary, is cut off here and the sequential call's own
/// guarantee finishes.
constexpr long long maximoDePassosSelecao = 8;

/// The parts a sort cuts its range into, a thread: on an idle machine one a thread would do, all
/// of about the same size, with the fewest passes above them; on a loaded one a thread slowed by
/// others holds every other up, so 4, each thread's share in four, which the engine's work
/// stealing rebalances (measured, whole sorts of 10^8 on 15 threads: 1 a thread 274-345 ms, 2
/// 206-240 ms, 4 198-222 ms).
constexpr long long partesPorThread = 4;
/// And no part below this is split, whatever the threads: below it the parallel partition costs
/// about what it saves the sequential sort it splits (measured on whole sorts of 10^6: 2^14 and
/// 2^16 within the noise, 2.5-3.0 ms; 2^18 3.4-3.6 ms, fewer parts than threads).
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
/// size of a block over razaoFiltroParalelo, so that the final sequential step, over threads
/// times k elements, is at most an eighth of a block's scan (measured at 10^8 on 15 threads, k =
/// n/500, n/2000 and n/8000, ordenaParcial and selecionaNesimo: the filter and the selection
/// within the noise of each other, 15-21 ms, wherever 2, 8 or 32 put the switch; 8 kept).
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
/// Whether a selection of one of n elements on t threads runs the sequential one: up to
/// L::selecaoSequencial it would take no parallel step, and the parallel scans before the
/// sequential call would only add to it.
template <class L = Limiares>
constexpr bool selecaoSequencial(long long n, long long threads) {
  return sequencial<L>(n, threads) || n <= L::selecaoSequencial;
}

/// What a sequential sort of one of several disjoint parts of m elements may cost beyond its share
/// of one sort of them all: the bound of a sort of two, and the nearly sorted path's binary
/// searches, which every part pays in full (maximoForaDeOrdem of them, of at most bitsDe(m)
/// comparisons each) where one sort of the whole would pay them once.
constexpr long long folgaPorParte(long long m) {
  return maximoDeComparacoesOrdenaParcial(2, 2) + rapido::maximoForaDeOrdem * comum::bitsDe(m);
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
/// sort of m and folgaPorParte(m) a leaf.
template <class L = Limiares>
constexpr long long maximoDeComparacoesOrdenacaoParalela(long long m, long long threads) {
  const long long niveis = profundidadeDaOrdenacao<L>(m, threads);
  const long long partesPorNivel = partesDaOrdenacao<L>(m, threads) / 2 + 1;
  const long long folhas = 2 * niveis * partesPorNivel + 1;
  return niveis * (2 * m + partesPorNivel * maximoDeComparacoesAmostra(L::amostraDaOrdenacao)) +
         maximoDeComparacoesOrdenaParcial(m, m) + folhas * folgaPorParte(m);
}

/// Most comparisons `selecionaNesimo` with a parallel policy makes on n elements on t threads,
/// whatever the rank: the sequential call's bound where it runs that call, otherwise the larger
/// of the filter's (a rank near either end) and the monotony scan's and the selection's.
template <class L = Limiares>
constexpr long long maximoDeComparacoesSelecionaNesimoParalelo(long long n, long long threads) {
  if (selecaoSequencial<L>(n, threads)) return maximoDeComparacoesSelecionaNesimo(n);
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
