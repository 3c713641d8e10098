// TestaOrdenacaoParcial: the driver of `sorttrial`, one trial of the six partial sorts.
//
// The trial makes 20 items with keys 1..20 in a master array, shuffles it once, reads k and runs
// every method of OrdenacaoParcial<int> on a fresh copy of the shuffled pointers in a working
// array. After each method it writes "OK: " or "ERRO: " (whether slots 1..k are in ascending
// order) and the whole working array; the heap method, whose result lies at the end, is printed
// without a verdict. The master array owns the items and is never given to a method, so the
// items are deleted once each whatever insercaoParcial leaves in the working array.
//
// A k that cannot be read as an int from 1 to 20 gets one "Erro: " line right after the prompt;
// no method runs and the exit status is 1.
#ifndef ORDENACAOINTERNA_PROGRAMS_SORTTRIAL_TESTAORDENACAOPARCIAL_H
#define ORDENACAOINTERNA_PROGRAMS_SORTTRIAL_TESTAORDENACAOPARCIAL_H

#include <iostream>
#include <vector>

#include "items/Item.h"

namespace cap4 {

class TestaOrdenacaoParcial {
 public:
  TestaOrdenacaoParcial() = delete;

  // The number of items of a trial.
  static constexpr int itensDoTeste = 20;

  // One turn of the trial: its label, its method and whether the result lies at the end.
  struct Turno {
    const char* rotulo;
    void (*metodo)(Item<int>** v, int n, int k);
    bool resultadoNoFim;
  };
  // The six turns, in the order the trial runs them.
  static const std::vector<Turno>& turnos();

  // The whole program on standard input and output; ends the process with status 1 on a bad k.
  static void main();
  // Writes the keys of slots 1..n, each followed by one blank, then ends the line.
  static void imprime(Item<int>** v, int n, std::ostream& saida = std::cout);
  // Copies the pointers of slots 1..n; slot 0 is left alone.
  static void copia(Item<int>** origem, Item<int>** destino, int n);
  // Writes "ERRO: " at the first slot of 2..k smaller than the slot before it, else "OK: ",
  // then the whole of v[1..n].
  static void testa(Item<int>** v, int n, int k, std::ostream& saida = std::cout);
  // The trial after the shuffle, on the master order `mestre` (slots 1..n, kept unchanged): reads
  // k from `entrada` and writes everything to `saida`. Returns the exit status, 0 or 1.
  static int executa(Item<int>** mestre, std::istream& entrada, std::ostream& saida,
                     const std::vector<Turno>& turnos = TestaOrdenacaoParcial::turnos());
};

}  // namespace cap4

#endif
