// The range path (partialsort/OrdenacaoParcialFaixa.h): with a strict weak order, every method
// leaves the very arrangement the item path leaves over the same keys, element i standing for
// slot i + 1, with one call of `menor` where the item path calls `compara` (the sentinel's
// comparisons aside); strings and move-only elements work; and under orders that are no strict
// weak order every method stays inside its range, ends, and keeps its elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "items/MeuItem.h"
#include "partialsort/MetodosParciais.h"
#include "partialsort/OrdenacaoParcialFaixa.h"
#include "tests/support/FormasDeEntrada.h"

namespace {

namespace oi = cap4_ordenacaointerna;
using cap4::Item;
using teste::Forma;

// An element of a range: a key, and the id that tells equal keys apart.
struct Elemento {
  int chave;
  int id;
};

struct PorChave {
  bool operator()(const Elemento& a, const Elemento& b) const { return a.chave < b.chave; }
};

// An item that knows its id, and records each comparison as the pair of ids.
class ItemComId : public cap4::MeuItem {
 public:
  ItemComId(int chave, int id, std::vector<std::pair<int, int>>& pares)
      : MeuItem(chave), id(id), pares(pares) {}
  int compara(const Item<int>* outro) const override {
    pares.emplace_back(id, static_cast<const ItemComId*>(outro)->id);
    return MeuItem::compara(outro);
  }
  int id;

 private:
  std::vector<std::pair<int, int>>& pares;
};

// A pair of ids as an unordered pair: the range path asks menor(b, a) where the item path asks
// a->compara(b) > 0.
std::pair<int, int> semOrdem(std::pair<int, int> p) {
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
  std::vector<Item<int>*> v{nullptr};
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
struct ObservaFinal : oi::ObservadorVazio {
  bool selecaoLinear = false;
  template <typename It>
  void entra(oi::Rotina r, It, It) {
    selecaoLinear = selecaoLinear || r == oi::Rotina::selecionaLinear;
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

struct Entrada {
  std::string nome;
  std::vector<int> chaves;
};

std::vector<Entrada> entradas() {
  std::vector<Entrada> lista;
  const Forma formas[] = {Forma::aleatoria, Forma::crescente,       Forma::decrescente,
                          Forma::iguais,    Forma::poucasChaves,    Forma::tubos,
                          Forma::serra,     Forma::matadorMediana3, Forma::metadeOrdenada};
  for (int n : {0, 1, 2, 3, 5, 8, 13, 32, 64, 200})
    for (Forma forma : formas) {
      const unsigned semente = 31u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
      lista.push_back({std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                           " seed=" + std::to_string(semente),
                       teste::geraChaves(forma, n, semente)});
    }
  lista.push_back({"adversary n=300", teste::chavesAdversarias(300, [](Item<int>** v) {
                     oi::OrdenacaoParcial<int>::quicksortParcial(v, 300, 300);
                   })});
  return lista;
}

std::vector<int> valoresDeK(int n) {
  std::vector<int> ks{-1, 0};
  if (n <= 64) {
    for (int k = 1; k <= n + 2; ++k)
      ks.push_back(k);
  } else {
    for (int k : {1, 2, 10, n / 4, n / 2, n - 1, n, n + 1})
      ks.push_back(k);
  }
  return ks;
}

TEST(Faixa, EveryMethodLeavesWhatTheItemPathLeavesWithTheSameQuestions) {
  for (const Entrada& e : entradas()) {
    const int n = static_cast<int>(e.chaves.size());
    oi::paraCadaMetodoParcial([&](auto metodo) {
      using Metodo = decltype(metodo);
      for (int k : valoresDeK(n)) {
        SCOPED_TRACE(std::string(Metodo::descricao.nome) + " " + e.nome +
                     " k=" + std::to_string(k));
        const Resultado itens = peloCaminhoDeItens<Metodo>(e.chaves, k);
        bool selecaoLinear = false;
        const Resultado faixas = peloCaminhoDeFaixas<Metodo>(e.chaves, k, selecaoLinear);
        ASSERT_EQ(faixas.ids, itens.ids);
        if (!selecaoLinear) {
          ASSERT_EQ(faixas.pares, itens.pares);
        }
        if (k <= 0) {
          std::vector<int> intocados(static_cast<std::size_t>(n));
          for (int i = 0; i < n; ++i)
            intocados[static_cast<std::size_t>(i)] = i;
          ASSERT_EQ(faixas.ids, intocados);
        }
      }
    });
  }
}

TEST(Faixa, EncontraPivoLeavesWhatTheItemPathLeaves) {
  for (const Entrada& e : entradas()) {
    const int n = static_cast<int>(e.chaves.size());
    for (int k = 1; k <= n; k += 1 + n / 16) {
      SCOPED_TRACE(e.nome + " k=" + std::to_string(k));
      std::vector<std::pair<int, int>> pares;
      std::vector<std::unique_ptr<ItemComId>> donos;
      std::vector<Item<int>*> v{nullptr};
      std::vector<Elemento> faixa;
      for (int i = 0; i < n; ++i) {
        donos.push_back(
            std::make_unique<ItemComId>(e.chaves[static_cast<std::size_t>(i)], i, pares));
        v.push_back(donos.back().get());
        faixa.push_back({e.chaves[static_cast<std::size_t>(i)], i});
      }
      oi::OrdenacaoParcial<int>::encontraPivo(v.data(), 1, n, k);
      oi::encontraPivo(faixa.begin(), faixa.begin() + (k - 1), faixa.end(), PorChave());
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(faixa[static_cast<std::size_t>(i)].id,
                  static_cast<const ItemComId*>(v[static_cast<std::size_t>(i + 1)])->id);
    }
  }
  // Nothing to select: an empty range, or the target at the end.
  std::vector<Elemento> tres{{3, 0}, {1, 1}, {2, 2}};
  oi::encontraPivo(tres.begin(), tres.end(), tres.end(), PorChave());
  oi::encontraPivo(tres.begin(), tres.begin(), tres.begin(), PorChave());
  EXPECT_EQ(tres[0].id * 100 + tres[1].id * 10 + tres[2].id, 12);
}

// Strings, compared as strings, end where the item path puts their ranks.
TEST(Faixa, StringsEndWhereTheItemPathPutsTheirRanks) {
  std::mt19937 gerador(7);
  std::vector<std::string> palavras;
  for (int i = 0; i < 120; ++i)
    palavras.push_back(std::string(1 + gerador() % 3, static_cast<char>('a' + gerador() % 6)) +
                       std::to_string(gerador() % 50));
  std::vector<std::string> ordenadas = palavras;
  std::sort(ordenadas.begin(), ordenadas.end());
  std::vector<int> postos;
  for (const std::string& p : palavras)
    postos.push_back(static_cast<int>(std::lower_bound(ordenadas.begin(), ordenadas.end(), p) -
                                      ordenadas.begin()));
  oi::paraCadaMetodoParcial([&](auto metodo) {
    using Metodo = decltype(metodo);
    for (int k : {1, 7, 60, 119, 120}) {
      SCOPED_TRACE(std::string(Metodo::descricao.nome) + " k=" + std::to_string(k));
      const Resultado itens = peloCaminhoDeItens<Metodo>(postos, k);
      std::vector<std::string> v = palavras;
      Metodo::faixa(v.begin(), v.end(), k);
      for (std::size_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(v[i], palavras[static_cast<std::size_t>(itens.ids[i])]) << "position " << i;
    }
  });
}

// Move-only elements: every method but insercaoParcial, which copies by its contract.
TEST(Faixa, MoveOnlyElementsEndWhereTheItemPathPutsThem) {
  const std::vector<int> chaves = teste::geraChaves(Forma::poucasChaves, 150, 11);
  oi::paraCadaMetodoParcial([&](auto metodo) {
    using Metodo = decltype(metodo);
    if constexpr (!std::is_same<Metodo, oi::metodos::InsercaoParcial>::value) {
      for (int k : {1, 5, 74, 75, 76, 150}) {
        SCOPED_TRACE(std::string(Metodo::descricao.nome) + " k=" + std::to_string(k));
        const Resultado itens = peloCaminhoDeItens<Metodo>(chaves, k);
        std::vector<std::unique_ptr<Elemento>> v;
        for (std::size_t i = 0; i < chaves.size(); ++i)
          v.push_back(std::make_unique<Elemento>(Elemento{chaves[i], static_cast<int>(i)}));
        Metodo::faixa(v.begin(), v.end(), k,
                      [](const std::unique_ptr<Elemento>& a, const std::unique_ptr<Elemento>& b) {
                        return a->chave < b->chave;
                      });
        for (std::size_t i = 0; i < v.size(); ++i) {
          ASSERT_NE(v[i], nullptr) << "an element lost at position " << i;
          ASSERT_EQ(v[i]->id, itens.ids[i]) << "position " << i;
        }
      }
    }
  });
  std::vector<std::unique_ptr<int>> v;
  for (int i : {5, 2, 8, 1, 9})
    v.push_back(std::make_unique<int>(i));
  oi::encontraPivo(
      v.begin(), v.begin() + 2, v.end(),
      [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) { return *a < *b; });
  EXPECT_EQ(*v[2], 5);
}

// The call was asked too many times; orders below throw it to end a run that would not end.
struct NaoTermina : std::runtime_error {
  NaoTermina() : std::runtime_error("no end") {}
};

// An order that is no strict weak order, deciding from the two keys.
struct Falha {
  const char* nome;
  std::function<std::function<bool(int, int)>(unsigned semente)> faz;
};

const Falha falhas[] = {
    {"always_true", [](unsigned) { return [](int, int) { return true; }; }},
    {"always_false", [](unsigned) { return [](int, int) { return false; }; }},
    {"not_irreflexive", [](unsigned) { return [](int a, int b) { return a <= b; }; }},
    {"random",
     [](unsigned semente) {
       auto gerador = std::make_shared<std::mt19937>(semente);
       return [gerador](int, int) { return (*gerador)() % 2 == 0; };
     }},
    {"rock_paper_scissors",
     [](unsigned) { return [](int a, int b) { return (a % 3 + 1) % 3 == b % 3; }; }},
};

// Runs Metodo on the inner elements of a vector with a guard at each end, whose order throws
// if it is ever given a guard; returns the first broken promise, or an empty text.
template <typename Metodo>
std::string verificaSobFalha(const std::vector<int>& chaves, int k,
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

// Move-only elements with a guard on each side: a moved-from element left in the range, a
// guard compared or moved, a run that does not end, each shows.
TEST(Faixa, UnderAFaultyOrderEveryMethodStaysInsideEndsAndKeepsItsElements) {
  for (const Falha& falha : falhas) {
    for (int n : {1, 2, 3, 7, 31, 100, 400}) {
      for (Forma forma : {Forma::aleatoria, Forma::poucasChaves, Forma::tubos}) {
        const unsigned semente = 5u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
        const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
        oi::paraCadaMetodoParcial([&](auto metodo) {
          using Metodo = decltype(metodo);
          if constexpr (!std::is_same<Metodo, oi::metodos::InsercaoParcial>::value) {
            for (int k : {1, 2, n / 2, n}) {
              EXPECT_EQ(verificaSobFalha<Metodo>(chaves, k, falha.faz(semente)), "")
                  << Metodo::descricao.nome << " " << falha.nome << " " << teste::nomeDa(forma)
                  << " n=" << n << " k=" << k << " seed=" << semente;
            }
          }
        });
      }
    }
  }
}

// insercaoParcial copies, so it runs on copyable elements: it ends and stays inside, and leaves
// only elements it was given.
TEST(Faixa, UnderAFaultyOrderInsercaoParcialStaysInsideAndEnds) {
  for (const Falha& falha : falhas) {
    for (int n : {1, 2, 7, 100}) {
      std::vector<Elemento> v{{-1, -1}};
      for (int i = 0; i < n; ++i)
        v.push_back({i % 7, i});
      v.push_back({-1, -2});
      auto decide = falha.faz(static_cast<unsigned>(n));
      auto menor = [&decide](const Elemento& a, const Elemento& b) {
        if (a.id < 0 || b.id < 0) throw std::logic_error("a guard compared");
        return decide(a.chave, b.chave);
      };
      for (int k : {1, n / 2, n}) {
        ASSERT_NO_THROW(oi::insercaoParcial(v.begin() + 1, v.end() - 1, k, menor))
            << falha.nome << " n=" << n;
        ASSERT_EQ(v.front().id, -1);
        ASSERT_EQ(v.back().id, -2);
        for (int i = 1; i <= n; ++i)
          ASSERT_TRUE(0 <= v[static_cast<std::size_t>(i)].id &&
                      v[static_cast<std::size_t>(i)].id < n);
      }
    }
  }
}

// NaN under std::less: no order among the NaNs and the numbers, yet every method ends, stays in
// the vector (the sanitizers see any step outside it) and keeps its values; with no NaN at all
// the k smallest come out in order.
TEST(Faixa, NotANumberUnderStdLessKeepsEveryValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 gerador(3);
  for (int n : {2, 9, 64, 500}) {
    std::vector<double> valores;
    for (int i = 0; i < n; ++i)
      valores.push_back(i % 5 == 0 ? nan : static_cast<double>(gerador() % 100));
    oi::paraCadaMetodoParcial([&](auto metodo) {
      using Metodo = decltype(metodo);
      if constexpr (!std::is_same<Metodo, oi::metodos::InsercaoParcial>::value) {
        for (int k : {1, n / 3, n}) {
          std::vector<double> v = valores;
          Metodo::faixa(v.begin(), v.end(), k);
          const auto contaNaN = [](const std::vector<double>& w) {
            return std::count_if(w.begin(), w.end(), [](double x) { return std::isnan(x); });
          };
          ASSERT_EQ(contaNaN(v), contaNaN(valores)) << Metodo::descricao.nome << " n=" << n;
          std::vector<double> a = v;
          std::vector<double> b = valores;
          a.erase(std::remove_if(a.begin(), a.end(), [](double x) { return std::isnan(x); }),
                  a.end());
          b.erase(std::remove_if(b.begin(), b.end(), [](double x) { return std::isnan(x); }),
                  b.end());
          std::sort(a.begin(), a.end());
          std::sort(b.begin(), b.end());
          ASSERT_EQ(a, b) << Metodo::descricao.nome << " n=" << n << " k=" << k;
        }
      }
    });
  }
}

// particao on a sub-range under an order that says "before" to everything: its scans run to the
// bounds of the range, never past them, on both paths.
TEST(Faixa, ParticaoOnASubRangeStaysWithinItUnderAFaultyOrder) {
  struct Sempre : cap4::Item<int> {
    Sempre(int id, std::vector<int>& vistos) : id(id), vistos(vistos) {}
    int compara(const Item<int>* outro) const override {
      vistos.push_back(id);
      vistos.push_back(static_cast<const Sempre*>(outro)->id);
      return -1;
    }
    void alteraChave(int) override {}
    int recuperaChave() const override { return id; }
    std::string toString() const override { return std::to_string(id); }
    int id;
    std::vector<int>& vistos;
  };
  for (const auto& [esq, dir] : {std::pair{2, 9}, std::pair{5, 5}, std::pair{4, 12}}) {
    std::vector<int> vistos;
    std::vector<std::unique_ptr<Sempre>> donos;
    std::vector<Item<int>*> v;
    for (int s = 0; s <= 12; ++s) {
      donos.push_back(std::make_unique<Sempre>(s, vistos));
      v.push_back(donos.back().get());
    }
    const auto p = oi::OrdenacaoParcial<int>::particao(v.data(), esq, dir);
    EXPECT_GE(p.j, esq - 1);
    EXPECT_LE(p.i, dir + 1);
    for (int s = 0; s <= 12; ++s) {
      if (s < esq || s > dir) {
        EXPECT_EQ(static_cast<const Sempre*>(v[static_cast<std::size_t>(s)])->id, s);
      }
    }
    for (int id : vistos)
      EXPECT_TRUE(esq <= id && id <= dir)
          << "slot " << id << " read, outside " << esq << ".." << dir;

    std::vector<int> faixa;
    for (int s = 0; s <= 12; ++s)
      faixa.push_back(s);
    oi::OrdemMenor<std::function<bool(int, int)>> sempre{[&](int a, int b) {
      EXPECT_TRUE(esq <= a && a <= dir && esq <= b && b <= dir) << a << " " << b;
      return true;
    }};
    oi::ObservadorVazio nenhum;
    oi::nucleo::particao(faixa.begin() + esq, faixa.begin() + dir + 1, sempre, nenhum);
  }
}

}  // namespace
