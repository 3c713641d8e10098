/*
 * Hands the command line to TestaRastro::main, which itself exits on failure.
 */
#include "programs/sorttrace/TestaRastro.h"

int main(int argc, char** argv) {
  cap4::TestaRastro::main(argc, argv);
  return 0;
}
