/// @file
/// FPHeapMin: a priority queue of integer items that always yields an item of least key first.
///
/// Design: a min-heap kept as a complete tree in a 1-based array of item pointers. The children
/// of slot s are slots 2s and 2s + 1, its parent is slot s/2, the root is slot 1; slot 0 is never
/// read or written. Sifts move a hole instead of swapping pairs, so each level writes one pointer;
/// they are the library's one set of sifts, ordenacaointerna/comum/Peneira.h's, over the slots
/// from 1. Every ordering decision is a call of the items' virtual `compara`; ties go to the left
/// child on the way down and move an item above an equal parent on the way up.
///
/// Ownership: a heap made with a capacity owns its slot array and every item in slots
/// 1..quantidade; `insere` and `copia` hand items over, `retiraMin` hands one back and `min` only
/// lends it. A heap made over a caller's array is a view: it reorders that array in place and
/// frees nothing.
///
/// Costs: `insere` and `diminuiChave` O(log n) comparisons, one per level up; `refaz` at most two
/// per level down. `retiraMin` and `constroi` sift over subtrees that are already heaps, where
/// the hole can go down the path of lesser children with one comparison a level before the item
/// climbs back: the slots end exactly as with `refaz`, for about half its comparisons (`retiraMin`
/// about log2 n + 2, `constroi` about 1.65 per item on random keys). `min` O(1); `copia` O(n) with
/// no comparison. Nothing allocates after construction but the exception object of a refused call.
///
/// Errors: `insere` and `copia` throw std::logic_error("Erro: heap cheio") on a full heap and
/// `retiraMin` throws std::logic_error("Erro: heap vazio") on an empty one, leaving the heap as it
/// was; these are the only exceptions the heap raises itself. The other caller limits are asserted.
///
/// Observed: `copia`, `constroi`, `diminuiChave`, `insere` and `retiraMin` also come with an
/// observer (ordenacaointerna/comum/Observador.h) as a last argument, which hears every question
/// and every move as it is made, with positions as pointers into the slot array (slot s is
/// vetor() + s): an item that comes in, a key changed, the sifts' moves, the least taken out and
/// handed back. The calls without one are these with the observer that listens to nothing.
#ifndef ORDENACAOINTERNA_HEAP_FPHEAPMIN_H
#define ORDENACAOINTERNA_HEAP_FPHEAPMIN_H

#include <cassert>
#include <climits>
#include <iosfwd>
#include <stdexcept>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Peneira.h"
#include "ordenacaointerna/items/Item.h"

/// The heap and the partial sorts: FPHeapMin, OrdenacaoParcial.
namespace cap4_ordenacaointerna {

/// A 1-based min-heap of integer items that owns its slots and items, or is a view over a
/// caller's array; see the file's description for the design, ownership and costs.
class FPHeapMin {
 public:
  /// Owning heap with c usable slots, all null.
  explicit FPHeapMin(int c);
  /// View over v[1..n], which must hold items; full from the start, so `insere` is refused.
  FPHeapMin(cap4::Item<int>** v, int n);
  /// Owning heap: deletes the non-null items of slots 1..quantidade, then the slot array. A view
  /// frees nothing.
  ~FPHeapMin();
  FPHeapMin(const FPHeapMin&) = delete;
  FPHeapMin& operator=(const FPHeapMin&) = delete;

  /// Sifts the item of slot e down within slots e..d; touches nothing else, not even quantidade.
  /// Needs 1 <= e <= capacidade, d <= capacidade and items in slots e..d.
  void refaz(int e, int d);
  /// Bottom-up construction: puts slots 1..quantidade into heap order.
  void constroi();
  /// The item of slot 1, left in place. Needs a non-empty heap.
  cap4::Item<int>* min() const;
  /// Removes and returns an item of least key; the vacated last slot becomes null.
  /// @return the item, now the caller's.
  /// @throws std::logic_error "Erro: heap vazio" on an empty heap, which stays as it was.
  cap4::Item<int>* retiraMin();
  /// Gives the item of slot i the key k and moves it up as far as the order asks; the key is set
  /// whatever its direction, but only a key not above the old one keeps the heap in order.
  /// Needs 1 <= i <= quantidade.
  void diminuiChave(int i, int k);
  /// Adds x in heap order; x keeps its own key in the end. The heap takes x over.
  /// @throws std::logic_error "Erro: heap cheio" on a full heap; x stays with the caller.
  void insere(cap4::Item<int>* x);
  /// Writes the items of slots 1..quantidade in slot order, each followed by one blank, then ends
  /// the line (newline and flush).
  void imprime(std::ostream& saida) const;
  /// imprime on standard output.
  void imprime() const;
  /// Appends v[1..n] after the items held, in that order, without restoring heap order; the heap
  /// takes them over.
  /// @throws std::logic_error "Erro: heap cheio" for a load past capacidade, refused whole: the
  /// heap stays as it was and the items stay with the caller.
  void copia(cap4::Item<int>** v, int n);

  /// The number of items held, in slots 1..quantidade.
  int obtemQuantidade() const { return quantidade; }
  /// The number of usable slots.
  int obtemCapacidade() const { return capacidade; }
  /// The item of slot s, 1 <= s <= capacidade; null past quantidade.
  cap4::Item<int>* obtemItem(int s) const;
  /// Whether no parent in slots 1..quantidade is greater than its child.
  bool verificaOrdem() const;

  // The operations that move items, told to `observador`; see the file's description.

  /// constroi, told to `observador`.
  template <typename Observador>
  void constroi(Observador&& observador) {
    comum::constroiHeap(itens + 1, quantidade, comum::observada(Ordem(), observador), observador);
  }
  /// retiraMin, told to `observador`.
  template <typename Observador>
  cap4::Item<int>* retiraMin(Observador&& observador) {
    if (quantidade <= 0) throw std::logic_error("Erro: heap vazio");
    cap4::Item<int>* m = itens[1];
    observador.toma(itens + 1);
    itens[1] = itens[quantidade];
    observador.escreve(itens + 1, itens + quantidade);
    itens[quantidade] = nullptr;
    --quantidade;
    // The subtrees of the root are heaps, so the hole can go to the bottom first.
    comum::peneiraDeBaixo(itens + 1, 1, quantidade, comum::observada(Ordem(), observador),
                          observador);
    observador.entrega();
    return m;
  }
  /// diminuiChave, told to `observador`.
  template <typename Observador>
  void diminuiChave(int i, int k, Observador&& observador) {
    assert(1 <= i && i <= quantidade);
    itens[i]->alteraChave(k);
    observador.mudouChave(itens + i);
    comum::peneiraAcima(itens + 1, i, comum::observada(Ordem(), observador), observador);
  }
  /// insere, told to `observador`.
  template <typename Observador>
  void insere(cap4::Item<int>* x, Observador&& observador) {
    if (quantidade >= capacidade) throw std::logic_error("Erro: heap cheio");
    ++quantidade;
    const int k = x->recuperaChave();
    itens[quantidade] = x;
    observador.recebe(itens + quantidade);
    // A key above every other lets diminuiChave place x from the bottom.
    x->alteraChave(INT_MAX);
    observador.mudouChave(itens + quantidade);
    diminuiChave(quantidade, k, observador);
  }
  /// copia, told to `observador`.
  template <typename Observador>
  void copia(cap4::Item<int>** v, int n, Observador&& observador) {
    assert(n >= 0);
    if (n > capacidade - quantidade) throw std::logic_error("Erro: heap cheio");
    for (int i = 1; i <= n; ++i) {
      itens[++quantidade] = v[i];
      observador.recebe(itens + quantidade);
    }
  }
  /// The slot array, slot s being vetor()[s], for an observer that turns the positions it is told
  /// into slot numbers.
  cap4::Item<int>* const* vetor() const { return itens; }

 private:
  /// Every ordering decision of the heap: one call of the items' `compara`, receiver first.
  using Ordem = comum::OrdemItem<int>;

  cap4::Item<int>** itens;  ///< slots 1..capacidade; slot 0 unused
  int capacidade;           ///< >= 0
  int quantidade;           ///< 0 <= quantidade <= capacidade; items in slots 1..quantidade
  bool possuiItens;         ///< true: owns itens and the items in slots 1..quantidade
};

}  // namespace cap4_ordenacaointerna

#endif
