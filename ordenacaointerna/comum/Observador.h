/// @file
/// What the algorithms tell an observer while they work, and the observer that listens to
/// nothing.
///
/// Design: the algorithms call named hooks on an observer, passed by reference, as things happen,
/// in the order they happen. Three kinds of hook:
///   - the structure of the run: a routine starts or ends, a partition begins and where its scans
///     met, a pivot is chosen, a heap is about to be built, the heap's bounds, tevosortParcial's
///     candidates;
///   - each question about to be put to the order, with its two operands by reference (so that an
///     observer can tell an element in a slot of the range from one the code holds in a variable);
///   - each move of an element, right after it is made: two slots exchanged (one event), an
///     element taken into a variable of the code (moved out, its slot a hole, or copied, its slot
///     keeping it), put back from that variable or copied out of it, a slot written from another
///     (moved or copied), a slot let go of so that what it held is written over, an element that
///     comes in from outside the range or is handed out of it, an element's key changed.
/// The variables that hold elements are taken and let go of in nested order: `poe`, `poeCopia`,
/// `solta` and `entrega` refer to the one taken last and not yet let go of.
///
/// Every hook also takes where in the library's source it was told, an Origem, as a default
/// argument the compiler fills with the file and line of the call (the hooks are named in the
/// algorithms without it). ObservadorVazio's hooks are empty inline functions, so a call without
/// an observer compiles to the same code as one written without hooks, the origins included; an
/// observer of one's own derives from it and hides the hooks it wants (they are not virtual),
/// declaring the same default.
///
/// Every position is an iterator into the range the caller gave; a range is half-open,
/// [primeiro, ultimo). Ownership: the algorithms keep no reference to an observer after the call.
#ifndef ORDENACAOINTERNA_COMUM_OBSERVADOR_H
#define ORDENACAOINTERNA_COMUM_OBSERVADOR_H

namespace cap4_ordenacaointerna::comum {

/// Where in the source an event was told: the file as the compiler named it, and the line.
struct Origem {
  /// With no arguments, the file and line of the call that needed the default: a hook's default
  /// argument is evaluated where the algorithm calls the hook.
  explicit constexpr Origem(const char* arquivoDaChamada = __builtin_FILE(),
                            int linhaDaChamada = __builtin_LINE())
      : arquivo(arquivoDaChamada), linha(linhaDaChamada) {}
  const char* arquivo;  ///< never null
  int linha;            ///< from 1
};

/// The routines that `entra` and `sai` bracket.
enum class Rotina {
  ordena,           ///< partial quicksort of a range (one run, then each part it recurses into)
  encontraPivo,     ///< selection of one position by middle-pivot partitions (one run)
  terminaComHeap,   ///< ordena's guaranteed finish: a max-heap of the first k, then a heapsort
  selecionaLinear,  ///< encontraPivo's guaranteed finish: the median of medians, and its recursion
};

/// The routine's name as the code spells it: "ordena", "encontraPivo", ...
constexpr const char* nomeDaRotina(Rotina r) {
  switch (r) {
    case Rotina::ordena:
      return "ordena";
    case Rotina::encontraPivo:
      return "encontraPivo";
    case Rotina::terminaComHeap:
      return "terminaComHeap";
    case Rotina::selecionaLinear:
      return "selecionaLinear";
  }
  return "";
}

/// The observer with no interest: every hook is empty. See the file's description.
struct ObservadorVazio {
  // The structure of the run.

  /// Routine `r` starts on [primeiro, ultimo). The start of terminaComHeap or selecionaLinear is
  /// the start of a guaranteed finish.
  template <typename It>
  void entra(Rotina /*r*/, It /*primeiro*/, It /*ultimo*/, Origem /*onde*/ = Origem()) {}
  /// The routine entered last, `r`, ends.
  void sai(Rotina /*r*/, Origem /*onde*/ = Origem()) {}
  /// A partition of [primeiro, ultimo) around the element at `pivo` begins.
  template <typename It>
  void particiona(It /*primeiro*/, It /*ultimo*/, It /*pivo*/, Origem /*onde*/ = Origem()) {}
  /// The partition begun last has ended: nothing in [primeiro, fimEsquerda) comes after the
  /// pivot, nothing in [inicioDireita, ultimo) before it.
  template <typename It>
  void particionou(It /*fimEsquerda*/, It /*inicioDireita*/, Origem /*onde*/ = Origem()) {}
  /// A selection's pivot now stands at `onde`: tevosortParcial's after each selection, and the
  /// median of medians before its three-way partition.
  template <typename It>
  void pivo(It /*onde*/, Origem /*origem*/ = Origem()) {}
  /// A heap is about to be built over [primeiro, fim), not yet in heap order.
  template <typename It>
  void constroi(It /*primeiro*/, It /*fim*/, Origem /*onde*/ = Origem()) {}
  /// From now on the heap is [primeiro, fim): after its construction, and as it shrinks.
  template <typename It>
  void heap(It /*primeiro*/, It /*fim*/, Origem /*onde*/ = Origem()) {}
  /// tevosortParcial's candidates for the k smallest are [primeiro, fim) from now on.
  template <typename It>
  void candidatos(It /*primeiro*/, It /*fim*/, Origem /*onde*/ = Origem()) {}
  /// The heap's sifts have just set an element into `*onde` (what a heap that tracks where each
  /// element stands listens to).
  template <typename It>
  void colocou(It /*onde*/, Origem /*origem*/ = Origem()) {}

  // The questions.

  /// The order is about to be asked about `a` and `b`, `a` first (the receiver of `compara`);
  /// each is the element itself, in a slot of the range or in a variable of the code.
  template <typename A, typename B>
  void pergunta(const A& /*a*/, const B& /*b*/, Origem /*onde*/ = Origem()) {}

  // The moves, each told right after it is made.

  /// `*a` and `*b` have been exchanged (with `a == b`, nothing moved).
  template <typename It>
  void troca(It /*a*/, It /*b*/, Origem /*onde*/ = Origem()) {}
  /// A variable has taken the element of `*de` by a move; `*de` is a hole until written.
  template <typename It>
  void toma(It /*de*/, Origem /*onde*/ = Origem()) {}
  /// A variable has taken a copy of the element of `*de`, which keeps it.
  template <typename It>
  void segura(It /*de*/, Origem /*onde*/ = Origem()) {}
  /// The element of the variable taken last has been moved into `*em`; the variable is done.
  template <typename It>
  void poe(It /*em*/, Origem /*onde*/ = Origem()) {}
  /// `*em` has been written with a copy of the element of the variable taken last, which keeps
  /// it.
  template <typename It>
  void poeCopia(It /*em*/, Origem /*onde*/ = Origem()) {}
  /// The variable taken last, a copy, is done without being put down.
  void solta(Origem /*onde*/ = Origem()) {}
  /// `*para` has been written with the element of `*de`, moved; `*de` is a hole until written.
  template <typename It>
  void escreve(It /*para*/, It /*de*/, Origem /*onde*/ = Origem()) {}
  /// `*para` has been written with a copy of the element of `*de`, which keeps it.
  template <typename It>
  void copia(It /*para*/, It /*de*/, Origem /*onde*/ = Origem()) {}
  /// `*onde` is let go of: what it holds will be written over, and stands nowhere else unless a
  /// copy of it does (insercaoParcial's slot k + 1).
  template <typename It>
  void descarta(It /*onde*/, Origem /*origem*/ = Origem()) {}
  /// `*em` has been written with an element from outside the range (a heap's load or insertion).
  template <typename It>
  void recebe(It /*em*/, Origem /*onde*/ = Origem()) {}
  /// The element of the variable taken last leaves the range, handed to the caller.
  void entrega(Origem /*onde*/ = Origem()) {}
  /// The key of the element of `*onde` has just been changed.
  template <typename It>
  void mudouChave(It /*onde*/, Origem /*origem*/ = Origem()) {}
};

}  // namespace cap4_ordenacaointerna::comum

// The observer is what a caller of the item and range layers names: its names are the library's.
namespace cap4_ordenacaointerna {
using comum::nomeDaRotina;
using comum::ObservadorVazio;
using comum::Origem;
using comum::Rotina;
}  // namespace cap4_ordenacaointerna

#endif
