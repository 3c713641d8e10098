// The range path (ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h): with a strict weak order,
// every method leaves the very arrangement the item path leaves over the same keys, element i
// standing for slot i + 1, with one call of `menor` where the item path calls `compara` (the
// sentinel's comparisons aside); strings and move-only elements work; and under orders that are no
// strict weak order every method stays inside its range, ends, and keeps its elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h"
#include "tests/support/FormasDeEntrada.h"
#include "tests/support/VerificaFaixa.h"

namespace {

namespace oi = cap4_ordenacaointerna;
using cap4::Item;
using teste::Forma;

using teste::Elemento;
using teste::ItemComId;

// Only the key decides, so elements with equal keys are equivalent to the methods. The id takes no
// part in the order, which is why comparing ids afterwards shows which of several equal elements
// landed in a position.
struct PorChave {
  bool operator()(const Elemento& a, const Elemento& b) const { return a.chave < b.chave; }
};

using teste::peloCaminhoDeFaixas;
using teste::peloCaminhoDeItens;
using teste::Resultado;

struct Entrada {
  std::string nome;
  std::vector<int> chaves;
};

// Builds the shared inputs: every shape at ten sizes, from the empty range up to 200, and one list
// of adversary keys. Each name carries the size and the seed, so a failure message is enough to
// generate the same keys again.
std::vector<Entrada> entradas() {
  std::vector<Entrada> lista;
  for (int n : {0, 1, 2, 3, 5, 8, 13, 32, 64, 200})
    for (Forma forma : teste::todasAsFormas) {
      // The seed is fixed by size and shape, which keeps runs repeatable: n = 13 with a shape
      // whose enumerator is 2 gives 31 * 13 + 2 = 405.
      const unsigned semente = 31u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
      lista.push_back({std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                           " seed=" + std::to_string(semente),
                       teste::geraChaves(forma, n, semente)});
    }
  // These keys come out of a run of the item path's quicksortParcial with k = n = 300. They are
  // then an ordinary input, given to every method and not just to the one they were made against.
  lista.push_back({"adversary n=300", teste::chavesAdversarias(300, [](Item<int>** v) {
                     oi::OrdenacaoParcial<int>::quicksortParcial(v, 300, 300);
                   })});
  return lista;
}

// Chooses the k to try, with values below 1 and above n among them. Small inputs get n + 5
// consecutive values from -1, so even n = 0 is tried with five: -1, 0, 1, 2 and 3.
std::vector<int> valoresDeK(int n) {
  // Larger inputs get a sample of both ends, the quarter and the middle: n = 200 gives -1, 0, 1,
  // 2, 10, 50, 100, 199, 200 and 201.
  if (n > 64) return {-1, 0, 1, 2, 10, n / 4, n / 2, n - 1, n, n + 1};
  std::vector<int> ks(static_cast<std::size_t>(n) + 5);
  std::iota(ks.begin(), ks.end(), -1);  // -1 .. n + 2
  return ks;
}

TEST(Faixa, EveryMethodLeavesWhatTheItemPathLeavesWithTheSameQuestions) {
  for (const Entrada& e : entradas()) {
    const int n = static_cast<int>(e.chaves.size());
    // The argument only carries a method as its type, and the body reads everything through
    // Metodo. A failed ASSERT returns from this lambda alone, so the loop over the inputs still
    // goes on.
    oi::paraCadaMetodoParcial([&](auto metodo) {
      using Metodo = decltype(metodo);
      for (int k : valoresDeK(n)) {
        SCOPED_TRACE(std::string(Metodo::descricao.nome) + " " + e.nome +
                     " k=" + std::to_string(k));
        const Resultado itens = peloCaminhoDeItens<Metodo>(e.chaves, k);
        // Read again after the range run. When it has become true, only the comparison of the
        // pairs is skipped; the final arrangement has to match in either case.
        bool selecaoLinear = false;
        const Resultado faixas = peloCaminhoDeFaixas<Metodo>(e.chaves, k, selecaoLinear);
        ASSERT_EQ(faixas.ids, itens.ids);
        if (!selecaoLinear) {
          ASSERT_EQ(faixas.pares, itens.pares);
        }
        // With k at or below zero there is nothing to sort, so element i must still be at position
        // i. Agreement between the two paths would not show this by itself, since both could have
        // moved the same elements.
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
    // The step grows with n to bound the work: up to n = 15 every k is tried, while n = 200 steps
    // by 13 through 1, 14, 27 and so on. With n = 0 the body does not run.
    for (int k = 1; k <= n; k += 1 + n / 16) {
      SCOPED_TRACE(e.nome + " k=" + std::to_string(k));
      // The items need a place to record into, but this test does not look at it: only the
      // arrangement is compared here.
      std::vector<std::pair<int, int>> pares;
      // Owns the items while v holds plain pointers to them. The method permutes v alone, so
      // ownership is not affected by where an item ends up.
      std::vector<std::unique_ptr<ItemComId>> donos;
      // Slot 0 is a null placeholder because the item path counts from 1. Element i of the range
      // therefore corresponds to slot i + 1, the offset used in the comparison below.
      std::vector<Item<int>*> v{nullptr};
      std::vector<Elemento> faixa;
      for (int i = 0; i < n; ++i) {
        donos.push_back(
            std::make_unique<ItemComId>(e.chaves[static_cast<std::size_t>(i)], i, pares));
        v.push_back(donos.back().get());
        faixa.push_back({e.chaves[static_cast<std::size_t>(i)], i});
      }
      oi::OrdenacaoParcial<int>::encontraPivo(v.data(), 1, n, k);
      // The target is the iterator k - 1 steps from the start, since k counts from 1: k = 1
      // selects the first element.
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
  // Folds the three ids into one number. The untouched order 0, 1, 2 gives 0 * 100 + 1 * 10 + 2 =
  // 12, while swapping the first two would give 102.
  EXPECT_EQ(tres[0].id * 100 + tres[1].id * 10 + tres[2].id, 12);
}

// Strings, compared as strings, end where the item path puts their ranks.
TEST(Faixa, StringsEndWhereTheItemPathPutsTheirRanks) {
  std::mt19937 gerador(7);
  std::vector<std::string> palavras(120);
  std::generate(palavras.begin(), palavras.end(), [&gerador] {
    // One to three copies of a letter from a to f, then a number from 0 to 49, such as "bb17". The
    // text order differs from the numeric one: "a10" comes before "a9".
    return std::string(1 + gerador() % 3, static_cast<char>('a' + gerador() % 6)) +
           std::to_string(gerador() % 50);
  });
  std::vector<std::string> ordenadas = palavras;
  std::sort(ordenadas.begin(), ordenadas.end());
  std::vector<int> postos(palavras.size());
  std::transform(palavras.begin(), palavras.end(), postos.begin(),
                 [&ordenadas](const std::string& p) {
                   // The rank is the index of the first equal string in sorted order, so equal
                   // strings share a rank and the ranks compare just as the strings do. Sorted as
                   // a1, b2, b2, c3, the ranks are 0, 1, 1, 3.
                   return static_cast<int>(std::lower_bound(ordenadas.begin(), ordenadas.end(), p) -
                                           ordenadas.begin());
                 });
  oi::paraCadaMetodoParcial([&](auto metodo) {
    using Metodo = decltype(metodo);
    for (int k : {1, 7, 60, 119, 120}) {
      SCOPED_TRACE(std::string(Metodo::descricao.nome) + " k=" + std::to_string(k));
      const Resultado itens = peloCaminhoDeItens<Metodo>(postos, k);
      std::vector<std::string> v = palavras;
      // No order is passed here, so the strings are compared by the method's default. The ids from
      // the run over the ranks then say which original word belongs at each position.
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
    // This has to be decided at compile time. In a generic lambda the discarded branch is not
    // instantiated, whereas a plain if would still compile the call and ask for copies of a
    // unique_ptr.
    if constexpr (!std::is_same<Metodo, oi::MetodoInsercaoParcial>::value) {
      for (int k : {1, 5, 74, 75, 76, 150}) {
        SCOPED_TRACE(std::string(Metodo::descricao.nome) + " k=" + std::to_string(k));
        const Resultado itens = peloCaminhoDeItens<Metodo>(chaves, k);
        std::vector<std::unique_ptr<Elemento>> v;
        for (std::size_t i = 0; i < chaves.size(); ++i)
          v.push_back(std::make_unique<Elemento>(Elemento{chaves[i], static_cast<int>(i)}));
        Metodo::faixa(v.begin(), v.end(), k,
                      [](const std::unique_ptr<Elemento>& a, const std::unique_ptr<Elemento>& b) {
                        // Dereferences both arguments, so every slot the method compares must hold
                        // an element at that moment and not one already moved from.
                        return a->chave < b->chave;
                      });
        for (std::size_t i = 0; i < v.size(); ++i) {
          // A moved-from unique_ptr is null, so this catches a lost element before the next check
          // dereferences it.
          ASSERT_NE(v[i], nullptr) << "an element lost at position " << i;
          ASSERT_EQ(v[i]->id, itens.ids[i]) << "position " << i;
        }
      }
    }
  });
  const int valores[] = {5, 2, 8, 1, 9};
  std::vector<std::unique_ptr<int>> v;
  std::transform(std::begin(valores), std::end(valores), std::back_inserter(v),
                 [](int valor) { return std::make_unique<int>(valor); });
  oi::encontraPivo(
      v.begin(), v.begin() + 2, v.end(),
      [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) { return *a < *b; });
  // In order the values are 1, 2, 5, 8, 9, so the third position, index 2, must receive 5.
  EXPECT_EQ(*v[2], 5);
}

// An order that is no strict weak order, deciding from the two keys.
struct Falha {
  const char* nome;
  // A factory, not an order: each call returns a new one, so an order with state starts again from
  // its seed and a failing run can be repeated.
  std::function<std::function<bool(int, int)>(unsigned semente)> faz;
};

// Each entry decides from the two keys or ignores them. The rock_paper_scissors order is a cycle
// on the key modulo 3: 0 goes before 1, 1 before 2 and 2 before 0, so it is not transitive.
const Falha falhas[] = {
    {"always_true", [](unsigned) { return [](int, int) { return true; }; }},
    {"always_false", [](unsigned) { return [](int, int) { return false; }; }},
    {"not_irreflexive", [](unsigned) { return [](int a, int b) { return a <= b; }; }},
    {"random",
     [](unsigned semente) {
       // std::function copies what it holds. Through the shared pointer all copies of the order
       // draw from one generator, where separate generators would each replay the same answers.
       auto gerador = std::make_shared<std::mt19937>(semente);
       return [gerador](int, int) { return (*gerador)() % 2 == 0; };
     }},
    {"rock_paper_scissors",
     [](unsigned) { return [](int a, int b) { return (a % 3 + 1) % 3 == b % 3; }; }},
};

// encontraPivo, run like a method whose k is the position selected.
struct EncontraPivoEmK {
  static constexpr oi::DescricaoDoMetodo descricao{
      "encontraPivo", "", 0, oi::Resultado::noInicio, true, false, false, nullptr, nullptr};
  template <typename It, typename Menor>
  static void faixa(It primeiro, It ultimo, std::ptrdiff_t k, Menor menor) {
    // An empty range is left out before the clamp, because std::clamp requires its lower bound not
    // to exceed the upper one. Otherwise k is brought into 1..n: n = 1 with k = n / 2 = 0 selects
    // position 1.
    const std::ptrdiff_t n = ultimo - primeiro;
    if (n >= 1)
      oi::encontraPivo(primeiro, primeiro + (std::clamp<std::ptrdiff_t>(k, 1, n) - 1), ultimo,
                       menor);
  }
};

// Move-only elements with a guard on each side: a moved-from element left in the range, a
// guard compared or moved, a run that does not end, each shows.
TEST(Faixa, UnderAFaultyOrderEveryMethodStaysInsideEndsAndKeepsItsElements) {
  for (const Falha& falha : falhas) {
    for (int n : {1, 2, 3, 7, 31, 100, 400}) {
      for (Forma forma : {Forma::aleatoria, Forma::poucasChaves, Forma::tubos}) {
        const unsigned semente = 5u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
        const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
        // Kept under a name because it serves twice: for the library's own methods and for
        // EncontraPivoEmK, which is handed in separately.
        auto verifica = [&](auto metodo) {
          using Metodo = decltype(metodo);
          if constexpr (!std::is_same<Metodo, oi::MetodoInsercaoParcial>::value) {
            for (int k : {1, 2, n / 2, n}) {
              // An empty text means that nothing went wrong. EXPECT lets the remaining
              // combinations run after a failure, and calling faz here gives each run a fresh
              // order.
              EXPECT_EQ(teste::verificaFaixaSobFalha<Metodo>(chaves, k, falha.faz(semente)), "")
                  << Metodo::descricao.nome << " " << falha.nome << " " << teste::nomeDa(forma)
                  << " n=" << n << " k=" << k << " seed=" << semente;
            }
          }
        };
        oi::paraCadaMetodoParcial(verifica);
        verifica(EncontraPivoEmK());
      }
    }
  }
}

// insercaoParcial copies, so it runs on copyable elements: it ends and stays inside, and leaves
// only elements it was given.
TEST(Faixa, UnderAFaultyOrderInsercaoParcialStaysInsideAndEnds) {
  for (const Falha& falha : falhas) {
    for (int n : {1, 2, 7, 100}) {
      // Guards with negative ids stand at both ends, while the real elements have ids 0 to n - 1,
      // so a guard is recognised wherever it turns up.
      std::vector<Elemento> v{{-1, -1}};
      for (int i = 0; i < n; ++i)
        v.push_back({i % 7, i});
      v.push_back({-1, -2});
      auto decide = falha.faz(static_cast<unsigned>(n));
      auto menor = [&decide](const Elemento& a, const Elemento& b) {
        // The exception stops the run at the first comparison that reaches a guard, and
        // ASSERT_NO_THROW turns it into a test failure.
        if (a.id < 0 || b.id < 0) throw std::logic_error("a guard compared");
        return decide(a.chave, b.chave);
      };
      // The vector is not rebuilt between the k: each run starts from what the previous one left.
      // That suits the checks below, which ask for ids within 0..n-1 and not for each id once, as
      // copies may repeat.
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
    std::vector<double> valores(static_cast<std::size_t>(n));
    // Every fifth value is NaN, starting at index 0, so even n = 2 has one; n = 9 has them at 0
    // and 5.
    for (std::size_t i = 0; i < valores.size(); ++i)
      valores[i] = i % 5 == 0 ? nan : static_cast<double>(gerador() % 100);
    oi::paraCadaMetodoParcial([&](auto metodo) {
      using Metodo = decltype(metodo);
      if constexpr (!std::is_same<Metodo, oi::MetodoInsercaoParcial>::value) {
        for (int k : {1, n / 3, n}) {
          std::vector<double> v = valores;
          Metodo::faixa(v.begin(), v.end(), k);
          // NaNs are counted apart from the numbers because NaN does not equal itself: comparing
          // the vectors directly would fail even with nothing lost.
          const auto contaNaN = [](const std::vector<double>& w) {
            return std::count_if(w.begin(), w.end(), [](double x) { return std::isnan(x); });
          };
          ASSERT_EQ(contaNaN(v), contaNaN(valores)) << Metodo::descricao.nome << " n=" << n;
          // With the NaNs removed, both lists can be sorted and compared as multisets. std::sort
          // must not see a NaN, since its order would then be no strict weak order.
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
  // Claims to come before every other item and records the ids of both sides. Since item s starts
  // in slot s, a recorded id outside the range reveals a read outside it.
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
  // Inclusive bounds within slots 0..12: a range with neighbours on both sides, a single slot, and
  // a range that ends at the last slot.
  for (const auto& faixaDoTeste : {std::pair{2, 9}, std::pair{5, 5}, std::pair{4, 12}}) {
    // Plain ints, which the order's lambda below can capture.
    const int esq = faixaDoTeste.first;
    const int dir = faixaDoTeste.second;
    std::vector<int> vistos;
    std::vector<std::unique_ptr<Sempre>> donos;
    std::vector<Item<int>*> v;
    for (int s = 0; s <= 12; ++s) {
      donos.push_back(std::make_unique<Sempre>(s, vistos));
      v.push_back(donos.back().get());
    }
    const auto p = oi::OrdenacaoParcial<int>::particao(v.data(), esq, dir);
    // The limits may pass the range by one slot at either end, which means an empty part; the
    // items themselves may not be read there.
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

    // Each value equals its index, so the order can tell from its arguments alone which positions
    // are being compared.
    std::vector<int> faixa;
    for (int s = 0; s <= 12; ++s)
      faixa.push_back(s);
    oi::comum::OrdemMenor<std::function<bool(int, int)>> sempre{[&](int a, int b) {
      EXPECT_TRUE(esq <= a && a <= dir && esq <= b && b <= dir) << a << " " << b;
      return true;
    }};
    oi::ObservadorVazio nenhum;
    // The end iterator is exclusive, hence dir + 1 to take in slot dir.
    oi::nucleo::particao(faixa.begin() + esq, faixa.begin() + dir + 1, sempre, nenhum);
  }
}

}  // namespace
