// Inputs that drive the middle pivot to its worst case at every partition, built by an adversary
// that fixes each key only when a comparison needs it: the comparisons stay quadratic, but the
// methods must finish on a 256 KiB stack, where a recursion as deep as the input would overflow.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/MeuItem.h"
#include "partialsort/OrdenacaoParcial.h"

namespace {

using cap4::Item;
using cap4::MeuItem;
using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;

constexpr int tamanho = 24000;

// Keys start as "gas", above every fixed key; when two gas items meet, one is fixed at the next
// smallest value, preferring the item that last met a fixed one (the likely pivot).
class Adversario {
 public:
  explicit Adversario(int n) : gas(n), valores(static_cast<std::size_t>(n), n) {}

  int compara(int a, int b) {
    if (valores[a] == gas && valores[b] == gas) fixa(a == candidato ? a : b);
    if (valores[a] == gas) {
      candidato = a;
    } else if (valores[b] == gas) {
      candidato = b;
    }
    return valores[a] < valores[b] ? -1 : valores[a] > valores[b] ? 1 : 0;
  }
  const std::vector<int>& chaves() const { return valores; }

 private:
  void fixa(int x) { valores[x] = fixados++; }

  const int gas;
  std::vector<int> valores;
  int fixados = 0;
  int candidato = -1;
};

class ItemAdversario : public Item<int> {
 public:
  ItemAdversario(int id, Adversario& adversario) : id(id), adversario(adversario) {}
  int compara(const Item<int>* outro) const override {
    return adversario.compara(id, static_cast<const ItemAdversario*>(outro)->id);
  }
  void alteraChave(int) override {}
  int recuperaChave() const override { return id; }
  std::string toString() const override { return std::to_string(id); }

 private:
  int id;
  Adversario& adversario;
};

// The keys, by position, that make `metodo` partition as badly as it can.
std::vector<int> chavesAdversarias(const std::function<void(Item<int>**)>& metodo) {
  Adversario adversario(tamanho);
  std::vector<std::unique_ptr<ItemAdversario>> itens;
  std::vector<Item<int>*> v{nullptr};
  for (int id = 0; id < tamanho; ++id) {
    itens.push_back(std::make_unique<ItemAdversario>(id, adversario));
    v.push_back(itens.back().get());
  }
  metodo(v.data());
  return adversario.chaves();
}

class ItemContado : public MeuItem {
 public:
  ItemContado(int chave, long& comparacoes) : MeuItem(chave), comparacoes(comparacoes) {}
  int compara(const Item<int>* outro) const override {
    ++comparacoes;
    return MeuItem::compara(outro);
  }

 private:
  long& comparacoes;
};

// Runs `tarefa` on a thread of its own with a 256 KiB stack.
void rodaComPilhaPequena(const std::function<void()>& tarefa) {
  pthread_attr_t atributos;
  ASSERT_EQ(pthread_attr_init(&atributos), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&atributos, 256 * 1024), 0);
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

struct Execucao {
  std::vector<int> chavesFinais;  // by position, from slot 1
  long comparacoes = 0;
};

Execucao executa(const std::vector<int>& chaves, const std::function<void(Item<int>**)>& metodo) {
  Execucao e;
  std::vector<std::unique_ptr<ItemContado>> itens;
  std::vector<Item<int>*> v{nullptr};
  for (int chave : chaves) {
    itens.push_back(std::make_unique<ItemContado>(chave, e.comparacoes));
    v.push_back(itens.back().get());
  }
  rodaComPilhaPequena([&] { metodo(v.data()); });
  for (int i = 1; i <= tamanho; ++i)
    e.chavesFinais.push_back(v[i]->recuperaChave());
  return e;
}

// Quadratic: far beyond the n log n of any balanced run.
constexpr long comparacoesDoPiorCaso = static_cast<long>(tamanho) * tamanho / 8;

TEST(PiorCaso, PartialQuicksortsSortWholeAdversarialInputOnASmallStack) {
  using Metodo = std::function<void(Item<int>**)>;
  const Metodo quicksort = [](Item<int>** v) { OP::quicksortParcial(v, tamanho, tamanho); };
  const Metodo tevosort = [](Item<int>** v) { OP::tevosortParcial(v, tamanho, tamanho); };
  const std::vector<int> chaves = chavesAdversarias(quicksort);
  std::vector<int> ordenadas = chaves;
  std::sort(ordenadas.begin(), ordenadas.end());

  for (const Metodo& metodo : {quicksort, tevosort}) {
    const Execucao e = executa(chaves, metodo);
    EXPECT_GE(e.comparacoes, comparacoesDoPiorCaso) << "the input is not a worst case";
    EXPECT_EQ(e.chavesFinais, ordenadas);
  }
}

TEST(PiorCaso, EncontraPivoSelectsOnASmallStack) {
  const int k = tamanho - 1;
  const auto seleciona = [k](Item<int>** v) { OP::encontraPivo(v, 1, tamanho, k); };
  const std::vector<int> chaves = chavesAdversarias(seleciona);
  std::vector<int> ordenadas = chaves;
  std::sort(ordenadas.begin(), ordenadas.end());

  const Execucao e = executa(chaves, seleciona);
  EXPECT_GE(e.comparacoes, comparacoesDoPiorCaso) << "the input is not a worst case";
  const int alvo = ordenadas[static_cast<std::size_t>(k - 1)];
  EXPECT_EQ(e.chavesFinais[static_cast<std::size_t>(k - 1)], alvo);
  EXPECT_LE(*std::max_element(e.chavesFinais.begin(), e.chavesFinais.begin() + (k - 1)), alvo);
  EXPECT_GE(*std::min_element(e.chavesFinais.begin() + k, e.chavesFinais.end()), alvo);
  std::vector<int> finais = e.chavesFinais;
  std::sort(finais.begin(), finais.end());
  EXPECT_EQ(finais, ordenadas);
}

}  // namespace
