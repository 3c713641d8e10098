/// @file
/// The sifts of a heap over a range, and its bottom-up construction: the one implementation
/// under FPHeapMin, heapsortParcial, ordena's heap finish and FPHeap.
///
/// Design: the heap is a complete tree numbered from 1: slot s of the heap is `primeiro[s - 1]`
/// and the root is slot 1. Every function takes the tree's arity A as its first template
/// argument, 2 unless given: the children of slot s are slots A(s - 1) + 2 .. As + 1 and its
/// parent is slot (s + A - 2) / A, which for the binary heap are slots 2s and 2s + 1 and slot
/// s / 2, the very expressions once the constant is folded. The order decides which element
/// comes first (see ordenacaointerna/comum/Ordem.h): the root comes before, or with, every other,
/// so an OrdemItem or OrdemMenor makes a min-heap and an OrdemInversa a max-heap. Each sift carries
/// its element in hand and moves a hole, so a level costs one move, not a swap; the element is set
/// once, at its final slot. Ties: going down, the first child is taken unless a later one comes
/// strictly before every child ahead of it, and the element stops above a child that does not
/// come strictly before it; going up, an element climbs above a parent that does not come
/// strictly after it.
///
/// Questions asked, with the receiver first: going down, depois(least so far, next child) along
/// the children to pick one (for A = 2: depois(left, right)), except that a full group of 4
/// children c1..c4 is a knockout of pairs, depois(c1, c2), depois(c3, c4), then depois(winner of
/// the first pair, winner of the second), the same A - 1 questions and the same child chosen;
/// then depois(x, child) to go on; going up, depois(x, parent).
///
/// Costs, for A = 2: peneiraAbaixo at most 2 comparisons a level; peneiraDeBaixo, for a slot
/// whose subtrees are already heaps, one a level down to the bottom and one a level back up, with
/// the slots ending exactly as peneiraAbaixo leaves them (about log2 n + 2 a removal on random
/// keys); peneiraAcima one a level; constroiHeap O(n), about 1.65 comparisons an element on
/// random keys. For any A, a level down costs A - 1 comparisons to pick the child (peneiraAbaixo
/// one more) over log_A n levels, a level up one. Nothing allocates; elements are moved, never
/// copied. The observer hears every move as it is made (the element taken into hand, each slot
/// written from the one below or above it, the element put down), and each slot written as
/// `colocou` too, which a heap that tracks positions uses.
///
/// The order and the observer are taken by reference (a temporary will do) and kept no longer
/// than the call.
///
/// Safety: whatever the order answers, the sifts read and write only slots e..d (peneiraAcima:
/// the path from i to the root), and the slots hold the elements they held, moved about.
#ifndef ORDENACAOINTERNA_COMUM_PENEIRA_H
#define ORDENACAOINTERNA_COMUM_PENEIRA_H

#include <iterator>
#include <utility>

namespace cap4_ordenacaointerna::comum {

/// The slot numbers of a heap over iterators of type It.
template <typename It>
using SlotDeHeap = typename std::iterator_traits<It>::difference_type;
/// The elements of a heap over iterators of type It.
template <typename It>
using ElementoDeHeap = typename std::iterator_traits<It>::value_type;

/// The first child of slot s in a heap of arity A; for A = 2, 2s.
template <int A, typename Slot>
constexpr Slot primeiroFilho(Slot s) {
  static_assert(A >= 2, "a heap's arity is at least 2");
  return A * s - (A - 2);
}
/// The parent of slot s >= 2 in a heap of arity A, and for s <= 1 the slot 0, which is none; for
/// A = 2, s / 2.
template <int A, typename Slot>
constexpr Slot pai(Slot s) {
  static_assert(A >= 2, "a heap's arity is at least 2");
  return (s + (A - 2)) / A;
}
/// The child that comes first among slots j..u, the earliest one on ties: u - j questions.
template <typename It, typename Ordem>
SlotDeHeap<It> primeiroEntre(It primeiro, SlotDeHeap<It> j, SlotDeHeap<It> u, Ordem& ordem) {
  SlotDeHeap<It> m = j;
  for (++j; j <= u; ++j)  // slot m comes first among the children before j
    if (ordem.depois(primeiro[m - 1], primeiro[j - 1])) m = j;
  return m;
}

/// The child that comes first among the A children j..j+A-1 of a full group, the earliest one on
/// ties, as primeiroEntre answers, with A - 1 questions. For A = 4 the two pairs are judged apart
/// and their winners after: the first two answers do not wait for each other, and the choices
/// compile to conditional moves, where the scan in order makes three dependent, unpredictable
/// branches (FPHeap's header has the figures).
template <int A, typename It, typename Ordem>
SlotDeHeap<It> primeiroDoGrupo(It primeiro, SlotDeHeap<It> j, Ordem& ordem) {
  if constexpr (A == 4) {
    const SlotDeHeap<It> a =
        j + static_cast<SlotDeHeap<It>>(ordem.depois(primeiro[j - 1], primeiro[j]));
    const SlotDeHeap<It> b =
        j + 2 + static_cast<SlotDeHeap<It>>(ordem.depois(primeiro[j + 1], primeiro[j + 2]));
    return ordem.depois(primeiro[a - 1], primeiro[b - 1]) ? b : a;
  } else {
    return primeiroEntre(primeiro, j, j + (A - 1), ordem);
  }
}

/// Sifts the element of slot e down within slots e..d. Needs 1 <= e; with no child of e up to d
/// nothing moves.
template <int A = 2, typename It, typename Ordem, typename Observador>
void peneiraAbaixo(It primeiro, SlotDeHeap<It> e, SlotDeHeap<It> d, Ordem&& ordem,
                   Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[e - 1]);
  observador.toma(primeiro + (e - 1));
  SlotDeHeap<It> j = primeiroFilho<A>(e);
  while (j <= d) {  // slot e is the hole; x belongs in it or below it
    if constexpr (A == 2) {
      if (j < d && ordem.depois(primeiro[j - 1], primeiro[j])) ++j;
    } else {
      j = d - j < A - 1 ? primeiroEntre(primeiro, j, d, ordem)
                        : primeiroDoGrupo<A>(primeiro, j, ordem);
    }
    if (!ordem.depois(x, primeiro[j - 1])) break;
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.escreve(primeiro + (e - 1), primeiro + (j - 1));
    observador.colocou(primeiro + (e - 1));
    e = j;
    j = primeiroFilho<A>(e);
  }
  primeiro[e - 1] = std::move(x);
  observador.poe(primeiro + (e - 1));
  observador.colocou(primeiro + (e - 1));
}

/// peneiraAbaixo for a slot e whose subtrees are heaps: the same slots at the end, for about
/// half the comparisons. The hole goes down the path of the children that come first to the
/// bottom, whatever x is; x then climbs back to where peneiraAbaixo would have stopped, right
/// below the last element of the path that comes strictly before it. Needs 1 <= e.
template <int A = 2, typename It, typename Ordem, typename Observador>
void peneiraDeBaixo(It primeiro, SlotDeHeap<It> e, SlotDeHeap<It> d, Ordem&& ordem,
                    Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[e - 1]);
  observador.toma(primeiro + (e - 1));
  const SlotDeHeap<It> topo = e;
  SlotDeHeap<It> j = primeiroFilho<A>(e);
  // slot e is the hole; all of its A children are in range
  for (; j < d - (A - 2); j = primeiroFilho<A>(e)) {
    if constexpr (A == 2) {
      if (ordem.depois(primeiro[j - 1], primeiro[j])) ++j;
    } else {
      j = primeiroDoGrupo<A>(primeiro, j, ordem);
    }
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.escreve(primeiro + (e - 1), primeiro + (j - 1));
    observador.colocou(primeiro + (e - 1));
    e = j;
  }
  // Fewer than A children are left, slots j..d: for A = 2 a left child alone, taken without a
  // comparison.
  if (A == 2 ? j == d : j <= d) {
    if constexpr (A > 2) j = primeiroEntre(primeiro, j, d, ordem);
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.escreve(primeiro + (e - 1), primeiro + (j - 1));
    observador.colocou(primeiro + (e - 1));
    e = j;
  }
  // slots topo..e along the path come in order, so x belongs right below the last of them that
  // comes strictly before it
  while (e > topo && !ordem.depois(x, primeiro[pai<A>(e) - 1])) {  // slot e is the hole
    primeiro[e - 1] = std::move(primeiro[pai<A>(e) - 1]);
    observador.escreve(primeiro + (e - 1), primeiro + (pai<A>(e) - 1));
    observador.colocou(primeiro + (e - 1));
    e = pai<A>(e);
  }
  primeiro[e - 1] = std::move(x);
  observador.poe(primeiro + (e - 1));
  observador.colocou(primeiro + (e - 1));
}

/// Sifts the element of slot i up as far as the order asks; it climbs above a parent it does not
/// come strictly after. Needs i >= 1 and slots 1..i-1 in heap order along its path.
template <int A = 2, typename It, typename Ordem, typename Observador>
void peneiraAcima(It primeiro, SlotDeHeap<It> i, Ordem&& ordem, Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[i - 1]);
  observador.toma(primeiro + (i - 1));
  while (i > 1 && !ordem.depois(x, primeiro[pai<A>(i) - 1])) {  // slot i is the hole
    primeiro[i - 1] = std::move(primeiro[pai<A>(i) - 1]);
    observador.escreve(primeiro + (i - 1), primeiro + (pai<A>(i) - 1));
    observador.colocou(primeiro + (i - 1));
    i = pai<A>(i);
  }
  primeiro[i - 1] = std::move(x);
  observador.poe(primeiro + (i - 1));
  observador.colocou(primeiro + (i - 1));
}

/// Bottom-up construction: puts slots 1..n into heap order, sifting from the parent of slot n
/// down to slot 1 (the slots past it are leaves, each a heap already; for A = 2, slots n/2 to 1).
template <int A = 2, typename It, typename Ordem, typename Observador>
void constroiHeap(It primeiro, SlotDeHeap<It> n, Ordem&& ordem, Observador&& observador) {
  for (SlotDeHeap<It> e = pai<A>(n); e >= 1; --e)  // the subtrees at e + 1..n are heaps
    peneiraDeBaixo<A>(primeiro, e, n, ordem, observador);
}

}  // namespace cap4_ordenacaointerna::comum

#endif
