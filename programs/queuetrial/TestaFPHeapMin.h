/// @file
/// TestaFPHeapMin: the driver of `queuetrial`, one trial of the min-heap on integer items.
///
/// The trial loads the keys it reads into an owning heap of capacity 20, then writes the heap as
/// loaded, after `constroi`, after lowering the key of slot 6 to 5, after inserting an item of key
/// 6, the minimum, and the heap after removing it. A heap error ends the trial with its message.
///
/// Command line: exactly one argument, else the usage line alone and exit status 0. The argument
/// `-h` or `--help` writes the help text (the usage line first) and exits 0; any other argument
/// that starts with '-' and reads as no number is an unknown option. Everything else is the count.
///
/// Bad input gets one "Erro: " line and exit status 1: an unknown option, a count that is not a
/// whole decimal number from 6 to 20 (slot 6 must exist and the heap holds 20), a key that is
/// present but cannot be read as an int, or an input that ends before the count of keys.
/// Every item the trial makes is deleted on every path, by the heap or by the trial itself.
#ifndef ORDENACAOINTERNA_PROGRAMS_QUEUETRIAL_TESTAFPHEAPMIN_H
#define ORDENACAOINTERNA_PROGRAMS_QUEUETRIAL_TESTAFPHEAPMIN_H

#include <iostream>

namespace cap4 {

/// The priority-queue trial: static operations only, never instantiated.
class TestaFPHeapMin {
 public:
  TestaFPHeapMin() = delete;

  /// Writes the usage line for the program name given and ends the process with status 0.
  [[noreturn]] static void help(const char* nome);
  /// Writes the help text, whose first line is the usage line for the program name `nome`.
  static void ajuda(const char* nome, std::ostream& saida);
  /// The whole program: usage on a command line without exactly one argument, else executa on
  /// standard input and output, ending the process with its status when that is not 0.
  static void main(int argc, char** argv);
  /// The program for its one argument (an option or the count), reading keys from `entrada` and
  /// writing to `saida`; `nome` is the program name that the help text shows.
  /// @return the exit status: 0 after a run (a heap error included) or the help text, 1 after
  /// bad input.
  static int executa(const char* argumento, std::istream& entrada, std::ostream& saida,
                     const char* nome = "queuetrial");
};

}  // namespace cap4

#endif
