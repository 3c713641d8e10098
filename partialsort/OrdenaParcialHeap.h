/// @file
/// The max-heap that gives ordenaParcial its guaranteed finish: sift-down, build and heapsort over
/// a random-access range, ordered by a caller's `menor`.
///
/// Design: the range [v, v + m) is a complete binary tree, 0-based (the children of slot i are
/// 2i + 1 and 2i + 2), largest on top. The sift moves a hole, not pairs of elements, and is the
/// bottom-up one: the hole first goes down the path of larger children to a leaf, one comparison
/// a level, and the element then climbs back from there. On the heapsort's sort-down, where the
/// element comes from the bottom and belongs near it, that is about half the comparisons of the
/// sift that compares the element at every level (Wegener's bottom-up heapsort).
///
/// Costs, lg m standing for floor(log2 m): a sift from slot i at most 2 lg m comparisons;
/// `constroiHeap` at most 2m (twice the sum of the heights); `heapsort` at most
/// `comparacoesHeapsort(m)`. No allocation; elements are moved, never copied.
///
/// With a `menor` that is no strict weak order every index stays inside [v, v + m), every call
/// ends after the same bounded number of comparisons, and the range keeps its elements (the hole
/// is always filled); only their order is then unspecified.
#ifndef ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIALHEAP_H
#define ORDENACAOINTERNA_PARTIALSORT_ORDENAPARCIALHEAP_H

#include <iterator>
#include <utility>

namespace cap4_ordenacaointerna {
namespace detalhe {

/// The bits of m (floor(log2 m) + 1 for m >= 1, 0 for m = 0).
constexpr long long bits(long long m) {
  return m > 0 ? 1 + bits(m / 2) : 0;
}

/// Most comparisons `heapsort` makes on m elements: 2m for the build, 2 lg m for each of the
/// m - 1 sifts of the sort-down, so 2m bits(m) at most.
constexpr long long comparacoesHeapsort(long long m) {
  return 2 * m * bits(m);
}

/// Sifts the element at slot i of the heap [v, v + m) down to its place, given that both subtrees
/// of slot i are heaps.
template <class It, class Menor>
void peneiraAbaixo(It v, typename std::iterator_traits<It>::difference_type m,
                   typename std::iterator_traits<It>::difference_type i, Menor& menor) {
  using D = typename std::iterator_traits<It>::difference_type;
  auto x = std::move(v[i]);
  D buraco = i;
  // Down: the hole takes the larger child's place until it reaches a leaf.
  while (2 * buraco + 2 < m) {
    D filho = 2 * buraco + 1;
    if (menor(v[filho], v[filho + 1])) ++filho;
    v[buraco] = std::move(v[filho]);
    buraco = filho;
  }
  if (2 * buraco + 2 == m) {  // a last, lone left child
    v[buraco] = std::move(v[2 * buraco + 1]);
    buraco = 2 * buraco + 1;
  }
  // Up: x climbs while its parent, below slot i, is less than it.
  while (buraco > i) {
    const D pai = (buraco - 1) / 2;
    if (!menor(v[pai], x)) break;
    v[buraco] = std::move(v[pai]);
    buraco = pai;
  }
  v[buraco] = std::move(x);
}

/// Makes [v, v + m) a max-heap (Floyd's build, leaves up).
template <class It, class Menor>
void constroiHeap(It v, typename std::iterator_traits<It>::difference_type m, Menor& menor) {
  for (auto i = m / 2; i-- > 0;)  // the subtrees of slots i + 1 .. m - 1 are heaps
    peneiraAbaixo(v, m, i, menor);
}

/// Sorts [v, v + m) ascending.
template <class It, class Menor>
void heapsort(It v, typename std::iterator_traits<It>::difference_type m, Menor& menor) {
  constroiHeap(v, m, menor);
  for (auto fim = m; fim > 1; --fim) {  // [v, v + fim) a heap; [v + fim, v + m) its largest, sorted
    std::iter_swap(v, v + (fim - 1));
    peneiraAbaixo(v, fim - 1, decltype(fim){0}, menor);
  }
}

}  // namespace detalhe
}  // namespace cap4_ordenacaointerna

#endif
