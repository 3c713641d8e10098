// insercaoParcial2: the 3 cheapest of 8 offers; an offer that enters v[1..3] changes places with
// the one it pushes out, so the array stays a permutation of the offers.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens ofertas{52, 47, 61, 45, 58, 49, 50, 44};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::insercaoParcial2(ofertas.v(), ofertas.n(), 3);
  std::cout << "3 cheapest, then the others:";
  ofertas.imprime();
}
// Writes:
//   3 cheapest, then the others: 44 45 47 61 58 52 50 49
