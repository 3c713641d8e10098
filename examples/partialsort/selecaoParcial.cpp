// selecaoParcial: the podium of a race, the 3 best of 8 times, by 3 passes of selection.
#include <iostream>

#include "Exemplo.h"
#include "ordenacaointerna/partialsort/OrdenacaoParcial.h"

int main() {
  exemplo::Itens tempos{52, 47, 61, 45, 58, 49, 50, 44};
  cap4_ordenacaointerna::OrdenacaoParcial<int>::selecaoParcial(tempos.v(), tempos.n(), 3);
  std::cout << "podium, then the rest:";
  tempos.imprime();
}
// Writes:
//   podium, then the rest: 44 45 47 61 58 49 50 52
