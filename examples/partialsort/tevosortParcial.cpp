// tevosortParcial: the 2 lowest of 10 readings. With 2k < n the method keeps at most 2k
// candidates at the front and cuts them back to the k lowest whenever they fill up.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens leituras{52, 47, 61, 45, 58, 49, 50, 44, 63, 46};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::tevosortParcial(leituras.v(), leituras.n(), 2);
  std::cout << "2 lowest, then the others:";
  leituras.imprime();
}
// Writes:
//   2 lowest, then the others: 44 45 46 47 58 61 50 49 63 52
