#include "programs/sorttrial/TestaOrdenacaoParcial.h"

int main() {
  cap4::TestaOrdenacaoParcial::main();
  return 0;
}
