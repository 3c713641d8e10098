/*
 * Runs one trial; reaching the return means its status was 0.
 */
#include "programs/sorttrial/TestaOrdenacaoParcial.h"

int main(int argc, char** argv) {
  cap4::TestaOrdenacaoParcial::main(argc, argv);
  return 0;
}
