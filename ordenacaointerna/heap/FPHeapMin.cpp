/*
 * Implements a 1-based binary min-heap of item pointers, together with its printing and order
 * check. Calls that have an observed form in the header forward to it with an observer that hears
 * nothing, so each algorithm exists once. possuiItens, fixed by the constructor used, decides
 * whether the destructor frees anything.
 */
#include "ordenacaointerna/heap/FPHeapMin.h"

#include <cassert>
#include <iostream>

#include "ordenacaointerna/comum/Observador.h"
#include "ordenacaointerna/comum/Peneira.h"

namespace cap4_ordenacaointerna {

using cap4::Item;

FPHeapMin::FPHeapMin(int c) : itens(nullptr), capacidade(c), quantidade(0), possuiItens(true) {
  // A negative c would turn into a huge size in the cast below; adding 1 after the cast keeps c =
  // INT_MAX from overflowing int.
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
  // Items handed out by retiraMin are not reached, since it lowers quantidade.
  for (int s = 1; s <= quantidade; ++s)
    delete itens[s];
  delete[] itens;
}

void FPHeapMin::refaz(int e, int d) {
  assert(1 <= e && e <= capacidade && d <= capacidade);
  comum::peneiraAbaixo(itens + 1, e, d, Ordem(), ObservadorVazio());
}

void FPHeapMin::constroi() {
  constroi(ObservadorVazio());
}

Item<int>* FPHeapMin::min() const {
  assert(quantidade >= 1);
  return itens[1];
}

Item<int>* FPHeapMin::retiraMin() {
  return retiraMin(ObservadorVazio());
}

void FPHeapMin::diminuiChave(int i, int k) {
  diminuiChave(i, k, ObservadorVazio());
}

void FPHeapMin::insere(Item<int>* x) {
  insere(x, ObservadorVazio());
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
  copia(v, n, ObservadorVazio());
}

Item<int>* FPHeapMin::obtemItem(int s) const {
  assert(1 <= s && s <= capacidade);
  return itens[s];
}

bool FPHeapMin::verificaOrdem() const {
  // Starts at 2 because the root has no parent; slots 4 and 5 are both checked against slot 2.
  for (int s = 2; s <= quantidade; ++s)
    if (itens[s / 2]->compara(itens[s]) > 0) return false;
  return true;
}

}  // namespace cap4_ordenacaointerna
