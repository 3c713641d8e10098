/// @file
/// What the range calls need of their arguments, checked at compile time, so that a wrong type
/// gets one message that names the requirement instead of errors from deep inside an algorithm.
///
/// Design: `confereFaixa<It, Menor>()` asserts, in order, that It is a random-access iterator,
/// that its elements can be moved (constructed and assigned from an rvalue) and that `menor` can
/// be called on two of them with an answer that converts to bool. Each requirement is asserted
/// only when the ones before it hold, so one mistake is one message; and a public call runs its
/// body only when the function returns true (`if constexpr`), so nothing else is instantiated
/// from a wrong type. Cost: none at run time.
#ifndef ORDENACAOINTERNA_COMUM_REQUISITOS_H
#define ORDENACAOINTERNA_COMUM_REQUISITOS_H

#include <iterator>
#include <type_traits>

namespace cap4_ordenacaointerna::comum {

/// The iterator category of It, or void when It is no iterator.
template <class It, class = void>
struct CategoriaDe {
  using Tipo = void;  ///< none
};
template <class It>
struct CategoriaDe<It, std::void_t<typename std::iterator_traits<It>::iterator_category>> {
  using Tipo = typename std::iterator_traits<It>::iterator_category;  ///< It's category
};

/// Whether It is a random-access iterator.
template <class It>
constexpr bool acessoAleatorio =
    std::is_base_of<std::random_access_iterator_tag, typename CategoriaDe<It>::Tipo>::value;

/// The element type of a random-access It (int for any other type, where nothing more is asked).
template <class It, bool = acessoAleatorio<It>>
struct ElementoDe {
  using Tipo = typename std::iterator_traits<It>::value_type;  ///< It's value type
};
template <class It>
struct ElementoDe<It, false> {
  using Tipo = int;  ///< a stand-in, never used
};

/// Whether elements of type V can be moved about as a sort moves them.
template <class V>
constexpr bool movivel = std::is_move_constructible<V>::value&& std::is_move_assignable<V>::value;

/// Whether menor(a, b), a and b elements of type V, answers something that converts to bool.
template <class Menor, class V, class = void>
constexpr bool ordemSobre = false;
template <class Menor, class V>
constexpr bool ordemSobre<Menor, V,
                          std::void_t<decltype(static_cast<bool>(std::declval<Menor&>()(
                              std::declval<V&>(), std::declval<V&>())))>> = true;

/// Asserts the requirements of a range call over It with order Menor; true when all hold.
template <class It, class Menor>
constexpr bool confereFaixa() {
  using V = typename ElementoDe<It>::Tipo;
  static_assert(acessoAleatorio<It>,
                "ordenacaointerna: the iterator must be a random-access iterator (a pointer, a "
                "std::vector or std::deque iterator, ...)");
  static_assert(!acessoAleatorio<It> || movivel<V>,
                "ordenacaointerna: the elements must be movable (move-constructible and "
                "move-assignable)");
  static_assert(!acessoAleatorio<It> || !movivel<V> || ordemSobre<Menor, V>,
                "ordenacaointerna: the order must be callable on two elements, menor(a, b), with "
                "an answer that converts to bool (for the default std::less<>, the elements need "
                "an operator<)");
  return acessoAleatorio<It> && movivel<V> && ordemSobre<Menor, V>;
}

/// confereFaixa, and then that the elements can be copied, for the one method that copies them.
template <class It, class Menor>
constexpr bool confereFaixaQueCopia() {
  constexpr bool faixa = confereFaixa<It, Menor>();
  static_assert(!faixa || std::is_copy_constructible<typename ElementoDe<It>::Tipo>::value,
                "ordenacaointerna: insercaoParcial copies elements: they must be copyable");
  return faixa && std::is_copy_constructible<typename ElementoDe<It>::Tipo>::value;
}

}  // namespace cap4_ordenacaointerna::comum

#endif
