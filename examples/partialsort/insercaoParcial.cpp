// insercaoParcial: the 3 cheapest of 8 offers. The method overwrites v[k+1] as it goes, so only
// v[1..3] is a result: the array behind it may hold an item twice and miss another.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens ofertas{52, 47, 61, 45, 58, 49, 50, 44};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::insercaoParcial(ofertas.v(), ofertas.n(), 3);
  std::cout << "3 cheapest, then what is left:";
  ofertas.imprime();
}
// Writes:
//   3 cheapest, then what is left: 44 45 47 49 58 49 50 44
