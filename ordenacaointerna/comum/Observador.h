/// @file
/// What the algorithms tell an observer while they work, and the observer that listens to
/// nothing.
///
/// Design: the algorithms call named hooks on an observer, passed by reference, at the points
/// where their structure changes: a routine starts or ends, a partition begins and where its
/// scans met, a pivot is chosen, the heap grows or shrinks, tevosortParcial's candidates change,
/// an element is set into a heap slot. Comparisons and moves are not events: the order sees the
/// comparisons, and the elements' slots show the moves. ObservadorVazio's hooks are empty inline
/// functions, so a call without an observer compiles to the same code as one written without
/// hooks; an observer of one's own derives from it and hides the hooks it wants (they are not
/// virtual).
///
/// Every position is an iterator into the range the caller gave; a range is half-open,
/// [primeiro, ultimo). Ownership: the algorithms keep no reference to an observer after the call.
#ifndef ORDENACAOINTERNA_COMUM_OBSERVADOR_H
#define ORDENACAOINTERNA_COMUM_OBSERVADOR_H

namespace cap4_ordenacaointerna::comum {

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
  /// Routine `r` starts on [primeiro, ultimo). The start of terminaComHeap or selecionaLinear is
  /// the start of a guaranteed finish.
  template <typename It>
  void entra(Rotina /*r*/, It /*primeiro*/, It /*ultimo*/) {}
  /// The routine entered last, `r`, ends.
  void sai(Rotina /*r*/) {}
  /// A partition of [primeiro, ultimo) around the element at `pivo` begins.
  template <typename It>
  void particiona(It /*primeiro*/, It /*ultimo*/, It /*pivo*/) {}
  /// The partition begun last has ended: nothing in [primeiro, fimEsquerda) comes after the
  /// pivot, nothing in [inicioDireita, ultimo) before it.
  template <typename It>
  void particionou(It /*fimEsquerda*/, It /*inicioDireita*/) {}
  /// A selection's pivot now stands at `onde`: tevosortParcial's after each selection, and the
  /// median of medians before its three-way partition.
  template <typename It>
  void pivo(It /*onde*/) {}
  /// From now on the heap is [primeiro, fim): after its construction, and as it shrinks.
  template <typename It>
  void heap(It /*primeiro*/, It /*fim*/) {}
  /// tevosortParcial's candidates for the k smallest are [primeiro, fim) from now on.
  template <typename It>
  void candidatos(It /*primeiro*/, It /*fim*/) {}
  /// The heap's sifts have just set an element into `*onde`.
  template <typename It>
  void colocou(It /*onde*/) {}
};

}  // namespace cap4_ordenacaointerna::comum

// The observer is what a caller of the item and range layers names: its names are the library's.
namespace cap4_ordenacaointerna {
using comum::nomeDaRotina;
using comum::ObservadorVazio;
using comum::Rotina;
}  // namespace cap4_ordenacaointerna

#endif
