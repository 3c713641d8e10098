// The input shapes of ordenaParcial's benchmark grid and of its tests: the arrangements users
// hand a partial sort (random, presorted, reversed, nearly sorted in three ways, repetitive in
// five, the organ pipe and the median-of-3 killer), as keys in [0, 2^31) from a seed. Every key
// type of the grid is made from these keys by a map that keeps their order (equal keys may
// merge), so a shape is the same arrangement whatever the type. Where a shape has room for it the
// seed also varies the arrangement (the organ pipe's peak, a period's phase, which key moves and
// where), so that the instances of a batch differ: a branch predictor that saw one instance a
// thousand times would otherwise know the next by heart, which no user's data grants.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDAGRADE_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDAGRADE_H

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace teste {

enum class FormaDaGrade {
  aleatoria,
  crescente,
  decrescente,
  iguais,
  doisValores,        // 0 or 1 at random
  poucasChaves,       // 10 values at random
  tubos,              // up to a peak within the middle third, then down
  periodo16,          // (i + phase) mod 16
  periodo256,         // (i + phase) mod 256
  periodo4096,        // (i + phase) mod 4096
  maiorNaFrente,      // in order, one key of the upper half moved to the front
  menorNoMeio,        // in order, one key of the first quarter moved into the middle third
  desordem2PorCento,  // in order, 2% of the positions exchanged with others at random
  matadorMediana3,    // Musser's input that makes a median-of-3 pivot split off two keys a time
};

inline constexpr FormaDaGrade formasDaGrade[] = {FormaDaGrade::aleatoria,
                                                 FormaDaGrade::crescente,
                                                 FormaDaGrade::decrescente,
                                                 FormaDaGrade::iguais,
                                                 FormaDaGrade::doisValores,
                                                 FormaDaGrade::poucasChaves,
                                                 FormaDaGrade::tubos,
                                                 FormaDaGrade::periodo16,
                                                 FormaDaGrade::periodo256,
                                                 FormaDaGrade::periodo4096,
                                                 FormaDaGrade::maiorNaFrente,
                                                 FormaDaGrade::menorNoMeio,
                                                 FormaDaGrade::desordem2PorCento,
                                                 FormaDaGrade::matadorMediana3};

inline const char* nomeDa(FormaDaGrade forma) {
  switch (forma) {
    case FormaDaGrade::aleatoria:
      return "random";
    case FormaDaGrade::crescente:
      return "ascending";
    case FormaDaGrade::decrescente:
      return "descending";
    case FormaDaGrade::iguais:
      return "all_equal";
    case FormaDaGrade::doisValores:
      return "two_values";
    case FormaDaGrade::poucasChaves:
      return "few_distinct";
    case FormaDaGrade::tubos:
      return "organ_pipe";
    case FormaDaGrade::periodo16:
      return "periodic_16";
    case FormaDaGrade::periodo256:
      return "periodic_256";
    case FormaDaGrade::periodo4096:
      return "periodic_4096";
    case FormaDaGrade::maiorNaFrente:
      return "largest_first";
    case FormaDaGrade::menorNoMeio:
      return "smallest_in_middle";
    case FormaDaGrade::desordem2PorCento:
      return "disordered_2pct";
    case FormaDaGrade::matadorMediana3:
      return "median3_killer";
  }
  return "?";
}

// The period of a periodic shape, 0 for the others: at n <= period the shape is `crescente`.
inline long long periodoDa(FormaDaGrade forma) {
  switch (forma) {
    case FormaDaGrade::periodo16:
      return 16;
    case FormaDaGrade::periodo256:
      return 256;
    case FormaDaGrade::periodo4096:
      return 4096;
    default:
      return 0;
  }
}

inline std::vector<std::int64_t> chavesDaGrade(FormaDaGrade forma, std::int64_t n,
                                               std::uint32_t semente) {
  std::mt19937 gerador(semente);
  std::vector<std::int64_t> v(static_cast<std::size_t>(n));
  // A number in [de, de + largura), largura >= 1.
  auto entre = [&gerador](std::int64_t de, std::int64_t largura) {
    return de + static_cast<std::int64_t>(gerador() % static_cast<std::uint64_t>(largura));
  };
  const std::int64_t pico = n < 3 ? n : entre(n / 3, n / 3 + 1);
  const std::int64_t fase = periodoDa(forma) > 0 ? entre(0, periodoDa(forma)) : 0;
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t& chave = v[static_cast<std::size_t>(i)];
    switch (forma) {
      case FormaDaGrade::aleatoria:
        chave = static_cast<std::int64_t>(gerador() >> 1);
        break;
      case FormaDaGrade::iguais:
        chave = 7;
        break;
      case FormaDaGrade::doisValores:
        chave = static_cast<std::int64_t>(gerador() % 2);
        break;
      case FormaDaGrade::poucasChaves:
        chave = static_cast<std::int64_t>(gerador() % 10);
        break;
      case FormaDaGrade::tubos:
        chave = i < pico ? i : n - i;
        break;
      case FormaDaGrade::periodo16:
      case FormaDaGrade::periodo256:
      case FormaDaGrade::periodo4096:
        chave = (i + fase) % periodoDa(forma);
        break;
      case FormaDaGrade::decrescente:
        chave = n - i;
        break;
      default:  // the shapes made from the keys in order, below
        chave = i;
        break;
    }
  }
  if (n < 2) return v;
  if (forma == FormaDaGrade::maiorNaFrente) {
    const std::int64_t de = entre(n / 2, n - n / 2);
    std::rotate(v.begin(), v.begin() + de, v.begin() + de + 1);
  } else if (forma == FormaDaGrade::menorNoMeio) {
    const std::int64_t de = entre(0, n / 4 + 1), para = entre(n / 3, n / 3 + 1);
    std::rotate(v.begin() + de, v.begin() + de + 1, v.begin() + para + 1);
  } else if (forma == FormaDaGrade::desordem2PorCento) {
    const std::int64_t trocas = std::max<std::int64_t>(1, n / 100);  // each moves two keys
    for (std::int64_t t = 0; t < trocas; ++t)
      std::swap(v[gerador() % static_cast<std::uint64_t>(n)],
                v[gerador() % static_cast<std::uint64_t>(n)]);
  } else if (forma == FormaDaGrade::matadorMediana3) {
    // Positions 1..n; for odd i the pair (i, h + i) at positions i, i + 1, and 2i at h + i.
    const std::int64_t h = n / 2;
    auto em = [&](std::int64_t posicao) -> std::int64_t& {
      return v[static_cast<std::size_t>(posicao - 1)];
    };
    for (std::int64_t i = 1; i <= h; ++i) {
      if (i % 2 == 1) {
        em(i) = i;
        if (i + 1 <= h) em(i + 1) = h + i;
      }
      em(h + i) = 2 * i;
    }
    if (n % 2 == 1) em(n) = n;
    // A few exchanges at random leave it a killer, and keep the instances of a batch apart: the
    // one permutation a thousand times over would be learnt by heart by a branch predictor.
    for (std::int64_t t = 0; t < std::max<std::int64_t>(1, n / 100); ++t)
      std::swap(v[gerador() % static_cast<std::uint64_t>(n)],
                v[gerador() % static_cast<std::uint64_t>(n)]);
  }
  return v;
}

}  // namespace teste

#endif
