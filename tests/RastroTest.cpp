// The trace of every method, replayed: the events rebuild the final slots from the initial ones,
// every comparison names the items its slots hold and the sign of their keys, the final slots are
// exactly what the method leaves on plain MeuItem items, and the comparisons are those a counting
// item sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "ordenacaointerna/partialsort/MetodosParciais.h"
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

// Replays the trace, checking every comparison against the slots and keys at that point, and
// every structural event against the ranges around it: routines nest, each partition lies within
// the routine that makes it, its pivot within it, its scans met within it.
Repeticao repete(const Rastro& r) {
  Repeticao x{r.slotsIniciais(), r.chavesIniciais(), {}, 0};
  const int ultimo = static_cast<int>(x.slots.size()) - 1;
  // The lowest slot 1..ultimo holding id, or -1: an item that stands in two slots (after a
  // shift of the insertion sorts) is named by the lower one.
  auto primeiroSlot = [&x, ultimo](int id) {
    for (int s = 1; s <= ultimo; ++s)
      if (x.slots[s] == id) return s;
    return -1;
  };
  std::vector<std::pair<std::string, std::pair<int, int>>> rotinas;  // the routines entered
  std::pair<int, int> particao{0, -1};                               // the partition under way
  auto dentro = [&](int a, int b, int primeiro, int derradeiro) {
    return primeiro <= a && a <= b + 1 && b <= derradeiro;
  };
  for (const Evento& e : r.eventos()) {
    const std::pair<int, int> faixa =
        rotinas.empty() ? std::pair{1, ultimo} : rotinas.back().second;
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
        EXPECT_EQ(e.a, primeiroSlot(e.x)) << "comparison " << x.comparacoes << ", receiver";
        if (e.b == 0) {  // the insertion sentinel: the receiver meets itself in slot 0
          EXPECT_TRUE(e.x == e.y && x.slots.at(0) == e.y) << "comparison " << x.comparacoes;
        } else {
          EXPECT_EQ(e.b, primeiroSlot(e.y)) << "comparison " << x.comparacoes << ", argument";
        }
        EXPECT_EQ(e.valor, sinal(x.chaves.at(e.x), x.chaves.at(e.y)));
        break;
      case Evento::Tipo::entrada:
        EXPECT_TRUE(e.a <= e.b && dentro(e.a, e.b, faixa.first, faixa.second)) << e.nome;
        rotinas.push_back({e.nome, {e.a, e.b}});
        break;
      case Evento::Tipo::saida:
        EXPECT_TRUE(!rotinas.empty() && rotinas.back().first == e.nome) << e.nome;
        if (!rotinas.empty()) rotinas.pop_back();
        break;
      case Evento::Tipo::particao:
        EXPECT_TRUE(e.a <= e.b && dentro(e.a, e.b, faixa.first, faixa.second));
        EXPECT_EQ(e.x, (e.a + e.b) / 2) << "the middle pivot";
        particao = {e.a, e.b};
        break;
      case Evento::Tipo::particionou:
        EXPECT_TRUE(e.a > e.b && e.b >= particao.first - 1 && e.a <= particao.second + 1);
        break;
      case Evento::Tipo::pivo:
        EXPECT_TRUE(1 <= e.a && e.a <= ultimo);
        break;
      case Evento::Tipo::heap:
      case Evento::Tipo::candidatos:
        EXPECT_TRUE(dentro(e.a, e.b, 1, ultimo));
        break;
    }
  }
  EXPECT_TRUE(rotinas.empty()) << "a routine never left";
  return x;
}

// The structural events of a trace of the given kinds, one line each.
std::vector<std::string> estrutura(const Rastro& r, std::vector<Evento::Tipo> tipos) {
  std::vector<std::string> linhas;
  for (const Evento& e : r.eventos()) {
    if (std::find(tipos.begin(), tipos.end(), e.tipo) == tipos.end()) continue;
    std::string linha;
    switch (e.tipo) {
      case Evento::Tipo::entrada:
        linha = "enter " + e.nome + " " + std::to_string(e.a) + ".." + std::to_string(e.b);
        break;
      case Evento::Tipo::particao:
        linha = std::to_string(e.a) + ".." + std::to_string(e.b) + " pivot " + std::to_string(e.x);
        break;
      case Evento::Tipo::pivo:
        linha = "pivot " + std::to_string(e.a);
        break;
      case Evento::Tipo::heap:
      case Evento::Tipo::candidatos:
        linha = std::to_string(e.a) + ".." + std::to_string(e.b);
        break;
      default:
        linha = "other";
    }
    linhas.push_back(linha);
  }
  return linhas;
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
  std::copy_if(x.rastro->eventos().begin(), x.rastro->eventos().end(), std::back_inserter(cmps),
               [](const Evento& e) { return e.tipo == Evento::Tipo::comparacao; });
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

// The structure each method tells, on the inputs whose runs are worked out by hand: the ranges
// partitioned, the pivots, the heap's bounds, the candidates; the selection and insertion sorts
// have no structure to tell.
TEST(Rastro, EachMethodTellsTheStructureOfItsRun) {
  using T = Evento::Tipo;
  const std::vector<int> dez{10, 3, 7, 1, 8, 2, 9, 4, 6, 5};
  const std::vector<T> todos{T::entrada, T::saida, T::particao,  T::particionou,
                             T::pivo,    T::heap,  T::candidatos};
  for (const char* nome : {"selecaoParcial", "insercaoParcial", "insercaoParcial2"}) {
    const auto x = TestaRastro::rastreia(*TestaRastro::metodoChamado(nome), dez, 3);
    EXPECT_EQ(estrutura(*x.rastro, todos), std::vector<std::string>{}) << nome;
  }

  // quicksortParcial, k = 3: the first pivot is slot 5 (key 8); the right part 2..7 goes on
  // because the left part 1..1 holds fewer than 3.
  const auto q = TestaRastro::rastreia(*TestaRastro::metodoChamado("quicksortParcial"), dez, 3);
  EXPECT_EQ(estrutura(*q.rastro, {T::entrada, T::particao}),
            (std::vector<std::string>{"enter ordena 1..10", "1..10 pivot 5", "1..7 pivot 4",
                                      "2..7 pivot 4", "2..4 pivot 3", "2..3 pivot 2"}));

  // heapsortParcial, k = 3: the heap of all ten, then one slot fewer after each removal.
  const auto h = TestaRastro::rastreia(*TestaRastro::metodoChamado("heapsortParcial"), dez, 3);
  EXPECT_EQ(estrutura(*h.rastro, todos),
            (std::vector<std::string>{"1..10", "1..9", "1..8", "1..7"}));

  // tevosortParcial, k = 3: the pivot 10 in slot 3, three taken, the re-selection at 2k = 6
  // makes 3 the pivot in slot 3, and nothing more is taken.
  const auto t = TestaRastro::rastreia(*TestaRastro::metodoChamado("tevosortParcial"), dez, 3);
  EXPECT_EQ(
      estrutura(*t.rastro, {T::pivo, T::candidatos}),
      (std::vector<std::string>{"pivot 3", "1..3", "1..4", "1..5", "1..6", "pivot 3", "1..3"}));
  EXPECT_EQ(estrutura(*t.rastro, {T::entrada}),
            (std::vector<std::string>{"enter encontraPivo 1..3", "enter encontraPivo 1..6",
                                      "enter ordena 1..3"}));
}

// Organ pipes defeat the middle pivot: the budget runs out, the heap finish is told as a routine
// of its own, and the trace still replays to the plain run.
TEST(Rastro, TellsTheGuaranteedFinishWhereTheBudgetRunsOut) {
  const std::vector<int> tubos = teste::geraChaves(teste::Forma::tubos, 200, 1);
  // tevosortParcial with 2k < n partitions its 2k candidates only, which the budget allows.
  for (const auto& [nome, k] :
       {std::pair{"quicksortParcial", 1}, std::pair{"quicksortParcial", 100},
        std::pair{"tevosortParcial", 100}, std::pair{"quicksortParcial", 200},
        std::pair{"tevosortParcial", 200}}) {
    const TestaRastro::Metodo& m = *TestaRastro::metodoChamado(nome);
    SCOPED_TRACE(std::string(nome) + " k=" + std::to_string(k));
    const auto x = TestaRastro::rastreia(m, tubos, k);
    EXPECT_EQ(repete(*x.rastro).slots, rodaSimples(m, tubos, k).slots);
    const std::vector<std::string> entradas = estrutura(*x.rastro, {Evento::Tipo::entrada});
    EXPECT_NE(
        std::find_if(entradas.begin(), entradas.end(),
                     [](const std::string& e) { return e.rfind("enter terminaComHeap", 0) == 0; }),
        entradas.end());
  }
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
    std::transform(chaves.begin(), chaves.end(), std::back_inserter(v),
                   [&comparacoes](int chave) { return new ItemContado(chave, comparacoes); });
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
