/// @file
/// The orders the algorithms ask: one interface over the items' three-way `compara` and over a
/// plain `menor`, so that each algorithm is written once for both.
///
/// Design: an order is a small object with three questions about two elements a and b, each
/// asked of a first:
///   antes(a, b)    a comes before b;
///   depois(a, b)   a comes after b;
///   compara(a, b)  negative, 0 or positive, as a comes before, with or after b.
/// The item path's order, OrdemItem, answers each with exactly one call of a->compara(b), so an
/// algorithm that asks antes(x, y) where the item code called x->compara(y) < 0 makes the very
/// call it made, on the same receiver. The range path's order, OrdemMenor, answers from a strict
/// weak order `menor` the way the standard algorithms use one: antes(a, b) is menor(a, b),
/// depois(a, b) is menor(b, a), and compara asks menor at most twice. OrdemInversa turns an order
/// around (a max-heap is a min-heap of the inverse order). OrdemObservada tells an observer each
/// question before it asks it (ordenacaointerna/comum/Observador.h): its two operands, by
/// reference, and where it was asked; `observada` gives it, or the order itself for the observer
/// that listens to nothing, so that a call without an observer runs the very code it ran before.
///
/// Every question also takes where it is asked, an Origem, as a default argument that the
/// compiler fills with the caller's file and line; an order that passes a question on passes it
/// on too, and the others ignore it.
///
/// Ownership: an order holds its comparison by value (a function object, usually empty) and
/// nothing else. Costs: what the comparison costs; the wrappers add nothing once inlined.
#ifndef ORDENACAOINTERNA_COMUM_ORDEM_H
#define ORDENACAOINTERNA_COMUM_ORDEM_H

#include <type_traits>
#include <utility>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/items/Item.h"

namespace cap4_ordenacaointerna::comum {

/// The item path's order: item pointers compared by the items' virtual `compara`, one call per
/// question, the first argument being the receiver.
template <typename T>
struct OrdemItem {
  using Elemento = cap4::Item<T>*;  ///< what the order compares

  /// Whether a comes before b: a->compara(b) < 0.
  bool antes(const cap4::Item<T>* a, const cap4::Item<T>* b, Origem /*onde*/ = Origem()) const {
    return a->compara(b) < 0;
  }
  /// Whether a comes after b: a->compara(b) > 0.
  bool depois(const cap4::Item<T>* a, const cap4::Item<T>* b, Origem /*onde*/ = Origem()) const {
    return a->compara(b) > 0;
  }
  /// a->compara(b), as it answers.
  int compara(const cap4::Item<T>* a, const cap4::Item<T>* b, Origem /*onde*/ = Origem()) const {
    return a->compara(b);
  }
};

/// The range path's order, from a strict weak order `menor` as the standard algorithms take it.
template <typename Menor>
struct OrdemMenor {
  Menor menor;  ///< the strict weak order asked

  /// Whether a comes before b: menor(a, b).
  template <typename A, typename B>
  bool antes(const A& a, const B& b, Origem /*onde*/ = Origem()) {
    return static_cast<bool>(menor(a, b));
  }
  /// Whether a comes after b: menor(b, a).
  template <typename A, typename B>
  bool depois(const A& a, const B& b, Origem /*onde*/ = Origem()) {
    return static_cast<bool>(menor(b, a));
  }
  /// Asks menor(a, b), and menor(b, a) only when the first answer is no.
  template <typename A, typename B>
  int compara(const A& a, const B& b, Origem /*onde*/ = Origem()) {
    if (menor(a, b)) return -1;
    return menor(b, a) ? 1 : 0;
  }
};

/// An order turned around: what came before now comes after. It refers to the order it turns,
/// which must outlive it.
template <typename Ordem>
struct OrdemInversa {
  Ordem& ordem;  ///< the order turned around

  /// Whether a comes before b here: whether it comes after b in `ordem`.
  template <typename A, typename B>
  bool antes(const A& a, const B& b, Origem onde = Origem()) {
    return ordem.depois(a, b, onde);
  }
  /// Whether a comes after b here: whether it comes before b in `ordem`.
  template <typename A, typename B>
  bool depois(const A& a, const B& b, Origem onde = Origem()) {
    return ordem.antes(a, b, onde);
  }
  /// The sign turned, never the value: a `compara` may answer INT_MIN.
  template <typename A, typename B>
  int compara(const A& a, const B& b, Origem onde = Origem()) {
    const int c = ordem.compara(a, b, onde);
    return c < 0 ? 1 : c > 0 ? -1 : 0;
  }
};

/// An order that tells `observador` each question, its operands and where it is asked, before
/// asking it of `ordem`. It refers to the observer, which must outlive it.
template <typename Ordem, typename Observador>
struct OrdemObservada {
  Ordem ordem;             ///< the order asked
  Observador& observador;  ///< told of every question first

  /// ordem.antes(a, b), told first.
  template <typename A, typename B>
  bool antes(const A& a, const B& b, Origem onde = Origem()) {
    observador.pergunta(a, b, onde);
    return ordem.antes(a, b, onde);
  }
  /// ordem.depois(a, b), told first.
  template <typename A, typename B>
  bool depois(const A& a, const B& b, Origem onde = Origem()) {
    observador.pergunta(a, b, onde);
    return ordem.depois(a, b, onde);
  }
  /// ordem.compara(a, b), told first.
  template <typename A, typename B>
  int compara(const A& a, const B& b, Origem onde = Origem()) {
    observador.pergunta(a, b, onde);
    return ordem.compara(a, b, onde);
  }
};

/// `ordem` told to `observador`: an OrdemObservada, or `ordem` itself when the observer is the one
/// that listens to nothing.
template <typename Ordem, typename Observador>
auto observada(Ordem ordem, Observador& observador) {
  if constexpr (std::is_same_v<std::remove_cv_t<Observador>, ObservadorVazio>)
    return ordem;
  else
    return OrdemObservada<Ordem, Observador>{std::move(ordem), observador};
}

}  // namespace cap4_ordenacaointerna::comum

#endif
