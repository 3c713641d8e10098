// ordenaParcial over elements with no operator<, under the default order.
// espera: the order must be callable on two elements
#include <vector>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"

struct Ponto {
  int x, y;
};

int main() {
  std::vector<Ponto> v(3);
  cap4_ordenacaointerna::ordenaParcial(v.begin(), v.begin() + 1, v.end());
}
