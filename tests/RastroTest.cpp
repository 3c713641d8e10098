// The trace of every method, replayed: the events rebuild the final slots from the initial ones,
// every comparison names the items its slots hold and the sign of their keys, the final slots are
// exactly what the method leaves on plain MeuItem items, and the comparisons are those a counting
// item sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "heap/FPHeapMin.h"
#include "partialsort/MetodosParciais.h"
#include "programs/sorttrace/TestaRastro.h"
#include "tests/support/FormasDeEntrada.h"
#include "tests/support/ItemContado.h"

namespace {

using cap4::Evento;
using cap4::Item;
using cap4::Rastro;
using cap4::TestaRastro;
using teste::ItemContado;

// Item i of a plain run is made from chaves[i - 1], as id i of the trace is.
struct Simples {
  std::vector<int> slots;  // the index of the item in each slot 0..n (0: empty)
  long comparacoes = 0;
};

Simples rodaSimples(const TestaRastro::Metodo& metodo, const std::vector<int>& chaves, int k) {
  Simples s;
  std::vector<std::unique_ptr<ItemContado>> itens;
  std::map<const Item<int>*, int> indice{{nullptr, 0}};
  std::vector<Item<int>*> v{nullptr};
  for (int chave : chaves) {
    itens.push_back(std::make_unique<ItemContado>(chave, s.comparacoes));
    v.push_back(itens.back().get());
    indice[v.back()] = static_cast<int>(v.size()) - 1;
  }
  cap4_ordenacaointerna::metodoParcialChamado(metodo.nome)
      ->itens(v.data(), static_cast<int>(chaves.size()), k);
  for (Item<int>* item : v)
    s.slots.push_back(indice.at(item));
  return s;
}

int sinal(int a, int b) {
  return (a > b) - (a < b);
}

// What replaying a trace rebuilds.
struct Repeticao {
  std::vector<int> slots;
  std::vector<int> chaves;
  std::vector<std::string> operacoes;
  int comparacoes = 0;
};

// Replays the trace, checking every comparison against the slots and keys at that point.
Repeticao repete(const Rastro& r) {
  Repeticao x{r.slotsIniciais(), r.chavesIniciais(), {}, 0};
  const int ultimo = static_cast<int>(x.slots.size()) - 1;
  auto ocupa = [&x, ultimo](int id) {
    for (int s = 1; s <= ultimo; ++s)
      if (x.slots[s] == id) return true;
    return false;
  };
  for (const Evento& e : r.eventos()) {
    switch (e.tipo) {
      case Evento::Tipo::atribuicao:
        EXPECT_NE(x.slots.at(e.a), e.x) << "a move that changes nothing, slot " << e.a;
        x.slots.at(e.a) = e.x;
        break;
      case Evento::Tipo::chave:
        x.chaves.at(e.x) = e.valor;
        break;
      case Evento::Tipo::operacao:
        x.operacoes.push_back(e.nome);
        break;
      case Evento::Tipo::comparacao:
        ++x.comparacoes;
        for (const auto& [slot, id] : {std::pair{e.a, e.x}, std::pair{e.b, e.y}}) {
          if (slot >= 0)
            EXPECT_EQ(x.slots.at(slot), id) << "comparison " << x.comparacoes;
          else
            EXPECT_FALSE(ocupa(id))
                << "comparison " << x.comparacoes << ": item " << id << " said to be in no slot";
        }
        EXPECT_EQ(e.valor, sinal(x.chaves.at(e.x), x.chaves.at(e.y)));
        break;
    }
  }
  return x;
}

}  // namespace

namespace cap4 {
void PrintTo(const TestaRastro::Metodo& m, std::ostream* saida) {
  *saida << m.nome;
}
}  // namespace cap4

namespace {

class RastroDeMetodo : public testing::TestWithParam<TestaRastro::Metodo> {};

TEST_P(RastroDeMetodo, ReplaysToWhatThePlainMethodLeavesWithItsComparisons) {
  using teste::Forma;
  const TestaRastro::Metodo& m = GetParam();
  for (int n : {1, 2, 3, 5, 8, 13, 31, 64}) {
    for (Forma forma : {Forma::aleatoria, Forma::crescente, Forma::decrescente, Forma::iguais,
                        Forma::poucasChaves, Forma::tubos}) {
      const unsigned semente = 77u * static_cast<unsigned>(n) + static_cast<unsigned>(forma);
      const std::vector<int> chaves = teste::geraChaves(forma, n, semente);
      for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(std::string(teste::nomeDa(forma)) + " n=" + std::to_string(n) +
                     " k=" + std::to_string(k) + " seed=" + std::to_string(semente));
        const TestaRastro::Execucao x = TestaRastro::rastreia(m, chaves, k);
        const Rastro& r = *x.rastro;
        const Simples simples = rodaSimples(m, chaves, k);
        const Repeticao repeticao = repete(r);
        std::vector<int> inicial{0};
        for (int i = 1; i <= n; ++i)
          inicial.push_back(i);
        ASSERT_EQ(r.slotsIniciais(), inicial);
        ASSERT_EQ(repeticao.slots, r.slotsFinais());
        ASSERT_EQ(r.slotsFinais(), simples.slots);
        ASSERT_EQ(r.comparacoes(), simples.comparacoes);
        ASSERT_EQ(repeticao.comparacoes, simples.comparacoes);
        ASSERT_EQ(repeticao.operacoes, std::vector<std::string>{m.nome});
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RastroDeMetodo, testing::ValuesIn(TestaRastro::metodos()),
                         [](const testing::TestParamInfo<TestaRastro::Metodo>& info) {
                           return std::string(info.param.nome);
                         });

// Which side a comparison keeps in hand, on the cases the page shows apart.
TEST(Rastro, NamesTheItemKeptInHand) {
  // insercaoParcial on 2 1: x = 1 leaves slot 2 when 2 moves up, then stops at the sentinel.
  const auto x = TestaRastro::rastreia(*TestaRastro::metodoChamado("insercaoParcial"), {2, 1}, 2);
  std::vector<Evento> cmps;
  for (const Evento& e : x.rastro->eventos())
    if (e.tipo == Evento::Tipo::comparacao) cmps.push_back(e);
  ASSERT_EQ(cmps.size(), 2u);
  EXPECT_EQ(cmps[0].a, 2);  // x still stands in its slot
  EXPECT_EQ(cmps[0].b, 1);
  EXPECT_EQ(cmps[1].a, -1);  // slot 2 now holds 2: x is in hand
  EXPECT_EQ(cmps[1].b, 0);   // and meets itself as the sentinel
  EXPECT_EQ(cmps[0].aparte, 1);
  EXPECT_EQ(cmps[1].aparte, 1);

  // quicksortParcial on 3 1 2: the first partition compares its pivot, id 2 in slot 2, with
  // slots 1, 3 and 2, and keeps it in hand from the first comparison on.
  const auto q =
      TestaRastro::rastreia(*TestaRastro::metodoChamado("quicksortParcial"), {3, 1, 2}, 3);
  std::vector<std::vector<int>> primeiras;
  for (const Evento& e : q.rastro->eventos())
    if (e.tipo == Evento::Tipo::comparacao && primeiras.size() < 3)
      primeiras.push_back({e.x, e.a, e.b, e.aparte});
  EXPECT_EQ(primeiras, (std::vector<std::vector<int>>{{2, 2, 1, 1}, {2, 2, 3, 1}, {2, 2, 2, 1}}));

  // selecaoParcial on 1 3 2, k = 1: the least so far, the argument, is the one kept.
  const auto s = TestaRastro::rastreia(*TestaRastro::metodoChamado("selecaoParcial"), {1, 3, 2}, 1);
  std::vector<int> lados;
  for (const Evento& e : s.rastro->eventos())
    if (e.tipo == Evento::Tipo::comparacao) lados.push_back(e.aparte);
  EXPECT_EQ(lados, (std::vector<int>{2, 2}));  // 3 vs 1, then 2 vs 1
}

TEST(Rastro, HeapSessionMarksEachOperationAndEndsAsThePlainHeap) {
  for (const std::vector<int>& chaves :
       {std::vector<int>{15, 3, 9, 12, 7, 20, 1, 18, 4, 11}, std::vector<int>{9, 8, 7, 6, 5, 4},
        std::vector<int>{5, 5, 5, 5, 5, 5, 5}, teste::geraChaves(teste::Forma::aleatoria, 40, 3)}) {
    SCOPED_TRACE(testing::PrintToString(chaves));
    const TestaRastro::Execucao x = TestaRastro::rastreiaHeap(chaves);
    const Rastro& r = *x.rastro;
    const Repeticao repeticao = repete(r);
    EXPECT_EQ(repeticao.operacoes, (std::vector<std::string>{"copia", "constroi", "diminuiChave",
                                                             "insere", "min", "retiraMin"}));
    EXPECT_EQ(repeticao.slots, r.slotsFinais());
    // insere parks its item at INT_MAX before it climbs.
    const int novo = static_cast<int>(chaves.size()) + 1;
    std::vector<int> chavesDoNovo;
    for (const Evento& e : r.eventos())
      if (e.tipo == Evento::Tipo::chave && e.x == novo) chavesDoNovo.push_back(e.valor);
    EXPECT_EQ(chavesDoNovo, (std::vector<int>{2147483647, 6}));

    // The same operations on a plain heap, keys compared slot by slot.
    long comparacoes = 0;
    cap4_ordenacaointerna::FPHeapMin heap(static_cast<int>(chaves.size()) + 1);
    std::vector<Item<int>*> v{nullptr};
    for (int chave : chaves)
      v.push_back(new ItemContado(chave, comparacoes));
    heap.copia(v.data(), static_cast<int>(chaves.size()));
    heap.constroi();
    heap.diminuiChave(6, 5);
    heap.insere(new ItemContado(6, comparacoes));
    delete heap.retiraMin();
    for (int s = 1; s <= novo; ++s) {
      const Item<int>* item = heap.obtemItem(s);
      const int id = repeticao.slots[s];
      ASSERT_EQ(item == nullptr, id == 0) << "slot " << s;
      if (item != nullptr) {
        EXPECT_EQ(item->recuperaChave(), repeticao.chaves[id]) << "slot " << s;
      }
    }
    EXPECT_EQ(r.comparacoes(), comparacoes);
  }
}

}  // namespace
