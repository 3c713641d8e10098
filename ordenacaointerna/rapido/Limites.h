/// @file
/// Every tuning number and every counted bound of the fast path (ordenaParcial and
/// selecionaNesimo), each derived here from the code it bounds or the measurement it rests on;
/// the bounds are those of the generic path, which counts comparisons.
///
/// A bound is the most comparisons (calls of `menor`) a routine makes on any input, a `menor`
/// that is no strict weak order included; the tests assert each under an adversary that fixes
/// keys as it is asked. The public ones are maximoDeComparacoesOrdenaParcial(n, k) and
/// maximoDeComparacoesSelecionaNesimo(n); the others are their terms.
#ifndef ORDENACAOINTERNA_RAPIDO_LIMITES_H
#define ORDENACAOINTERNA_RAPIDO_LIMITES_H

#include <cstddef>

#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/nucleo/SelecionaLinear.h"
#include "ordenacaointerna/nucleo/TerminaComHeap.h"

namespace cap4_ordenacaointerna::rapido {

/// Ranges up to this size a selection sorts by insertion: 120 comparisons at most.
constexpr long long folhaSelecao = 16;
/// Ranges up to this size a sort sorts by insertion.
constexpr long long folhaOrdenacao = 24;
/// Elements a block of the branch-free partition compares before it exchanges; its offsets are
/// bytes.
constexpr long long tamanhoBloco = 64;
/// From here a pivot is Tukey's ninther (12 comparisons), below it the median of 3.
constexpr long long limiarNinther = 128;
/// From here a selection samples its pivot (sorting the sample beats the ninther's 12 compares).
constexpr long long limiarAmostra = 1024;
/// A selection's sample, drawn in the order of the range's stretches, that descends at most once
/// in razaoQuedasDaAmostra of its elements, spread out (Monotonia.h's ateVoltas), suggests a range
/// nearly in order, whose partitions then take Hoare's branchy scan: its branches there are
/// predictable, and the blocks cost the same on any keys. Random keys descend at every other
/// element, two values at every fourth, a sawtooth of 256 at every sixth (10^4 keys) to every
/// other (10^6); keys 2% exchanged, organ pipes and a sawtooth of 4096 up to 10^6 keys stay under
/// it.
constexpr long long razaoQuedasDaAmostra = 16;
/// Moves the insertion sort after an exchange-free partition may make before it gives up.
constexpr long long limiteInsercaoParcial = 8;

/// Budget slots per element of a selection. Random keys take a selection to about 1.6n; the
/// adversary of the tests takes it over, and then the median of medians keeps the bound.
constexpr long long porSlotSelecao = 6;
/// Budget slots per element and bit of a sort: random keys take one to about 1.2 m lg m.
constexpr long long porSlotOrdenacao = 4;
/// Budget slots every run of the fast path has on top of its share per element.
constexpr long long folgaDaExecucao = 1024;

/// ordenaParcial filters the k smallest up to k = n / razaoFiltroOrdenacao: above it a
/// selection of the k-th followed by a sort of the k - 1 before it costs less than the cuts.
constexpr long long razaoFiltroOrdenacao = 16;
/// selecionaNesimo filters for a rank within n / razaoFiltroSelecao of either end; further in,
/// one selection costs less than the filter's cuts (measured on random int, double and
/// std::string keys: they cross near n / 500).
constexpr long long razaoFiltroSelecao = 512;
/// selecionaNesimo (and the vectorized ordenaParcial) also filters for a rank within
/// n / razaoFiltroSondado of either end where a probe of paresDaSonda pairs (Filtro.h: random keys
/// pass for nearly sorted 4 times in 100, which costs them a short scan, at some 15 ns) finds the
/// range nearly in order or full of repeats: few elements then enter, and the filter is one scan,
/// where a selection is two or three. Should more enter, the filter hands over to a selection after
/// cortesSondados cuts, which keeps its cost, and the bound, within a small multiple of a
/// selection's.
constexpr long long razaoFiltroSondado = 16;
constexpr long long paresDaSonda = 8;
constexpr long long cortesSondados = 4;
/// Likewise where the range is of at most voltasDoFiltro turns (Monotonia.h: an organ pipe, two
/// runs): in an organ pipe the k smallest lie at both ends and few enter before them (the filter
/// took 0.4 to 0.7 the selection's time there at n = 1000 to 10^4, and 2 to 6 times its time on
/// random keys, so it is only for runs this few; a sawtooth of period 256 turns too often).
constexpr long long voltasDoFiltro = 4;
/// The count of turns reads a range of so few to its end (on the generic path, its first part:
/// parteContada), which the filter then reads again (an organ pipe's selection at rank sqrt(n),
/// the count reading it all, made 2.2n comparisons, ordenaParcial's filter 1.35n). Where the
/// probe's pairs turn at most once (Sonda::umaVolta) and so do the first inicioDaVolta elements,
/// which random keys almost never do (they turn at 2 pairs in 3), both paths filter without the
/// count (filtroCompensa), the filter's cuts bounding what it costs should more enter.
constexpr long long inicioDaVolta = 64;
/// Likewise, on the generic path, where the range descends at most quedasDoFiltro(n, ponta) times:
/// it is then that many plus one ascending runs, and each gives the filter of the `ponta` smallest
/// at most `ponta` elements (once one does not enter, none after it in the run can), one cut at
/// most; with the first selection's, the filter then allows that many plus two cuts
/// (cortesDoFiltroSondado). What enters is kept to n / entradasPorQueda and the descents to
/// quedasMaximas, which keeps the cuts' cost within that of cortesSondados cuts at n / 16
/// (maximoDeComparacoesSelecionaNesimo). A sawtooth turns twice at each descent: of period 256 at
/// n = 1000, a selection of the rank 31 with a lambda went to a selection after a count of its
/// turns that read 768 elements (2.2 us for int32 keys, against 1.35 for std::partial_sort),
/// where the filter takes its five runs in one scan (1.44 us; doubles 2.29 -> 1.63).
constexpr long long entradasPorQueda = 6;
constexpr long long quedasMaximas = 4;
constexpr long long quedasDoFiltro(long long n, long long ponta) {
  const long long porEntradas = n / (entradasPorQueda * ponta) - 1;
  return porEntradas < quedasMaximas ? porEntradas : quedasMaximas;
}
constexpr long long cortesDoFiltroSondado(long long n, long long ponta) {
  const long long porQuedas = quedasDoFiltro(n, ponta) + 2;
  return porQuedas > cortesSondados ? porQuedas : cortesSondados;
}
/// On the generic path the count of turns and descents (filtroCompensa) reads the first
/// n / parteContada elements and allows there their even share of quedasDoFiltro(n, ponta), rounded
/// up (quedasContadas): that part holds a tooth at least of a sawtooth of quedasMaximas descents,
/// and random keys are told in its first stretch as before. Should the rest descend more, the
/// filter's cuts (cortesDoFiltroSondado) hand it over to a selection, which keeps the bound. Read
/// to its end, the count cost that sawtooth about half the filter's comparisons again: period 256,
/// n = 1000, rank 31, int32 with a lambda, 2683 comparisons and 2.31 us, against 1933 and 1.70 us
/// reading a quarter (45.7 -> 35.0 thousand instructions; std::partial_sort 1477 and 1.79 us;
/// doubles 2.65 -> 1.97 us, against 1.98).
constexpr long long parteContada = quedasMaximas;
constexpr long long quedasContadas(long long n, long long ponta) {
  const long long quedas = quedasDoFiltro(n, ponta);
  return quedas > 0 ? (quedas + parteContada - 1) / parteContada : quedas;
}
/// Up to this k the filter keeps the k smallest in order, an insertion step for each element that
/// enters, instead of cutting 2k candidates back to k: on random int keys at n = 1000 to 10^6 the
/// steps cost less up to k = 16 and more from k = 32.
constexpr long long limiarFiltroPorInsercao = 16;
/// The ranks within this distance of either end selecionaNesimo always filters for: a few keys
/// at any n, and more as n grows.
constexpr long long pontaFiltrada(long long n) {
  const long long proporcional = n / razaoFiltroSelecao;
  return proporcional > limiarFiltroPorInsercao ? proporcional : limiarFiltroPorInsercao;
}
/// Cheap elements the filter judges with one branch.
constexpr long long larguraFiltro = 16;
/// A selection of a range of cheap elements (barato) from limiarCorridas up to limiarAmostra, too
/// small for a sample, looks first at trechosDasCorridas stretches of larguraDoTrecho elements,
/// one at a pseudo-random place in each of as many equal parts (Monotonia.h's longasCorridas):
/// where none turns more than voltasPorTrecho times, the range is of long runs (a sawtooth, an
/// organ pipe, keys nearly in order), and every partition of the run takes Hoare's branchy scan,
/// whose branches such runs make predictable (1000 int32 keys at rank 500, -O2: organ pipes 0.46,
/// a sawtooth of 16 0.63 and of 256 0.70 of the time). A sawtooth of period 16 turns at most
/// twice in a stretch of 18; random keys turn at 2 pairs in 3 and two values at about 3 in 8, so
/// that none of 2000 instances of either passed at n = 600 or 1000, and the first stretch tells
/// them, at 17 comparisons (1 to 3% more instructions). Two stretches, not four: keys 2%
/// exchanged pass, and the scan spares them less than two more stretches cost (1.03-1.11 of the
/// time with four, 0.96-1.06 with two). Below limiarCorridas the look costs more than the scan
/// spares: 150 to 300 keys 2% exchanged, or of two runs, took 1.2 to 1.5 times as long with four.
constexpr long long limiarCorridas = 512;
constexpr long long trechosDasCorridas = 2;
constexpr long long larguraDoTrecho = larguraFiltro + 2;
constexpr long long voltasPorTrecho = 2;

/// The buffer of the nearly sorted path (QuaseOrdenado.h): its bytes, which keep it a small part
/// of any stack, and the elements it holds at most, so that its positions take 1 KiB.
constexpr long long bytesForaDeOrdem = 2048;
constexpr long long maximoForaDeOrdem = 128;
/// The elements the nearly sorted path's scan must have kept in a row before it judges a stretch of
/// larguraFiltro at once: random keys make such a run about once in 8! elements, so they never pay
/// a stretch's comparisons twice.
constexpr long long corridaAntesDoTrecho = 8;
/// The nearly sorted path sets aside at most m / razaoForaDeOrdem of m elements, so that on a
/// range not nearly in order it gives up within the first 2m / razaoForaDeOrdem or so.
constexpr long long razaoForaDeOrdem = 32;
/// For a selection, m / razaoForaDeOrdemSelecao: each element set aside costs the sort some 90 ns
/// (its binary search and the moves of the stretch it splits), and a selection costs about 0.8 ns
/// an element, so past m / 128 of them selecting is cheaper (measured on int32 and double keys 2%
/// out of place: at n = 1000, 20 set aside, the sort took 1.9 us and a selection 1.1).
constexpr long long razaoForaDeOrdemSelecao = 128;
/// ordenaParcial of k <= m / razaoKForaDeOrdem of m elements takes the selection's ratio too: the
/// nearly sorted path sorts the whole, and a selection and a sort of the k - 1 before the k-th do
/// less (keys in order but for pairs exchanged, 2% out of place, k = m / 10, under a lambda, from
/// m = 500 to 4096: a selection's ratio takes 0.60-0.69 of the time on int32 keys, 0.59-0.82 on
/// double, 0.87-1.05 on std::string). Just past the selection's limit, where the scan gives up
/// part way (10 of 1000 out of place), it costs more: 1.22 times on double, 1.06 on int32. At
/// k = m / 4 the sort of the whole is as often the cheaper.
constexpr long long razaoKForaDeOrdem = 10;
/// The ratio of the nearly sorted path's limit for ordenaParcial of k of m elements.
constexpr long long razaoForaDeOrdemParcial(long long m, long long k) {
  return k <= m / razaoKForaDeOrdem ? razaoForaDeOrdemSelecao : razaoForaDeOrdem;
}
/// The elements set aside the nearly sorted path allows at any size, and beyond its limit's share
/// of the range scanned so far, so that a few (a key moved to the front of 100) do not make it
/// give up.
constexpr long long folgaForaDeOrdem = 8;
/// The most elements of m the nearly sorted path sets aside, for a ratio razaoForaDeOrdem or
/// razaoForaDeOrdemSelecao (its buffer may hold fewer).
constexpr long long limiteForaDeOrdem(long long m, long long razao) {
  return m / razao > folgaForaDeOrdem ? m / razao : folgaForaDeOrdem;
}

/// ordenaParcial sorts the whole range, instead of selecting the k-th and sorting the k - 1 before
/// it, when (n - k) lg n < razaoOrdenaTudo n: the selection costs about two comparisons' worth an
/// element, and the sort of the n - k it spares about lg n each (measured on random int, double
/// and std::string keys, the two cross near k = n - 2n / lg n).
constexpr long long razaoOrdenaTudo = 2;

/// ordenaParcial sorts a whole range of at least limiarVoltasDaOrdenacao cheap elements (barato)
/// with Hoare's scan in every partition where the range turns at most voltasDoFiltro times (an
/// organ pipe): each part of it is then of a few runs too, whose branches the processor predicts,
/// and the scan beats the blocks there, though the candidates drawn at pseudo-random places are
/// not in order (organ pipes under a lambda, -O2: int32 1.08 -> 0.98 of pdqsort's time at 10^5,
/// 1.05 -> 0.93 at 10^6; int64 1.27 -> 1.09 and 1.29 -> 1.06; doubles 1.06 -> 0.96 and
/// 1.17 -> 0.98; random keys unchanged, as their count ends within a stretch or two). Not for
/// std::string keys, whose comparisons branch on their own: the blocks stayed some 10% faster.
/// Under an order that tells NaN apart the scan lost too (doubles, 0.97-1.00 -> 1.02-1.11). The
/// count reads such a range to its end: from 1000 elements the partitions repay it (int32
/// 1.02 -> 0.93), at 300 and 500 they about did, and at 100 it cost organ pipes 6 to 12%.
constexpr long long limiarVoltasDaOrdenacao = 512;

/// Whether ordenaParcial sorts the whole range for k of n.
constexpr bool ordenaTudo(long long n, long long k) {
  return k >= n || (n - k) * comum::bitsDe(n) < razaoOrdenaTudo * n;
}

/// Whether ordenaParcial takes the filter for k of n: up to n / razaoFiltroOrdenacao, and at any
/// n up to limiarFiltroPorInsercao (and n / 2, which the filter requires), where the insertion
/// steps of the few that enter cost less than a selection and a sort (on organ pipes, periodic
/// and two-valued keys at n = 100, k = 10, those took 1.4 to 1.9 times std::partial_sort).
constexpr bool usaFiltro(long long n, long long k) {
  return k <= n / razaoFiltroOrdenacao || (k <= limiarFiltroPorInsercao && 2 * k <= n);
}

/// The most cuts a filter makes before it hands the range to a selection: random input needs
/// about ln(n / 2k) + 1.
constexpr long long maximoCortes(long long n, long long k) {
  return 2 * comum::bitsDe(n / k) + 4;
}

/// The budget of a selection over n elements.
constexpr long long orcamentoSelecao(long long n) {
  return porSlotSelecao * n + folgaDaExecucao;
}
/// The budget of a sort of m elements.
constexpr long long orcamentoOrdenacao(long long m) {
  return porSlotOrdenacao * m * comum::bitsDe(m) + folgaDaExecucao;
}

/// The charge of one partition of m elements, pivot choice included, and the most comparisons
/// it makes: one per element but the pivot, once more for one element where the scans meet, the
/// elements of two unfinished blocks compared again, and 12 for a ninther.
constexpr long long maximoDeComparacoesParticao(long long m) {
  return m + 1 + 2 * tamanhoBloco + 12;
}

/// Most comparisons of the insertion leaves of a sort over m elements: a leaf of L <=
/// folhaOrdenacao elements makes at most L(L - 1)/2, under (folhaOrdenacao - 1)/2 an element,
/// and the leaves are disjoint.
constexpr long long maximoDeComparacoesFolhas(long long m) {
  return (folhaOrdenacao / 2) * m;
}

/// Most comparisons of one budgeted selection over m elements (selecionaFaixa): the budget; at
/// most one leaf past it for each run still open, bitsDe(m) of them, as each sample is at most
/// an eighth of its range; and the median of medians over those runs' ranges, which hold at most
/// m + m/8 + m/64 + ... < 8/7 m elements.
constexpr long long maximoDeComparacoesSelecionaFaixa(long long m) {
  return orcamentoSelecao(m) + (folhaSelecao * (folhaSelecao - 1) / 2) * comum::bitsDe(m) +
         nucleo::maximoDeComparacoesSelecionaLinear(m) * 8 / 7 + 1;
}

/// Most comparisons of one budgeted sort of m elements (ordenaFaixa): the budget, the insertion
/// leaves, and the heap finishes of the disjoint ranges left when the budget runs out, which
/// together cost no more than one over all m.
constexpr long long maximoDeComparacoesOrdenaFaixa(long long m) {
  return orcamentoOrdenacao(m) + maximoDeComparacoesFolhas(m) +
         nucleo::maximoDeComparacoesTerminaComHeap(m, m);
}

/// Most comparisons ordenaSePreOrdenado makes on m elements: the scan for a descending range
/// (m - 1 + larguraFiltro), the nearly sorted path's scan (m - 1, one more for each of the q it
/// sets aside, and larguraFiltro for each stretch it judges again, at most q + 1 of them and
/// (m - 1) / larguraFiltro: within 2m + folgaForaDeOrdem), the sort of the elements it set aside
/// and the binary search of each.
constexpr long long maximoDeComparacoesPreOrdenado(long long m) {
  return 3 * m + larguraFiltro + folgaForaDeOrdem +
         maximoDeComparacoesOrdenaFaixa(maximoForaDeOrdem) + maximoForaDeOrdem * comum::bitsDe(m);
}

/// Most comparisons the filter spends for k of n on what enters: up to limiarFiltroPorInsercao,
/// the insertion sort of the first k and an insertion step of at most k for each later element;
/// above, the cuts it may make before it hands over, the hand-over's cut and the last one, each a
/// selection of at most 2k elements.
constexpr long long maximoDeComparacoesCortes(long long n, long long k) {
  if (k <= limiarFiltroPorInsercao) return k * (k - 1) / 2 + k * n;
  return (maximoCortes(n, k) + 2) * maximoDeComparacoesSelecionaFaixa(2 * k);
}

/// The most maximoDeComparacoesCortes(n, k) over 1 <= k <= kMaximo: up to
/// limiarFiltroPorInsercao it grows with k; above, within each run of k with the same
/// bitsDe(n / k) the cuts grow with k, so the largest k of each run is the one to weigh.
constexpr long long maximoDeComparacoesCortesAte(long long n, long long kMaximo) {
  const long long pequeno = kMaximo < limiarFiltroPorInsercao ? kMaximo : limiarFiltroPorInsercao;
  // cppcheck-suppress knownConditionTrueFalse ; false only where kMaximo < 1, as some callers ask
  long long maior = pequeno >= 1 ? maximoDeComparacoesCortes(n, pequeno) : 0;
  for (long long q = 1; q <= n; q *= 2) {
    const long long k = n / q < kMaximo ? n / q : kMaximo;
    if (k < 1) break;
    const long long c = maximoDeComparacoesCortes(n, k);
    if (c > maior) maior = c;
  }
  return maior;
}

/// Most comparisons `selecionaNesimo` makes on n elements on its generic path: the scans for an
/// input in order, reversed or nearly in order and one budgeted selection, or, for a rank within
/// n / razaoFiltroSelecao of either end, a scan for a descending input, the filter's two
/// comparisons an element and its cuts, and the selection it may hand over to. O(n): a selection of
/// 2k costs under 104k + 1024 + 120 lg 2k (6 budget slots and 8/7 of 40 an element), and the filter
/// makes at most 2 lg(n / k) + 6 of them, which for k up to n / razaoFiltroSelecao comes to
/// about 5.3n once n passes 10^6 (the fixed 1024 a selection weighs more below). The selection is
/// about 60n.
constexpr long long maximoDeComparacoesSelecionaNesimo(long long n) {
  // The filter's cuts past the always-filtered ranks: cortesDoFiltroSondado of them and two
  // selections more, each of at most twice the rank, at the greatest rank that allows each number
  // of descents (few ranks allow more cuts than cortesSondados, and those are smaller).
  long long sondados =
      (cortesSondados + 2) * maximoDeComparacoesSelecionaFaixa(2 * (n / razaoFiltroSondado));
  for (long long q = 0; q <= quedasMaximas; ++q) {
    const long long porQuedas = n / (entradasPorQueda * (q + 1));
    const long long ponta = porQuedas < n / razaoFiltroSondado ? porQuedas : n / razaoFiltroSondado;
    if (ponta <= pontaFiltrada(n)) continue;  // filtered whatever the keys
    const long long c =
        (cortesDoFiltroSondado(n, ponta) + 2) * maximoDeComparacoesSelecionaFaixa(2 * ponta);
    if (c > sondados) sondados = c;
  }
  const long long semSonda = maximoDeComparacoesCortesAte(n, pontaFiltrada(n));
  return 2 * paresDaSonda + 2 * n + maximoDeComparacoesPreOrdenado(n) +
         maximoDeComparacoesSelecionaFaixa(n) + (sondados > semSonda ? sondados : semSonda);
}

/// Most comparisons `ordenaParcial` makes on its generic path for n elements and a prefix of
/// k <= n: O(n + k log k), so within O(n log k). Where ordenaTudo holds (k = n among them), the
/// scans for an input in order, reversed or nearly in order, the count of its turns (n - 1) and a
/// sort of the whole, whose n lg n is then within a constant of n + k lg k; otherwise the filter
/// adds 2n and its cuts, each a selection of at most 2k elements, and a selection of the k-th and
/// a sort of the k - 1 before it follow.
constexpr long long maximoDeComparacoesOrdenaParcial(long long n, long long k) {
  if (k <= 0 || n <= 1) return 0;
  if (ordenaTudo(n, k))
    return maximoDeComparacoesPreOrdenado(n) + (n - 1) + maximoDeComparacoesOrdenaFaixa(n);
  long long total = maximoDeComparacoesSelecionaNesimo(n) + maximoDeComparacoesOrdenaFaixa(k - 1);
  if (usaFiltro(n, k)) total += 2 * n + maximoDeComparacoesCortes(n, k);
  return total;
}

// The vectorized path's numbers (Vetorial-inl.h), which take keys, not comparisons: there are no
// counted bounds there, the budget of its selection being in keys partitioned.

/// Up to this many vectors of keys the vectorized path sorts by its own sorting network, from
/// there by VQSort: VQSort's fixed cost, about 0.4 us a call (Highway 1.0.3's Sorter asks the
/// kernel for random bits), is about what the network takes for 16 vectors of 32-bit keys (256
/// int32 with AVX-512; its cost grows as m lg^2 m, VQSort's as m lg m). 16 of 64-bit keys too:
/// 100 random doubles sorted whole, -O2, 0.97 us with 8 (the rest by the generic selection and
/// sort) and 0.50 with 16.
constexpr std::size_t redeVetores = 16;
/// A range the network takes (redeVetores) whose direction turns at most once every voltasPorChave
/// pairs is filtered near an end and, of keys wider than bytesDaRedeBarata, first tried as nearly
/// in order further in, a scan and a few moves where it is; one that is not goes to the network all
/// the same (100 floats of period 16 sorted whole, -O2: 1.03 us by the generic path's algorithms,
/// 0.29 this way).
constexpr std::size_t voltasPorChave = 8;
/// Keys of at most this many bytes that the network takes are sorted by it, away from the
/// filter's ranks, in less time than the nearly sorted path sets aside a single key and puts it
/// back: 100 int32 at rank 50, -O2, against std::nth_element, 2% exchanged 1.8x -> 0.78x, the
/// largest first 1.35 -> 1.04, organ pipes 0.71 -> 0.44. 64-bit keys, whose network costs twice
/// as much, keep the nearly sorted path (100 doubles, the largest first: 2.0x by it, 2.7x by the
/// network).
constexpr std::size_t bytesDaRedeBarata = 4;
/// From this many bytes of keys on, the pass that writes the keys of a range of two or three
/// sorted by their counts writes past the caches (streaming stores): a range that large does not
/// stay in this machine's last-level cache (32 MiB) anyway, and a store that reads its line first
/// moved half as much again over the memory bus (10^7 two-valued int32 sorted whole, -O2: 2.7 ms
/// with stores through the cache, 2.4 past it; doubles 6.3 and 5.2). Below it the written range
/// stays in the cache, for the caller to read: 10^6 doubles took 1.7 times as long streamed.
constexpr std::size_t bytesDaEscritaDireta = std::size_t{32} << 20;
/// A rank near an end of a range of 32-bit keys the network takes, whose keys turn often, goes to
/// the filter where at most one key in chavesPorCandidatoNaRede would enter it, counted against the
/// first k (a bound from above), and to the network otherwise: random keys, n = 100, k = 10,
/// some 85 of the 90.
constexpr std::size_t chavesPorCandidatoNaRede = 8;
/// A vectorized selection's range of this many keys or fewer is finished by the network, which
/// costs less there than a sample's sort and another pass (a range the budget leaves larger than
/// the network takes goes to the generic selection).
constexpr std::size_t limiarEscalarVetorial = 64;
/// Up to this many keys, a selection the network does not take (past redeVetores vectors) is the
/// generic selection's: the vectorized one's sample and passes cost more there
/// (100 int64 keys at rank 50, -O3: 0.45 us against 0.61 on random keys, 0.24 against 0.43 on a
/// median-of-3 killer, 0.21 against 0.33 with period 16; 32-bit keys, which the network takes,
/// were sorted by it faster than the generic selection selects them on random keys).
constexpr std::size_t limiarSelecaoGenerica = 256;
/// The sample of a vectorized selection over m keys: about sqrt(m) / 2, between these two, so
/// that its sort stays a small part of the partition it steers. At least 32, the network sorting
/// them: the pivots of 16 left more to partition (1000 int32 at rank 500, -O2: 1.82 us with 16,
/// 1.56 with 32, 1.76 with 64 at random; 1.9, 1.56 and 1.84 with 2% of the keys exchanged).
constexpr std::size_t minimoAmostraVetorial = 32;
constexpr std::size_t maximoAmostraVetorial = 1024;
/// Keys a vectorized selection partitions per key of the range before the generic selection
/// takes over the range at hand: random keys use about 1.3.
constexpr std::size_t orcamentoVetorialPorChave = 8;
/// The ranks within n / razaoFiltroVetorial(bytes of a key) of either end that the vectorized
/// path filters for whatever the keys (and within limiarFiltroPorInsercao at any n). Measured on
/// random keys, the selection is the faster for 32-bit keys from about n / 6000, for 64-bit ones
/// from about n / 1000 on doubles (where the filter is 40% slower on uint64, but twice as fast on
/// inputs where few keys enter, as an organ pipe).
constexpr std::size_t razaoFiltroVetorial(std::size_t bytes) {
  return bytes == 4 ? 8192 : 1000;
}
/// The vectorized ordenaParcial sorts all n keys where a selection would cost more than the keys
/// it spares the sort: a vectorized selection of n keys of `bytes` bytes takes about
/// custoSelecaoPorChave(bytes) n + custoSelecaoPorRaiz(bytes) sqrt(n), and VQSort about
/// custoVQSortPorComparacao(bytes) m lg m for m keys (in ns, measured on random keys at n = 10^3
/// and 10^4 on the machine of docs/benchmarks.md, the grid's medians at -O2: VQSort took 2.33 us
/// for 1000 int32 and 4.0 to 4.4 for 1000 64-bit keys, the selection 1.36 to 1.76 and 1.65 to
/// 2.5). With one cost for every key, 0.2 ns a comparison, ordenaParcial sorted all 1000 keys for
/// k = 100, which took 1.6 to 3.3 times as long as the selection and the sort of the first 100
/// (-O2: random doubles 6.1 -> 2.6 us, int32 organ pipes 2.5 -> 0.9, doubles of period 16
/// 3.7 -> 1.1).
constexpr double custoSelecaoPorChave(std::size_t bytes) {
  return bytes <= 4 ? 0.3 : 0.4;
}
constexpr double custoSelecaoPorRaiz(std::size_t bytes) {
  return bytes <= 4 ? 50 : 65;
}
constexpr double custoVQSortPorComparacao(std::size_t bytes) {
  return bytes <= 4 ? 0.23 : 0.42;
}
}  // namespace cap4_ordenacaointerna::rapido

#endif
