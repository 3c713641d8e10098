#include "heap/FPHeapMin.h"

#include <cassert>
#include <climits>
#include <iostream>
#include <stdexcept>

namespace cap4_ordenacaointerna {

using cap4::Item;

namespace {

// refaz for a slot e whose two subtrees are heaps, leaving exactly the slots refaz leaves, with
// about one comparison a level instead of two: the hole goes down the path of lesser children to
// the bottom, then x climbs back to its place.
inline void refazDeBaixo(Item<int>** slots, int e, int d) {
  Item<int>* const x = slots[e];
  const int topo = e;
  // The lesser children move up along the path to the bottom, whatever x is.
  int j = 2 * e;
  for (; j < d; j = 2 * e) {  // slot e is the hole; both of its children are in range
    if (slots[j]->compara(slots[j + 1]) > 0) ++j;
    slots[e] = slots[j];
    e = j;
  }
  if (j == d) {  // a left child alone, taken without a comparison
    slots[e] = slots[j];
    e = j;
  }
  // The path is ascending, so x belongs right below its last item less than x: the slot refaz
  // would stop at, since refaz stops above the first item that is not less than x.
  while (e > topo && x->compara(slots[e / 2]) <= 0) {  // slot e is the hole
    slots[e] = slots[e / 2];
    e /= 2;
  }
  slots[e] = x;
}

}  // namespace

FPHeapMin::FPHeapMin(int c) : itens(nullptr), capacidade(c), quantidade(0), possuiItens(true) {
  assert(c >= 0);
  // Null slots make `min` of an empty heap yield null rather than garbage.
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
  Item<int>** const slots = itens;  // kept in a register across the calls of compara
  Item<int>* x = slots[e];
  int j = 2 * e;
  while (j <= d) {  // slot e is the hole; x belongs in it or below it
    if (j < d && slots[j]->compara(slots[j + 1]) > 0) ++j;
    if (x->compara(slots[j]) <= 0) break;
    slots[e] = slots[j];
    e = j;
    j = 2 * e;
  }
  slots[e] = x;
}

void FPHeapMin::constroi() {
  // Kept in registers across the calls of compara.
  Item<int>** const slots = itens;
  const int n = quantidade;
  // Slots past n/2 are leaves, each already a heap.
  for (int e = n / 2; e >= 1; --e)
    refazDeBaixo(slots, e, n);  // subtrees at e..n are heaps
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
  refazDeBaixo(itens, 1, quantidade);
  return m;
}

void FPHeapMin::diminuiChave(int i, int k) {
  assert(1 <= i && i <= quantidade);
  Item<int>** const slots = itens;  // kept in a register across the calls of compara
  Item<int>* x = slots[i];
  x->alteraChave(k);
  while (i > 1 && x->compara(slots[i / 2]) <= 0) {  // slot i is the hole; x belongs in it or above
    slots[i] = slots[i / 2];
    i /= 2;
  }
  slots[i] = x;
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
