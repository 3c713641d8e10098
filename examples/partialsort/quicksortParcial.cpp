// quicksortParcial: the 3 nearest of 12 distances, by a quicksort that leaves alone the parts
// behind the third position.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens distancias{52, 47, 61, 45, 58, 49, 50, 44, 63, 46, 57, 41};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::quicksortParcial(distancias.v(), distancias.n(), 3);
  std::cout << "3 nearest, then the others:";
  distancias.imprime();
}
// Writes:
//   3 nearest, then the others: 41 44 45 46 47 49 50 58 63 61 57 52
