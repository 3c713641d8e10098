#include "ordenacaointerna/heap/FPHeapMin.h"

#include <cassert>
#include <climits>
#include <iostream>
#include <stdexcept>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Ordem.h"
#include "ordenacaointerna/comum/Peneira.h"

namespace cap4_ordenacaointerna {

using cap4::Item;

namespace {

// Every ordering decision of the heap: one call of the items' `compara`, receiver first.
using Ordem = comum::OrdemItem<int>;

}  // namespace

FPHeapMin::FPHeapMin(int c) : itens(nullptr), capacidade(c), quantidade(0), possuiItens(true) {
  assert(c >= 0);
  // Null slots: a slot past the last item never holds garbage, so that a build without asserts,
  // asked for the `min` of an empty heap (which the asserts forbid), yields null.
  itens = new Item<int>*[static_cast<unsigned>(c) + 1]();
}

FPHeapMin::FPHeapMin(Item<int>** v, int n)
    : itens(v), capacidade(n), quantidade(n), possuiItens(false) {
  assert(n >= 0);
}

FPHeapMin::~FPHeapMin() {
  if (!possuiItens) return;
  for (int s = 1; s <= quantidade; ++s)
    delete itens[s];
  delete[] itens;
}

void FPHeapMin::refaz(int e, int d) {
  assert(1 <= e && e <= capacidade && d <= capacidade);
  comum::peneiraAbaixo(itens + 1, e, d, Ordem(), ObservadorVazio());
}

void FPHeapMin::constroi() {
  comum::constroiHeap(itens + 1, quantidade, Ordem(), ObservadorVazio());
}

Item<int>* FPHeapMin::min() const {
  assert(quantidade >= 1);
  return itens[1];
}

Item<int>* FPHeapMin::retiraMin() {
  if (quantidade <= 0) throw std::logic_error("Erro: heap vazio");
  Item<int>* m = itens[1];
  itens[1] = itens[quantidade];
  itens[quantidade] = nullptr;
  --quantidade;
  // The subtrees of the root are heaps, so the hole can go to the bottom first.
  comum::peneiraDeBaixo(itens + 1, 1, quantidade, Ordem(), ObservadorVazio());
  return m;
}

void FPHeapMin::diminuiChave(int i, int k) {
  assert(1 <= i && i <= quantidade);
  itens[i]->alteraChave(k);
  comum::peneiraAcima(itens + 1, i, Ordem(), ObservadorVazio());
}

void FPHeapMin::insere(Item<int>* x) {
  if (quantidade >= capacidade) throw std::logic_error("Erro: heap cheio");
  ++quantidade;
  const int k = x->recuperaChave();
  itens[quantidade] = x;
  // A key above every other lets diminuiChave place x from the bottom.
  x->alteraChave(INT_MAX);
  diminuiChave(quantidade, k);
}

void FPHeapMin::imprime(std::ostream& saida) const {
  for (int s = 1; s <= quantidade; ++s)
    saida << itens[s]->toString() << ' ';
  saida << std::endl;
}

void FPHeapMin::imprime() const {
  imprime(std::cout);
}

void FPHeapMin::copia(Item<int>** v, int n) {
  assert(n >= 0);
  if (n > capacidade - quantidade) throw std::logic_error("Erro: heap cheio");
  for (int i = 1; i <= n; ++i)
    itens[++quantidade] = v[i];
}

Item<int>* FPHeapMin::obtemItem(int s) const {
  assert(1 <= s && s <= capacidade);
  return itens[s];
}

bool FPHeapMin::verificaOrdem() const {
  for (int s = 2; s <= quantidade; ++s)
    if (itens[s / 2]->compara(itens[s]) > 0) return false;
  return true;
}

}  // namespace cap4_ordenacaointerna
