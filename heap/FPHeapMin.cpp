#include "heap/FPHeapMin.h"

#include <cassert>
#include <climits>
#include <stdexcept>

namespace cap4_ordenacaointerna {

using cap4::Item;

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
  Item<int>* x = itens[e];
  int j = 2 * e;
  while (j <= d) {  // slot e is the hole; x belongs in it or below it
    if (j < d && itens[j]->compara(itens[j + 1]) > 0) ++j;
    if (x->compara(itens[j]) <= 0) break;
    itens[e] = itens[j];
    e = j;
    j = 2 * e;
  }
  itens[e] = x;
}

void FPHeapMin::refazDeBaixo(int e, int d) {
  Item<int>* x = itens[e];
  const int topo = e;
  // The lesser children move up along the path to the bottom, whatever x is.
  for (int j = 2 * e; j <= d; j = 2 * e) {  // slot e is the hole
    if (j < d && itens[j]->compara(itens[j + 1]) > 0) ++j;
    itens[e] = itens[j];
    e = j;
  }
  // The path is ascending, so x belongs right below its last item less than x: the slot refaz
  // would stop at, since refaz stops above the first item that is not less than x.
  while (e > topo && x->compara(itens[e / 2]) <= 0) {  // slot e is the hole
    itens[e] = itens[e / 2];
    e /= 2;
  }
  itens[e] = x;
}

void FPHeapMin::constroi() {
  // Slots past quantidade/2 are leaves, each already a heap.
  for (int e = quantidade / 2; e >= 1; --e)
    refazDeBaixo(e, quantidade);  // every subtree rooted in slots e..quantidade is a heap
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
  refazDeBaixo(1, quantidade);
  return m;
}

void FPHeapMin::diminuiChave(int i, int k) {
  assert(1 <= i && i <= quantidade);
  Item<int>* x = itens[i];
  x->alteraChave(k);
  while (i > 1 && x->compara(itens[i / 2]) <= 0) {  // slot i is the hole; x belongs in it or above
    itens[i] = itens[i / 2];
    i /= 2;
  }
  itens[i] = x;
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
