/// @file
/// The generic path of ordenaParcial and selecionaNesimo: selection, sorting and the filter of the
/// k smallest over any random-access range and any `menor`, with their counted worst cases.
///
/// Design, each choice with its reason:
/// - Partition: one pivot, the elements before it to the left. Where elements are cheap to move
///   (arithmetic and pointer types) the comparisons of a block of 64 are made first and only
///   their outcomes, stored as offsets, steer the exchanges, so no branch depends on a comparison
///   (Edelkamp and Weiss, BlockQuicksort, 2016); on random keys that halves the time of a branchy
///   scan. The blocks run to the last element (the final ones shorter), the scan of a block is
///   unrolled by eight (about a tenth off), and the misplaced pairs change sides along one cycle,
///   two moves a pair. Other types take Hoare's scan, which compares the same once per element.
/// - Equal keys: when the pivot is not above the element just before the range (known not to be
///   above anything in it), every element equal to the pivot is split off at once and never seen
///   again, so few distinct keys cost O(n) per distinct key (Orson Peters, pdqsort, 2021). A
///   selection also counts the pivot's equals in its sample, and where the target's rank falls
///   among them splits off the elements not after the pivot and those before it, the smaller
///   second: a few distinct keys cost little more than one pass.
/// - Pivot: median of 3, or of 3 medians of 3 (Tukey's ninther) past 128 elements. A selection
///   over 1024 elements or more samples about 0.5 m^(2/3) of them, one from each stretch at a
///   position drawn by a fixed generator (a stride alone meets periodic inputs in step), selects
///   within the sample the rank the target has in the range, offset by the sample's standard
///   error toward the far side, so that the target falls into a part not much larger than its
///   distance to the range's end (Floyd and Rivest, 1975): about n + min(k, n - k) comparisons
///   where median of 3 takes 2.75n.
/// - Sorted, reversed and few-distinct inputs: a scan finds an input in order or reversed; a
///   partition that exchanged nothing is followed by an insertion sort that gives up after 8
///   moves, so an already ordered part costs one scan.
/// - The guarantee: every run (one selection or one sort, and each selection within a sample)
///   charges the comparisons of each partition to a budget (ordenacaointerna/comum/Orcamento.h)
///   before making it. A selection that would exceed porSlotSelecao n + folga selects the rest by
///   the median of medians of groups of five (Blum, Floyd, Pratt, Rivest and Tarjan, 1973), which
///   stops where a strict weak order could not have left its parts, so that it keeps its bound
///   for any `menor`; a sort that would exceed porSlotOrdenacao m bitsDe(m) + folga heapsorts
///   each range it has left, on the library's heap (ordenacaointerna/comum/Peneira.h). Random and
///   patterned inputs stay far below the budgets, so the plain path is the one that runs.
/// - The k smallest for small k (and selecionaNesimo's rank near either end): one scan keeps in
///   [0, m) the candidates that come before the k-th smallest seen so far, and cuts them back to
///   k by a selection whenever m reaches 2k. On random input about k ln(n/k) elements enter, so
///   the scan is n comparisons whose branch is rarely taken; cheap elements are judged sixteen at
///   a time with one branch. An input on which too many enter is handed to the selection.
///
/// Costs (n elements, k the prefix asked for): the bounds below, written once and asserted by the
/// tests under an adversary that fixes keys as it is asked. Stack O(log n): one call is recursive
/// per partition, always into the smaller part or into a sample of at most m/8. No allocation:
/// the block offsets live on the stack.
///
/// With a `menor` that is no strict weak order (NaN under `<`, random answers, always true): every
/// index stays inside the range, every scan is bounded by indices (no sentinel is trusted), the
/// budget ends every run after the bounds below, and the range keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_ORDENAPARCIALNUCLEO_H
#define ORDENACAOINTERNA_RAPIDO_ORDENAPARCIALNUCLEO_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "ordenacaointerna/comum/Insercao.h"
#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Orcamento.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Peneira.h"

namespace cap4_ordenacaointerna {
namespace detalhe {

/// Ranges up to this size a selection sorts by insertion: 120 comparisons at most.
constexpr long long folhaSelecao = 16;
/// Ranges up to this size a sort sorts by insertion; 12 comparisons a slot at most.
constexpr long long folhaOrdenacao = 24;
/// The median of medians sorts ranges up to this size: with it the bound below holds.
constexpr long long folhaMedianas = 48;
/// Elements a block of the branch-free partition compares before it exchanges.
constexpr long long tamanhoBloco = 64;
/// From here a pivot is Tukey's ninther (12 comparisons), below it the median of 3.
constexpr long long limiarNinther = 128;
/// From here a selection samples its pivot (sorting the sample beats the ninther's 12 compares).
constexpr long long limiarAmostra = 1024;
/// Moves the insertion sort after an exchange-free partition may make before it gives up.
constexpr long long limiteInsercaoParcial = 8;

/// Budget slots per element of a selection and per element and bit of a sort. Random keys take a
/// selection to about 1.6n and a sort to about 1.2 m lg m; the adversary of the tests takes both
/// over, and then the fallbacks below keep the bounds.
constexpr long long porSlotSelecao = 6;
constexpr long long porSlotOrdenacao = 4;  ///< budget slots per element and bit of a sort
constexpr long long folga = 1024;          ///< budget slots every run has on top

/// The comparisons one partition of m elements may make, pivot choice included: one per element
/// but the pivot, once more for one element where the scans meet, the elements of two unfinished
/// blocks compared again, and 12 for a ninther.
constexpr long long custoParticao(long long m) {
  return m + 1 + 2 * tamanhoBloco + 12;
}

/// Most comparisons of the median-of-medians selection over m elements. Groups of five cost 6
/// comparisons each (1.2m), the three-way partition 2 per element, and the parts recursed into
/// hold at most m/5 and 0.7m + 1.2 elements; T(m) = 44m solves T(m) >= 3.2m + T(m/5) +
/// T(0.7m + 1.2) for m > 48, and insertion below that costs at most 23.5 m.
constexpr long long comparacoesMedianas(long long m) {
  return 44 * m;
}

/// Most comparisons ordenaPorHeap makes on m elements: at most 2m for the build (each slot's sift
/// goes to the bottom and back, twice its height, and the heights add up to less than m), and
/// 2 lg m for each of the m - 1 sifts of the sort-down.
constexpr long long comparacoesHeapsort(long long m) {
  return 2 * m * bitsDe(m);
}

/// Sorts [lo, hi) ascending by heapsort on the library's heap (ordenacaointerna/comum/Peneira.h): a
/// max-heap, its slot s at lo[s - 1], built bottom-up, each top sent to the end and the hole sifted
/// from the bottom (Wegener's bottom-up heapsort, about half the comparisons of the plain sift
/// here, where the element sifted comes from the bottom and belongs near it). The sort's guaranteed
/// finish.
template <class It, class Menor>
void ordenaPorHeap(It lo, It hi, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  OrdemMenor<Menor&> ordem{menor};
  OrdemInversa<OrdemMenor<Menor&>> maiorPrimeiro{ordem};
  const D m = hi - lo;
  constroiHeap(lo, m, maiorPrimeiro, ObservadorVazio{});
  for (D fim = m; fim > 1; --fim) {  // slots 1..fim a max-heap; [lo + fim, hi) the largest, sorted
    std::iter_swap(lo, lo + (fim - 1));
    peneiraDeBaixo(lo, D{1}, fim - 1, maiorPrimeiro, ObservadorVazio{});
  }
}

/// True where an element moves as cheaply as a machine word, so branch-free blocks pay off.
template <class T>
constexpr bool barato = std::is_arithmetic<T>::value || std::is_pointer<T>::value;

/// Sorts [lo, hi) by insertion (ordenacaointerna/comum/Insercao.h); each scan stops at lo whatever
/// `menor` answers.
template <class It, class Menor>
void insercao(It lo, It hi, Menor& menor) {
  OrdemMenor<Menor&> ordem{menor};
  nucleo::insercaoEmFaixa(lo, hi, ordem);
}

/// Sorts [lo, hi) by insertion unless that takes more than limiteInsercaoParcial moves; false,
/// with [lo, hi) still a permutation, when it gave up.
template <class It, class Menor>
bool insercaoLimitada(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  OrdemMenor<Menor&> ordem{menor};
  long long movidos = 0;
  for (It i = lo + 1; i != hi; ++i) {  // [lo, i) sorted
    auto x = std::move(*i);
    const It j = nucleo::abreEspaco<nucleo::SemSentinela>(lo, i, x, ordem);
    *j = std::move(x);
    movidos += i - j;
    if (movidos > limiteInsercaoParcial) return false;
  }
  return true;
}

/// Orders *a, *b, *c ascending: at most 3 comparisons.
template <class It, class Menor>
void ordena3(It a, It b, It c, Menor& menor) {
  if (menor(*b, *a)) std::iter_swap(a, b);
  if (menor(*c, *b)) {
    std::iter_swap(b, c);
    if (menor(*b, *a)) std::iter_swap(a, b);
  }
}

/// Puts at lo the median of 3 (m <= limiarNinther) or Tukey's ninther of [lo, hi), m >= 8.
template <class It, class Menor>
void escolhePivo(It lo, It hi, Menor& menor) {
  const auto m = hi - lo;
  const It meio = lo + m / 2;
  if (m > limiarNinther) {
    ordena3(lo, meio, hi - 1, menor);
    ordena3(lo + 1, meio - 1, hi - 2, menor);
    ordena3(lo + 2, meio + 1, hi - 3, menor);
    ordena3(meio - 1, meio, meio + 1, menor);
    std::iter_swap(lo, meio);
  } else {
    ordena3(meio, lo, hi - 1, menor);
  }
}

/// Hoare's scan over [l, r): afterwards [l0, l) holds what `vaiAEsquerda` picked and [l, r0)
/// the others. Both scans are bounded by the other's position. Returns whether it exchanged.
template <class It, class Predicado>
bool varreHoare(It& l, It& r, Predicado& vaiAEsquerda) {
  bool trocou = false;
  for (;;) {
    while (l < r && vaiAEsquerda(*l))
      ++l;
    while (l < r && !vaiAEsquerda(*(r - 1)))
      --r;
    if (r - l < 2) break;  // l == r, or a lone element the two scans judged both ways
    std::iter_swap(l, r - 1);
    ++l;
    --r;
    trocou = true;
  }
  if (l < r) ++l;  // a lone element judged both ways (only a faulty `menor` does that) stays left
  return trocou;
}

/// Calls julga(i) for i in [0, tam), unrolled by eight so that the judgements of eight elements
/// overlap.
template <class D, class Julga>
void julgaBloco(D tam, Julga julga) {
  D i = 0;
  for (; i + 8 <= tam; i += 8) {
    julga(i);
    julga(i + 1);
    julga(i + 2);
    julga(i + 3);
    julga(i + 4);
    julga(i + 5);
    julga(i + 6);
    julga(i + 7);
  }
  for (; i < tam; ++i)
    julga(i);
}

/// Moves the elements of [l, r) that `vaiAEsquerda` picks before the others and returns where
/// the others begin; `trocou` tells whether any element moved. Cheap elements go block-wise,
/// every element judged once into a block's offsets and no branch taken on a verdict; others
/// take Hoare's scan.
template <class It, class Predicado>
It separa(It l, It r, Predicado vaiAEsquerda, bool& trocou) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  trocou = false;
  if constexpr (barato<V>) {
    // [l0, l) picked and [r, r0) not. The left block is [l, l + tamE), its misplaced elements
    // (not picked) at the offsets desvioE[iniE, iniE + numE) from l; the right block is
    // [r - tamD, r), its misplaced ones (picked) at desvioD[iniD, iniD + numD) back from r - 1.
    // A side with numE (numD) = 0 has no block open; what no block holds is not yet judged.
    unsigned char desvioE[tamanhoBloco];
    unsigned char desvioD[tamanhoBloco];
    D numE = 0, numD = 0, iniE = 0, iniD = 0, tamE = 0, tamD = 0;
    for (;;) {
      const D livres = (r - l) - (numE > 0 ? tamE : 0) - (numD > 0 ? tamD : 0);
      if (livres == 0 && (numE == 0 || numD == 0)) break;
      if (numE == 0 && numD == 0) {
        tamE = livres >= 2 * tamanhoBloco ? tamanhoBloco : livres / 2;
        tamD = livres >= 2 * tamanhoBloco ? tamanhoBloco : livres - tamE;
      } else if (numE == 0) {
        tamE = livres < tamanhoBloco ? livres : tamanhoBloco;
      } else if (numD == 0) {
        tamD = livres < tamanhoBloco ? livres : tamanhoBloco;
      }
      if (numE == 0) {
        iniE = 0;
        julgaBloco(tamE, [&](D i) {
          desvioE[numE] = static_cast<unsigned char>(i);
          numE += !vaiAEsquerda(l[i]);
        });
      }
      if (numD == 0) {
        iniD = 0;
        julgaBloco(tamD, [&](D i) {
          desvioD[numD] = static_cast<unsigned char>(i);
          numD += vaiAEsquerda(*(r - 1 - i));
        });
      }
      const D num = numE < numD ? numE : numD;
      if (num > 0) {
        // The misplaced pairs change sides along one cycle: two moves a pair, not three.
        It e = l + desvioE[iniE];
        It d = r - 1 - desvioD[iniD];
        V guardado = std::move(*e);
        *e = std::move(*d);
        for (D j = 1; j < num; ++j) {
          e = l + desvioE[iniE + j];
          *d = std::move(*e);
          d = r - 1 - desvioD[iniD + j];
          *e = std::move(*d);
        }
        *d = std::move(guardado);
        trocou = true;
      }
      numE -= num;
      numD -= num;
      iniE += num;
      iniD += num;
      if (numE == 0) l += tamE;
      if (numD == 0) r -= tamD;
    }
    // At most one block is left open, and it is all of [l, r): its misplaced elements go to its
    // far end, the last offset first, each onto a slot past every misplaced one still to come.
    for (D j = numE; j-- > 0;) {
      --r;
      if (l + desvioE[iniE + j] != r) {
        std::iter_swap(l + desvioE[iniE + j], r);
        trocou = true;
      }
    }
    for (D j = numD; j-- > 0;) {
      if (r - 1 - desvioD[iniD + j] != l) {
        std::iter_swap(r - 1 - desvioD[iniD + j], l);
        trocou = true;
      }
      ++l;
    }
    return numE > 0 ? r : l;
  } else {
    trocou = varreHoare(l, r, vaiAEsquerda);
    return l;
  }
}

/// The pivot as the partitions compare against it: a copy where elements are cheap (so that the
/// compiler need not reload it after each store), the element itself otherwise.
template <class It>
using ValorDoPivo = std::conditional_t<barato<typename std::iterator_traits<It>::value_type>,
                                       const typename std::iterator_traits<It>::value_type,
                                       const typename std::iterator_traits<It>::value_type&>;

/// Where a partition left the pivot, and whether it found the range already partitioned.
template <class It>
struct Divisao {
  It pivo;         ///< the pivot's final place
  bool semTrocas;  ///< no element was exchanged
};

/// Partitions [lo, hi) around the pivot *lo: [lo, pivo) before it, *pivo the pivot, (pivo, hi)
/// not before it.
template <class It, class Menor>
Divisao<It> particaoDireita(It lo, It hi, Menor& menor) {
  ValorDoPivo<It> p = *lo;
  bool trocou = false;
  const It l = separa(
      lo + 1, hi, [&menor, &p](const auto& x) { return menor(x, p); }, trocou);
  // l is the first slot not before the pivot; the pivot takes the slot just before it.
  const It pivo = l - 1;
  std::iter_swap(lo, pivo);
  return {pivo, !trocou};
}

/// Partitions [lo, hi) around the pivot *lo, the elements not after it to the left: [lo, pivo]
/// not after it, (pivo, hi) after it. When nothing in the range comes before the pivot,
/// [lo, pivo] are its equals.
template <class It, class Menor>
It particaoEsquerda(It lo, It hi, Menor& menor) {
  ValorDoPivo<It> p = *lo;
  bool trocou = false;
  const It l = separa(
      lo + 1, hi, [&menor, &p](const auto& x) { return !menor(p, x); }, trocou);
  const It pivo = l - 1;
  std::iter_swap(lo, pivo);
  return pivo;
}

/// Moves the median of the five elements at g .. g + 4 to g + 2: 6 comparisons.
template <class It, class Menor>
void mediana5(It g, Menor& menor) {
  It a = g, b = g + 1, c = g + 2, d = g + 3, e = g + 4;
  if (menor(*b, *a)) std::swap(a, b);
  if (menor(*d, *c)) std::swap(c, d);
  if (menor(*c, *a)) {  // a, below b, c and d, is none of the 3 middle ones: e takes its place
    std::swap(a, c);
    std::swap(b, d);
  }
  a = e;  // now *c <= *d, and the median is the second least of *a, *b, *c, *d
  if (menor(*a, *b)) std::swap(a, b);
  // *b <= *a and *c <= *d: the second least is the lesser of the two pairs' larger-of-least.
  It m;
  if (menor(*b, *c)) {
    m = menor(*a, *c) ? a : c;
  } else {
    m = menor(*b, *d) ? b : d;
  }
  std::iter_swap(m, g + 2);
}

/// Selection by the median of medians of groups of five: *alvo ends as in a sort of [lo, hi),
/// nothing after it before it, nothing before it after it. At most comparacoesMedianas(hi - lo).
template <class It, class Menor>
void selecionaMedianas(It lo, It alvo, It hi, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  while (hi - lo > folhaMedianas) {  // alvo in [lo, hi)
    const D m = hi - lo;
    const D grupos = m / 5;
    for (D i = 0; i < grupos; ++i) {  // the medians of groups 0 .. i-1 are in [lo, lo + i)
      mediana5(lo + 5 * i, menor);
      std::iter_swap(lo + i, lo + 5 * i + 2);
    }
    selecionaMedianas(lo, lo + grupos / 2, lo + grupos, menor);
    std::iter_swap(lo, lo + grupos / 2);
    // Three ways around the pivot *lo: [lo + 1, menores) before it, [menores, i) its equals,
    // [maiores, hi) after it, [i, maiores) not yet seen.
    It menores = lo + 1, i = lo + 1, maiores = hi;
    while (i < maiores) {
      if (menor(*i, *lo)) {
        std::iter_swap(menores++, i++);
      } else if (menor(*lo, *i)) {
        std::iter_swap(i, --maiores);
      } else {
        ++i;
      }
    }
    // The pivot joins its equals, so each part that goes on excludes it, whatever `menor` said.
    std::iter_swap(lo, --menores);
    // A strict weak order leaves at most this many on either side; more means `menor` is none,
    // and then any arrangement will do: stopping keeps the bound for every `menor`.
    const D maximo = m - 3 * ((grupos + 1) / 2);
    if (alvo < menores) {
      if (menores - lo > maximo) return;
      hi = menores;
    } else if (alvo < maiores) {
      return;
    } else {
      if (hi - maiores > maximo) return;
      lo = maiores;
    }
  }
  insercao(lo, hi, menor);
}

/// The positions a sample takes within its stretches: a fixed stride would meet periodic inputs
/// (a sawtooth, the two interleaved halves of a median-of-3 killer) in step and draw a sample
/// of a few keys, or of the wrong part of the range. A linear congruential generator (Knuth's
/// MMIX constants), seeded by the caller, so that a run is reproducible.
class Sorteio {
 public:
  /// A generator that starts from `semente`.
  explicit Sorteio(std::uint64_t semente) : estado(semente) {}
  /// A number in [0, limite), limite >= 1, from the generator's high 32 bits.
  template <class D>
  D abaixoDe(D limite) {
    estado = estado * 6364136223846793005u + 1442695040888963407u;
    return static_cast<D>(((estado >> 32) * static_cast<std::uint64_t>(limite)) >> 32);
  }

 private:
  std::uint64_t estado;  ///< the generator's state, advanced once a number
};

/// The size of the sample a selection over m >= limiarAmostra elements draws: about 0.5 m^(2/3),
/// and never above m/8, so that the run within it is small.
template <class D>
D tamanhoAmostra(D m) {
  const D s = static_cast<D>(0.5 * std::cbrt(static_cast<double>(m) * static_cast<double>(m)));
  return s < m / 8 ? s : m / 8;
}

/// Selection within a run that charges `orcamento`: *alvo ends as in a sort of [lo, hi), nothing
/// before it after it and nothing after it before it. `antecessor` tells whether *(lo - 1) is
/// known not to come after anything in [lo, hi).
template <class It, class Menor>
void selecionaFaixaComOrcamento(It lo, It alvo, It hi, Menor& menor, nucleo::Orcamento& orcamento,
                                bool antecessor) {
  using D = typename std::iterator_traits<It>::difference_type;
  // Partitions [lo, hi) around the pivot *lo, its equals to the right, and keeps the part that
  // holds alvo; true when alvo is the pivot's place, which ends the selection.
  auto divideComIguaisADireita = [&]() {
    const It pivo = particaoDireita(lo, hi, menor).pivo;
    if (alvo < pivo) {
      hi = pivo;
    } else if (pivo < alvo) {
      lo = pivo + 1;
      antecessor = true;
    }
    return alvo == pivo;
  };
  for (;;) {  // alvo in [lo, hi)
    const D m = hi - lo;
    if (m <= folhaSelecao) {
      // Charged so that every run's leaf counts, but made even when refused: it is bounded.
      orcamento.cobra(m * (m - 1) / 2);
      insercao(lo, hi, menor);
      return;
    }
    if (!orcamento.cobra(custoParticao(m))) {
      selecionaMedianas(lo, alvo, hi, menor);
      return;
    }
    if (m < limiarAmostra) {
      escolhePivo(lo, hi, menor);
      if (antecessor && !menor(*(lo - 1), *lo)) {
        const It pivo = particaoEsquerda(lo, hi, menor);
        if (alvo <= pivo) return;  // among the pivot's equals
        lo = pivo + 1;
        continue;
      }
      if (divideComIguaisADireita()) return;
      continue;
    }
    const D s = tamanhoAmostra(m);
    const D passo = m / s;
    Sorteio sorteio(static_cast<std::uint64_t>(m));
    for (D j = 0; j < s; ++j)  // one element drawn from each stretch of passo
      std::iter_swap(lo + j, lo + (j * passo + sorteio.abaixoDe(passo)));
    // The target's rank in the sample, and the pivot's: moved toward the side that holds less of
    // the range, so that the target falls into the smaller part.
    const double proporcao = static_cast<double>(alvo - lo) / static_cast<double>(m);
    const double t = proporcao * static_cast<double>(s);
    const D desvio = static_cast<D>(std::sqrt(static_cast<double>(s)));
    D r = static_cast<D>(t);
    r = proporcao < 0.5 ? (r + desvio < s ? r + desvio : s - 1) : (r > desvio ? r - desvio : 0);
    selecionaFaixaComOrcamento(lo, lo + r, lo + s, menor, orcamento, antecessor);
    std::iter_swap(lo, lo + r);
    if (antecessor && !menor(*(lo - 1), *lo)) {
      // Nothing in the range comes before the pivot: its equals go left, and are done with.
      const It pivo = particaoEsquerda(lo, hi, menor);
      if (alvo <= pivo) return;
      lo = pivo + 1;
      continue;
    }
    // The sample's ranks [abaixo, acima) hold the pivot's equals: [lo + 1, lo + r] is not after
    // it and (lo + r, lo + s) not before it.
    if (!orcamento.cobra(s)) {
      selecionaMedianas(lo, alvo, hi, menor);
      return;
    }
    D abaixo = 0, acima = r + 1;
    for (It x = lo + 1; x <= lo + r; ++x)
      abaixo += menor(*x, *lo) ? 1 : 0;
    for (It x = lo + r + 1; x < lo + s; ++x)
      acima += menor(*lo, *x) ? 0 : 1;
    if (t < static_cast<double>(abaixo)) {
      // The target comes before the pivot's equals: they go right with what follows them.
      if (divideComIguaisADireita()) return;
    } else if (t >= static_cast<double>(acima)) {
      // The target follows the pivot's equals: they go left with what comes before them.
      const It pivo = particaoEsquerda(lo, hi, menor);
      if (alvo == pivo) return;
      if (alvo > pivo) {
        lo = pivo + 1;
        antecessor = true;
      } else {
        hi = pivo;
      }
    } else if (abaixo < s - acima) {
      // The target is likely one of the pivot's equals, and fewer come before them than after:
      // the elements not after the pivot go left, then those before it within them.
      const It fim = particaoEsquerda(lo, hi, menor);
      if (alvo > fim) {
        lo = fim + 1;
        antecessor = true;
        continue;
      }
      if (alvo == fim) return;
      if (!orcamento.cobra(custoParticao(fim + 1 - lo))) {
        selecionaMedianas(lo, alvo, fim + 1, menor);
        return;
      }
      std::iter_swap(lo, fim);
      const It pivo = particaoDireita(lo, fim + 1, menor).pivo;
      if (alvo >= pivo) return;  // (pivo, fim] are the pivot's equals
      hi = pivo;
    } else {
      // Likewise with more before the equals: those before the pivot go left, then its equals
      // are split off what follows them.
      const It pivo = particaoDireita(lo, hi, menor).pivo;
      if (alvo < pivo) {
        hi = pivo;
        continue;
      }
      if (alvo == pivo) return;
      if (!orcamento.cobra(custoParticao(hi - pivo))) {
        selecionaMedianas(pivo + 1, alvo, hi, menor);
        return;
      }
      const It fim = particaoEsquerda(pivo, hi, menor);
      if (alvo <= fim) return;  // [pivo, fim] are the pivot's equals
      lo = fim + 1;
      antecessor = true;
    }
  }
}

/// The budget of a selection over n elements.
constexpr long long orcamentoSelecao(long long n) {
  return porSlotSelecao * n + folga;
}

/// Sort within a run that charges `orcamento`: [lo, hi) ends ascending. `antecessor` as for the
/// selection.
template <class It, class Menor>
void ordenaFaixaComOrcamento(It lo, It hi, Menor& menor, nucleo::Orcamento& orcamento,
                             bool antecessor) {
  using D = typename std::iterator_traits<It>::difference_type;
  for (;;) {
    const D m = hi - lo;
    if (m <= folhaOrdenacao) {
      insercao(lo, hi, menor);
      return;
    }
    if (!orcamento.cobra(custoParticao(m))) {
      ordenaPorHeap(lo, hi, menor);
      return;
    }
    escolhePivo(lo, hi, menor);
    if (antecessor && !menor(*(lo - 1), *lo)) {
      lo = particaoEsquerda(lo, hi, menor) + 1;
      continue;
    }
    const Divisao<It> p = particaoDireita(lo, hi, menor);
    const D esquerda = p.pivo - lo;
    const D direita = hi - p.pivo - 1;
    if (esquerda < m / 8 || direita < m / 8) {
      // A lopsided split: exchange a few elements of each part so that the next pivots, taken
      // from the same places, see other elements.
      if (esquerda > folhaOrdenacao) {
        std::iter_swap(lo, lo + esquerda / 4);
        std::iter_swap(p.pivo - 1, p.pivo - esquerda / 4);
      }
      if (direita > folhaOrdenacao) {
        std::iter_swap(p.pivo + 1, p.pivo + 1 + direita / 4);
        std::iter_swap(hi - 1, hi - direita / 4);
      }
    } else if (p.semTrocas && orcamento.cobra(2 * m + 2 * limiteInsercaoParcial)) {
      // Each side costs a comparison an element, one a move, and its last insertion's moves.
      if (insercaoLimitada(lo, p.pivo, menor) && insercaoLimitada(p.pivo + 1, hi, menor)) return;
    }
    // The smaller part by recursion, the larger by the loop: the stack stays O(log m).
    if (esquerda < direita) {
      ordenaFaixaComOrcamento(lo, p.pivo, menor, orcamento, antecessor);
      lo = p.pivo + 1;
      antecessor = true;
    } else {
      ordenaFaixaComOrcamento(p.pivo + 1, hi, menor, orcamento, true);
      hi = p.pivo;
    }
  }
}

/// The budget of a sort of m elements.
constexpr long long orcamentoOrdenacao(long long m) {
  return porSlotOrdenacao * m * bitsDe(m) + folga;
}

/// Comparisons ordenaSeMonotono makes at most on m elements.
constexpr long long comparacoesMonotonia(long long m) {
  return m;
}

/// Tells whether [lo, hi) is descending: one scan that stops at the first element out of step.
template <class It, class Menor>
bool descendente(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  It i = lo + 1;
  while (i != hi && !menor(*(i - 1), *i))
    ++i;  // [lo, i) descending
  return i == hi;
}

/// For a descending [lo, hi) and 2m <= hi - lo: brings its m smallest, ascending, to the front
/// (they are its last m, reversed), in m exchanges; the others stay behind them, so the m-th is
/// where a sort puts it. What a small k needs of a descending input, without reversing all of it.
template <class It>
void trocaPontas(It lo, typename std::iterator_traits<It>::difference_type m, It hi) {
  for (typename std::iterator_traits<It>::difference_type i = 0; i < m; ++i)
    std::iter_swap(lo + i, hi - 1 - i);
}

/// Tells whether [lo, hi) is ascending, or descending and then reversed into ascending order: one
/// scan that stops at the first element out of step, so that other inputs pay two comparisons.
template <class It, class Menor>
bool ordenaSeMonotono(It lo, It hi, Menor& menor) {
  if (hi - lo < 2) return true;
  It i = lo + 1;
  while (i != hi && !menor(*i, *(i - 1)))
    ++i;  // [lo, i) ascending
  if (i == hi) return true;
  if (i != lo + 1 || !descendente(lo, hi, menor)) return false;
  std::reverse(lo, hi);
  return true;
}

/// Selects *alvo in [lo, hi) as one run.
template <class It, class Menor>
void selecionaFaixa(It lo, It alvo, It hi, Menor& menor) {
  nucleo::Orcamento orcamentoDaExecucao(orcamentoSelecao(hi - lo));
  selecionaFaixaComOrcamento(lo, alvo, hi, menor, orcamentoDaExecucao, false);
}

/// Sorts [lo, hi) as one run.
template <class It, class Menor>
void ordenaFaixa(It lo, It hi, Menor& menor) {
  nucleo::Orcamento orcamentoDaExecucao(orcamentoOrdenacao(hi - lo));
  ordenaFaixaComOrcamento(lo, hi, menor, orcamentoDaExecucao, false);
}

/// The prefix sizes for which the filter runs: k <= n / razaoFiltro. Above it a selection of
/// the k-th followed by a sort of the k - 1 before it costs less than the cuts.
constexpr long long razaoFiltro = 16;
/// Whether ordenaParcial takes the filter for k of n.
constexpr bool usaFiltro(long long n, long long k) {
  return k <= n / razaoFiltro;
}
/// selecionaNesimo filters for a rank within n / razaoFiltroSelecao of either end; further in,
/// one selection costs less than the filter's cuts (measured on random int, double and
/// std::string keys: they cross near n / 500).
constexpr long long razaoFiltroSelecao = 512;

/// The most cuts a filter makes before it hands the range to a selection: random input needs
/// about ln(n / 2k) + 1.
constexpr long long maximoCortes(long long n, long long k) {
  return 2 * bitsDe(n / k) + 4;
}

/// Cheap elements the filter judges with one branch.
constexpr long long larguraFiltro = 16;

/// The filter's test of a stretch of cheap elements: whether any of [i, i + larguraFiltro) comes
/// before `limite`, made without a branch on the answers. Integers of 32 bits or fewer are
/// judged one by one into a disjunction, which compilers turn into vector comparisons; other
/// cheap elements (doubles, 64-bit integers, pointers: g++ leaves their comparisons scalar) are
/// reduced to the stretch's least along four independent chains, which runs twice as fast as one
/// comparison flag after another, and that least is compared. Either way a comparison an element.
/// The vectorized path brings its own.
struct TriagemEscalar {
  /// Whether any of [i, i + larguraFiltro) comes before limite.
  template <class It, class V, class Menor>
  bool operator()(It i, const V& limite, Menor& menor) const {
    static_assert(larguraFiltro % 4 == 0, "four chains");
    if constexpr (std::is_integral<V>::value && sizeof(V) <= 4) {
      bool algum = false;
      for (It j = i; j != i + larguraFiltro; ++j)
        algum |= static_cast<bool>(menor(*j, limite));
      return algum;
    } else {
      V a = i[0], b = i[1], c = i[2], d = i[3];
      for (It j = i + 4; j != i + larguraFiltro; j += 4) {  // a, b, c, d: the least of each chain
        a = menor(j[0], a) ? j[0] : a;
        b = menor(j[1], b) ? j[1] : b;
        c = menor(j[2], c) ? j[2] : c;
        d = menor(j[3], d) ? j[3] : d;
      }
      a = menor(b, a) ? b : a;
      c = menor(d, c) ? d : c;
      a = menor(c, a) ? c : a;
      return static_cast<bool>(menor(a, limite));
    }
  }
};

/// Leaves in [lo, lo + k) the k smallest of [lo, hi), *(lo + k - 1) the largest of them and the
/// others before it in no order; requires usaFiltro(hi - lo, k).
template <class It, class Menor, class Triagem = TriagemEscalar>
void filtraMenores(It lo, typename std::iterator_traits<It>::difference_type k, It hi, Menor& menor,
                   Triagem triagem = Triagem()) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  const It limiar = lo + (k - 1);
  selecionaFaixa(lo, limiar, lo + 2 * k, menor);
  D m = k;
  long long cortes = 1;
  // [lo, lo + k) the k smallest seen, *limiar the largest of them; [lo + k, lo + m) later
  // candidates that come before *limiar; [lo + m, i) elements that cannot be among the k.
  It i = lo + 2 * k;
  while (i != hi) {
    const bool trecho = barato<V> && hi - i >= larguraFiltro;
    const It fim = trecho ? i + larguraFiltro : hi;
    if constexpr (barato<V>) {
      // Cheap elements are judged a stretch at a time with one branch, which random input
      // almost never takes; a stretch with a candidate is judged again element by element.
      const V limite = *limiar;
      if (trecho && !triagem(i, limite, menor)) {
        i = fim;
        continue;
      }
    }
    for (; i != fim; ++i) {
      if (!menor(*i, *limiar)) continue;
      std::iter_swap(lo + m, i);
      if (++m < 2 * k) continue;
      selecionaFaixa(lo, limiar, lo + m, menor);
      m = k;
      ++cortes;
      // Too many cuts, or cuts closer than every k further elements on average after the third:
      // the input is not random-like, and one selection of the whole range costs less.
      const D vistos = i - lo + 1;
      if (cortes > maximoCortes(hi - lo, k) || (cortes > 3 && vistos < 2 * (cortes + 1) * k)) {
        selecionaFaixa(lo, limiar, hi, menor);
        return;
      }
    }
  }
  if (m > k) selecionaFaixa(lo, limiar, lo + m, menor);
}

/// Most comparisons of one budgeted selection over m elements (selecionaFaixa): the budget, at
/// most one leaf past it for each run still open (bitsDe(m) of them, as each sample is at most an
/// eighth of its range), and the median of medians over those runs' ranges, at most 8/7 m.
constexpr long long comparacoesSelecaoOrcada(long long m) {
  return orcamentoSelecao(m) + (folhaSelecao * (folhaSelecao - 1) / 2) * bitsDe(m) +
         comparacoesMedianas(m) * 8 / 7 + 1;
}

/// Most comparisons of a filter's cuts for k of n: the cuts it may make before it hands over,
/// the hand-over's cut and the last one, each a selection of at most 2k elements.
constexpr long long comparacoesCortes(long long n, long long k) {
  return (maximoCortes(n, k) + 2) * comparacoesSelecaoOrcada(2 * k);
}

/// The most comparacoesCortes(n, k) over 1 <= k <= kMaximo: within each run of k with the same
/// bitsDe(n / k) the cuts grow with k, so the largest k of each run is the one to weigh.
constexpr long long maximoComparacoesCortes(long long n, long long kMaximo) {
  long long maior = 0;
  for (long long q = 1; q <= n; q *= 2) {
    const long long k = n / q < kMaximo ? n / q : kMaximo;
    if (k < 1) break;
    const long long c = comparacoesCortes(n, k);
    if (c > maior) maior = c;
  }
  return maior;
}

}  // namespace detalhe

/// Most comparisons `selecionaNesimo` makes on n elements on its generic path: a scan for a
/// monotone input and one budgeted selection, or, for a rank within n / razaoFiltroSelecao of
/// either end, a scan for a descending input, the filter's two comparisons an element and its
/// cuts, and the selection it may hand over to. O(n): the cuts are at most about
/// (2 lg razaoFiltroSelecao + 8) 114 n / razaoFiltroSelecao.
constexpr long long limiteComparacoesSeleciona(long long n) {
  return 3 * n + detalhe::comparacoesSelecaoOrcada(n) +
         detalhe::maximoComparacoesCortes(n, n / detalhe::razaoFiltroSelecao);
}

/// Most comparisons of the generic sort of m elements: the budget, the insertion leaves (12 per
/// element at most, as the leaves are disjoint) and the heapsorts of the disjoint ranges left
/// when the budget runs out.
constexpr long long limiteComparacoesOrdena(long long m) {
  return detalhe::orcamentoOrdenacao(m) + 12 * m + detalhe::comparacoesHeapsort(m);
}

/// Most comparisons `ordenaParcial` makes on its generic path for n elements and a prefix of
/// k <= n: O(n + k log k), so within O(n log k). The filter adds 2n and its cuts, each a selection
/// of at most 2k elements; a selection of the k-th and a sort of the k - 1 before it follow.
constexpr long long limiteComparacoesOrdenaParcial(long long n, long long k) {
  if (k <= 0 || n <= 1) return 0;
  if (k >= n) return detalhe::comparacoesMonotonia(n) + limiteComparacoesOrdena(n);
  long long total = limiteComparacoesSeleciona(n) + limiteComparacoesOrdena(k - 1);
  if (detalhe::usaFiltro(n, k)) total += 2 * n + detalhe::comparacoesCortes(n, k);
  return total;
}

}  // namespace cap4_ordenacaointerna

#endif
