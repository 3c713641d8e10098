// The budget of the partition methods never changes what they do on ordinary inputs: on thousands
// of random inputs of assorted sizes, shapes and k, each method leaves the very array and makes
// the very comparisons, in the same order, as the middle-pivot methods without a budget, kept
// here verbatim as the reference. The reference also measures each run's partitioned slots, to
// show the budget was never reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ordenacaointerna/items/MeuItem.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

namespace {

using cap4::Item;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;

// The methods as they were before the budget, word for word but for the measuring of W and the
// names; one object is one call of a public method.
class Referencia {
 public:
  // The largest W / B over the runs so far, and whether a partition would have reached B.
  double maiorFracao = 0;
  bool alcancou = false;

  void quicksortParcial(Item<int>** v, int n, int k) {
    if (!limitaK(n, k)) return;
    ordenaMedindo(v, 1, n, k);
  }

  void tevosortParcial(Item<int>** v, int n, int k) {
    if (!limitaK(n, k)) return;
    if (k >= n - k) {
      ordenaMedindo(v, 1, n, k);
      return;
    }
    encontraPivo(v, 1, k, k);
    Item<int>* x = v[k];
    int m = k;
    for (int i = k + 1; i <= n; ++i) {
      if (v[i]->compara(x) > 0) continue;
      std::swap(v[++m], v[i]);
      if (m == 2 * k) {
        encontraPivo(v, 1, m, k);
        x = v[k];
        m = k;
      }
    }
    ordenaMedindo(v, 1, m, k);
  }

  void encontraPivo(Item<int>** v, int esq, int dir, int k) {
    comeca(dir - esq + 1, 0);
    for (;;) {
      cobra(dir - esq + 1);
      const auto p = particao(v, esq, dir);
      if (p.first >= k) {
        dir = p.first;
      } else if (p.second <= k) {
        esq = p.second;
      } else {
        break;
      }
    }
    termina();
  }

  static void insercaoParcial(Item<int>** v, int n, int k) {
    if (!limitaK(n, k)) return;
    for (int i = 2; i <= n; ++i) {
      Item<int>* x = v[i];
      int j = i <= k ? i - 1 : k;
      v[0] = x;
      while (x->compara(v[j]) < 0) {
        v[j + 1] = v[j];
        --j;
      }
      v[j + 1] = x;
    }
  }

  static void insercaoParcial2(Item<int>** v, int n, int k) {
    if (!limitaK(n, k)) return;
    for (int i = 2; i <= n; ++i) {
      Item<int>* x = v[i];
      int j = i - 1;
      if (i > k) {
        j = k;
        if (x->compara(v[k]) < 0) v[i] = v[k];
      }
      v[0] = x;
      while (x->compara(v[j]) < 0) {
        if (j < k) v[j + 1] = v[j];
        --j;
      }
      if (j < k) v[j + 1] = x;
    }
  }

 private:
  static bool limitaK(int n, int& k) {
    if (n < 1 || k < 1) return false;
    if (k > n) k = n;
    return true;
  }

  // {j, i} of the partition.
  static std::pair<int, int> particao(Item<int>** v, int esq, int dir) {
    int i = esq;
    int j = dir;
    Item<int>* x = v[(esq + dir) / 2];
    do {
      while (x->compara(v[i]) > 0)
        ++i;
      while (x->compara(v[j]) < 0)
        --j;
      if (i <= j) std::swap(v[i++], v[j--]);
    } while (i <= j);
    return {j, i};
  }

  void ordenaMedindo(Item<int>** v, int esq, int dir, int k) {
    comeca(dir - esq + 1, std::min(k, dir - esq + 1));
    ordena(v, esq, dir, k);
    termina();
  }

  void ordena(Item<int>** v, int esq, int dir, int k) {
    for (;;) {
      cobra(dir - esq + 1);
      const auto [j, i] = particao(v, esq, dir);
      const bool esquerda = esq < j;
      const bool direita = j - esq < k - 1 && i < dir;
      if (esquerda && direita) {
        if (j - esq < dir - i) {
          ordena(v, esq, j, k);
          esq = i;
        } else {
          ordena(v, i, dir, k);
          dir = j;
        }
      } else if (esquerda) {
        dir = j;
      } else if (direita) {
        esq = i;
      } else {
        return;
      }
    }
  }

  void comeca(int len, int m) {
    gasto = 0;
    limite = OP::orcamento(len, m);
  }
  void cobra(int len) {
    if (gasto + len >= limite) alcancou = true;
    gasto += len;
  }
  void termina() {
    maiorFracao = std::max(maiorFracao, static_cast<double>(gasto) / static_cast<double>(limite));
  }

  long long gasto = 0;
  long long limite = 0;
};

// Records every comparison, as the pair of items compared.
class ItemRegistrado : public cap4::MeuItem {
 public:
  using Registro = std::vector<std::pair<const Item<int>*, const Item<int>*>>;
  ItemRegistrado(int chave, Registro& registro) : MeuItem(chave), registro(registro) {}
  int compara(const Item<int>* outro) const override {
    registro.emplace_back(this, outro);
    return MeuItem::compara(outro);
  }

 private:
  Registro& registro;
};

struct Rodada {
  std::vector<Item<int>*> v;
  ItemRegistrado::Registro registro;
};

// Two arrays over the same items, one for each side, each with its own record.
class Par {
 public:
  explicit Par(const std::vector<int>& chaves) {
    for (Rodada* r : {&novo, &antigo}) {
      r->v.push_back(nullptr);
      for (int chave : chaves) {
        itens.push_back(std::make_unique<ItemRegistrado>(chave, r->registro));
        r->v.push_back(itens.back().get());
      }
    }
  }
  // The items of the reference's side, renamed to the new side's, so both read alike.
  void traduz() {
    const std::size_t n = novo.v.size() - 1;
    std::unordered_map<const Item<int>*, Item<int>*> nomeNovo;
    for (std::size_t i = 0; i < n; ++i)
      nomeNovo[itens[n + i].get()] = itens[i].get();
    for (Item<int>*& x : antigo.v)
      if (x != nullptr) x = nomeNovo.at(x);
    for (auto& par : antigo.registro)
      par = {nomeNovo.at(par.first), nomeNovo.at(par.second)};
  }

  Rodada novo, antigo;

 private:
  std::vector<std::unique_ptr<ItemRegistrado>> itens;
};

std::vector<int> chavesAleatorias(std::mt19937& gerador, int n) {
  // Distinct keys most of the time, else few distinct values or all equal.
  const unsigned tipo = gerador() % 4;
  const unsigned distintas = tipo == 0 ? 1 + gerador() % 10 : tipo == 1 ? 1u : 1u << 30;
  std::vector<int> chaves(static_cast<std::size_t>(n));
  std::generate(chaves.begin(), chaves.end(),
                [&gerador, distintas] { return static_cast<int>(gerador() % distintas); });
  return chaves;
}

int tamanhoAleatorio(std::mt19937& gerador, int maior) {
  // Spread over orders of magnitude: 1 .. maior.
  const double e = std::uniform_real_distribution<double>(0, std::log(maior))(gerador);
  return static_cast<int>(std::exp(e));
}

struct Caso {
  const char* nome;
  void (*novo)(Item<int>** v, int n, int k);
  void (*antigo)(Referencia& r, Item<int>** v, int n, int k);
  int maior;  // the largest n drawn
};

const Caso casos[] = {
    {"quicksortParcial", &OP::quicksortParcial,
     [](Referencia& r, Item<int>** v, int n, int k) { r.quicksortParcial(v, n, k); }, 5000},
    {"tevosortParcial", &OP::tevosortParcial,
     [](Referencia& r, Item<int>** v, int n, int k) { r.tevosortParcial(v, n, k); }, 5000},
    {"encontraPivo", [](Item<int>** v, int n, int k) { OP::encontraPivo(v, 1, n, std::min(k, n)); },
     [](Referencia& r, Item<int>** v, int n, int k) { r.encontraPivo(v, 1, n, std::min(k, n)); },
     5000},
    {"insercaoParcial", &OP::insercaoParcial,
     [](Referencia&, Item<int>** v, int n, int k) { Referencia::insercaoParcial(v, n, k); }, 300},
};

void PrintTo(const Caso& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class CaminhoComum : public testing::TestWithParam<Caso> {};

TEST_P(CaminhoComum, SameArrayAndSameComparisonsAsWithoutTheBudget) {
  const Caso& caso = GetParam();
  double maiorFracao = 0;
  for (unsigned semente = 1; semente <= 1000; ++semente) {
    std::mt19937 gerador(semente);
    const int n = tamanhoAleatorio(gerador, caso.maior);
    const int k = 1 + static_cast<int>(gerador() % static_cast<unsigned>(n + n / 8 + 1));
    SCOPED_TRACE(std::string(caso.nome) + " n=" + std::to_string(n) + " k=" + std::to_string(k) +
                 " seed=" + std::to_string(semente));
    Par par(chavesAleatorias(gerador, n));
    Referencia referencia;
    caso.novo(par.novo.v.data(), n, k);
    caso.antigo(referencia, par.antigo.v.data(), n, k);
    par.traduz();
    ASSERT_FALSE(referencia.alcancou) << "a random input reached the budget";
    ASSERT_EQ(par.novo.v, par.antigo.v);
    ASSERT_TRUE(par.novo.registro == par.antigo.registro) << "the comparisons differ";
    maiorFracao = std::max(maiorFracao, referencia.maiorFracao);
  }
  RecordProperty("largest_W_over_B", std::to_string(maiorFracao));
}

INSTANTIATE_TEST_SUITE_P(Methods, CaminhoComum, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<Caso>& info) {
                           return std::string(info.param.nome);
                         });

// insercaoParcial2 asks once where it asked twice in a row whether x comes before v[k]: the same
// arrays, and the same comparisons with each repeated one dropped.
TEST(CaminhoComumInsercao, InsercaoParcial2AsksOnceWhereItAskedTwice) {
  for (unsigned semente = 1; semente <= 1500; ++semente) {
    std::mt19937 gerador(semente);
    const int n = tamanhoAleatorio(gerador, 300);
    const int k = 1 + static_cast<int>(gerador() % static_cast<unsigned>(n + 2));
    SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(k) +
                 " seed=" + std::to_string(semente));
    Par par(chavesAleatorias(gerador, n));
    OP::insercaoParcial2(par.novo.v.data(), n, k);
    Referencia::insercaoParcial2(par.antigo.v.data(), n, k);
    par.traduz();
    ASSERT_EQ(par.novo.v, par.antigo.v);
    auto& antigo = par.antigo.registro;
    const std::size_t antes = antigo.size();
    antigo.erase(std::unique(antigo.begin(), antigo.end()), antigo.end());
    EXPECT_EQ(antes - antigo.size(), static_cast<std::size_t>(std::max(0, n - k)));
    ASSERT_TRUE(par.novo.registro == antigo) << "the comparisons differ";
  }
}

}  // namespace
