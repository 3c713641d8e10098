// Thresholds of the parallel calls small enough that ranges of a few thousand take every route:
// the filter, the monotony scan, parallel selection steps with their samples, and parallel sorts
// many levels deep; shared by the tests and the fuzz target of the parallel calls.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_LIMIARESPARALELOS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_LIMIARESPARALELOS_H

namespace teste {

struct LimiaresDeTeste {
  static constexpr long long paralelo = 256;
  static constexpr long long porBloco = 16;
  static constexpr long long selecaoSequencial = 128;
  static constexpr long long folha = 32;
  static constexpr long long amostraDaOrdenacao = 7;
  static constexpr long long amostraDaSelecao = 63;
  static constexpr long long folgaDaSelecao = 4;
};

}  // namespace teste

#endif
