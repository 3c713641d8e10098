// The item path runs call for call as the code before the core (tests/support/
// OrdenacaoParcialAnterior.h): on every method, helper and heap operation, over ordinary and
// hard inputs, for every k, the same calls of compara (receiver and argument, in order) and the
// same arrays, slot 0 included.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"
#include "tests/support/FormasDeEntrada.h"
#include "tests/support/MetodosParciais.h"
#include "tests/support/OrdenacaoParcialAnterior.h"

namespace {

using cap4::Item;
using Anterior = anterior::OrdenacaoParcial<int>;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;
using teste::Forma;

// Each call of compara, as (receiver's id, argument's id).
using Fita = std::vector<std::pair<int, int>>;

// A MeuItem that records each comparison made through it.
class ItemGravado : public cap4::MeuItem {
 public:
  ItemGravado(int chave, int id, Fita& fita) : MeuItem(chave), id(id), fita(fita) {}
  int compara(const Item<int>* outro) const override {
    fita.emplace_back(id, static_cast<const ItemGravado*>(outro)->id);
    return MeuItem::compara(outro);
  }
  int obtemId() const { return id; }

 private:
  int id;
  Fita& fita;
};

// One run: items 1..n with the given keys in v[1..n], slot 0 holding item 0, and what the run
// leaves and asks.
struct Execucao {
  explicit Execucao(const std::vector<int>& chaves) {
    v.push_back(novo(-1));
    std::transform(chaves.begin(), chaves.end(), std::back_inserter(v),
                   [this](int chave) { return novo(chave); });
  }
  // The ids slot by slot, 0..n.
  std::vector<int> ids() const {
    std::vector<int> lista(v.size());
    std::transform(v.begin(), v.end(), lista.begin(), [](const Item<int>* item) {
      return static_cast<const ItemGravado*>(item)->obtemId();
    });
    return lista;
  }
  int n() const { return static_cast<int>(v.size()) - 1; }

  Fita fita;
  std::vector<std::unique_ptr<ItemGravado>> donos;
  std::vector<Item<int>*> v;

 private:
  Item<int>* novo(int chave) {
    donos.push_back(std::make_unique<ItemGravado>(chave, static_cast<int>(donos.size()), fita));
    return donos.back().get();
  }
};

// Runs `agora` and `antes` over the same keys and expects the same arrays and calls.
template <typename Agora, typename Antes>
void comparaExecucoes(const std::vector<int>& chaves, Agora agora, Antes antes) {
  Execucao a(chaves);
  Execucao b(chaves);
  agora(a.v.data(), a.n());
  antes(b.v.data(), b.n());
  ASSERT_EQ(a.ids(), b.ids());
  ASSERT_EQ(a.fita.size(), b.fita.size());
  ASSERT_EQ(a.fita, b.fita);
}

void (*anteriorDe(const std::string& nome))(Item<int>**, int, int) {
  if (nome == "selecaoParcial") return &Anterior::selecaoParcial;
  if (nome == "insercaoParcial") return &Anterior::insercaoParcial;
  if (nome == "insercaoParcial2") return &Anterior::insercaoParcial2;
  if (nome == "heapsortParcial") return &Anterior::heapsortParcial;
  if (nome == "quicksortParcial") return &Anterior::quicksortParcial;
  if (nome == "tevosortParcial") return &Anterior::tevosortParcial;
  return nullptr;
}

// The inputs: every shape at assorted sizes, and keys an adversary fixed against the middle
// pivot, which make the partition methods reach their budgets and finish with a guarantee.
struct Entrada {
  std::string nome;
  std::vector<int> chaves;
};

std::vector<Entrada> entradas() {
  std::vector<Entrada> lista;
  for (int n : {1, 2, 3, 4, 5, 7, 8, 16, 31, 64, 100, 500}) {
    for (Forma forma : teste::todasAsFormas) {
      // Every shape at every size: a product, which no single algorithm writes more plainly.
      // cppcheck-suppress useStlAlgorithm
      lista.push_back(Entrada{std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n),
                              teste::geraChaves(forma, n, 20261222u + static_cast<unsigned>(n))});
    }
  }
  for (int n : {75, 300}) {
    lista.push_back(
        {"adversary of quicksortParcial n=" + std::to_string(n),
         teste::chavesAdversarias(n, [n](Item<int>** v) { Anterior::quicksortParcial(v, n, n); })});
    lista.push_back({"adversary of encontraPivo n=" + std::to_string(n),
                     teste::chavesAdversarias(
                         n, [n](Item<int>** v) { Anterior::encontraPivo(v, 1, n, n / 2); })});
  }
  return lista;
}

std::vector<int> valoresDeK(int n) {
  if (n <= 64) {
    std::vector<int> todos;
    for (int k = -1; k <= n + 1; ++k)
      todos.push_back(k);
    return todos;
  }
  return {1, 2, 3, 4, 10, n / 10, n / 4, n / 2 - 1, n / 2, n - 1, n};
}

TEST(Anterior, EveryMethodMakesTheSameCallsAndLeavesTheSameArray) {
  for (const Entrada& e : entradas()) {
    const int n = static_cast<int>(e.chaves.size());
    for (const auto& m : cap4_ordenacaointerna::metodosParciais) {
      for (int k : valoresDeK(n)) {
        SCOPED_TRACE(std::string(m.nome) + " " + e.nome + " k=" + std::to_string(k));
        comparaExecucoes(
            e.chaves, [&](Item<int>** v, int nn) { m.itens(v, nn, k); },
            [&](Item<int>** v, int nn) { anteriorDe(m.nome)(v, nn, k); });
        if (testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

TEST(Anterior, TheHelpersMakeTheSameCallsAndLeaveTheSameArray) {
  for (const Entrada& e : entradas()) {
    const int n = static_cast<int>(e.chaves.size());
    for (int k : valoresDeK(n)) {
      if (k < 1 || k > n) continue;
      SCOPED_TRACE(e.nome + " k=" + std::to_string(k));
      comparaExecucoes(
          e.chaves, [k](Item<int>** v, int nn) { OP::encontraPivo(v, 1, nn, k); },
          [k](Item<int>** v, int nn) { Anterior::encontraPivo(v, 1, nn, k); });
      // A sub-range, as tevosortParcial's re-selections and ordena's recursion use them.
      const int esq = 1 + (n - k) / 3;
      comparaExecucoes(
          e.chaves, [&](Item<int>** v, int) { OP::ordena(v, esq, n, k); },
          [&](Item<int>** v, int) { Anterior::ordena(v, esq, n, k); });
      cap4_ordenacaointerna::LimitesParticao agora{0, 0};
      cap4_ordenacaointerna::LimitesParticao antes{0, 0};
      comparaExecucoes(
          e.chaves, [&](Item<int>** v, int) { agora = OP::particao(v, esq, n); },
          [&](Item<int>** v, int) {
            const auto p = Anterior::particao(v, esq, n);
            antes = {p.i, p.j};
          });
      EXPECT_EQ(agora.i, antes.i);
      EXPECT_EQ(agora.j, antes.j);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// The heap's operations as queuetrial and heapsortParcial use them, against the former sifts.
TEST(Anterior, TheHeapMakesTheSameCallsAndLeavesTheSameSlots) {
  for (const Entrada& e : entradas()) {
    SCOPED_TRACE(e.nome);
    comparaExecucoes(
        e.chaves,
        [](Item<int>** v, int n) {
          cap4_ordenacaointerna::FPHeapMin heap(v, n);
          heap.constroi();
          if (n >= 6) heap.diminuiChave(6, -5);
          for (int d = n - 1; d >= 1; d -= 3) {
            std::swap(v[1], v[d + 1]);
            heap.refaz(1, d);
          }
        },
        [](Item<int>** v, int n) {
          anterior::constroi(v, n);
          if (n >= 6) anterior::diminuiChave(v, 6, -5);
          for (int d = n - 1; d >= 1; d -= 3) {
            std::swap(v[1], v[d + 1]);
            anterior::refaz(v, 1, d);
          }
        });
    // retiraMin down to the empty heap, against the former sift.
    Execucao agora(e.chaves);
    Execucao antes(e.chaves);
    const int n = agora.n();
    cap4_ordenacaointerna::FPHeapMin heap(agora.v.data(), n);  // a view: the items stay here
    heap.constroi();
    std::vector<Item<int>*> lento(antes.v);
    anterior::constroi(lento.data(), n);
    for (int quantidade = n; quantidade >= 1; --quantidade) {
      Item<int>* a = heap.retiraMin();
      Item<int>* b = lento[1];
      lento[1] = lento[quantidade];
      anterior::refazDeBaixo(lento.data(), 1, quantidade - 1);
      ASSERT_EQ(static_cast<const ItemGravado*>(a)->obtemId(),
                static_cast<const ItemGravado*>(b)->obtemId());
      ASSERT_EQ(heap.obtemItem(quantidade), nullptr);
    }
    ASSERT_EQ(agora.fita, antes.fita);
  }
}

}  // namespace
