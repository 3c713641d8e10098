// What the tests need of the library's table of the six methods
// (ordenacaointerna/partialsort/MetodosParciais.h, which says what each promises of the array it
// leaves): a method printed by its name as a test parameter, and a method looked up by name, so
// that one behaviour can be written once and run over every method.
#ifndef ORDENACAOINTERNA_TESTS_SUPPORT_METODOSPARCIAIS_H
#define ORDENACAOINTERNA_TESTS_SUPPORT_METODOSPARCIAIS_H

#include <ostream>
#include <stdexcept>
#include <string>

#include "ordenacaointerna/partialsort/MetodosParciais.h"

namespace cap4_ordenacaointerna {

// GoogleTest names a method parameter by its name.
inline void PrintTo(const DescricaoDoMetodo& m, std::ostream* saida) {
  *saida << m.nome;
}

}  // namespace cap4_ordenacaointerna

namespace teste {

using MetodoParcial = cap4_ordenacaointerna::DescricaoDoMetodo;
using cap4_ordenacaointerna::metodosParciais;
using cap4_ordenacaointerna::Resultado;
using OPInt = cap4_ordenacaointerna::OrdenacaoParcial<int>;

inline bool resultadoNoFim(const MetodoParcial& m) {
  return m.resultado == Resultado::noFim;
}

inline const MetodoParcial& metodoChamado(const std::string& nome) {
  if (const MetodoParcial* m = cap4_ordenacaointerna::metodoParcialChamado(nome)) return *m;
  throw std::invalid_argument("no method " + nome);
}

}  // namespace teste

#endif
