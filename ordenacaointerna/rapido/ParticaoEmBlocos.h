/// @file
/// The fast path's partition: one pivot, the elements before it to the left, and where elements
/// are cheap to move, no branch on a comparison.
///
/// Design: for elements that move cheaply (emBlocos) the comparisons of a block of tamanhoBloco
/// are made first and only their outcomes, stored as offsets, steer the exchanges, so no branch
/// depends on a comparison (Edelkamp and Weiss, BlockQuicksort, 2016); on random keys that halves
/// the time of a branchy scan. The blocks run to the last element (the final ones shorter), the
/// scan of a block is unrolled by eight (about a tenth off), and the misplaced pairs change sides
/// along one cycle, two moves a pair. Other types take Hoare's scan, which compares the same once
/// per element. Equal keys: particaoEsquerda puts the pivot's equals with it on the left, which
/// the selection and the sort use to split them off when nothing in the range comes before the
/// pivot (Orson Peters, pdqsort, 2021).
///
/// Costs: one comparison an element but the pivot, at most maximoDeComparacoesParticao(m) with
/// the blocks left unfinished; no allocation (the offsets live on the stack). Safety: whatever
/// `menor` answers, every index stays within [l, r) and the range keeps its elements.
#ifndef ORDENACAOINTERNA_RAPIDO_PARTICAOEMBLOCOS_H
#define ORDENACAOINTERNA_RAPIDO_PARTICAOEMBLOCOS_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "ordenacaointerna/rapido/EmLinha.h"
#include "ordenacaointerna/rapido/Limites.h"

namespace cap4_ordenacaointerna::rapido {

/// True where an element is copied as cheaply as a couple of machine words (numbers, pointers, and
/// plain records of up to 16 bytes): the pivot is then compared as a copy, and the scans judge
/// stretches of elements at once.
template <class T>
constexpr bool barato = std::is_arithmetic<T>::value || std::is_pointer<T>::value ||
                        (std::is_trivially_copyable<T>::value && sizeof(T) <= 16);

/// Whether `julga(j)` holds for some j of [0, largura), the judgements of a stretch of cheap
/// elements of `bytes` bytes each, where it almost never does: for 4 bytes or fewer, a count
/// without a branch on the answers, which g++ turns into vector comparisons at -O2 as at -O3;
/// for larger ones, a scan that stops at the first that holds, whose branch is then predictable
/// (neither is vectorized there: on 10^5 random keys the count took 1.2 to 2 times the scan for
/// int64 and for doubles under a NaN-aware order, and the scan 3 times the count for int32 and
/// float at -O2), unrolled (EmLinha.h says why). At most largura judgements.
template <std::size_t bytes, int largura, class Julga>
ORDENACAOINTERNA_EM_LINHA bool algumNoTrecho(Julga julga) {
  if constexpr (bytes <= 4) {
    unsigned quantos = 0;
    for (int j = 0; j < largura; ++j)
      quantos += julga(j) ? 1u : 0u;
    return quantos != 0;
  } else {
    static_assert(largura <= maximoDesenrolado,
                  "longer than ORDENACAOINTERNA_DESENROLA_TRECHO unrolls");
    ORDENACAOINTERNA_DESENROLA_TRECHO
    for (int j = 0; j < largura; ++j)
      if (julga(j)) return true;
    return false;
  }
}

/// True where branch-free blocks pay off: elements that move cheaply, whose misplaced ones then
/// change sides along a cycle of moves (strings and records of up to 32 bytes among them: on
/// random std::string keys blocks beat Hoare's scan by a quarter, the branches of the comparisons
/// being what costs).
template <class T>
constexpr bool emBlocos = barato<T> ||
                          (std::is_nothrow_move_constructible<T>::value &&
                           std::is_nothrow_move_assignable<T>::value && sizeof(T) <= 32);

/// The judgements between two checks of a bound in Hoare's scans, unrolled (EmLinha.h). The scans
/// are long where they are taken (ranges likely in order), and a check at every element was a
/// third of their branches: four a check took a sort of keys 2% out of place (n = 10^4 and 10^5,
/// -O2) from 1.4 to 1.3 times pdqsort's time on int32 keys and from 1.25 to 1.1 on std::string
/// keys. g++ -O2 left those four a loop of their own, a test and a branch more an element;
/// unrolled, and eight a check, that sort took 0.81 to 0.92 of its time (int32, int64 and double,
/// under a lambda; 0.90 to 0.97 at -O3), organ pipes sorted whole 0.92 to 0.94, random keys the
/// same.
constexpr int passoDaVarredura = 8;
static_assert(passoDaVarredura <= maximoDesenrolado,
              "longer than ORDENACAOINTERNA_DESENROLA_TRECHO unrolls");

/// The first element of [l, r) that `vaiAEsquerda` rejects (r if none), judged from l up.
template <class It, class Predicado>
ORDENACAOINTERNA_EM_LINHA It primeiroRejeitado(It l, It r, Predicado& vaiAEsquerda) {
  for (; r - l >= passoDaVarredura; l += passoDaVarredura) {  // [l0, l) picked
    ORDENACAOINTERNA_DESENROLA_TRECHO
    for (int j = 0; j < passoDaVarredura; ++j)
      if (!vaiAEsquerda(l[j])) return l + j;
  }
  while (l < r && vaiAEsquerda(*l))
    ++l;
  return l;
}

/// One past the last element of [l, r) that `vaiAEsquerda` picks (l if none), judged from r down.
template <class It, class Predicado>
ORDENACAOINTERNA_EM_LINHA It aposUltimoEscolhido(It l, It r, Predicado& vaiAEsquerda) {
  for (; r - l >= passoDaVarredura; r -= passoDaVarredura) {  // [r, r0) rejected
    ORDENACAOINTERNA_DESENROLA_TRECHO
    for (int j = 1; j <= passoDaVarredura; ++j)
      if (vaiAEsquerda(r[-j])) return r - (j - 1);
  }
  while (l < r && !vaiAEsquerda(*(r - 1)))
    --r;
  return r;
}

/// Hoare's scan over [l, r): afterwards [l0, l) holds what `vaiAEsquerda` picked and [l, r0)
/// the others. Both scans are bounded by the other's position. Returns whether it exchanged.
template <class It, class Predicado>
bool varreHoare(It& l, It& r, Predicado& vaiAEsquerda) {
  bool trocou = false;
  for (;;) {
    l = primeiroRejeitado(l, r, vaiAEsquerda);
    r = aposUltimoEscolhido(l, r, vaiAEsquerda);
    if (r - l < 2) break;  // l == r, or a lone element the two scans judged both ways
    std::iter_swap(l, r - 1);
    ++l;
    --r;
    trocou = true;
  }
  if (l < r) ++l;  // a lone element judged both ways (only a faulty `menor` does that) stays left
  return trocou;
}

/// Judges one element of a block into its offsets: the left block's i-th element, from `inicio`
/// up, is misplaced when `vaiAEsquerda` rejects it; the right block's, from `inicio` down (its
/// i-th is *(inicio - 1 - i)), when it picks it. The offset is written whatever the verdict and
/// kept by counting it, so no branch depends on the verdict.
template <bool esquerdo, class It, class D, class Predicado>
ORDENACAOINTERNA_EM_LINHA void julgaUm(It inicio, D i, unsigned char* desvio, D& num,
                                       Predicado& vaiAEsquerda) {
  desvio[num] = static_cast<unsigned char>(i);
  if constexpr (esquerdo) {
    num += !vaiAEsquerda(inicio[i]);
  } else {
    num += vaiAEsquerda(*(inicio - 1 - i));
  }
}

/// Judges the tam elements of a block (julgaUm) and returns how many are misplaced, unrolled by
/// eight so that the judgements of eight elements overlap (about a tenth off on random keys).
template <bool esquerdo, class It, class D, class Predicado>
ORDENACAOINTERNA_EM_LINHA D julgaBloco(It inicio, D tam, unsigned char* desvio,
                                       Predicado& vaiAEsquerda) {
  D num = 0;
  D i = 0;
  for (; i + 8 <= tam; i += 8) {  // [0, i) judged
    julgaUm<esquerdo>(inicio, i, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 1, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 2, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 3, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 4, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 5, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 6, desvio, num, vaiAEsquerda);
    julgaUm<esquerdo>(inicio, i + 7, desvio, num, vaiAEsquerda);
  }
  for (; i < tam; ++i)
    julgaUm<esquerdo>(inicio, i, desvio, num, vaiAEsquerda);
  return num;
}

/// Moves the elements of [l, r) that `vaiAEsquerda` picks before the others and returns where
/// the others begin; `trocou` tells whether any element moved. Elements of emBlocos go
/// block-wise, every element judged once into a block's offsets and no branch taken on a
/// verdict, unless `ramificada` asks for Hoare's scan, whose branches a range nearly in order
/// lets the processor predict (measured on int keys 2% out of order: some 5% faster than the
/// blocks); others always take Hoare's scan.
template <class It, class Predicado>
It separa(It l, It r, Predicado vaiAEsquerda, bool& trocou, bool ramificada) {
  using D = typename std::iterator_traits<It>::difference_type;
  using V = typename std::iterator_traits<It>::value_type;
  trocou = false;
  if constexpr (emBlocos<V>) {
    if (ramificada) {
      trocou = varreHoare(l, r, vaiAEsquerda);
      return l;
    }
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
        numE = julgaBloco<true>(l, tamE, desvioE, vaiAEsquerda);
      }
      if (numD == 0) {
        iniD = 0;
        numD = julgaBloco<false>(r, tamD, desvioD, vaiAEsquerda);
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

/// What goes left in a partition around p: the elements before it (particaoDireita) or, with
/// `ate`, those not after it (particaoEsquerda).
template <bool ate, class Menor, class V>
struct VaiAEsquerda {
  Menor& menor;
  V& p;
  template <class X>
  ORDENACAOINTERNA_EM_LINHA bool operator()(const X& x) {
    if constexpr (ate) {
      return !menor(p, x);
    } else {
      return static_cast<bool>(menor(x, p));
    }
  }
};

/// Where a partition left the pivot, and whether it found the range already partitioned.
template <class It>
struct Divisao {
  It pivo;         ///< the pivot's final place
  bool semTrocas;  ///< no element was exchanged
};

/// Partitions [lo, hi) around the pivot *lo: [lo, pivo) before it, *pivo the pivot, (pivo, hi)
/// not before it. `ramificada` as for separa.
template <class It, class Menor>
Divisao<It> particaoDireita(It lo, It hi, Menor& menor, bool ramificada = false) {
  ValorDoPivo<It> p = *lo;
  bool trocou = false;
  const It l =
      separa(lo + 1, hi, VaiAEsquerda<false, Menor, ValorDoPivo<It>>{menor, p}, trocou, ramificada);
  // l is the first slot not before the pivot; the pivot takes the slot just before it.
  const It pivo = l - 1;
  std::iter_swap(lo, pivo);
  return {pivo, !trocou};
}

/// Partitions [lo, hi) around the pivot *lo, the elements not after it to the left: [lo, pivo]
/// not after it, (pivo, hi) after it. When nothing in the range comes before the pivot,
/// [lo, pivo] are its equals. `ramificada` as for separa.
template <class It, class Menor>
It particaoEsquerda(It lo, It hi, Menor& menor, bool ramificada = false) {
  ValorDoPivo<It> p = *lo;
  bool trocou = false;
  const It l =
      separa(lo + 1, hi, VaiAEsquerda<true, Menor, ValorDoPivo<It>>{menor, p}, trocou, ramificada);
  const It pivo = l - 1;
  std::iter_swap(lo, pivo);
  return pivo;
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
