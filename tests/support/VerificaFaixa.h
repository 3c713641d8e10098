// The checks of the range path shared by its tests and its fuzz target: one method run over the
// same keys on both paths, with what each leaves and asks; and the safety check of one method
// under an order that answers anything at all, where the elements are move-only, so that one
// left moved-from shows, and a guard stands on each side of the range, so that one compared or
// moved shows, and a run that would not end is stopped by a limit on the questions.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_VERIFICAFAIXA_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_VERIFICAFAIXA_H

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/items/MeuItem.h"

namespace teste {

// An element of a range: a key, and the id that tells equal keys apart.
struct Elemento {
  int chave;
  int id;
};

// An item that knows its id, and records each comparison as the pair of ids.
class ItemComId : public cap4::MeuItem {
 public:
  ItemComId(int chave, int id, std::vector<std::pair<int, int>>& pares)
      : MeuItem(chave), id(id), pares(pares) {}
  int compara(const cap4::Item<int>* outro) const override {
    pares.emplace_back(id, static_cast<const ItemComId*>(outro)->id);
    return MeuItem::compara(outro);
  }
  int id;

 private:
  std::vector<std::pair<int, int>>& pares;
};

// A pair of ids as an unordered pair: the range path asks menor(b, a) where the item path asks
// a->compara(b) > 0.
inline std::pair<int, int> semOrdem(std::pair<int, int> p) {
  return {std::min(p.first, p.second), std::max(p.first, p.second)};
}

// What one path leaves and asks: the ids by position (slot 1 first), and the pairs compared.
struct Resultado {
  std::vector<int> ids;
  std::vector<std::pair<int, int>> pares;
};

template <typename Metodo>
Resultado peloCaminhoDeItens(const std::vector<int>& chaves, int k) {
  Resultado r;
  std::vector<std::unique_ptr<ItemComId>> donos;
  std::vector<cap4::Item<int>*> v{nullptr};
  for (std::size_t i = 0; i < chaves.size(); ++i) {
    donos.push_back(std::make_unique<ItemComId>(chaves[i], static_cast<int>(i), r.pares));
    v.push_back(donos.back().get());
  }
  Metodo::itens(v.data(), static_cast<int>(chaves.size()), k);
  for (std::size_t s = 1; s < v.size(); ++s)
    r.ids.push_back(static_cast<const ItemComId*>(v[s])->id);
  // The sentinel meets an item with itself; a range has no sentinel.
  if (Metodo::descricao.usaSlot0)
    r.pares.erase(std::remove_if(r.pares.begin(), r.pares.end(),
                                 [](std::pair<int, int> p) { return p.first == p.second; }),
                  r.pares.end());
  for (auto& p : r.pares)
    p = semOrdem(p);
  return r;
}

// Whether the run entered the median-of-medians finish, which may ask menor twice where the item
// path asks compara once.
struct ObservaFinal : cap4_ordenacaointerna::ObservadorVazio {
  bool selecaoLinear = false;
  template <typename It>
  void entra(cap4_ordenacaointerna::Rotina r, It, It) {
    selecaoLinear = selecaoLinear || r == cap4_ordenacaointerna::Rotina::selecionaLinear;
  }
};

template <typename Metodo>
Resultado peloCaminhoDeFaixas(const std::vector<int>& chaves, int k, bool& selecaoLinear) {
  Resultado r;
  std::vector<Elemento> v;
  for (std::size_t i = 0; i < chaves.size(); ++i)
    v.push_back({chaves[i], static_cast<int>(i)});
  ObservaFinal observador;
  Metodo::faixa(
      v.begin(), v.end(), k,
      [&r](const Elemento& a, const Elemento& b) {
        r.pares.push_back(semOrdem({a.id, b.id}));
        return a.chave < b.chave;
      },
      observador);
  for (const Elemento& e : v)
    r.ids.push_back(e.id);
  selecaoLinear = observador.selecaoLinear;
  return r;
}

// Runs Metodo over the keys on both paths; returns the first difference, or an empty text.
template <typename Metodo>
std::string verificaFaixaContraItens(const std::vector<int>& chaves, int k) {
  const Resultado itens = peloCaminhoDeItens<Metodo>(chaves, k);
  bool selecaoLinear = false;
  const Resultado faixas = peloCaminhoDeFaixas<Metodo>(chaves, k, selecaoLinear);
  if (faixas.ids != itens.ids) return "another arrangement than the item path's";
  if (!selecaoLinear && faixas.pares != itens.pares) return "other questions than the item path's";
  return "";
}

// The call was asked too many times; orders below throw it to end a run that would not end.
struct NaoTermina : std::runtime_error {
  NaoTermina() : std::runtime_error("no end") {}
};

// Runs Metodo on the inner elements of a vector with a guard at each end, whose order throws
// if it is ever given a guard; returns the first broken promise, or an empty text.
template <typename Metodo>
std::string verificaFaixaSobFalha(const std::vector<int>& chaves, int k,
                                  const std::function<bool(int, int)>& falha) {
  const int n = static_cast<int>(chaves.size());
  std::vector<std::unique_ptr<Elemento>> v;
  v.push_back(std::make_unique<Elemento>(Elemento{-1, -1}));
  for (int i = 0; i < n; ++i)
    v.push_back(std::make_unique<Elemento>(Elemento{chaves[static_cast<std::size_t>(i)], i}));
  v.push_back(std::make_unique<Elemento>(Elemento{-1, -2}));
  const Elemento* antes = v.front().get();
  const Elemento* depois = v.back().get();
  long perguntas = 0;
  const long limite = 64L * (n + 1) * (n + 1) + 4096;
  auto menor = [&](const std::unique_ptr<Elemento>& a, const std::unique_ptr<Elemento>& b) {
    if (a == nullptr || b == nullptr) throw std::logic_error("a moved-from element compared");
    if (a->id < 0 || b->id < 0) throw std::logic_error("a guard compared");
    if (++perguntas > limite) throw NaoTermina();
    return falha(a->chave, b->chave);
  };
  try {
    Metodo::faixa(v.begin() + 1, v.end() - 1, k, menor);
  } catch (const NaoTermina&) {
    return "no end after " + std::to_string(perguntas) + " questions";
  } catch (const std::logic_error& erro) {
    return erro.what();
  }
  if (v.front().get() != antes || v.back().get() != depois) return "a guard moved";
  std::vector<int> ids;
  for (int i = 1; i <= n; ++i) {
    if (v[static_cast<std::size_t>(i)] == nullptr) return "an element lost";
    ids.push_back(v[static_cast<std::size_t>(i)]->id);
  }
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < n; ++i)
    if (ids[static_cast<std::size_t>(i)] != i) return "not a permutation";
  return "";
}

}  // namespace teste

#endif
