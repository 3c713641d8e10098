// The partial sorts and the heap's sifts exactly as they were written before they moved onto
// one implementation over iterator ranges (version 1.1.0), kept word for word but for the
// namespace, two notes to the static analysis, and the heap's sifts, copied from FPHeapMin as
// functions over the same slots. The
// tests run the library against it call for call: the same calls of compara, on the same
// receivers with the same arguments, in the same order, and the same arrays.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_ORDENACAOPARCIALANTERIOR_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_ORDENACAOPARCIALANTERIOR_H

#include <cassert>
#include <type_traits>
#include <utility>

#include "ordenacaointerna/items/Item.h"

namespace anterior {

// The heap's sifts over slots 1..n of v, as FPHeapMin made them.
inline void refazDeBaixo(cap4::Item<int>** slots, int e, int d) {
  cap4::Item<int>* const x = slots[e];
  const int topo = e;
  // The lesser children move up along the path to the bottom, whatever x is.
  int j = 2 * e;
  for (; j < d; j = 2 * e) {  // slot e is the hole; both of its children are in range
    if (slots[j]->compara(slots[j + 1]) > 0) ++j;
    slots[e] = slots[j];
    e = j;
  }
  if (j == d) {  // a left child alone, taken without a comparison
    slots[e] = slots[j];
    e = j;
  }
  // The path is ascending, so x belongs right below its last item less than x: the slot refaz
  // would stop at, since refaz stops above the first item that is not less than x.
  while (e > topo && x->compara(slots[e / 2]) <= 0) {  // slot e is the hole
    slots[e] = slots[e / 2];
    e /= 2;
  }
  slots[e] = x;
}

inline void refaz(cap4::Item<int>** slots, int e, int d) {
  cap4::Item<int>* x = slots[e];
  int j = 2 * e;
  while (j <= d) {  // slot e is the hole; x belongs in it or below it
    if (j < d && slots[j]->compara(slots[j + 1]) > 0) ++j;
    if (x->compara(slots[j]) <= 0) break;
    slots[e] = slots[j];
    e = j;
    j = 2 * e;
  }
  slots[e] = x;
}

inline void constroi(cap4::Item<int>** slots, int n) {
  // Slots past n/2 are leaves, each already a heap.
  for (int e = n / 2; e >= 1; --e)
    refazDeBaixo(slots, e, n);  // subtrees at e..n are heaps
}

inline void diminuiChave(cap4::Item<int>** slots, int i, int k) {
  cap4::Item<int>* x = slots[i];
  x->alteraChave(k);
  while (i > 1 && x->compara(slots[i / 2]) <= 0) {  // slot i is the hole; x belongs in it or above
    slots[i] = slots[i / 2];
    i /= 2;
  }
  slots[i] = x;
}

/// Where the two scans of a partition stopped: i > j, j >= esq - 1, i <= dir + 1, and with a
/// consistent `compara` i - j is 1 or 2.
struct LimitesParticao {
  int i;  ///< first slot of the part with no item smaller than the pivot
  int j;  ///< last slot of the part with no item greater than the pivot
};

/// The partial sorts and their partition helpers, as static members over Item<T>* arrays.
template <typename T>
class OrdenacaoParcial {
 public:
  OrdenacaoParcial() = delete;

  /// Partial selection sort: k passes, each bringing the least of v[i..n] (the first among equals)
  /// to v[i] by one exchange.
  static void selecaoParcial(cap4::Item<T>** v, int n, int k);
  /// Partial insertion sort with a sentinel in v[0]: items past k + 1 are inserted into v[1..k]
  /// by overwriting v[k+1], so the array afterwards need not be a permutation. Stable within
  /// v[1..k].
  static void insercaoParcial(cap4::Item<T>** v, int n, int k);
  /// As insercaoParcial, but an item entering v[1..k] changes places with the old v[k], so the
  /// array stays a permutation. Whether an item past k enters is asked once, of v[k].
  static void insercaoParcial2(cap4::Item<T>** v, int n, int k);
  /// Partial heapsort over a non-owning FPHeapMin: the i-th smallest ends in v[n - i + 1]. Items
  /// of type Item<int> only.
  static void heapsortParcial(cap4::Item<T>** v, int n, int k);
  /// ordena over v[1..n].
  static void quicksortParcial(cap4::Item<T>** v, int n, int k);
  /// When 2k < n, one scan gathers in v[1..m] the items not above a pivot that never rises, and
  /// each time m reaches 2k, encontraPivo cuts them back to the k smallest (m = k again); the
  /// candidates are then ordered by ordena. When 2k >= n, ordena over the whole array.
  static void tevosortParcial(cap4::Item<T>** v, int n, int k);

  /// Rearranges v[esq..dir] around the item at (esq + dir) / 2 when the call begins: no item of
  /// v[esq..j] is greater than it, none of v[i..dir] smaller, and v[j+1] equals it when
  /// i = j + 2. The scans stop at items equal to the pivot. Needs 1 <= esq <= dir.
  static LimitesParticao particao(cap4::Item<T>** v, int esq, int dir);
  /// Partial quicksort of v[esq..dir]: v[esq..esq+k-1] ends holding the k smallest, ascending; it
  /// goes on into a right part only while the left part holds fewer than k items, counting from
  /// that part's own start. One run with its own budget. Needs 1 <= esq <= dir, k >= 1.
  static void ordena(cap4::Item<T>** v, int esq, int dir, int k);
  /// Selection in place: v[k] ends holding the item a full sort of v[esq..dir] puts there, with
  /// no greater item before it and no smaller one after. One run with its own budget. Needs
  /// 1 <= esq <= k <= dir.
  static void encontraPivo(cap4::Item<T>** v, int esq, int dir, int k);

  /// The budget of a run over len slots that orders the m smallest (m = min(k, len) for ordena,
  /// 0 for encontraPivo): 16 len + 4 m lg m + 256, lg m being the bits of m.
  static constexpr long long orcamento(int len, int m) {
    return porSlot * len + porItemOrdenado * m * bits(m) + folga;
  }

 private:
  // Random keys, with few or many distinct values, take a run to half its budget at most over
  // thousands of runs of assorted sizes and k, and the tail beyond falls off fast.
  static constexpr long long porSlot = 16;
  static constexpr long long porItemOrdenado = 4;
  // A run over 30 slots or fewer partitions at most 30 + 29 + ... + 2 = 464 < 16 * 30 + 256
  // slots, so such runs (every run of sorttrial among them) never leave the plain path.
  static constexpr long long folga = 256;

  // The slots a run has partitioned, against its budget.
  struct Orcamento {
    long long gasto;
    long long limite;
    // Charges a partition of len slots, or refuses it, and every later one, once the charge
    // would take the run to its limit.
    bool cobra(int len) {
      if (gasto + len >= limite) {
        gasto = limite;
        return false;
      }
      gasto += len;
      return true;
    }
  };

  static constexpr long long bits(long long m) { return m > 0 ? 1 + bits(m / 2) : 0; }

  // Brings k within 1..n; false when there is nothing to do (n < 1 or k < 1).
  static bool limitaK(int n, int& k) {
    if (n < 1 || k < 1) return false;
    if (k > n) k = n;
    return true;
  }

  static bool menor(const cap4::Item<T>* a, const cap4::Item<T>* b) { return a->compara(b) < 0; }

  static void ordenaComOrcamento(cap4::Item<T>** v, int esq, int dir, int k, Orcamento& orcamento);

  // The guaranteed finishes (their slots counted from esq, k within the range).
  static void terminaComHeap(cap4::Item<T>** v, int esq, int dir, int k);
  static void refazMax(cap4::Item<T>** v, int esq, int raiz, int tamanho);
  static void selecionaLinear(cap4::Item<T>** v, int esq, int dir, int k);
  static void insercaoEmFaixa(cap4::Item<T>** v, int esq, int dir);
  // Ranges of at most this many slots the median-of-medians selection sorts by insertion.
  static constexpr int faixaPequena = 20;
};

template <typename T>
void OrdenacaoParcial<T>::selecaoParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  for (int i = 1; i <= k; ++i) {  // v[1..i-1] holds the i - 1 smallest, ascending
    int p = i;
    for (int j = i + 1; j <= n; ++j)  // v[p] is the first least of v[i..j-1]
      if (v[j]->compara(v[p]) < 0) p = j;
    std::swap(v[i], v[p]);
  }
}

template <typename T>
void OrdenacaoParcial<T>::insercaoParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  // Before step i, v[1..min(i-1, k)] holds the least of the first i - 1 items, ascending.
  for (int i = 2; i <= n; ++i) {
    cap4::Item<T>* x = v[i];
    cap4::Item<T>** p = v + (i <= k ? i - 1 : k);
    v[0] = x;  // x does not come before itself, so the scan stops at slot 0 at the latest
    while (x->compara(*p) < 0) {
      p[1] = *p;
      // Only a `compara` that puts x before x gets past the sentinel: the bound holds it there,
      // and x then lands on its own copy in slot 1.
      if (p == v) break;
      --p;
    }
    p[1] = x;
  }
}

template <typename T>
void OrdenacaoParcial<T>::insercaoParcial2(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  // Before step i, v[1..min(i-1, k)] holds the least of the first i - 1 items, ascending.
  for (int i = 2; i <= n; ++i) {
    cap4::Item<T>* x = v[i];
    v[0] = x;
    cap4::Item<T>** p = v + i - 1;
    if (i > k) {
      // One answer decides both that x enters and that v[k] leaves, so nothing is lost.
      if (x->compara(v[k]) >= 0) continue;
      v[i] = v[k];
      p = v + k - 1;
    }
    while (x->compara(*p) < 0) {  // the bound as in insercaoParcial
      p[1] = *p;
      if (p == v) break;
      --p;
    }
    p[1] = x;
  }
}

template <typename T>
void OrdenacaoParcial<T>::heapsortParcial(cap4::Item<T>** v, int n, int k) {
  static_assert(std::is_same<T, int>::value, "FPHeapMin holds Item<int> only");
  if (!limitaK(n, k)) return;
  constroi(v, n);
  for (int m = n; m > n - k; --m) {  // v[1..m] a heap; v[m+1..n] the n - m least, largest first
    std::swap(v[1], v[m]);
    refaz(v, 1, m - 1);
  }
}

template <typename T>
void OrdenacaoParcial<T>::quicksortParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  ordena(v, 1, n, k);
}

template <typename T>
void OrdenacaoParcial<T>::tevosortParcial(cap4::Item<T>** v, int n, int k) {
  if (!limitaK(n, k)) return;
  if (k >= n - k) {
    ordena(v, 1, n, k);
    return;
  }
  encontraPivo(v, 1, k, k);
  cap4::Item<T>* x = v[k];
  int m = k;
  // v[1..k] holds k items not above x; v[k+1..m] further candidates; v[m+1..i-1] items that
  // can no longer be among the k smallest.
  for (int i = k + 1; i <= n; ++i) {
    if (v[i]->compara(x) > 0) continue;
    std::swap(v[++m], v[i]);
    // Only a taken item changes m, so only then can the region have reached 2k.
    if (m == 2 * k) {
      encontraPivo(v, 1, m, k);
      x = v[k];
      m = k;
    }
  }
  ordena(v, 1, m, k);
}

template <typename T>
LimitesParticao OrdenacaoParcial<T>::particao(cap4::Item<T>** v, int esq, int dir) {
  assert(1 <= esq && esq <= dir);
  cap4::Item<T>* const x = v[(esq + dir) / 2];
  // Pointers rather than indices leave the compiler registers for the scans' bounds.
  cap4::Item<T>** const primeiro = v + esq;
  cap4::Item<T>** const ultimo = v + dir;
  cap4::Item<T>** i = primeiro;
  cap4::Item<T>** j = ultimo;
  // With a consistent `compara` the first pass stops at the pivot, later ones at the items just
  // exchanged; the bounds hold any other `compara` inside the range. Each scan starts inside the
  // range and tests its bound only when it steps on, so the comparison that stops it costs no
  // test.
  for (;;) {  // no item of v[esq..i-1] is above x, none of v[j+1..dir] below it
    while (x->compara(*i) > 0 && i++ != ultimo) {
    }
    while (x->compara(*j) < 0 && j-- != primeiro) {
    }
    if (i > j) break;
    std::swap(*i, *j);
    ++i;
    --j;
    if (i > j) break;
  }
  return {static_cast<int>(i - v), static_cast<int>(j - v)};
}

template <typename T>
void OrdenacaoParcial<T>::ordena(cap4::Item<T>** v, int esq, int dir, int k) {
  assert(1 <= esq && esq <= dir && k >= 1);
  const int len = dir - esq + 1;
  // cppcheck-suppress shadowFunction ; as it was written
  Orcamento orcamento{0, OrdenacaoParcial::orcamento(len, k < len ? k : len)};
  ordenaComOrcamento(v, esq, dir, k, orcamento);
}

template <typename T>
void OrdenacaoParcial<T>::ordenaComOrcamento(cap4::Item<T>** v, int esq, int dir, int k,
                                             Orcamento& orcamento) {
  for (;;) {
    if (!orcamento.cobra(dir - esq + 1)) {
      terminaComHeap(v, esq, dir, k);
      return;
    }
    const LimitesParticao p = particao(v, esq, dir);
    const bool esquerda = esq < p.j;
    const bool direita = p.j - esq < k - 1 && p.i < dir;
    if (esquerda && direita) {
      // The parts are disjoint, so the order they are done in changes nothing.
      if (p.j - esq < dir - p.i) {
        ordenaComOrcamento(v, esq, p.j, k, orcamento);
        esq = p.i;
      } else {
        ordenaComOrcamento(v, p.i, dir, k, orcamento);
        dir = p.j;
      }
    } else if (esquerda) {
      dir = p.j;
    } else if (direita) {
      esq = p.i;
    } else {
      return;
    }
  }
}

template <typename T>
void OrdenacaoParcial<T>::encontraPivo(cap4::Item<T>** v, int esq, int dir, int k) {
  assert(1 <= esq && esq <= k && k <= dir);
  // cppcheck-suppress shadowFunction ; as it was written
  Orcamento orcamento{0, OrdenacaoParcial::orcamento(dir - esq + 1, 0)};
  for (;;) {  // the item that belongs at k lies in v[esq..dir]
    if (!orcamento.cobra(dir - esq + 1)) {
      selecionaLinear(v, esq, dir, k);
      return;
    }
    const LimitesParticao p = particao(v, esq, dir);
    if (p.j >= k) {
      dir = p.j;
    } else if (p.i <= k) {
      esq = p.i;
    } else {
      return;  // j < k < i: v[k] equals the pivot
    }
  }
}

template <typename T>
void OrdenacaoParcial<T>::terminaComHeap(cap4::Item<T>** v, int esq, int dir, int k) {
  const int tamanho = k < dir - esq + 1 ? k : dir - esq + 1;
  // Slot esq + s holds heap node s; a node is not below its children.
  for (int s = tamanho / 2 - 1; s >= 0; --s)
    refazMax(v, esq, s, tamanho);
  for (int i = esq + tamanho; i <= dir; ++i) {  // the heap holds the tamanho least of v[esq..i-1]
    if (!menor(v[i], v[esq])) continue;
    std::swap(v[i], v[esq]);
    refazMax(v, esq, 0, tamanho);
  }
  for (int m = tamanho - 1; m > 0; --m) {  // v[esq+m+1..esq+tamanho-1] the largest, ascending
    std::swap(v[esq], v[esq + m]);
    refazMax(v, esq, 0, m);
  }
}

template <typename T>
void OrdenacaoParcial<T>::refazMax(cap4::Item<T>** v, int esq, int raiz, int tamanho) {
  cap4::Item<T>* x = v[esq + raiz];
  int s = raiz;
  for (;;) {  // x belongs at node s or below it; the nodes above s are not below their children
    int filho = 2 * s + 1;
    if (filho >= tamanho) break;
    if (filho + 1 < tamanho && menor(v[esq + filho], v[esq + filho + 1])) ++filho;
    if (!menor(x, v[esq + filho])) break;
    v[esq + s] = v[esq + filho];
    s = filho;
  }
  v[esq + s] = x;
}

template <typename T>
void OrdenacaoParcial<T>::selecionaLinear(cap4::Item<T>** v, int esq, int dir, int k) {
  for (;;) {  // the item that belongs at k lies in v[esq..dir]
    if (dir - esq < faixaPequena) {
      insercaoEmFaixa(v, esq, dir);
      return;
    }
    // The median of each group of five, gathered in v[esq..esq+grupos-1].
    const int grupos = (dir - esq + 1) / 5;
    for (int g = 0; g < grupos; ++g) {
      const int inicio = esq + 5 * g;
      insercaoEmFaixa(v, inicio, inicio + 4);
      std::swap(v[esq + g], v[inicio + 2]);
    }
    const int meio = esq + (grupos - 1) / 2;
    selecionaLinear(v, esq, esq + grupos - 1, meio);
    // Three-way partition around x, kept in the middle band, so the band is never empty.
    std::swap(v[esq], v[meio]);
    cap4::Item<T>* x = v[esq];
    int menores = esq;  // v[esq..menores-1] below x, v[menores..i-1] equal to it
    int maiores = dir;  // v[maiores+1..dir] above x
    for (int i = esq + 1; i <= maiores;) {
      const int c = v[i]->compara(x);
      if (c < 0) {
        std::swap(v[menores++], v[i++]);
      } else if (c > 0) {
        std::swap(v[i], v[maiores--]);
      } else {
        ++i;
      }
    }
    if (k < menores) {
      dir = menores - 1;
    } else if (k > maiores) {
      esq = maiores + 1;
    } else {
      return;
    }
  }
}

template <typename T>
void OrdenacaoParcial<T>::insercaoEmFaixa(cap4::Item<T>** v, int esq, int dir) {
  for (int i = esq + 1; i <= dir; ++i) {  // v[esq..i-1] ascending
    cap4::Item<T>* x = v[i];
    int j = i - 1;
    while (j >= esq && menor(x, v[j])) {
      v[j + 1] = v[j];
      --j;
    }
    v[j + 1] = x;
  }
}

}  // namespace anterior

#endif
