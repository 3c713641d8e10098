// quicksortParcial with an order that takes another type than the elements.
// espera: the order must be callable on two elements
#include <string>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h"

int main() {
  std::vector<int> v{3, 1, 2};
  cap4_ordenacaointerna::quicksortParcial(
      v.begin(), v.end(), 2, [](const std::string& a, const std::string& b) { return a < b; });
}
