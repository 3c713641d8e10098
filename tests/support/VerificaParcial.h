// The whole-result check of one partial sort, shared by the property test and the fuzz target:
// runs a method on MeuItems with the given keys, in an array with a guard slot on each side, and
// reports the first broken promise (an empty text when every promise held). Then the safety check
// of a method under a `compara` that answers anything at all: the array has exactly n + 1 slots,
// so that the sanitizer sees any access outside it, and the promises left are ending, keeping
// slot 0 where the method does not write it, and keeping the pointers it was given.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_VERIFICAPARCIAL_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_VERIFICAPARCIAL_H

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "tests/support/MetodosParciais.h"

namespace teste {

// Slots -1..n+1: v[-1] and v[n+1] are guards that must never change; v[0] starts out holding a
// guard too.
class ArranjoGuardado {
 public:
  explicit ArranjoGuardado(const std::vector<int>& chaves)
      : n(static_cast<int>(chaves.size())), slots(chaves.size() + 3) {
    std::transform(chaves.begin(), chaves.end(), std::back_inserter(donos),
                   [](int chave) { return std::make_unique<cap4::MeuItem>(chave); });
    for (int i = 0; i < 3; ++i)
      guardas.push_back(std::make_unique<cap4::MeuItem>(-1));
    v = slots.data() + 1;
    v[-1] = guardas[0].get();
    v[0] = guardas[1].get();
    for (int i = 1; i <= n; ++i)
      v[i] = donos[static_cast<std::size_t>(i - 1)].get();
    v[n + 1] = guardas[2].get();
    original = slots;
  }
  ArranjoGuardado(const ArranjoGuardado&) = delete;
  ArranjoGuardado& operator=(const ArranjoGuardado&) = delete;

  // What slot i (-1..n+1) held at the start.
  cap4::Item<int>* antes(int i) const { return original[static_cast<std::size_t>(i) + 1]; }
  bool intacto() const { return slots == original; }

  const int n;
  cap4::Item<int>** v;

 private:
  std::vector<std::unique_ptr<cap4::MeuItem>> donos, guardas;
  std::vector<cap4::Item<int>*> slots, original;
};

inline std::string verificaParcial(const MetodoParcial& m, const std::vector<int>& chaves, int k) {
  ArranjoGuardado a(chaves);
  const int n = a.n;
  cap4::Item<int>** v = a.v;
  m.itens(v, n, k);

  if (v[-1] != a.antes(-1)) return "guard before slot 0 written";
  if (v[n + 1] != a.antes(n + 1)) return "guard after slot n written";
  if (n < 1 || k < 1) return a.intacto() ? "" : "a call outside the contract changed the array";
  const int kk = std::min(k, n);
  // Where the i-th least ends.
  auto posicao = [&](int i) { return resultadoNoFim(m) ? n - i + 1 : i; };

  std::vector<int> ordenadas = chaves;
  std::sort(ordenadas.begin(), ordenadas.end());
  std::vector<cap4::Item<int>*> menores;
  for (int i = 1; i <= kk; ++i) {
    if (v[posicao(i)]->recuperaChave() != ordenadas[static_cast<std::size_t>(i - 1)])
      return "wrong key at rank " + std::to_string(i);
    menores.push_back(v[posicao(i)]);
  }
  std::sort(menores.begin(), menores.end());
  if (std::adjacent_find(menores.begin(), menores.end()) != menores.end())
    return "one item stands twice among the k smallest";

  if (m.mantemPermutacao) {
    std::vector<cap4::Item<int>*> depois(v + 1, v + n + 1), inicial;
    for (int i = 1; i <= n; ++i)
      inicial.push_back(a.antes(i));
    std::sort(depois.begin(), depois.end());
    std::sort(inicial.begin(), inicial.end());
    if (depois != inicial) return "not a permutation of the input";
  } else {
    for (int i = kk + 2; i <= n; ++i)
      if (v[i] != a.antes(i)) return "slot " + std::to_string(i) + " changed";
  }
  if (resultadoNoFim(m)) {
    for (int s = 2; s <= n - kk; ++s)
      if (v[s / 2]->compara(v[s]) > 0) return "heap order broken at slot " + std::to_string(s);
  }
  if (!m.usaSlot0) {
    if (v[0] != a.antes(0)) return "slot 0 written";
  } else if (n >= 2 && v[0] != a.antes(n)) {
    return "the last sentinel is not the item of slot n";
  }
  return "";
}

// Decides every answer of the ItemFalho of one run, and ends a run that goes on too long by
// throwing NaoTermina from inside `compara` (the methods only move pointers, so they let it pass).
class Juiz {
 public:
  struct NaoTermina : std::runtime_error {
    NaoTermina() : std::runtime_error("no end") {}
  };
  // resposta(a, b, same item) gives a.compara(b) from the keys a and b.
  Juiz(std::function<int(int, int, bool)> resposta, long limite)
      : resposta(std::move(resposta)), limite(limite) {}

  int compara(int a, int b, bool mesmo) {
    if (++comparacoes > limite) throw NaoTermina();
    return resposta(a, b, mesmo);
  }
  long comparacoes = 0;

 private:
  std::function<int(int, int, bool)> resposta;
  long limite;
};

class ItemFalho : public cap4::Item<int> {
 public:
  ItemFalho(int chave, Juiz& juiz) : chave(chave), juiz(juiz) {}
  int compara(const cap4::Item<int>* outro) const override {
    return juiz.compara(chave, static_cast<const ItemFalho*>(outro)->chave, outro == this);
  }
  void alteraChave(int nova) override { chave = nova; }
  int recuperaChave() const override { return chave; }
  std::string toString() const override { return std::to_string(chave); }

 private:
  int chave;
  Juiz& juiz;
};

// Runs m on items of these keys whose comparisons `resposta` answers (as Juiz's), in an array of
// exactly n + 1 slots whose slot 0 holds a guard item; reports the first broken safety promise.
inline std::string verificaSeguranca(const MetodoParcial& m, const std::vector<int>& chaves, int k,
                                     std::function<int(int, int, bool)> resposta) {
  const int n = static_cast<int>(chaves.size());
  // Far above what any method, or a heap session, makes with a consistent `compara`.
  Juiz juiz(std::move(resposta), 64L * (n + 1) * (n + 1) + 4096);
  std::vector<std::unique_ptr<ItemFalho>> donos;
  donos.reserve(chaves.size());
  std::transform(chaves.begin(), chaves.end(), std::back_inserter(donos),
                 [&juiz](int chave) { return std::make_unique<ItemFalho>(chave, juiz); });
  ItemFalho guarda(-1, juiz);
  const std::unique_ptr<cap4::Item<int>*[]> v(new cap4::Item<int>*[n + 1]);
  v[0] = &guarda;
  for (int i = 1; i <= n; ++i)
    v[i] = donos[static_cast<std::size_t>(i - 1)].get();
  try {
    m.itens(v.get(), n, k);
  } catch (const Juiz::NaoTermina&) {
    return "no end after " + std::to_string(juiz.comparacoes - 1) + " comparisons";
  }
  if (!m.usaSlot0 && v[0] != &guarda) return "slot 0 written";
  std::vector<const cap4::Item<int>*> depois(v.get() + 1, v.get() + n + 1), inicial(donos.size());
  std::transform(donos.begin(), donos.end(), inicial.begin(),
                 [](const auto& dono) { return dono.get(); });
  std::sort(depois.begin(), depois.end());
  std::sort(inicial.begin(), inicial.end());
  if (m.mantemPermutacao) {
    if (depois != inicial) return "not a permutation of the input";
  } else {
    for (const cap4::Item<int>* x : depois)
      if (!std::binary_search(inicial.begin(), inicial.end(), x)) return "a foreign pointer";
  }
  return "";
}

}  // namespace teste

#endif
