/// @file
/// TestaOrdenacaoParcial: the driver of `sorttrial`, one trial of the six partial sorts.
///
/// The trial makes 20 items with keys 1..20 in a master array, shuffles it once, reads k and runs
/// every method of OrdenacaoParcial<int> on a fresh copy of the shuffled pointers in a working
/// array. After each method it writes "OK: " or "ERRO: " (whether slots 1..k are in ascending
/// order) and the whole working array; the heap method, whose result lies at the end, is printed
/// without a verdict. The master array owns the items and is never given to a method, so the
/// items are deleted once each whatever insercaoParcial leaves in the working array.
///
/// Command line: `--semente S` (or `--semente=S`, S from 0 to 4294967295) shuffles from a clock
/// replayed from S (PermutacaoRandomica::usaSemente), so the same S gives the same 14 lines
/// wherever the C library is the same; `-h`/`--help` writes the help text and exits 0. Arguments
/// that do not start with '-' are ignored. An unknown option or a bad S gets one "Erro: " line
/// before anything else is written, and exit status 1.
///
/// A k that cannot be read as an int from 1 to 20 gets one "Erro: " line right after the prompt;
/// no method runs and the exit status is 1.
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRIAL_TESTAORDENACAOPARCIAL_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRIAL_TESTAORDENACAOPARCIAL_H

#include <iostream>
#include <vector>

#include "ordenacaointerna/items/Item.h"

namespace cap4 {

/// The partial-sort trial: static operations only, never instantiated.
class TestaOrdenacaoParcial {
 public:
  TestaOrdenacaoParcial() = delete;

  /// The number of items of a trial.
  static constexpr int itensDoTeste = 20;

  /// One turn of the trial: its label, its method, whether the result lies at the end, and its
  /// place in the run.
  struct Turno {
    const char* rotulo;
    void (*metodo)(Item<int>** v, int n, int k);
    bool resultadoNoFim;
    int numero;
  };
  /// The six turns, in the order the trial runs them, from the library's table of methods.
  static const std::vector<Turno>& turnos();

  /// The whole program on standard input and output; ends the process with the status of
  /// executaPrograma when it is not 0.
  static void main(int argc, char** argv);
  /// The program for the command line `argv[0..argc-1]`: the options, then the shuffle of 20
  /// new items and the trial on `entrada` and `saida`, then the items' deletion. A `--semente`
  /// leaves PermutacaoRandomica on the replayed clock (one run is one process).
  /// @return the exit status: 0 after a trial or the help text, 1 after bad input.
  static int executaPrograma(int argc, char** argv, std::istream& entrada, std::ostream& saida);
  /// Writes the help text, whose first line is the usage line for the program name `nome`.
  static void ajuda(const char* nome, std::ostream& saida);
  /// Writes the keys of slots 1..n, each followed by one blank, then ends the line.
  static void imprime(Item<int>** v, int n, std::ostream& saida = std::cout);
  /// Copies the pointers of slots 1..n; slot 0 is left alone.
  static void copia(Item<int>** origem, Item<int>** destino, int n);
  /// Writes "ERRO: " at the first slot of 2..k smaller than the slot before it, else "OK: ",
  /// then the whole of v[1..n]. Equal neighbours are in order.
  static void testa(Item<int>** v, int n, int k, std::ostream& saida = std::cout);
  /// The trial after the shuffle, on the master order `mestre` (slots 1..n, kept unchanged):
  /// reads k from `entrada` and writes everything to `saida`.
  /// @return the exit status, 0 or 1.
  static int executa(Item<int>** mestre, std::istream& entrada, std::ostream& saida,
                     const std::vector<Turno>& turnos = TestaOrdenacaoParcial::turnos());
};

}  // namespace cap4

#endif
