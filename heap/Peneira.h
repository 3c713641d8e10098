/// @file
/// The sifts of a binary heap over a range, and its bottom-up construction: the one
/// implementation under FPHeapMin, heapsortParcial and ordena's heap finish.
///
/// Design: the heap is a complete tree numbered from 1: slot s of the heap is `primeiro[s - 1]`,
/// its children are slots 2s and 2s + 1, its parent slot s / 2, and the root slot 1. The order
/// decides which element comes first (see nucleo/Ordem.h): the root comes before, or with, every
/// other, so an OrdemItem or OrdemMenor makes a min-heap and an OrdemInversa a max-heap. Each
/// sift carries its element in hand and moves a hole, so a level costs one move, not a swap; the
/// element is set once, at its final slot. Ties: going down, the left child is taken unless the
/// right one comes strictly before it, and the element stops above a child that does not come
/// strictly before it; going up, an element climbs above a parent that does not come strictly
/// after it.
///
/// Questions asked, with the receiver first: going down, depois(left, right) to pick a child and
/// depois(x, child) to go on; going up, depois(x, parent).
///
/// Costs: peneiraAbaixo at most 2 comparisons a level; peneiraDeBaixo, for a slot whose
/// subtrees are already heaps, one a level down to the bottom and one a level back up, with the
/// slots ending exactly as peneiraAbaixo leaves them (about log2 n + 2 a removal on random keys);
/// peneiraAcima one a level; constroiHeap O(n), about 1.65 comparisons an element on random keys.
/// Nothing allocates; elements are moved, never copied. Each slot written is reported to the
/// observer (`colocou`), which a heap that tracks positions uses.
///
/// The order and the observer are taken by reference (a temporary will do) and kept no longer
/// than the call.
///
/// Safety: whatever the order answers, the sifts read and write only slots e..d (peneiraAcima:
/// the path from i to the root), and the slots hold the elements they held, moved about.
#ifndef ORDENACAOINTERNA_HEAP_PENEIRA_H
#define ORDENACAOINTERNA_HEAP_PENEIRA_H

#include <iterator>
#include <utility>

namespace cap4_ordenacaointerna {

/// The slot numbers of a heap over iterators of type It.
template <typename It>
using SlotDeHeap = typename std::iterator_traits<It>::difference_type;
/// The elements of a heap over iterators of type It.
template <typename It>
using ElementoDeHeap = typename std::iterator_traits<It>::value_type;

/// Sifts the element of slot e down within slots e..d. Needs 1 <= e; with d < 2e nothing moves.
template <typename It, typename Ordem, typename Observador>
void peneiraAbaixo(It primeiro, SlotDeHeap<It> e, SlotDeHeap<It> d, Ordem&& ordem,
                   Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[e - 1]);
  SlotDeHeap<It> j = 2 * e;
  while (j <= d) {  // slot e is the hole; x belongs in it or below it
    if (j < d && ordem.depois(primeiro[j - 1], primeiro[j])) ++j;
    if (!ordem.depois(x, primeiro[j - 1])) break;
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.colocou(primeiro + (e - 1));
    e = j;
    j = 2 * e;
  }
  primeiro[e - 1] = std::move(x);
  observador.colocou(primeiro + (e - 1));
}

/// peneiraAbaixo for a slot e whose two subtrees are heaps: the same slots at the end, for about
/// half the comparisons. The hole goes down the path of the children that come first to the
/// bottom, whatever x is; x then climbs back to where peneiraAbaixo would have stopped, right
/// below the last element of the path that comes strictly before it. Needs 1 <= e.
template <typename It, typename Ordem, typename Observador>
void peneiraDeBaixo(It primeiro, SlotDeHeap<It> e, SlotDeHeap<It> d, Ordem&& ordem,
                    Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[e - 1]);
  const SlotDeHeap<It> topo = e;
  SlotDeHeap<It> j = 2 * e;
  for (; j < d; j = 2 * e) {  // slot e is the hole; both of its children are in range
    if (ordem.depois(primeiro[j - 1], primeiro[j])) ++j;
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.colocou(primeiro + (e - 1));
    e = j;
  }
  if (j == d) {  // a left child alone, taken without a comparison
    primeiro[e - 1] = std::move(primeiro[j - 1]);
    observador.colocou(primeiro + (e - 1));
    e = j;
  }
  // slots topo..e along the path come in order, so x belongs right below the last of them that
  // comes strictly before it
  while (e > topo && !ordem.depois(x, primeiro[e / 2 - 1])) {  // slot e is the hole
    primeiro[e - 1] = std::move(primeiro[e / 2 - 1]);
    observador.colocou(primeiro + (e - 1));
    e /= 2;
  }
  primeiro[e - 1] = std::move(x);
  observador.colocou(primeiro + (e - 1));
}

/// Sifts the element of slot i up as far as the order asks; it climbs above a parent it does not
/// come strictly after. Needs i >= 1 and slots 1..i-1 in heap order along its path.
template <typename It, typename Ordem, typename Observador>
void peneiraAcima(It primeiro, SlotDeHeap<It> i, Ordem&& ordem, Observador&& observador) {
  ElementoDeHeap<It> x = std::move(primeiro[i - 1]);
  while (i > 1 && !ordem.depois(x, primeiro[i / 2 - 1])) {  // slot i is the hole
    primeiro[i - 1] = std::move(primeiro[i / 2 - 1]);
    observador.colocou(primeiro + (i - 1));
    i /= 2;
  }
  primeiro[i - 1] = std::move(x);
  observador.colocou(primeiro + (i - 1));
}

/// Bottom-up construction: puts slots 1..n into heap order, sifting slots n/2 down to 1 (the
/// slots past n/2 are leaves, each a heap already).
template <typename It, typename Ordem, typename Observador>
void constroiHeap(It primeiro, SlotDeHeap<It> n, Ordem&& ordem, Observador&& observador) {
  for (SlotDeHeap<It> e = n / 2; e >= 1; --e)  // the subtrees at e + 1..n are heaps
    peneiraDeBaixo(primeiro, e, n, ordem, observador);
}

}  // namespace cap4_ordenacaointerna

#endif
