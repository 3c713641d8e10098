// The six partial-sort methods of OrdenacaoParcial<int> by name, with what each promises about
// the array it leaves, so that one behaviour can be written once and run over every method.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_METODOSPARCIAIS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_METODOSPARCIAIS_H

#include <ostream>
#include <stdexcept>
#include <string>

#include "partialsort/OrdenacaoParcial.h"

namespace teste {

struct MetodoParcial {
  const char* nome;
  void (*metodo)(cap4::Item<int>** v, int n, int k);
  bool mantemPermutacao;  // false: insercaoParcial may lose and double items past k + 1
  bool resultadoNoFim;    // true: the i-th smallest ends in v[n - i + 1]
  bool usaSlot0;          // the insertion sorts keep their sentinel there
};

inline void PrintTo(const MetodoParcial& m, std::ostream* saida) {
  *saida << m.nome;
}

using OPInt = cap4_ordenacaointerna::OrdenacaoParcial<int>;

inline constexpr MetodoParcial metodosParciais[] = {
    {"selecaoParcial", &OPInt::selecaoParcial, true, false, false},
    {"insercaoParcial", &OPInt::insercaoParcial, false, false, true},
    {"insercaoParcial2", &OPInt::insercaoParcial2, true, false, true},
    {"heapsortParcial", &OPInt::heapsortParcial, true, true, false},
    {"quicksortParcial", &OPInt::quicksortParcial, true, false, false},
    {"tevosortParcial", &OPInt::tevosortParcial, true, false, false},
};

inline const MetodoParcial& metodoChamado(const std::string& nome) {
  for (const MetodoParcial& m : metodosParciais)
    if (nome == m.nome) return m;
  throw std::invalid_argument("no method " + nome);
}

}  // namespace teste

#endif
