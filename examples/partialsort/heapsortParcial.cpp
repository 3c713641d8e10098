// heapsortParcial: the 3 earliest of 8 deadlines. The result is at the end of the array, the
// earliest last; the others stay in front of it in min-heap order.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens prazos{52, 47, 61, 45, 58, 49, 50, 44};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::heapsortParcial(prazos.v(), prazos.n(), 3);
  std::cout << "heap of the others, then the 3 earliest, earliest last:";
  prazos.imprime();
}
// Writes:
//   heap of the others, then the 3 earliest, earliest last: 49 50 61 52 58 47 45 44
