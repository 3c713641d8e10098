// selecionaNesimo over a std::list, whose iterators are bidirectional only.
// espera: the iterator must be a random-access iterator
#include <iterator>
#include <list>

#include "ordenacaointerna/partialsort/OrdenaParcial.h"

int main() {
  std::list<int> l{3, 1, 2};
  cap4_ordenacaointerna::selecionaNesimo(l.begin(), std::next(l.begin()), l.end());
}
