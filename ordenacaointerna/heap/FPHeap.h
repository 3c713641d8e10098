/// @file
/// FPHeap: a priority queue of any movable element under any strict weak order, least first,
/// whose elements can be reached through handles to change their value or take them out.
///
/// Design: a min-heap of arity A (the template argument `Aridade`, 4 unless given) in one
/// growing array of slots, on the sifts and the bottom-up build of ordenacaointerna/comum/Peneira.h
/// (slot s of the heap is `nos[s - 1]`; the root is slot 1). Every element has an id, kept beside
/// it in its slot; a second array, indexed by id, holds where each element stands and the id's
/// generation (`Lugar`). The sifts move a hole and tell an observer of every element they set into
/// a slot, and the observer writes that element's new place: one 4-byte write a level moved, at a
/// random place of the id array, which a heap without handles does not pay. What else makes the
/// cost, each choice measured against std::priority_queue on push/pop mixes of ints and 32-byte
/// records (figures as ratios to it, in one process, interleaved, medians of 5; docs/benchmarks.md,
/// "A heap for any element", has the full grid):
/// - Four children a node. With an int and its id in 8 bytes, the four children of a slot are half
///   a line, and a 4-ary heap has half the levels of a binary one: half the moves, the misses and
///   the places written, for three comparisons a level down instead of one. The three are a
///   knockout of pairs (comum::primeiroDoGrupo) that compiles to conditional moves; the scan in
///   order made three dependent, unpredictable branches and was 20-45% slower (ints at 10^4, -O3:
///   1.05 against 0.83; 32-byte records at 10^4, -O2: 1.63 against 1.20). The binary heap on the
///   same code was slower in every push/pop mix (1.18x to 1.85x the 4-ary's time), the 8-ary one
///   in most (up to 1.4x) and at most 11% faster in the few where it led, at 10^6.
/// - Fetching ahead. In a descent through a heap of more than bytesSemBusca of slots, setting an
///   element into a slot also asks for the lines of that slot's grandchildren, among which are the
///   children the hole goes to next, so their latency overlaps the judging of this level (at 10^6,
///   -O3: ints 1.55 to 1.13 on fill_drain, 1.42 to 1.19 on hold; records 1.41 to 0.80 and 1.50 to
///   1.00).
/// - Not taken: writing the places only while handles are in use (given up after more calls
///   without one than elements, written again in one pass by the next call through a handle) was
///   10-18% faster below 10^5 elements, but 1.4-1.8x std::priority_queue on ints at 10^6 where
///   writing them always is 1.0-1.2x (its descents gained nothing from fetching ahead, for a reason
///   not found), and it made one call in a while O(n). Aligning the groups of children to lines
///   and keeping the places apart from the generations changed nothing or lost.
/// A handle (`Alca`) is an id and a generation; the generation of an id changes when its element
/// leaves and again when the id is handed out anew, so a handle kept after its element left is told
/// apart from the element that now has its id. Ids that left are reused, last left first, so the id
/// array never outgrows the most elements held at once.
///
/// Handles: valid from the `insere` that returned them (or from the construction, see
/// `alcaDoConstruido`) until their element leaves through `retiraMin` or `remove`, whatever the
/// heap does in between (growth, other removals, `reserva`). A copy of the heap takes the same
/// handles for its own copies of the elements; a move hands the elements and their handles over
/// and leaves the source empty. A handle whose element has left fails an assert in debug builds;
/// with asserts off, `diminuiChave`, `alteraChave` and `remove` throw std::invalid_argument on it
/// and leave the heap as it was, and `contem` answers false. Likewise `min` and `retiraMin` of an
/// empty heap fail an assert, or with asserts off throw std::out_of_range. A handle of one heap
/// given to another of the same type names the element of that heap with its id and generation, if
/// any: never undefined behaviour, though not a meaningful call. A generation has 32 bits, so a
/// stale handle could be mistaken for a live one only after its id has been handed out 2^31 times
/// more.
///
/// Ownership: the heap owns its elements; `min` lends the least, `retiraMin` and `remove` hand
/// theirs back by value.
///
/// Costs, with n elements held and D the depth of the tree (the levels below the root: ⌊log2 n⌋
/// for A = 2, about log2(3n)/2 - 1 for A = 4): `insere` and `diminuiChave` at most D comparisons,
/// one a level up, and about 1.5 for an `insere` on random keys; `retiraMin` and `remove` at most
/// A·D (+1 for `remove`): the hole goes to the bottom by the children that come first, A - 1
/// comparisons a level, and the last element climbs back, one a level, which on random keys is
/// about one level; `alteraChave` at most A·D + 1. The range constructor is linear, at most 2
/// comparisons an element. `min`, `contem`, `tamanho` O(1), no comparison. Each level moved costs
/// one move of an element and one write of 4 bytes. Storage grows as a std::vector does
/// (amortised O(1) a call); memory: n slots of T plus a 4-byte id, and 8 bytes per id.
///
/// Exceptions: an allocation that fails leaves the heap as it was. The sifts move elements with
/// one of them in hand: `Menor` and T's move constructor and move assignment must not throw, or
/// the heap is left fit only to be destroyed or assigned to.
#ifndef ORDENACAOINTERNA_HEAP_FPHEAP_H
#define ORDENACAOINTERNA_HEAP_FPHEAP_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Peneira.h"
#include "ordenacaointerna/comum/Requisitos.h"

namespace cap4_ordenacaointerna {

/// A min-heap of T under the strict weak order `Menor`, with handles, in a tree of `Aridade`
/// children a node; see the file's description for the design, the handles' lifetime, ownership
/// and costs.
template <class T, class Menor = std::less<>, int Aridade = 4>
class FPHeap {
  static_assert(comum::movivel<T>,
                "ordenacaointerna: FPHeap's elements must be movable (move-constructible and "
                "move-assignable)");
  static_assert(!comum::movivel<T> || comum::ordemSobre<Menor, T>,
                "ordenacaointerna: FPHeap's order must be callable on two elements, menor(a, b), "
                "with an answer that converts to bool (for the default std::less<>, the elements "
                "need an operator<)");

  using Id = std::uint32_t;
  static constexpr Id nenhum = std::numeric_limits<Id>::max();  ///< no id: the free list's end

  /// The most bytes of grandchildren fetched ahead at each level of a descent: 16 lines. The
  /// 32-byte records' (40-byte slots, 640 bytes for A = 4) gain from it; 64-byte records' 1152
  /// bytes were 30% slower with it.
  static constexpr std::size_t bytesDeBuscaMaximos = 1024;
  /// The line the requests go by: 64 bytes on the x86-64 and arm64 machines this is measured on.
  static constexpr std::size_t bytesPorLinha = 64;

 public:
  /// The most elements a heap holds at once: ids and slot numbers are 32 bits, one value kept for
  /// "none". `insere` past it throws std::length_error.
  static constexpr std::size_t tamanhoMaximo = nenhum;
  /// Below this many bytes of slots a descent fetches nothing ahead: the heap sits in the
  /// caches a core has to itself (512 KiB to 2 MiB of level 2 on current machines), where the
  /// requests only cost instructions (32-byte records at 10^4 elements, 400 KiB of slots, were
  /// 5-20% slower with them at -O2, ints at 10^5, 800 KiB, 10% faster).
  static constexpr std::size_t bytesSemBusca = std::size_t{512} * 1024;

  /// A handle: names one element from its insertion until it leaves the heap. Small (8 bytes),
  /// trivially copyable, compared by value. A default handle names no element.
  class Alca {
   public:
    Alca() = default;
    /// Whether both name the same element; all default handles are equal.
    bool operator==(Alca b) const { return id == b.id && geracao == b.geracao; }
    /// Whether they name different elements.
    bool operator!=(Alca b) const { return !(*this == b); }

   private:
    friend class FPHeap;
    Alca(Id i, std::uint32_t g) : id(i), geracao(g) {}
    Id id = nenhum;
    std::uint32_t geracao = 1;  ///< even for a live element, so an odd one never matches
  };

  /// An empty heap ordered by Menor().
  FPHeap() : FPHeap(Menor()) {}
  /// An empty heap ordered by `m`.
  explicit FPHeap(Menor m) : menor(std::move(m)) {}
  /// Bottom-up construction from [primeiro, ultimo): each element converted to T, then all put in
  /// heap order at once, ordered by `m`. The i-th element of the range (from 0) has the handle
  /// `alcaDoConstruido(i)`.
  /// Complexity: linear, at most 2 comparisons an element (1.27 on 10^6 random keys for A = 4,
  /// 1.65 for A = 2).
  template <class It>
  FPHeap(It primeiro, It ultimo, Menor m = Menor()) : menor(std::move(m)) {
    using Categoria = typename std::iterator_traits<It>::iterator_category;
    if constexpr (std::is_base_of<std::forward_iterator_tag, Categoria>::value)
      reserva(static_cast<std::size_t>(std::distance(primeiro, ultimo)));
    for (; primeiro != ultimo; ++primeiro) {  // nos[0..i) and lugares[0..i) hold the first i
      if (nos.size() == tamanhoMaximo) throw std::length_error("FPHeap: tamanho maximo");
      const Id id = static_cast<Id>(nos.size());
      nos.push_back(No{static_cast<T>(*primeiro), id});
      lugares.push_back(Lugar{id, 0});
    }
    comum::constroiHeap<Aridade>(nos.data(), quantos(), ordem(), posiciona());
  }

  /// A copy of every element, each under the same handle as in o. Needs a copyable T.
  FPHeap(const FPHeap& o) = default;
  /// This heap's elements replaced by copies of o's, each under the same handle as in o. Made
  /// apart and then moved in, so that a failed allocation leaves this heap as it was.
  FPHeap& operator=(const FPHeap& o) {
    if (this != &o) *this = FPHeap(o);
    return *this;
  }
  /// Takes o's elements and handles over; o is left empty.
  FPHeap(FPHeap&& o) noexcept(std::is_nothrow_move_constructible<Menor>::value)
      : nos(std::move(o.nos)),
        lugares(std::move(o.lugares)),
        livre(o.livre),
        menor(std::move(o.menor)) {
    o.esvazia();
  }
  /// Takes o's elements and handles over; o is left empty.
  FPHeap& operator=(FPHeap&& o) noexcept(std::is_nothrow_move_assignable<Menor>::value) {
    if (this != &o) {
      nos = std::move(o.nos);
      lugares = std::move(o.lugares);
      livre = o.livre;
      menor = std::move(o.menor);
      o.esvazia();
    }
    return *this;
  }

  /// Effects: adds x. Returns: its handle.
  /// Complexity: at most D comparisons, one a level up (1.55 an insertion while 10^6 random keys
  /// go in, for A = 4); amortised O(1) allocation.
  /// Throws: std::length_error past tamanhoMaximo; on any throw the heap is as it was.
  Alca insere(T x) {
    if (livre == nenhum) {
      if (lugares.size() == tamanhoMaximo) throw std::length_error("FPHeap: tamanho maximo");
      // A new id enters the free list first, so a failed push_back below leaves no trace.
      lugares.push_back(Lugar{nenhum, std::numeric_limits<std::uint32_t>::max()});
      livre = static_cast<Id>(lugares.size() - 1);
    }
    const Id id = livre;
    nos.push_back(No{std::move(x), id});
    Lugar& lugar = lugares[id];
    livre = lugar.indice;
    ++lugar.geracao;
    const Alca a(id, lugar.geracao);
    comum::peneiraAcima<Aridade>(nos.data(), quantos(), ordem(), posiciona());
    return a;
  }

  /// Returns: an element that no other comes before, left in place. Complexity: O(1).
  /// Throws: std::out_of_range on an empty heap (asserted first).
  const T& min() const {
    assert(!vazia() && "FPHeap::min on an empty heap");
    if (vazia()) throw std::out_of_range("FPHeap::min: heap vazio");
    return nos.front().valor;
  }

  /// Effects: takes out an element that no other comes before (the one `min` shows); its handle
  /// is no longer valid. Returns: that element.
  /// Complexity: at most A·D comparisons (28.3 a removal while 10^6 random keys are taken out,
  /// for A = 4; 18.6 for A = 2).
  /// Throws: std::out_of_range on an empty heap (asserted first), which stays as it was.
  T retiraMin() {
    assert(!vazia() && "FPHeap::retiraMin on an empty heap");
    if (vazia()) throw std::out_of_range("FPHeap::retiraMin: heap vazio");
    T m = std::move(nos.front().valor);
    libera(nos.front().id);
    if (nos.size() > 1) nos.front() = std::move(nos.back());
    nos.pop_back();
    // The subtrees of the root are heaps, so the hole can go to the bottom first.
    if (!nos.empty())
      comum::peneiraDeBaixo<Aridade>(nos.data(), 1, quantos(), ordem(), posicionaDescendo());
    return m;
  }

  /// Effects: the element of `a` becomes `novo`, which must not come after its value (asserted),
  /// and moves up as far as the order asks. `a` stays valid. With asserts off, a `novo` that
  /// comes after is set and sifted up all the same, which may leave the heap out of order (though
  /// nothing outside it is touched): `alteraChave` is the call for either direction.
  /// Complexity: at most D comparisons, one a level up.
  /// Throws: std::invalid_argument if `a` names no element (asserted first), the heap unchanged.
  void diminuiChave(Alca a, T novo) {
    No& no = nos[indiceDe(a)];
    assert(!menor(no.valor, novo) && "FPHeap::diminuiChave with a value that comes after");
    no.valor = std::move(novo);
    comum::peneiraAcima<Aridade>(nos.data(), slotDe(a), ordem(), posiciona());
  }

  /// Effects: the element of `a` becomes `novo`, before or after its value, and moves up or down
  /// as far as the order asks. `a` stays valid.
  /// Complexity: up, one comparison a level, plus one; down, at most A a level, plus one: at
  /// most A·D + 1.
  /// Throws: std::invalid_argument if `a` names no element (asserted first), the heap unchanged.
  void alteraChave(Alca a, T novo) {
    nos[indiceDe(a)].valor = std::move(novo);
    const comum::SlotDeHeap<No*> s = slotDe(a);
    comum::peneiraAcima<Aridade>(nos.data(), s, ordem(), posiciona());
    // An element that rose has heaps below it; one that stayed may belong lower. A changed value
    // seldom travels far down, so the sift stops as soon as it may, A comparisons a level.
    if (slotDe(a) == s)
      comum::peneiraAbaixo<Aridade>(nos.data(), s, quantos(), ordem(), posicionaDescendo());
  }

  /// Effects: takes the element of `a` out; `a` is no longer valid. Returns: that element.
  /// Complexity: at most A·D + 1 comparisons: one to see whether the last element, moved into the
  /// slot, goes up, then one a level up, or as retiraMin down (the usual case).
  /// Throws: std::invalid_argument if `a` names no element (asserted first), the heap unchanged.
  T remove(Alca a) {
    const std::size_t i = indiceDe(a);
    T x = std::move(nos[i].valor);
    libera(a.id);
    const std::size_t ultimo = nos.size() - 1;
    if (i == ultimo) {
      nos.pop_back();
      return x;
    }
    nos[i] = std::move(nos[ultimo]);
    nos.pop_back();
    const Id veio = nos[i].id;
    const auto s = static_cast<comum::SlotDeHeap<No*>>(i + 1);
    comum::peneiraAcima<Aridade>(nos.data(), s, ordem(), posiciona());
    // The last element came from the bottom and most likely goes back there: the hole goes down
    // first, as in retiraMin.
    if (lugares[veio].indice == i)
      comum::peneiraDeBaixo<Aridade>(nos.data(), s, quantos(), ordem(), posicionaDescendo());
    return x;
  }

  /// Returns: whether `a` names an element of this heap; false once that element has left, and
  /// for a default handle. Complexity: O(1), no comparison.
  bool contem(Alca a) const { return a.id < lugares.size() && lugares[a.id].geracao == a.geracao; }

  /// The handle of the element made from the i-th element (from 0) of the range the heap was built
  /// from, as long as that element is in the heap (`contem` tells). Needs i below the number of
  /// ids handed out so far (asserted).
  Alca alcaDoConstruido(std::size_t i) const {
    assert(i < lugares.size());
    return Alca(static_cast<Id>(i), 0);
  }

  /// The number of elements held. Complexity: O(1).
  std::size_t tamanho() const { return nos.size(); }
  /// Whether no element is held. Complexity: O(1).
  bool vazia() const { return nos.empty(); }
  /// Effects: storage for n elements, so that insertions up to n allocate nothing. Handles and
  /// elements are unchanged. Complexity: O(max(n, tamanho())) moves when it allocates.
  void reserva(std::size_t n) {
    nos.reserve(n);
    lugares.reserve(n);
  }

  /// The invariant, checked whole: no element comes before its parent; every slot's id is live
  /// and its place names that slot; the free list holds every other id
  /// once, each free. For tests and debugging. Complexity: O(n + ids) time, n - 1 comparisons.
  bool verificaInvariante() const {
    Menor m = menor;
    if (nos.size() > lugares.size()) return false;
    for (std::size_t i = 0; i < nos.size(); ++i) {
      const Id id = nos[i].id;
      if (id >= lugares.size() || lugares[id].geracao % 2 != 0) return false;
      if (lugares[id].indice != i) return false;
      const auto p = static_cast<std::size_t>(comum::pai<Aridade>(i + 1));  // 0 for the root
      if (p > 0 && m(nos[i].valor, nos[p - 1].valor)) return false;
    }
    std::size_t livres = 0;
    for (Id id = livre; id != nenhum; id = lugares[id].indice) {
      // More steps than free ids can only be a cycle.
      if (id >= lugares.size() || lugares[id].geracao % 2 == 0) return false;
      if (++livres > lugares.size() - nos.size()) return false;
    }
    return livres == lugares.size() - nos.size();
  }

 private:
  struct No {
    T valor;
    Id id;  ///< lugares[id].indice is this slot's index
  };
  /// Where an id stands. Live (even generation): `indice` is its slot's index in nos. Free (odd):
  /// `indice` is the next free id, or nenhum.
  struct Lugar {
    std::uint32_t indice;
    std::uint32_t geracao;
  };

  /// Menor on the values of two slots.
  struct MenorDosNos {
    Menor& menor;
    bool operator()(const No& a, const No& b) { return static_cast<bool>(menor(a.valor, b.valor)); }
  };
  /// The observer of the sifts: it writes the place of every element a sift sets into a slot. In
  /// a descent through a heap of `busca` slots (0: no descent, or a
  /// small heap) it also asks for the grandchildren of that slot: the hole goes on into one of its
  /// children, whose children are among them, so their lines are on the way while the children
  /// are judged. The address depends on the slot alone, not on the answers, so the request goes
  /// out as soon as the slot is known. The hook is forced inline: GCC 12 takes a function that
  /// only asks for lines to have no effect, and drops the calls of the observer that writes no
  /// places (its descents of 10^6 ints went without fetching ahead, 1.47x std::priority_queue).
  struct Acompanha : ObservadorVazio {
    const No* base;
    Lugar* lugares;
    std::size_t busca;
    template <typename It>
    [[gnu::always_inline]] inline void colocou(It onde) {
      const auto i = static_cast<std::size_t>(onde - base);
      lugares[onde->id].indice = static_cast<std::uint32_t>(i);
      if constexpr (bytesDosNetos <= bytesDeBuscaMaximos) {
        const auto netos = static_cast<std::size_t>(comum::primeiroFilho<Aridade>(
            comum::primeiroFilho<Aridade>(static_cast<std::ptrdiff_t>(i) + 1)));
        if (netos + netosPorSlot - 1 <= busca) buscaAntes(base + (netos - 1));
      }
    }
  };
  /// The A·A grandchildren of a slot, which lie side by side, and their bytes.
  static constexpr std::size_t netosPorSlot = std::size_t{Aridade} * Aridade;
  static constexpr std::size_t bytesDosNetos = netosPorSlot * sizeof(No);
  /// Requests the lines of the grandchildren that start at `p`, where the compiler has a way to.
  [[gnu::always_inline]] static inline void buscaAntes(const No* p) {
#if defined(__GNUC__) || defined(__clang__)
    const char* bytes = reinterpret_cast<const char*>(p);
    for (std::size_t b = 0; b < bytesDosNetos; b += bytesPorLinha)
      __builtin_prefetch(bytes + b);
#else
    static_cast<void>(p);
#endif
  }

  comum::OrdemMenor<MenorDosNos> ordem() {
    return comum::OrdemMenor<MenorDosNos>{MenorDosNos{menor}};
  }
  /// The slots a descent fetches ahead through: all of them once they outgrow bytesSemBusca.
  std::size_t busca() const {
    return nos.size() * sizeof(No) > bytesSemBusca ? nos.size() : 0;
  }
  Acompanha posiciona() {
    return {{}, nos.data(), lugares.data(), 0};
  }
  Acompanha posicionaDescendo() {
    return {{}, nos.data(), lugares.data(), busca()};
  }
  comum::SlotDeHeap<No*> quantos() const {
    return static_cast<comum::SlotDeHeap<No*>>(nos.size());
  }

  /// The index in nos of the element of `a`; asserts, then throws std::invalid_argument, when `a`
  /// names none.
  std::size_t indiceDe(Alca a) {
    assert(contem(a) && "FPHeap: a handle whose element has left the heap");
    if (!contem(a)) throw std::invalid_argument("FPHeap: alca de um elemento fora do heap");
    return lugares[a.id].indice;
  }
  comum::SlotDeHeap<No*> slotDe(Alca a) const {
    return static_cast<comum::SlotDeHeap<No*>>(lugares[a.id].indice) + 1;
  }
  /// The element of id has left: its generation turns odd and the id heads the free list.
  void libera(Id id) {
    Lugar& lugar = lugares[id];
    ++lugar.geracao;
    lugar.indice = livre;
    livre = id;
  }
  void esvazia() {
    nos.clear();
    lugares.clear();
    livre = nenhum;
  }

  std::vector<No> nos;         ///< the slots; nos[0..n) in heap order
  std::vector<Lugar> lugares;  ///< by id; the live ids are exactly those in nos
  Id livre = nenhum;           ///< the free list's head: the id that left last
  Menor menor;
};

}  // namespace cap4_ordenacaointerna

#endif
