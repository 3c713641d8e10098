// Inputs and comparison counting shared by the benchmarks: item arrays of a given shape, made
// from a fixed seed, and an item that counts its `compara` calls for the untimed passes.
#ifndef ORDENACAOINTERNA_BENCH_ENTRADAS_H
#define ORDENACAOINTERNA_BENCH_ENTRADAS_H

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "items/MeuItem.h"

namespace bancada {

enum class Forma { aleatoria, crescente, decrescente, poucasChaves, tubos };

inline const char* nomeDa(Forma forma) {
  switch (forma) {
    case Forma::aleatoria:
      return "random";
    case Forma::crescente:
      return "ascending";
    case Forma::decrescente:
      return "descending";
    case Forma::poucasChaves:
      return "few_distinct";
    case Forma::tubos:
      return "organ_pipe";
  }
  return "?";
}

inline std::vector<int> geraChaves(Forma forma, int n, std::uint32_t semente) {
  std::mt19937 gerador(semente);
  std::vector<int> chaves(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    switch (forma) {
      case Forma::aleatoria:
        chaves[i] = static_cast<int>(gerador() >> 1);
        break;
      case Forma::crescente:
        chaves[i] = i;
        break;
      case Forma::decrescente:
        chaves[i] = n - i;
        break;
      case Forma::poucasChaves:
        chaves[i] = static_cast<int>(gerador() % 10);
        break;
      case Forma::tubos:
        chaves[i] = i < n / 2 ? i : n - i;
        break;
    }
  }
  return chaves;
}

// Counts every comparison made through it.
class ItemContado : public cap4::MeuItem {
 public:
  using MeuItem::MeuItem;
  int compara(const cap4::Item<int>* outro) const override {
    ++comparacoes;
    return MeuItem::compara(outro);
  }
  static inline std::uint64_t comparacoes = 0;
};

// Items of one type made from keys, and the 1-based pointer array over them, in key order of
// creation (so that the items lie in memory in input order, as a program would make them).
template <typename I = cap4::MeuItem>
struct Arranjo {
  explicit Arranjo(const std::vector<int>& chaves) {
    donos.reserve(chaves.size());
    v.reserve(chaves.size() + 1);
    for (int chave : chaves) {
      donos.push_back(std::make_unique<I>(chave));
      v.push_back(donos.back().get());
    }
  }
  int n() const { return static_cast<int>(donos.size()); }

  std::vector<std::unique_ptr<I>> donos;
  std::vector<cap4::Item<int>*> v{nullptr};
};

}  // namespace bancada

#endif
