// Inputs and comparison counting shared by the benchmarks: item arrays over keys of a given
// shape, and an item that counts its `compara` calls for the untimed passes.
#ifndef ORDENACAOINTERNA_BENCH_ENTRADAS_H
#define ORDENACAOINTERNA_BENCH_ENTRADAS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "tests/support/FormasDeEntrada.h"

namespace bancada {

using teste::Forma;
using teste::geraChaves;
using teste::nomeDa;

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
