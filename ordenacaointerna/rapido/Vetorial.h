/// @file
/// The vectorized path of ordenaParcial and selecionaNesimo: which keys and orders take it, and
/// the entry points that Vetorial-inl.h implements with Highway for every instruction set of its
/// targets, one translation unit a key type and order, choosing among them at run time.
///
/// Keys: the built-in integers of 32 and 64 bits and float and double (narrower integers and long
/// double take the generic path), in a contiguous range (a pointer or a std::vector iterator),
/// under std::less or std::greater (of T or transparent). The path is there when the library was
/// built with Highway, which ordenacaointerna/configuracao/Configuracao.h, written when the
/// library was configured, tells every translation unit alike, whatever its own flags.
///
/// Selection partitions by vectors around a pivot drawn from a sample; VQSort orders a large
/// prefix, a bitonic network of ours a small one (below VQSort's fixed cost's worth); for a small
/// k, or a rank near either end, a read-only scan with vector comparisons keeps the few candidates
/// instead; inputs in order, reversed, nearly in order or of two keys take a pass or two. NaN keys
/// go after every number, under either order, and the numbers before them are in the order asked
/// for; the call is memory-safe and keeps the elements bit for bit (signed zeros and NaN payloads)
/// whatever the keys. Allocation: VQSort's `Sorter` keeps a buffer, made once a thread by the first
/// call that sorts with it and kept until the thread ends; nothing else allocates.
#ifndef ORDENACAOINTERNA_RAPIDO_ORDENAPARCIALVETORIAL_H
#define ORDENACAOINTERNA_RAPIDO_ORDENAPARCIALVETORIAL_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "ordenacaointerna/configuracao/Configuracao.h"
#include "ordenacaointerna/rapido/Limites.h"

namespace cap4_ordenacaointerna::rapido {

/// The key type the vectorized entry points take for T, or void where T takes the generic path.
template <class T>
struct ChaveVetorial {
  /// The key type, or void.
  using Tipo = std::conditional_t<
      std::is_same<T, float>::value || std::is_same<T, double>::value, T,
      std::conditional_t<
          std::is_integral<T>::value && !std::is_same<T, bool>::value &&
              (sizeof(T) == 4 || sizeof(T) == 8),
          std::conditional_t<
              sizeof(T) == 4,
              std::conditional_t<std::is_signed<T>::value, std::int32_t, std::uint32_t>,
              std::conditional_t<std::is_signed<T>::value, std::int64_t, std::uint64_t>>,
          void>>;
};

/// 1 for an ascending order of T, -1 for a descending one, 0 for any other `menor`.
template <class Menor, class T>
constexpr int sentidoDa() {
  // The functors a caller may pass are named here, not used:
  // NOLINTNEXTLINE(modernize-use-transparent-functors)
  if (std::is_same<Menor, std::less<>>::value || std::is_same<Menor, std::less<T>>::value) return 1;
  // NOLINTNEXTLINE(modernize-use-transparent-functors): likewise
  if (std::is_same<Menor, std::greater<>>::value || std::is_same<Menor, std::greater<T>>::value)
    return -1;
  return 0;
}

/// True where the iterator is a pointer to, or a std::vector iterator over, contiguous T.
template <class It, class T>
constexpr bool contiguo =
    std::is_same<It, T*>::value || std::is_same<It, typename std::vector<T>::iterator>::value;

/// Whether a call over It with Menor takes the vectorized path in this build.
template <class It, class Menor>
constexpr bool vetorizavel() {
#if ORDENACAOINTERNA_COM_HIGHWAY
  using T = typename std::iterator_traits<It>::value_type;
  return contiguo<It, T> && !std::is_void<typename ChaveVetorial<T>::Tipo>::value &&
         sentidoDa<Menor, T>() != 0;
#else
  return false;
#endif
}

/// The key types of the vectorized path, each with the suffix of its entry points: the list that
/// declares them (cmake/Highway.cmake pairs the same suffixes and types for the translation units
/// that define and dispatch them, one a type and order; a pair missing there fails the link).
#define ORDENACAOINTERNA_CHAVES_VETORIAIS(X) \
  X(std::int32_t, I32)                       \
  X(std::uint32_t, U32)                      \
  X(std::int64_t, I64)                       \
  X(std::uint64_t, U64)                      \
  X(float, F32)                              \
  X(double, F64)

/// The entry points of a key type, a pair for each order: v[0, n), 0 <= alvo < n, 1 <= k <= n; the
/// selection's budget, in keys partitioned a key (the tests give others, to reach its exit). Each
/// returns how many keys its vector partitions moved (what the tests count, as they count
/// comparisons elsewhere). Declared in every build, so that the calls compile; defined, and
/// called, only in a build with Highway. selecionaVetorial and ordenaParcialVetorial choose by the
/// order.
// NOLINTBEGIN(bugprone-macro-parentheses): T is a type, which would not parse in parentheses
#define ORDENACAOINTERNA_DECLARA_VETORIAL(T, Nome)                                               \
  std::size_t selecionaVetorialCrescente(T* v, std::size_t n, std::size_t alvo,                  \
                                         std::size_t orcamento);                                 \
  std::size_t selecionaVetorialDecrescente(T* v, std::size_t n, std::size_t alvo,                \
                                           std::size_t orcamento);                               \
  std::size_t ordenaParcialVetorialCrescente(T* v, std::size_t n, std::size_t k,                 \
                                             std::size_t orcamento);                             \
  std::size_t ordenaParcialVetorialDecrescente(T* v, std::size_t n, std::size_t k,               \
                                               std::size_t orcamento);                           \
  inline std::size_t selecionaVetorial(T* v, std::size_t n, std::size_t alvo, bool decrescente,  \
                                       std::size_t orcamento = orcamentoVetorialPorChave) {      \
    return decrescente ? selecionaVetorialDecrescente(v, n, alvo, orcamento)                     \
                       : selecionaVetorialCrescente(v, n, alvo, orcamento);                      \
  }                                                                                              \
  inline std::size_t ordenaParcialVetorial(T* v, std::size_t n, std::size_t k, bool decrescente, \
                                           std::size_t orcamento = orcamentoVetorialPorChave) {  \
    return decrescente ? ordenaParcialVetorialDecrescente(v, n, k, orcamento)                    \
                       : ordenaParcialVetorialCrescente(v, n, k, orcamento);                     \
  }
ORDENACAOINTERNA_CHAVES_VETORIAIS(ORDENACAOINTERNA_DECLARA_VETORIAL)
#undef ORDENACAOINTERNA_DECLARA_VETORIAL
// NOLINTEND(bugprone-macro-parentheses)

/// The pointer to the first key of a contiguous range, as the vectorized entry points take it.
template <class It>
auto chavesDe(It primeiro) {
  using T = typename std::iterator_traits<It>::value_type;
  return reinterpret_cast<typename ChaveVetorial<T>::Tipo*>(&*primeiro);
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
