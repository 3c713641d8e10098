// FPHeap of elements with no operator<, under the default order.
// espera: FPHeap's order must be callable on two elements
#include "ordenacaointerna/heap/FPHeap.h"

struct Tarefa {
  int prioridade;
};

int main() {
  cap4_ordenacaointerna::FPHeap<Tarefa> heap;
  heap.insere(Tarefa{1});
}
