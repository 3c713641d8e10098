// The trace of every method, replayed: the events rebuild the final slots from the initial ones,
// every comparison names the items its slots hold and the sign of their keys, the final slots are
// exactly what the method leaves on plain MeuItem items, and the comparisons are those a counting
// item sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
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
using cap4::nomeDoTipo;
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
  std::vector<int> perdidos;   // the items lost, in the order they were
  std::vector<int> entregues;  // the items handed out
  std::vector<int> maos;       // the variables still holding items at the end
};

// Replays the trace on a picture of its own (the item of each slot, the items held in variables,
// taken and let go of in nested order), checking every event against it: each move names the
// item the picture has where it moves from and writes only a hole (the sentinel's slot 0 and
// insercaoParcial's copies excepted), each comparison names the slots or variables its items
// stand in and the sign of their keys, an item is marked lost exactly at the event that leaves it
// nowhere, every event but an operation says where in the library's source it was told, routines
// nest, and each partition lies within the routine that makes it.
// `antes`, when given, sees each event with the picture as it stands before it.
using Espia = std::function<void(std::size_t, const Evento&, const Repeticao&)>;
Repeticao repete(const Rastro& r, bool copia = false, const Espia& antes = nullptr) {
  using T = Evento::Tipo;
  Repeticao x{r.slotsIniciais(), r.chavesIniciais(), {}, 0, {}, {}, {}};
  const int ultimo = static_cast<int>(x.slots.size()) - 1;
  std::vector<int> lugares(x.chaves.size(), 0);      // the slots and variables holding each id
  std::vector<bool> chegou(x.chaves.size(), false);  // the items that stood in the array
  for (int id : x.slots)
    if (id != 0) {
      ++lugares[id];
      chegou[id] = true;
    }
  auto tira = [&](int id, int& perdido) {
    if (id != 0 && --lugares[id] == 0) perdido = id;
  };
  // Slot s written with id: a hole unless it is slot 0 or the method copies.
  auto escreve = [&](int s, int id, const Evento& e, int& perdido) {
    EXPECT_TRUE(x.slots.at(s) == 0 || s == 0 || copia || e.tipo == T::troca)
        << nomeDoTipo(e.tipo) << " over item " << x.slots.at(s) << " in slot " << s;
    tira(x.slots.at(s), perdido);
    x.slots.at(s) = id;
    if (id != 0) ++lugares[id];
  };
  auto emMaos = [&](int id) { return std::find(x.maos.begin(), x.maos.end(), id) != x.maos.end(); };
  std::vector<std::pair<std::string, std::pair<int, int>>> rotinas;  // the routines entered
  std::pair<int, int> particao{0, -1};                               // the partition under way
  auto dentro = [&](int a, int b, int primeiro, int derradeiro) {
    return primeiro <= a && a <= b + 1 && b <= derradeiro;
  };
  int passo = 0;
  for (const Evento& e : r.eventos()) {
    if (antes) antes(static_cast<std::size_t>(passo), e, x);
    ++passo;
    SCOPED_TRACE("event " + std::to_string(passo) + ", " + nomeDoTipo(e.tipo));
    const std::pair<int, int> faixa =
        rotinas.empty() ? std::pair{1, ultimo} : rotinas.back().second;
    if (e.tipo != T::operacao) {
      EXPECT_TRUE(e.arquivo >= 0 && e.linha >= 1) << "where it was told";
    }
    int perdido = 0;
    switch (e.tipo) {
      case T::troca:
        EXPECT_TRUE(1 <= e.a && e.a <= ultimo && 1 <= e.b && e.b <= ultimo);
        std::swap(x.slots.at(e.a), x.slots.at(e.b));
        break;
      case T::toma:
        EXPECT_EQ(e.x, x.slots.at(e.a));
        x.maos.push_back(e.x);
        x.slots.at(e.a) = 0;
        break;
      case T::segura:
        EXPECT_EQ(e.x, x.slots.at(e.a));
        x.maos.push_back(e.x);
        ++lugares[e.x];
        break;
      case T::poe:
        EXPECT_TRUE(!x.maos.empty() && x.maos.back() == e.x);
        x.maos.pop_back();
        --lugares[e.x];
        escreve(e.a, e.x, e, perdido);
        break;
      case T::poeCopia:
        EXPECT_TRUE(!x.maos.empty() && x.maos.back() == e.x);
        escreve(e.a, e.x, e, perdido);
        break;
      case T::solta:
      case T::entrega:
        EXPECT_TRUE(!x.maos.empty() && x.maos.back() == e.x);
        x.maos.pop_back();
        if (e.tipo == T::solta) {
          tira(e.x, perdido);
        } else {
          --lugares[e.x];
          x.entregues.push_back(e.x);
        }
        break;
      case T::escreve:
        EXPECT_EQ(e.x, x.slots.at(e.b));
        x.slots.at(e.b) = 0;
        --lugares[e.x];
        escreve(e.a, e.x, e, perdido);
        break;
      case T::copia:
        EXPECT_EQ(e.x, x.slots.at(e.b));
        escreve(e.a, e.x, e, perdido);
        break;
      case T::descarta:
        EXPECT_TRUE(copia) << "only the method that copies lets a slot go";
        EXPECT_EQ(e.x, x.slots.at(e.a));
        tira(e.x, perdido);
        x.slots.at(e.a) = 0;
        break;
      case T::recebe:
        EXPECT_EQ(lugares[e.x], 0) << "an item from outside";
        escreve(e.a, e.x, e, perdido);
        break;
      case T::chave:
        x.chaves.at(e.x) = e.valor;
        break;
      case T::operacao:
        x.operacoes.push_back(e.nome);
        break;
      case T::comparacao:
        ++x.comparacoes;
        if (e.a >= 0) {
          EXPECT_EQ(x.slots.at(e.a), e.x) << "comparison " << x.comparacoes << ", receiver";
        } else {
          EXPECT_TRUE(emMaos(e.x)) << "comparison " << x.comparacoes << ", receiver in hand";
        }
        if (e.b >= 0) {
          EXPECT_EQ(x.slots.at(e.b), e.y) << "comparison " << x.comparacoes << ", argument";
        } else {
          EXPECT_TRUE(emMaos(e.y)) << "comparison " << x.comparacoes << ", argument in hand";
        }
        EXPECT_EQ(e.valor, sinal(x.chaves.at(e.x), x.chaves.at(e.y)));
        break;
      case T::entrada:
        EXPECT_TRUE(e.a <= e.b && dentro(e.a, e.b, faixa.first, faixa.second)) << e.nome;
        rotinas.push_back({e.nome, {e.a, e.b}});
        break;
      case T::saida:
        EXPECT_TRUE(!rotinas.empty() && rotinas.back().first == e.nome) << e.nome;
        if (!rotinas.empty()) rotinas.pop_back();
        break;
      case T::particao:
        EXPECT_TRUE(e.a <= e.b && dentro(e.a, e.b, faixa.first, faixa.second));
        EXPECT_EQ(e.x, (e.a + e.b) / 2) << "the middle pivot";
        particao = {e.a, e.b};
        break;
      case T::particionou:
        EXPECT_TRUE(e.a > e.b && e.b >= particao.first - 1 && e.a <= particao.second + 1);
        break;
      case T::pivo:
        EXPECT_TRUE(1 <= e.a && e.a <= ultimo);
        break;
      case T::construcao:
      case T::heap:
      case T::candidatos:
        EXPECT_TRUE(dentro(e.a, e.b, 1, ultimo));
        break;
    }
    EXPECT_EQ(e.perdido, perdido) << "the event that leaves an item nowhere says so";
    if (perdido != 0) x.perdidos.push_back(perdido);
    // Every item that came in stands in a slot or a variable, or was lost where a step said so,
    // or handed out.
    if (e.tipo == T::recebe) chegou.at(e.x) = true;
    for (std::size_t id = 1; id < lugares.size(); ++id) {
      if (!chegou[id]) continue;
      const bool foi = std::find(x.perdidos.begin(), x.perdidos.end(), static_cast<int>(id)) !=
                           x.perdidos.end() ||
                       std::find(x.entregues.begin(), x.entregues.end(), static_cast<int>(id)) !=
                           x.entregues.end();
      EXPECT_TRUE(lugares[id] > 0 || foi) << "item " << id << " is nowhere";
    }
    if (testing::Test::HasFailure()) break;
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
        const bool copia = !cap4_ordenacaointerna::metodoParcialChamado(m.nome)->mantemPermutacao;
        const Repeticao repeticao = repete(r, copia);
        std::vector<int> inicial{0};
        for (int i = 1; i <= n; ++i)
          inicial.push_back(i);
        ASSERT_EQ(r.slotsIniciais(), inicial);
        ASSERT_EQ(repeticao.slots, r.slotsFinais());
        ASSERT_EQ(r.slotsFinais(), simples.slots);
        ASSERT_EQ(r.comparacoes(), simples.comparacoes);
        ASSERT_EQ(repeticao.comparacoes, simples.comparacoes);
        ASSERT_EQ(repeticao.operacoes, std::vector<std::string>{m.nome});
        ASSERT_EQ(repeticao.maos, std::vector<int>{}) << "every variable let go of";
        // An item is lost exactly when the method leaves it in no slot.
        for (int id = 1; id <= n; ++id) {
          const bool fica =
              std::find(simples.slots.begin(), simples.slots.end(), id) != simples.slots.end();
          const bool perdido = std::find(repeticao.perdidos.begin(), repeticao.perdidos.end(),
                                         id) != repeticao.perdidos.end();
          ASSERT_NE(fica, perdido) << "item " << id;
        }
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, RastroDeMetodo, testing::ValuesIn(TestaRastro::metodos()),
                         [](const testing::TestParamInfo<TestaRastro::Metodo>& info) {
                           return std::string(info.param.nome);
                         });

// The events of a trace but the operation marks, one line each: the kind, then its slots and
// items as the JSON names them.
std::vector<std::string> linhas(const Rastro& r) {
  std::vector<std::string> texto;
  for (const Evento& e : r.eventos()) {
    if (e.tipo == Evento::Tipo::operacao) continue;
    std::ostringstream linha;
    linha << nomeDoTipo(e.tipo) << ' ';
    switch (e.tipo) {
      case Evento::Tipo::comparacao:
        linha << e.a << ' ' << e.b << " #" << e.x << " #" << e.y;
        break;
      case Evento::Tipo::troca:
        linha << e.a << ' ' << e.b;
        break;
      case Evento::Tipo::escreve:
      case Evento::Tipo::copia:
        linha << e.a << '<' << e.b << " #" << e.x;
        break;
      case Evento::Tipo::solta:
      case Evento::Tipo::entrega:
        linha << '#' << e.x;
        break;
      default:
        linha << e.a << " #" << e.x;
    }
    if (e.perdido != 0) linha << " lost #" << e.perdido;
    texto.push_back(linha.str());
  }
  return texto;
}

TestaRastro::Execucao rastreia(const char* metodo, const std::vector<int>& chaves, int k) {
  return TestaRastro::rastreia(*TestaRastro::metodoChamado(metodo), chaves, k);
}

// Every move in the order the code makes it, on runs worked out by hand.
TEST(Rastro, TellsEveryMoveInProgramOrder) {
  // insercaoParcial on 2 1: x = 1 is taken, copied into slot 0 as the sentinel, 2 moves up, the
  // sentinel stops the scan, and x is put into slot 1.
  EXPECT_EQ(linhas(*rastreia("insercaoParcial", {2, 1}, 2).rastro),
            (std::vector<std::string>{"take 2 #2", "put-copy 0 #2", "cmp -1 1 #2 #1", "move 2<1 #1",
                                      "cmp -1 0 #2 #2", "put 1 #2"}));
  // insercaoParcial2 on 3 1 2, k = 1: the sentinel is copied from the slot, and only an item
  // that enters is taken; the old first moves to its slot.
  EXPECT_EQ(
      linhas(*rastreia("insercaoParcial2", {3, 1, 2}, 1).rastro),
      (std::vector<std::string>{"copy 0<2 #2", "cmp 2 1 #2 #1", "take 2 #2", "move 2<1 #1",
                                "cmp -1 0 #2 #2", "put 1 #2", "copy 0<3 #3", "cmp 3 1 #3 #2"}));
  // selecaoParcial on 1 3 2, k = 1: the least so far is a position, not a variable; the
  // exchange is made even with itself, as one event.
  EXPECT_EQ(linhas(*rastreia("selecaoParcial", {1, 3, 2}, 1).rastro),
            (std::vector<std::string>{"cmp 2 1 #2 #1", "cmp 3 1 #3 #1", "swap 1 1"}));
  // quicksortParcial on 3 1 2: the pivot 1 (slot 2) is held by copy for its partition, whose one
  // exchange is one event, and let go of when it ends.
  const std::vector<std::string> q = linhas(*rastreia("quicksortParcial", {3, 1, 2}, 3).rastro);
  EXPECT_EQ(std::vector<std::string>(q.begin(), q.begin() + 8),
            (std::vector<std::string>{"enter 1 #0", "partition 1 #2", "hold 2 #2", "cmp -1 1 #2 #1",
                                      "cmp -1 3 #2 #3", "cmp -1 2 #2 #2", "swap 1 2", "drop #2"}));
}

// insercaoParcial past slot k + 1 lets slot k + 1 go: the item there is lost at that event when
// no copy of it stands elsewhere, and only then.
TEST(Rastro, MarksWhereInsercaoParcialLosesAnItem) {
  const auto x = rastreia("insercaoParcial", {5, 4, 3, 2, 1}, 2);
  const std::vector<std::string> todas = linhas(*x.rastro);
  std::vector<std::string> perdas;
  std::copy_if(todas.begin(), todas.end(), std::back_inserter(perdas),
               [](const std::string& linha) { return linha.find(" lost ") != std::string::npos; });
  // Step 4 copies 2 in and lets slot 3 go, which holds 5, the largest of the first three; step
  // 5 lets slot 3 go again, which holds 4, pushed out by 2.
  EXPECT_EQ(perdas, (std::vector<std::string>{"free 3 #1 lost #1", "free 3 #2 lost #2"}));
  const Repeticao repeticao = repete(*x.rastro, true);
  EXPECT_EQ(repeticao.perdidos, (std::vector<int>{1, 2}));
  EXPECT_EQ(repeticao.slots, x.rastro->slotsFinais());
}

// heapsortParcial: each item that leaves the heap stands at its root, slot 1, right before the
// exchange that takes it out, and the tree is told before it is built.
TEST(Rastro, EachItemLeavesTheHeapFromItsRoot) {
  for (const std::vector<int>& chaves :
       {std::vector<int>{9, 3, 7, 1, 8, 2}, teste::geraChaves(teste::Forma::aleatoria, 40, 5)}) {
    const int n = static_cast<int>(chaves.size());
    const int k = n / 2;
    const auto x = rastreia("heapsortParcial", chaves, k);
    std::vector<int> ordenadas = chaves;
    std::sort(ordenadas.begin(), ordenadas.end());
    const std::vector<Evento>& eventos = x.rastro->eventos();
    ASSERT_EQ(eventos.at(1).tipo, Evento::Tipo::construcao);
    std::vector<int> chavesQueSaem;
    repete(*x.rastro, false, [&](std::size_t i, const Evento& e, const Repeticao& agora) {
      const bool sai = e.tipo == Evento::Tipo::troca && i + 1 < eventos.size() &&
                       eventos[i + 1].tipo == Evento::Tipo::heap;
      if (!sai) return;
      EXPECT_EQ(e.a, 1) << "event " << i;
      chavesQueSaem.push_back(agora.chaves.at(agora.slots.at(1)));
    });
    EXPECT_EQ(chavesQueSaem, std::vector<int>(ordenadas.begin(), ordenadas.begin() + k));
  }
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
