// TestaFPHeapMin: the driver of `queuetrial`, one trial of the min-heap on integer items.
//
// The trial loads the keys it reads into an owning heap of capacity 20, then writes the heap as
// loaded, after `constroi`, after lowering the key of slot 6 to 5, after inserting an item of key
// 6, the minimum, and the heap after removing it. A heap error ends the trial with its message.
//
// Bad input gets one "Erro: " line and exit status 1: a count that is not a whole decimal number
// from 6 to 20 (slot 6 must exist and the heap holds 20), or a key that cannot be read as an int.
// Every item the trial makes is deleted on every path, by the heap or by the trial itself.
#ifndef ORDENACAOINTERNA_PROGRAMS_QUEUETRIAL_TESTAFPHEAPMIN_H
#define ORDENACAOINTERNA_PROGRAMS_QUEUETRIAL_TESTAFPHEAPMIN_H

#include <iostream>

namespace cap4 {

class TestaFPHeapMin {
 public:
  TestaFPHeapMin() = delete;

  // Writes the usage line for the program name given and ends the process with status 0.
  [[noreturn]] static void help(const char* nome);
  // The whole program: usage on a command line without exactly one argument, else the trial on
  // standard input and output, ending the process with status 1 on bad input.
  static void main(int argc, char** argv);
  // The trial for the count text given, reading keys from `entrada` and writing to `saida`.
  // Returns the exit status: 0 after a run (a heap error included), 1 after bad input.
  static int executa(const char* contagem, std::istream& entrada, std::ostream& saida);
};

}  // namespace cap4

#endif
