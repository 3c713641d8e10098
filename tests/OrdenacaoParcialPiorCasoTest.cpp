// The partition methods on inputs that defeat the middle pivot: organ pipes, sawtooth, the
// median-of-3 killer, a half-sorted input, and an adversary that fixes each key only when a
// comparison needs it. On each, the comparisons stay within the guaranteed bounds, the result is
// exact, and the run finishes on a 256 KiB stack, where a recursion as deep as the input would
// overflow.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"
#include "tests/support/FormasDeEntrada.h"
#include "tests/support/ItemContado.h"
#include "tests/support/OrdenacaoParcialAnterior.h"

namespace {

using cap4::Item;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;
using teste::Adversario;
using teste::Forma;
using teste::ItemAdversario;
using teste::ItemContado;

constexpr int tamanho = 100000;

// Runs `tarefa` on a thread of its own with a 256 KiB stack.
void rodaComPilhaPequena(const std::function<void()>& tarefa) {
  pthread_attr_t atributos;
  ASSERT_EQ(pthread_attr_init(&atributos), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&atributos, std::size_t{256} * 1024), 0);
  pthread_t linha;
  auto corpo = [](void* t) -> void* {
    (*static_cast<const std::function<void()>*>(t))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&linha, &atributos, corpo, const_cast<std::function<void()>*>(&tarefa)),
            0);
  pthread_join(linha, nullptr);
  pthread_attr_destroy(&atributos);
}

struct Metodo {
  const char* nome;
  void (*chama)(Item<int>** v, int n, int k);
  long long (*limite)(long long n, long long k);  // the most comparisons it may take
  bool seleciona;  // true: only v[k] is placed; false: v[1..k] the k smallest, ascending
};

void encontraPivo(Item<int>** v, int n, int k) {
  OP::encontraPivo(v, 1, n, k);
}

// The bounds are the library's own, as its headers state them.
const Metodo metodos[] = {
    {"quicksortParcial", &OP::quicksortParcial,
     &cap4_ordenacaointerna::maximoDeComparacoesQuicksortParcial, false},
    {"tevosortParcial", &OP::tevosortParcial,
     &cap4_ordenacaointerna::maximoDeComparacoesTevosortParcial, false},
    {"encontraPivo", &encontraPivo,
     [](long long n, long long) {
       return cap4_ordenacaointerna::maximoDeComparacoesEncontraPivo(n);
     },
     true},
};

struct Execucao {
  std::vector<int> chavesFinais;  // by position, from slot 1
  long comparacoes = 0;
};

enum class Pilha { pequena, comum };

// Runs the method on the items of v[1..n] (slot 0 null), on a 256 KiB stack unless told
// otherwise, and reads back the keys by position.
void executa(const Metodo& m, std::vector<Item<int>*>& v, int k, Execucao& e,
             Pilha pilha = Pilha::pequena) {
  const int n = static_cast<int>(v.size()) - 1;
  const auto chamada = [&] { m.chama(v.data(), n, k); };
  if (pilha == Pilha::pequena) {
    rodaComPilhaPequena(chamada);
  } else {
    chamada();
  }
  for (int i = 1; i <= n; ++i)
    e.chavesFinais.push_back(v[static_cast<std::size_t>(i)]->recuperaChave());
}

Execucao executaSobreChaves(const Metodo& m, const std::vector<int>& chaves, int k,
                            Pilha pilha = Pilha::pequena) {
  Execucao e;
  std::vector<std::unique_ptr<ItemContado>> itens;
  std::vector<Item<int>*> v{nullptr};
  for (int chave : chaves) {
    itens.push_back(std::make_unique<ItemContado>(chave, e.comparacoes));
    v.push_back(itens.back().get());
  }
  executa(m, v, k, e, pilha);
  return e;
}

// The adversary fixes keys as the method itself asks.
Execucao executaContraAdversario(const Metodo& m, int k) {
  Execucao e;
  Adversario adversario(tamanho);
  std::vector<std::unique_ptr<ItemAdversario>> itens;
  std::vector<Item<int>*> v{nullptr};
  for (int id = 0; id < tamanho; ++id) {
    itens.push_back(std::make_unique<ItemAdversario>(id, adversario));
    v.push_back(itens.back().get());
  }
  executa(m, v, k, e);
  e.comparacoes = adversario.comparacoes;
  return e;
}

// The keys the method was given, read after the run (the adversary's are fixed by then).
void verificaResultado(const Metodo& m, const Execucao& e, int k) {
  std::vector<int> ordenadas = e.chavesFinais;
  std::sort(ordenadas.begin(), ordenadas.end());
  const auto inicio = e.chavesFinais.begin();
  if (m.seleciona) {
    const int alvo = ordenadas[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(e.chavesFinais[static_cast<std::size_t>(k - 1)], alvo);
    EXPECT_TRUE(std::all_of(inicio, inicio + (k - 1), [alvo](int c) { return c <= alvo; }));
    EXPECT_TRUE(std::all_of(inicio + k, e.chavesFinais.end(), [alvo](int c) { return c >= alvo; }));
  } else {
    EXPECT_TRUE(std::equal(inicio, inicio + k, ordenadas.begin()));
  }
}

void PrintTo(const Metodo& m, std::ostream* saida) {
  *saida << m.nome;
}

class PiorCaso : public testing::TestWithParam<Metodo> {
 protected:
  // Checks one run and records its comparisons per item as a test property.
  void confere(const std::string& caso, const Execucao& e, int k) {
    const Metodo& m = GetParam();
    SCOPED_TRACE(std::string(m.nome) + " " + caso + " k=" + std::to_string(k));
    EXPECT_LE(e.comparacoes, m.limite(tamanho, k));
    verificaResultado(m, e, k);
    RecordProperty(caso + "_k" + std::to_string(k) + "_cmp_per_item",
                   std::to_string(static_cast<double>(e.comparacoes) / tamanho));
  }
};

TEST_P(PiorCaso, HardInputsStayWithinTheBoundsAndEndOnASmallStack) {
  const Forma formas[] = {Forma::tubos, Forma::serra, Forma::matadorMediana3,
                          Forma::metadeOrdenada};
  for (int k : {1, 10, tamanho / 2, tamanho}) {
    for (Forma forma : formas)
      confere(teste::nomeDa(forma),
              executaSobreChaves(GetParam(), teste::geraChaves(forma, tamanho, 20261222), k), k);
    confere("adversary", executaContraAdversario(GetParam(), k), k);
  }
}

// The bounds' constant terms are proved for large n; on the smallest inputs the plain path alone
// runs, and every arrangement of up to 7 keys (distinct, and in pairs) stays within them too.
TEST_P(PiorCaso, EveryArrangementOfFewKeysStaysWithinTheBounds) {
  const Metodo& m = GetParam();
  for (int n = 1; n <= 7; ++n) {
    for (int passo : {1, 2}) {  // keys 0, 1, 2, ... or 0, 0, 1, 1, ...
      std::vector<int> chaves(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i)
        chaves[static_cast<std::size_t>(i)] = i / passo;
      do {
        for (int k = 1; k <= n; ++k) {
          // Runs this small need no stack of their own.
          const Execucao e = executaSobreChaves(m, chaves, k, Pilha::comum);
          ASSERT_LE(e.comparacoes, m.limite(n, k)) << "n=" << n << " k=" << k;
          verificaResultado(m, e, k);
        }
      } while (std::next_permutation(chaves.begin(), chaves.end()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PartitionMethods, PiorCaso, testing::ValuesIn(metodos),
                         [](const testing::TestParamInfo<Metodo>& info) {
                           return std::string(info.param.nome);
                         });

// Where a bound cannot tell the budget's arithmetic apart (a charge that lands exactly on the
// limit taken as below it, a partition charged one slot short, the median of medians counting
// one group short on a range whose length is a multiple of five), the exact count of a small run
// against the adversary does: each of those slips changes these counts. They are the counts of
// the code as it was before the core (tests/support/OrdenacaoParcialAnterior.h), which the test
// runs too.
TEST(PiorCasoExato, NamedAdversaryRunsMakeExactlyTheirComparisons) {
  struct Caso {
    const char* nome;
    int n;
    int k;
    long comparacoes;
    void (*agora)(Item<int>** v, int n, int k);
    void (*antes)(Item<int>** v, int n, int k);
  };
  const Caso casos[] = {
      {"quicksortParcial", 77, 4, 1645, &OP::quicksortParcial,
       &anterior::OrdenacaoParcial<int>::quicksortParcial},
      {"quicksortParcial", 78, 3, 1615, &OP::quicksortParcial,
       &anterior::OrdenacaoParcial<int>::quicksortParcial},
      {"encontraPivo", 95, 95, 2029, &encontraPivo,
       [](Item<int>** v, int n, int k) {
         anterior::OrdenacaoParcial<int>::encontraPivo(v, 1, n, k);
       }},
  };
  for (const Caso& c : casos) {
    for (auto metodo : {c.agora, c.antes}) {
      Adversario adversario(c.n);
      std::vector<std::unique_ptr<ItemAdversario>> itens;
      std::vector<Item<int>*> v{nullptr};
      for (int id = 0; id < c.n; ++id) {
        itens.push_back(std::make_unique<ItemAdversario>(id, adversario));
        v.push_back(itens.back().get());
      }
      metodo(v.data(), c.n, c.k);
      EXPECT_EQ(adversario.comparacoes, c.comparacoes)
          << c.nome << " n=" << c.n << " k=" << c.k << (metodo == c.antes ? " (before)" : "");
    }
  }
}

}  // namespace
