// Every partial sort, encontraPivo and the heap under a `compara` that answers inconsistently:
// however it answers, each call ends, touches no slot outside v[0..n] (the sanitizer preset
// reports any such access), leaves slot 0 alone unless it keeps a sentinel there, and keeps the
// pointers it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ordenacaointerna/heap/FPHeapMin.h"
#include "tests/support/MetodosParciais.h"
#include "tests/support/VerificaParcial.h"

namespace {

using cap4::Item;
using teste::MetodoParcial;
using teste::OPInt;

void encontraPivoEmK(Item<int>** v, int n, int k) {
  if (n >= 1 && k >= 1) OPInt::encontraPivo(v, 1, n, std::min(k, n));
}

// Every item through an owning heap: all inserted, then all taken out again into v[1..n].
void passaPeloHeap(Item<int>** v, int n, int) {
  cap4_ordenacaointerna::FPHeapMin heap(n);
  for (int i = 1; i <= n; ++i)
    heap.insere(v[i]);
  for (int i = 1; i <= n; ++i)
    v[i] = heap.retiraMin();
}

std::vector<MetodoParcial> metodos() {
  std::vector<MetodoParcial> todos(std::begin(teste::metodosParciais),
                                   std::end(teste::metodosParciais));
  // Beside the methods, as if they were methods that leave everything in order at the front.
  todos.push_back({"encontraPivo", "", 0, teste::Resultado::noInicio, true, false, false, nullptr,
                   &encontraPivoEmK});
  todos.push_back({"FPHeapMin", "", 0, teste::Resultado::noInicio, true, false, false, nullptr,
                   &passaPeloHeap});
  return todos;
}

int natural(int a, int b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

using Resposta = std::function<int(int, int, bool)>;

struct Falha {
  const char* nome;
  Resposta (*faz)(unsigned semente);
};

const Falha falhas[] = {
    {"always_less", [](unsigned) -> Resposta { return [](int, int, bool) { return -1; }; }},
    {"always_greater", [](unsigned) -> Resposta { return [](int, int, bool) { return 1; }; }},
    {"less_than_itself",
     [](unsigned) -> Resposta {
       return [](int a, int b, bool mesmo) { return mesmo ? -1 : natural(a, b); };
     }},
    {"greater_than_itself",
     [](unsigned) -> Resposta {
       return [](int a, int b, bool mesmo) { return mesmo ? 1 : natural(a, b); };
     }},
    {"random_signs",
     [](unsigned semente) -> Resposta {
       auto gerador = std::make_shared<std::mt19937>(semente);
       return [gerador](int, int, bool) { return static_cast<int>((*gerador)() % 3) - 1; };
     }},
    // Rock, paper, scissors: each key beats the next one modulo 3 and loses to the one after.
    {"not_transitive",
     [](unsigned) -> Resposta {
       return [](int a, int b, bool) {
         const int r = ((a - b) % 3 + 3) % 3;
         return r == 0 ? 0 : r == 1 ? 1 : -1;
       };
     }},
    // Negative keys stand for NaN: as with a natural comparison of doubles, they are neither
    // before nor after anything, so "equal" is not transitive.
    {"nan_in_data",
     [](unsigned) -> Resposta {
       return [](int a, int b, bool) { return a < 0 || b < 0 ? 0 : natural(a, b); };
     }},
};

class ComparaFalha : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ComparaFalha, EndsStaysInsideTheArrayKeepsThePointers) {
  const MetodoParcial m = metodos()[static_cast<std::size_t>(std::get<0>(GetParam()))];
  const Falha& falha = falhas[std::get<1>(GetParam())];
  for (int n : {1, 2, 3, 4, 7, 16, 31, 100, 500}) {
    for (int k : {1, 2, n / 2, n - 1, n}) {
      if (k < 1) continue;
      for (unsigned semente = 1; semente <= 3; ++semente) {
        std::mt19937 gerador(semente * 7919u + static_cast<unsigned>(n));
        std::vector<int> chaves;
        chaves.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
          chaves.push_back(static_cast<int>(gerador() % static_cast<unsigned>(n + 1)) -
                           (i % 3 == 0 ? n + 1 : 0));
        SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k) +
                     " seed=" + std::to_string(semente));
        ASSERT_EQ(teste::verificaSeguranca(m, chaves, k, falha.faz(semente)), "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMethodEveryFault, ComparaFalha,
    testing::Combine(testing::Range(0, static_cast<int>(metodos().size())),
                     testing::Range(0, static_cast<int>(std::size(falhas)))),
    [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
      return std::string(metodos()[static_cast<std::size_t>(std::get<0>(info.param))].nome) + "_" +
             falhas[std::get<1>(info.param)].nome;
    });

}  // namespace
