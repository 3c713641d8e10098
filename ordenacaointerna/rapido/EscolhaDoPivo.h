/// @file
/// How the fast path picks its pivots: the median of 3, Tukey's ninther, and for a large
/// selection a sample, each drawn at reproducible pseudo-random positions; in the sample the
/// pivot's rank is chosen so that the target falls into the smaller part. The generic and the
/// vectorized selections share the sample's rule.
///
/// Costs: mediana3 at most 3 comparisons, escolhePivo at most 12; the sample's rule none.
#ifndef ORDENACAOINTERNA_RAPIDO_ESCOLHADOPIVO_H
#define ORDENACAOINTERNA_RAPIDO_ESCOLHADOPIVO_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "ordenacaointerna/rapido/Limites.h"

namespace cap4_ordenacaointerna::rapido {

/// The median of *a, *b, *c, as one of the three positions; nothing moves. At most 3 comparisons.
/// `emOrdem` tells whether *a, *b, *c were already ascending.
template <class It, class Menor>
It mediana3(It a, It b, It c, Menor& menor, bool& emOrdem) {
  emOrdem = true;
  if (menor(*b, *a)) {
    std::swap(a, b);  // the positions, not the elements: now *a is not after *b
    emOrdem = false;
  }
  if (!menor(*c, *b)) return b;
  emOrdem = false;
  return menor(*c, *a) ? a : c;  // *c before *b: the median is the later of *a and *c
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

/// Puts at lo the median of 3 (m <= limiarNinther) or Tukey's ninther of [lo, hi), m >= 9, and
/// returns whether its candidates were in order (a hint that the range is). The candidates are
/// drawn by `sorteio`, one in each third of the range, or each ninth, and only the median moves, to
/// lo (what stood there taking its place): fixed places would let an input made for them (the
/// median-of-3 killer, a period in step with them) choose every pivot, and moving the candidates
/// would disorder a range in order, which the partition around the median otherwise leaves as it
/// was. At most 3 or 12 comparisons.
template <class It, class Menor>
bool escolhePivo(It lo, It hi, Menor& menor, Sorteio& sorteio) {
  using D = typename std::iterator_traits<It>::difference_type;
  const D m = hi - lo;
  bool emOrdem = true, triadeEmOrdem = true;
  // The candidates' stretches, of `largura` elements each (the last m mod partes elements are
  // in none): one division a pivot, where a stretch's bounds of its own would take two a
  // candidate, which at m near 100 cost as much as the partition's comparisons.
  const D partes = m > limiarNinther ? 9 : 3;
  const D largura = m / partes;
  auto candidato = [&](D parte) { return lo + (parte * largura + sorteio.abaixoDe(largura)); };
  auto medianaDaTriade = [&](D triade) {
    const It a = candidato(3 * triade), b = candidato(3 * triade + 1),
             c = candidato(3 * triade + 2);
    const It mediana = mediana3(a, b, c, menor, triadeEmOrdem);
    emOrdem = emOrdem && triadeEmOrdem;
    return mediana;
  };
  It pivo;
  if (partes == 9) {
    const It a = medianaDaTriade(0), b = medianaDaTriade(1), c = medianaDaTriade(2);
    pivo = mediana3(a, b, c, menor, triadeEmOrdem);
    emOrdem = emOrdem && triadeEmOrdem;
  } else {
    pivo = medianaDaTriade(0);
  }
  std::iter_swap(lo, pivo);
  return emOrdem;
}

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
