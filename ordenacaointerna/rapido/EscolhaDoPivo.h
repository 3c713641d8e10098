/// @file
/// How the fast path picks its pivots: the median of 3, Tukey's ninther, and for a large
/// selection a sample, drawn at reproducible positions, in which the pivot's rank is chosen so
/// that the target falls into the smaller part. The generic and the vectorized selections share
/// the sample's rule.
///
/// Costs: ordena3 at most 3 comparisons, escolhePivo at most 12; the sample's rule none.
#ifndef ORDENACAOINTERNA_RAPIDO_ESCOLHADOPIVO_H
#define ORDENACAOINTERNA_RAPIDO_ESCOLHADOPIVO_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ordenacaointerna/rapido/Limites.h"

namespace cap4_ordenacaointerna::rapido {

/// Orders *a, *b, *c ascending: at most 3 comparisons.
template <class It, class Menor>
void ordena3(It a, It b, It c, Menor& menor) {
  if (menor(*b, *a)) std::iter_swap(a, b);
  if (menor(*c, *b)) {
    std::iter_swap(b, c);
    if (menor(*b, *a)) std::iter_swap(a, b);
  }
}

/// Puts at lo the median of 3 (m <= limiarNinther) or Tukey's ninther of [lo, hi), m >= 8.
template <class It, class Menor>
void escolhePivo(It lo, It hi, Menor& menor) {
  const auto m = hi - lo;
  const It meio = lo + m / 2;
  if (m > limiarNinther) {
    ordena3(lo, meio, hi - 1, menor);
    ordena3(lo + 1, meio - 1, hi - 2, menor);
    ordena3(lo + 2, meio + 1, hi - 3, menor);
    ordena3(meio - 1, meio, meio + 1, menor);
    std::iter_swap(lo, meio);
  } else {
    ordena3(meio, lo, hi - 1, menor);
  }
}

/// The positions a sample takes within its stretches: a fixed stride would meet periodic inputs
/// (a sawtooth, the two interleaved halves of a median-of-3 killer) in step and draw a sample
/// of a few keys, or of the wrong part of the range. A linear congruential generator (Knuth's
/// MMIX constants), seeded by the caller, so that a run is reproducible.
class Sorteio {
 public:
  /// A generator that starts from `semente`.
  explicit Sorteio(std::uint64_t semente) : estado(semente) {}
  /// A number in [0, limite), limite >= 1, from the generator's high 32 bits.
  template <class D>
  D abaixoDe(D limite) {
    estado = estado * 6364136223846793005u + 1442695040888963407u;
    return static_cast<D>(((estado >> 32) * static_cast<std::uint64_t>(limite)) >> 32);
  }

 private:
  std::uint64_t estado;  ///< the generator's state, advanced once a number
};

/// The size of the sample the generic selection over m >= limiarAmostra elements draws: about
/// 0.5 m^(2/3), and never above m/8, so that the run within it is small.
template <class D>
D tamanhoAmostra(D m) {
  const D s = static_cast<D>(0.5 * std::cbrt(static_cast<double>(m) * static_cast<double>(m)));
  return s < m / 8 ? s : m / 8;
}

/// Where in a sorted sample a selection takes its pivot (Floyd and Rivest, 1975).
template <class D>
struct PosicaoNaAmostra {
  double alvo;  ///< the target's rank in the sample: s times its share of the range before it
  D pivo;       ///< the pivot's rank: `alvo` moved by the sample's standard error, about sqrt(s),
                ///< toward the side of the range that holds less, within [0, s)
};

/// The pivot's rank in a sorted sample of s >= 1 elements drawn from a range of m, for a target
/// with `antes` elements of the range before it: the target then falls into a part not much
/// larger than its distance to the range's nearer end.
template <class D>
PosicaoNaAmostra<D> posicaoNaAmostra(D antes, D m, D s) {
  const double proporcao = static_cast<double>(antes) / static_cast<double>(m);
  const double alvo = proporcao * static_cast<double>(s);
  const auto desvio = static_cast<D>(std::sqrt(static_cast<double>(s)));
  auto r = static_cast<D>(alvo);
  r = proporcao < 0.5 ? (r + desvio < s ? r + desvio : s - 1) : (r > desvio ? r - desvio : 0);
  return {alvo, r};
}

}  // namespace cap4_ordenacaointerna::rapido

#endif
