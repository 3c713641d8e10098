#include "programs/sorttrial/TestaOrdenacaoParcial.h"

#include <cstdlib>

#include "items/MeuItem.h"
#include "partialsort/OrdenacaoParcial.h"
#include "permutation/PermutacaoRandomica.h"

namespace cap4 {

using OP = cap4_ordenacaointerna::OrdenacaoParcial<int>;

const std::vector<TestaOrdenacaoParcial::Turno>& TestaOrdenacaoParcial::turnos() {
  static const std::vector<Turno> seis = {
      {"SelecaoParcial: ", &OP::selecaoParcial, false},
      {"InsercaoParcial: ", &OP::insercaoParcial, false},
      {"InsercaoParcial2: ", &OP::insercaoParcial2, false},
      {"QuicksortParcial: ", &OP::quicksortParcial, false},
      {"HeapsortParcial: ", &OP::heapsortParcial, true},
      {"TevosortParcial: ", &OP::tevosortParcial, false},
  };
  return seis;
}

namespace {

// The items live in this frame alone, so that none is left reachable when the process exits.
int rodaUmTeste() {
  constexpr int n = TestaOrdenacaoParcial::itensDoTeste;
  Item<int>* mestre[n + 1] = {};
  for (int i = 1; i <= n; ++i)
    mestre[i] = new MeuItem(i);
  PermutacaoRandomica::permut(mestre, n);
  const int status = TestaOrdenacaoParcial::executa(mestre, std::cin, std::cout);
  for (int i = 1; i <= n; ++i)
    delete mestre[i];
  return status;
}

}  // namespace

void TestaOrdenacaoParcial::main() {
  const int status = rodaUmTeste();
  if (status != 0) std::exit(status);
}

void TestaOrdenacaoParcial::imprime(Item<int>** v, int n, std::ostream& saida) {
  for (int i = 1; i <= n; ++i)
    saida << v[i]->toString() << ' ';
  saida << std::endl;
}

void TestaOrdenacaoParcial::copia(Item<int>** origem, Item<int>** destino, int n) {
  for (int i = 1; i <= n; ++i)
    destino[i] = origem[i];
}

void TestaOrdenacaoParcial::testa(Item<int>** v, int n, int k, std::ostream& saida) {
  bool emOrdem = true;
  for (int i = 2; i <= k && emOrdem; ++i)  // v[1..i-1] is in ascending order
    emOrdem = v[i]->compara(v[i - 1]) >= 0;
  saida << (emOrdem ? "OK: " : "ERRO: ");
  imprime(v, n, saida);
}

int TestaOrdenacaoParcial::executa(Item<int>** mestre, std::istream& entrada, std::ostream& saida,
                                   const std::vector<Turno>& turnos) {
  // Owns nothing: the methods reorder (and insercaoParcial overwrites) only these pointers.
  constexpr int n = itensDoTeste;
  Item<int>* trabalho[n + 1] = {};
  copia(mestre, trabalho, n);
  saida << "Desordenado : ";
  imprime(mestre, n, saida);

  saida << "Valor de k = " << std::flush;
  int k = 0;
  if (!(entrada >> k) || k < 1 || k > n) {
    saida << "Erro: k deve ser um inteiro entre 1 e " << n << std::endl;
    return 1;
  }

  for (const Turno& turno : turnos) {
    saida << turno.rotulo << std::endl;
    turno.metodo(trabalho, n, k);
    if (turno.resultadoNoFim) {
      saida << "A parte ordenada esta no final do vetor:" << std::endl;
      imprime(trabalho, n, saida);
    } else {
      testa(trabalho, n, k, saida);
    }
    copia(mestre, trabalho, n);
  }
  return 0;
}

}  // namespace cap4
