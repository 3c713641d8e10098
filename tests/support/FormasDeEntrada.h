// Named input shapes for the partial sorts, shared by the property tests and the benchmarks:
// keys of n items made from a fixed seed.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDEENTRADA_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDEENTRADA_H

#include <cstdint>
#include <random>
#include <vector>

namespace teste {

enum class Forma {
  aleatoria,
  crescente,
  decrescente,
  iguais,
  poucasChaves,
  tubos,
  serra,
  matadorMediana3,  // Musser's input that makes a median-of-3 pivot split off two items a time
  metadeOrdenada,   // the first half ascending, the rest random
};

inline const char* nomeDa(Forma forma) {
  switch (forma) {
    case Forma::aleatoria:
      return "random";
    case Forma::crescente:
      return "ascending";
    case Forma::decrescente:
      return "descending";
    case Forma::iguais:
      return "all_equal";
    case Forma::poucasChaves:
      return "few_distinct";
    case Forma::tubos:
      return "organ_pipe";
    case Forma::serra:
      return "sawtooth";
    case Forma::matadorMediana3:
      return "median3_killer";
    case Forma::metadeOrdenada:
      return "half_sorted";
  }
  return "?";
}

inline std::vector<int> geraChaves(Forma forma, int n, std::uint32_t semente) {
  std::mt19937 gerador(semente);
  std::vector<int> chaves(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    int& chave = chaves[static_cast<std::size_t>(i)];
    switch (forma) {
      case Forma::aleatoria:
        chave = static_cast<int>(gerador() >> 1);
        break;
      case Forma::crescente:
        chave = i;
        break;
      case Forma::decrescente:
        chave = n - i;
        break;
      case Forma::iguais:
        chave = 7;
        break;
      case Forma::poucasChaves:
        chave = static_cast<int>(gerador() % 10);
        break;
      case Forma::tubos:
        chave = i < n / 2 ? i : n - i;
        break;
      case Forma::serra:
        chave = i % 16;
        break;
      case Forma::matadorMediana3:
        break;  // below
      case Forma::metadeOrdenada:
        chave = i < n / 2 ? i : static_cast<int>(gerador() >> 1);
        break;
    }
  }
  if (forma == Forma::matadorMediana3) {
    // Positions 1..n; for odd i the pair (i, h + i) at positions i, i + 1, and 2i at h + i.
    const int h = n / 2;
    auto em = [&](int posicao) -> int& { return chaves[static_cast<std::size_t>(posicao - 1)]; };
    for (int i = 1; i <= h; ++i) {
      if (i % 2 == 1) {
        em(i) = i;
        if (i + 1 <= h) em(i + 1) = h + i;
      }
      em(h + i) = 2 * i;
    }
    if (n % 2 == 1) em(n) = n;
  }
  return chaves;
}

}  // namespace teste

#endif
