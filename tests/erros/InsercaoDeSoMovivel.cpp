// insercaoParcial, which copies, over move-only elements.
// espera: insercaoParcial copies elements: they must be copyable
#include <memory>
#include <vector>

#include "ordenacaointerna/partialsort/OrdenacaoParcialFaixa.h"

int main() {
  std::vector<std::unique_ptr<int>> v;
  cap4_ordenacaointerna::insercaoParcial(
      v.begin(), v.end(), 1,
      [](const std::unique_ptr<int>& a, const std::unique_ptr<int>& b) { return *a < *b; });
}
