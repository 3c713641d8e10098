// ordenaParcial over elements that can be neither moved nor copied.
// espera: the elements must be movable
#include "ordenacaointerna/partialsort/OrdenaParcial.h"

struct Travado {
  Travado() = default;
  Travado(Travado&&) = delete;
  Travado& operator=(Travado&&) = delete;
  bool operator<(const Travado&) const { return false; }
};

int main() {
  Travado v[3];
  cap4_ordenacaointerna::ordenaParcial(v, v + 1, v + 3);
}
