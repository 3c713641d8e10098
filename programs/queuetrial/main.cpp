/*
 * Runs the queue trial, which itself exits on a nonzero status.
 */
#include "programs/queuetrial/TestaFPHeapMin.h"

int main(int argc, char** argv) {
  cap4::TestaFPHeapMin::main(argc, argv);
  return 0;
}
