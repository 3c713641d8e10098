// Named input shapes for the partial sorts, shared by the property tests and the benchmarks:
// keys of n items made from a fixed seed; and an adversary that makes up the keys while a method
// compares them, with the keys it fixed, to replay its input.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDEENTRADA_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_FORMASDEENTRADA_H

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ordenacaointerna/items/Item.h"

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

// Every shape, in the order above.
inline constexpr Forma todasAsFormas[] = {
    Forma::aleatoria, Forma::crescente,       Forma::decrescente,
    Forma::iguais,    Forma::poucasChaves,    Forma::tubos,
    Forma::serra,     Forma::matadorMediana3, Forma::metadeOrdenada};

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

// Keys start as "gas", above every fixed key; when two gas items meet, one is fixed at the next
// smallest value, preferring the item that last met a fixed one (the likely pivot).
class Adversario {
 public:
  explicit Adversario(int n) : gas(n), valores(static_cast<std::size_t>(n), n) {}

  int compara(int a, int b) {
    ++comparacoes;
    if (valores[a] == gas && valores[b] == gas) fixa(a == candidato ? a : b);
    if (valores[a] == gas) {
      candidato = a;
    } else if (valores[b] == gas) {
      candidato = b;
    }
    return valores[a] < valores[b] ? -1 : valores[a] > valores[b] ? 1 : 0;
  }
  int chave(int id) const { return valores[static_cast<std::size_t>(id)]; }
  long comparacoes = 0;

 private:
  void fixa(int x) { valores[static_cast<std::size_t>(x)] = fixados++; }

  const int gas;
  std::vector<int> valores;
  int fixados = 0;
  int candidato = -1;
};

class ItemAdversario : public cap4::Item<int> {
 public:
  ItemAdversario(int id, Adversario& adversario) : id(id), adversario(adversario) {}
  int compara(const cap4::Item<int>* outro) const override {
    return adversario.compara(id, static_cast<const ItemAdversario*>(outro)->id);
  }
  void alteraChave(int) override {}
  // The key fixed so far: every answer given is consistent with the keys at the end.
  int recuperaChave() const override { return adversario.chave(id); }
  std::string toString() const override { return std::to_string(id); }

 private:
  int id;
  Adversario& adversario;
};

// The keys, by position, that the adversary fixes while `metodo` runs over n of its items; keys
// never fixed keep the value n, above all others.
inline std::vector<int> chavesAdversarias(int n,
                                          const std::function<void(cap4::Item<int>**)>& metodo) {
  Adversario adversario(n);
  std::vector<std::unique_ptr<ItemAdversario>> itens;
  std::vector<cap4::Item<int>*> v{nullptr};
  for (int id = 0; id < n; ++id) {
    itens.push_back(std::make_unique<ItemAdversario>(id, adversario));
    v.push_back(itens.back().get());
  }
  metodo(v.data());
  std::vector<int> chaves;
  chaves.reserve(static_cast<std::size_t>(n));
  for (int id = 0; id < n; ++id)
    chaves.push_back(adversario.chave(id));
  return chaves;
}

}  // namespace teste

#endif
